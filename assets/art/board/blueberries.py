"""Blocker 1: a basket with one blueberry for each hit it can take."""

from art.board.parts import glint, leaf, lifted, tile
from art.kit import WOOD, Hue, circle, group, path, pattern, rect, shaded, star

BERRY = Hue("#C9CCFF", "#7273E6", "#4139A8", "#221B66")
_BASKET = path("M-33 10 H33 L29 29 Q28 36 20 36 H-20 Q-28 36 -29 29 Z")
# Each berry's place and scale, back to front.
_BERRIES_BY_LEVEL = {1: ((0, -6, 0.8),),
                     2: ((-15, -3, 0.62), (15, -3, 0.62)),
                     3: ((0, -21, 0.56), (-16, -1, 0.58), (16, -1, 0.58)),
                     4: ((-13, -22, 0.52), (14, -21, 0.52), (-17, -1, 0.56), (17, -1, 0.56))}


def blueberry():
    crown = star(11, 6, rounding=2).scaled(1, 0.75).at(4, -12)
    return group(shaded(circle(27).scaled(1, 0.94), BERRY, edge=2.6),
                 crown.fill(BERRY.edge, edge=BERRY.light, width=1.6), glint(-15, -9, 5, -60))


def _basket(level):
    weave = pattern(10, 10, rect(8, 3.4, 1.7).fill(WOOD.light, edge=WOOD.dark, width=0.8), 35)
    berries = (blueberry().scaled(size).rotated(x).at(x, y)
               for x, y, size in _BERRIES_BY_LEVEL[level])
    return lifted([leaf(28).rotated(38).at(17, 10).mirrored(), berries,
                   shaded(_BASKET, WOOD, inside=_BASKET.fill(weave)),
                   shaded(rect(72, 9, 4.5), WOOD).at(0, 12)])


def assets():
    yield tile("obstacle_10", lifted([leaf(26).rotated(48).at(10, -16), blueberry().at(0, 3)]))
    for level in _BERRIES_BY_LEVEL:
        yield tile(f"obstacle_1{level}", _basket(level), height=84)
