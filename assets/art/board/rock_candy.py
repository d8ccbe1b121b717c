"""Blocker 4: rock candy, one crystal for each hit it can take."""

from art.board.parts import lifted, tile
from art.kit import GREY, WHITE, Hue, blob, group, linear, polygon, shaded, twinkle

CRYSTAL = Hue("#FFFFFF", "#D9C8F5", "#9B82D1", "#4F3C85")
# Each crystal's foot, tilt and scale, back to front.
_CRYSTALS_BY_LEVEL = {1: ((0, 0, 1),),
                      2: ((9, 20, 0.86), (-8, -12, 1)),
                      3: ((-10, -25, 0.82), (10, 25, 0.82), (0, 0, 1.04))}


def _crystal():
    outline = polygon((0, -60), (17, -44), (14, 0), (-14, 0), (-17, -44), rounding=2)
    return group(outline.fill(linear(CRYSTAL.light, CRYSTAL, CRYSTAL.dark), edge=CRYSTAL.edge),
                 polygon((0, -60), (17, -44), (14, 0), (6, 0), (7, -41)).fill(CRYSTAL.dark, 0.7),
                 polygon((0, -60), (-17, -44), (-14, 0), (-6, 0), (-7, -41)).fill(WHITE, 0.6),
                 polygon((0, -60), (7, -41), (-7, -41)).fill(WHITE))


def assets():
    stone = shaded(blob((-33, 28), (-26, 17), (-4, 18), (22, 15), (34, 27), (18, 33), (-16, 33)),
                   GREY)
    for level, crystals in _CRYSTALS_BY_LEVEL.items():
        cluster = [_crystal().scaled(size).rotated(tilt).at(x, 26) for x, tilt, size in crystals]
        yield tile(f"obstacle_4{level}",
                   lifted([cluster, stone]) + twinkle(8).at(-12, -19).fill(WHITE))
