"""Writes a level as a TMX map: its properties, two tile layers and its objects."""

import posixpath

from .curve import is_hard

GROUND_PICTURE = "map/ground.png"
TILE = 78
BLEED = 2  # each tile is drawn this much too large, so that no seam shows when it is scaled
TILE_COLUMNS, TILE_ROWS = 6, 3
TILESET_SIZE = TILE_COLUMNS * (TILE + 2 * BLEED), TILE_ROWS * (TILE + 2 * BLEED)
# Tiles 1 to 15 are the frame: one for each way in which four cells can meet.
LIGHT_SQUARE, DARK_SQUARE, MARKER = 16, 17, 18


def tmx(level, numbers):
    """The text of the level's file."""
    board = level.board
    width, height = board.width + 2, board.height + 2
    picture = posixpath.relpath(GROUND_PICTURE, posixpath.dirname(level.slot.file))
    properties = level.properties(numbers) | {"hard": int(is_hard(level.slot))}
    objects = list(level.objects())

    def frame(x, y):
        meeting = (x, y), (x + 1, y), (x + 1, y + 1), (x, y + 1)
        return sum(1 << bit for bit, cell in enumerate(meeting) if cell in board.cells)

    def square(x, y):
        return (LIGHT_SQUARE, DARK_SQUARE)[(x + y) % 2] if (x, y) in board.cells else 0

    def layer(number, name, tile_at, offset):
        rows = (",".join(str(tile_at(x - 1, y - 1)) for x in range(width)) for y in range(height))
        return [f' <layer id="{number}" name="{name}" width="{width}" height="{height}" '
                f'offsetx="{offset}" offsety="{offset}">',
                '  <data encoding="csv">', ",\n".join(rows), "  </data>", " </layer>"]

    return "\n".join([
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<map version="1.8" orientation="orthogonal" renderorder="right-down" width="{width}" '
        f'height="{height}" tilewidth="{TILE}" tileheight="{TILE}" nextlayerid="4" '
        f'nextobjectid="{len(objects) + 1}">',
        " <properties>",
        *(f'  <property name="{name}" value="{value}"/>' for name, value in properties.items()),
        " </properties>",
        f' <tileset firstgid="1" name="ground" tilewidth="{TILE}" tileheight="{TILE}" '
        f'spacing="{2 * BLEED}" margin="{BLEED}" tilecount="{TILE_COLUMNS * TILE_ROWS}" '
        f'columns="{TILE_COLUMNS}">',
        f'  <image source="{picture}" width="{TILESET_SIZE[0]}" height="{TILESET_SIZE[1]}"/>',
        " </tileset>",
        # Half a tile off the grid, each frame tile lies where four cells meet.
        *layer(1, "frame", frame, TILE // 2),
        *layer(2, "squares", square, 0),
        ' <objectgroup id="3" name="obj">',
        *(f'  <object id="{number}" name="{name}" gid="{MARKER}" x="{TILE * (x + 1)}" '
          f'y="{TILE * (y + 2)}" width="{TILE}" height="{TILE}"/>'
          for number, ((x, y), name) in enumerate(objects, start=1)),
        " </objectgroup>",
        "</map>",
        ""])
