"""Jam: the raspberry that spreads it, the blob that flies, and the bottle that fills with it."""

from art.board.parts import GLASS_EDGE, JAM, glint, leaf, lifted, tile
from art.board.sweets import candy
from art.kit import (CREAM, WHITE, WOOD, YELLOW, alpha, blob, circle, ellipse, group, linear, path,
                     rect, shaded, twinkle)

_DRUPELETS = ((0, 24), (-11, 15), (11, 15), (-19, 3), (19, 3), (0, 9), (-21, -10), (21, -10),
              (-9, -2), (9, -2), (-11, -15), (11, -15), (0, -12))
_BOTTLE = path("M-10 -26 H10 V-18 C10 -12 28 -10 28 10 C28 28 20 32 12 32 H-12 "
               "C-20 32 -28 28 -28 10 C-28 -10 -10 -12 -10 -18 Z")
_SURFACE_BY_LEVEL = {1: 20, 2: 5, 3: -10, 4: -30}


def raspberry():
    drupelet = shaded(circle(9), JAM, edge=1.4) + ellipse(3, 2).rotated(-35).at(-3, -4).fill(WHITE)
    return group([drupelet.at(*place) for place in _DRUPELETS],
                 [leaf(21).rotated(turn).at(0, -19) for turn in (-88, 88, -36, 36)])


def jam_blob():
    shape = blob((0, -26), (14, -20), (27, -14), (25, 4), (26, 20), (8, 24), (-8, 28), (-20, 17),
                 (-29, 2), (-20, -15))
    seeds = group(ellipse(1.4, 2.4).rotated(x * 4).at(x, y).fill(YELLOW.light)
                  for x, y in ((10, -6), (-6, 8), (14, 10), (2, 0), (-15, 2)))
    return candy(shape, JAM, seeds) + glint(-10, -13, 6)


def _bottle(level):
    """It fills with each hit, and at level 4 the cork is on its way out."""
    surface = _SURFACE_BY_LEVEL[level]
    jam = path(f"M-30 {surface} q15 -6 30 0 t30 0 V40 H-30 Z")
    filling = jam.fill(linear(JAM.light, (0.18, JAM), JAM.dark)).clipped(_BOTTLE.scaled(0.92))
    cork = shaded(rect(17, 12, 3), WOOD).at(0, -29)
    label = shaded(circle(11), CREAM, edge=1.2) + raspberry().scaled(0.26)
    bursting = group(twinkle(8).at(x, y).fill(YELLOW.light) for x, y in ((-26, -22), (27, -18)))
    return lifted([cork.rotated(18, (8, -26)) if level == 4 else cork,
                   _BOTTLE.fill(linear(alpha(WHITE, 0.6), alpha(GLASS_EDGE, 0.35))), filling,
                   _BOTTLE.stroke(GLASS_EDGE, 2.4), rect(27, 6, 3).at(0, -23).fill(GLASS_EDGE),
                   path("M-14 -5 Q-22 1 -22 12").stroke(WHITE, 3.5, 0.9), label.at(0, 12),
                   level == 4 and bursting])


def assets():
    yield tile("box9", lifted(raspberry()))
    yield tile("ball", jam_blob())
    for level in _SURFACE_BY_LEVEL:
        yield tile(f"bottle_9{level}", _bottle(level).at(0, 1), height=74)
