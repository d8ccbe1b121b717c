"""Every level file opens in a map editor's own renderer, which draws it as a framed board."""

import os
import subprocess
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
ASSETS = Path(os.environ.get("PEBBLY_ASSETS", ROOT / "build/assets"))
TILE = 78
RIM = 4  # how far out from a board's edge its frame is looked for
CREAM = 600  # the least red + green + blue of the frame's light line


def squares(tmx):
    """The cells that the ground layer covers, as (column, row from the top)."""
    layer = ElementTree.parse(tmx).getroot().find("layer[@name='squares']/data")
    rows = [line.rstrip(",").split(",") for line in layer.text.split()]
    return {(col, row) for row, line in enumerate(rows) for col, tile in enumerate(line)
            if tile != "0"}


def faults(tmx, picture):
    """What the picture shows wrongly of the board: a cell not drawn, a hole not clear, no frame."""
    board = squares(tmx)
    image = Image.open(picture).convert("RGBA")
    found = []
    for col, row in board:
        centre = (col * TILE + TILE // 2, row * TILE + TILE // 2)
        if image.getpixel(centre)[3] < 255:
            found.append(f"cell {col},{row} is not drawn")
        for step_col, step_row in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            neighbour = (col + step_col, row + step_row)
            if neighbour in board:
                continue
            hole = (neighbour[0] * TILE + TILE // 2, neighbour[1] * TILE + TILE // 2)
            if image.getpixel(hole)[3] > 0:
                found.append(f"the hole at {neighbour[0]},{neighbour[1]} is not clear")
            reach = TILE // 2 + RIM
            edge = (centre[0] + step_col * reach, centre[1] + step_row * reach)
            red, green, blue, alpha = image.getpixel(edge)
            if alpha < 255 or red + green + blue < CREAM:
                found.append(f"cell {col},{row} has no frame towards {neighbour[0]},{neighbour[1]}")
    return found


def rasterize(tmx, folder):
    """Runs the editor's renderer, and returns what went wrong, or None."""
    picture = Path(folder) / f"{tmx.parent.name}-{tmx.stem}.png"
    quiet = {"QT_QPA_PLATFORM": "offscreen", "XDG_RUNTIME_DIR": folder}
    done = subprocess.run(["tmxrasterizer", str(tmx), str(picture)], capture_output=True,
                          text=True, env=os.environ | quiet)
    if done.returncode != 0 or not picture.exists():
        return f"{tmx}: does not open: {done.stderr.strip()}"
    if found := faults(tmx, picture):
        return f"{tmx}: {'; '.join(sorted(set(found)))}"
    return None


class InAMapEditor(unittest.TestCase):
    def test_every_level_draws_a_framed_board_with_clean_holes(self):
        files = sorted((ASSETS / "map").glob("map*.tmx")) + sorted(
            (ASSETS / "hard/map").glob("map*.tmx"))
        self.assertEqual(len(files), 2050)
        with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(os.cpu_count()) as pool:
            wrong = [fault for fault in pool.map(lambda tmx: rasterize(tmx, folder), files)
                     if fault]
        self.assertEqual(wrong[:10], [])

    def test_a_missing_frame_or_a_filled_hole_is_seen(self):
        tmx = ASSETS / "map/map109.tmx"
        with tempfile.TemporaryDirectory() as folder:
            self.assertIsNone(rasterize(tmx, folder))
            picture = Path(folder) / "map-map109.png"
            image = Image.open(picture).convert("RGBA")
            image.paste((76, 83, 134, 255), (0, 0, image.width, image.height))
            image.save(picture)
            found = set(faults(tmx, picture))
            self.assertIn("the hole at 4,4 is not clear", found)
            self.assertIn("cell 3,4 has no frame towards 4,4", found)
            image.paste((0, 0, 0, 0), (0, 0, image.width, image.height))
            image.save(picture)
            self.assertIn("cell 2,1 is not drawn", faults(tmx, picture))


if __name__ == "__main__":
    unittest.main()
