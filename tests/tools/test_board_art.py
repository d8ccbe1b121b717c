"""Checks the board's built pictures and rigs for faults that are easy to miss by eye."""

import json
import os
import unittest
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
ASSETS = Path(os.environ.get("PEBBLY_ASSETS", ROOT / "build/assets"))
SOLID = 200

LOOPS = {"boom": ["animation1", "animation8"], "color": ["animation1", "animation3"],
         "yunzhongzi": ["yun"], "kala": ["kala_1", "kala_2"], "fly": ["Heli", "Heli2"],
         "boliqiu": ["boliqiu_1", "boliqiu_2xunhuan2", "boliqiu_3xunhuan", "boliqiu_4"]}
# The game leaves these on stage after they have played.
ONE_SHOTS = {"boom": ["animation1_1"], "color": ["done"], "colorcolor": ["animation"],
             "cage": ["longzi_1_zha", "longzi_2_zha"], "danxiao": ["animation1"],
             "harvesttime": ["animation"], "tool_1": ["animation"], "tool_2": ["animation"]}


def animations(table):
    """Yields (label, rig, {(bone or slot, property): keys}) for each animation of a table."""
    for skeleton, names in table.items():
        rig = json.loads((ASSETS / f"ani/{skeleton}/skeleton.json").read_text())
        by_name = {animation["name"]: animation["tracks"] for animation in rig["animations"]}
        for name in names:
            yield f"{skeleton} {name}", rig, {
                (track.get("bone") or track["slot"], track["property"]): track["keys"]
                for track in by_name[name]}


def shown_at_end(rig, tracks):
    parents = {bone["name"]: bone["parent"] for bone in rig["bones"]}

    def last(owner, quality, at_rest):
        return tracks.get((owner, quality), [(0, at_rest)])[-1][1]

    def has_size(bone):
        return bone == "root" or all(last(bone, "scale", [1])) and has_size(parents[bone])

    return [slot["name"] for slot in rig["slots"] if has_size(slot["bone"])
            and all(last(slot["name"], quality, slot[quality]) for quality in ("opacity", "shows"))]


class BoardArtTest(unittest.TestCase):
    def test_no_picture_is_cut_off_by_its_frame(self):
        cut = {}
        for path in (ASSETS / "box").glob("*.png"):
            alpha = Image.open(path).convert("RGBA").getchannel("A")
            alpha.paste(0, (1, 1, alpha.width - 1, alpha.height - 1))
            if (solid := sum(alpha.histogram()[SOLID:])) > sum(alpha.size) / 8:
                cut[path.name] = solid
        self.assertEqual(cut, {})

    def test_a_loop_ends_in_the_pose_it_starts_in(self):
        for label, rig, tracks in animations(LOOPS):
            lights = {slot["name"] for slot in rig["slots"] if slot["additive"]}
            for (owner, quality), keys in tracks.items():
                first, last = keys[0][1], keys[-1][1]
                if quality == "rotation":
                    first, last = first % 360, last % 360
                if owner not in lights:
                    self.assertEqual(first, last, f"{label}: {owner}.{quality}")

    def test_an_effect_leaves_nothing_behind(self):
        for label, rig, tracks in animations(ONE_SHOTS):
            self.assertEqual(shown_at_end(rig, tracks), [], label)


if __name__ == "__main__":
    unittest.main()
