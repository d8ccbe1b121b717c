"""A piece of popcorn, and the tub that heaps up with it."""

from art.board.parts import glint, lifted, puffs, tile
from art.kit import (CARAMEL, GOLD, RED, SNOW, Hue, circle, ellipse, group, polygon, rect, shaded,
                     star)

BUTTER = Hue("#FFFFFF", "#FFF3C9", "#F2C661", "#A8701C")
_HEAP = ((-13, -6), (13, -6), (0, -9), (-22, -11), (22, -11), (-9, -18), (10, -19), (-21, -22),
         (21, -22), (0, -27), (-13, -29), (13, -29))
_HEAP_BY_LEVEL = {1: 0, 2: 5, 3: 10, 4: 12}


def popped(edge=2):
    lobes = ((-8, -19, 13), (13, -14, 17), (-21, -4, 12), (23, 7, 10), (-15, 16, 15),
             (12, 20, 11), (-2, 0, 14))
    husk = polygon((-2, 17), (5, 11), (9, 3), (12, 10), (19, 13), (8, 17), (3, 24), rounding=2)
    return group(puffs(*lobes).fill(BUTTER.edge, edge=BUTTER.edge, width=edge),
                 [shaded(circle(size).at(x, y), BUTTER, edge=0) for x, y, size in lobes],
                 shaded(husk, CARAMEL, edge=1.2), glint(8, -22, 4))


def _tub(level):
    tub = polygon((-29, -4), (29, -4), (22, 35), (-22, 35), rounding=5)
    stripes = (polygon((x * 1.3 - 4, -6), (x * 1.3 + 4, -6), (x + 3, 36), (x - 3, 36)).fill(RED)
               for x in (-19, -6.5, 6.5, 19))
    heap = [popped(4).scaled(0.32).rotated(x * 9).at(x, y)
            for x, y in reversed(_HEAP[:_HEAP_BY_LEVEL[level]])]
    kernels = [shaded(ellipse(4.5, 5.5).at(x, -9), GOLD, edge=1.2) for x in (-14, -5, 5, 14)]
    return lifted([ellipse(29, 10).at(0, -6).fill(RED.edge, edge=SNOW, width=2), heap or kernels,
                   shaded(tub, SNOW._replace(edge=RED.edge), inside=group(stripes)),
                   shaded(rect(63, 8, 4), RED).at(0, -2), shaded(star(11), GOLD).at(0, 18)])


def assets():
    yield tile("popcorn", lifted(popped()))
    for level in _HEAP_BY_LEVEL:
        yield tile(f"popcorn_{level}", _tub(level), height=82)
