"""The tiles that a board stands on: a dark chequered ground in a cream frame."""

from art.kit import CARAMEL, CREAM, NIGHT, WHITE, Picture, group, polygon, rect

from .tmx import BLEED, GROUND_PICTURE, TILE, TILE_COLUMNS, TILESET_SIZE

OUTER_ROUNDING, INNER_ROUNDING = 13, 22
FAR = TILE  # beyond any tile's edge
# From the cells' edge outwards: how far each band reaches.
BANDS = ((8.5, CARAMEL.edge), (7, CREAM.dark), (5.5, CREAM.light), (2.5, NIGHT.edge))
GROUND = "#3D447C"


def _outlines(corners):
    """The board round a point where four cells meet. Bit 0 is the top left cell, then clockwise."""
    filled = [bool(corners >> turn & 1) for turn in range(4)]
    if all(filled):
        return [rect(2 * FAR, 2 * FAR)]
    runs = {
        1: ((0, 0), (-FAR, 0), (-FAR, -FAR), (0, -FAR)),
        2: ((FAR, 0), (-FAR, 0), (-FAR, -FAR), (FAR, -FAR)),
        3: ((0, 0), (-FAR, 0), (-FAR, -FAR), (FAR, -FAR), (FAR, FAR), (0, FAR)),
    }
    starts = [turn for turn in range(4) if filled[turn] and not filled[turn - 1]]
    length = sum(filled) // len(starts)
    outline = polygon(*runs[length], rounding=INNER_ROUNDING if length == 3 else OUTER_ROUNDING)
    return [outline.rotated(90 * turn) for turn in starts]


def _frame(corners):
    outlines = _outlines(corners)
    return group((outline.stroke(colour, 2 * reach) for reach, colour in BANDS
                  for outline in outlines),
                 (outline.fill(GROUND, edge=GROUND, width=1) for outline in outlines))


def assets():
    squares = [rect(TILE - 3, TILE - 3, 10).fill(WHITE, opacity) for opacity in (0.17, 0.08)]
    marker = rect(TILE - 24, TILE - 24, 10).stroke(WHITE, 2, 0.5, dash=(5, 7))
    tiles = [*map(_frame, range(1, 16)), *squares, marker]
    pitch = TILE + 2 * BLEED
    sheet = group(tile.clipped(rect(pitch, pitch)).at((index % TILE_COLUMNS + 0.5) * pitch,
                                                      (index // TILE_COLUMNS + 0.5) * pitch)
                  for index, tile in enumerate(tiles))
    yield Picture(GROUND_PICTURE, *TILESET_SIZE, sheet, corner=True)
