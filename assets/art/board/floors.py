"""The floors under the sweets. A sweet hides a tile's middle, so the level shows at its rim."""

from art.board.parts import CELL, DOUGH, JAM, leaf, sprinkles, tile
from art.kit import (CHOCOLATE, WHITE, Hue, alpha, circle, ellipse, group, line, linear, path,
                     pattern, polygon, rect, shaded, twinkle)

ICING = Hue("#FFFFFF", "#FFE9F3", "#F2B9D6", "#B8699A")
SPREAD_JAM = Hue("#E868B4", "#BC2580", "#8E1566", "#4A0A3E")  # Darker than any sweet on it.
MINT = Hue("#C9FFE0", "#63D6A0", "#2A9E74", "#14614A")
ICE = Hue("#F2FEFF", "#A9E6FB", "#62B7EC", "#3579BD")
SLAB = rect(CELL - 4, CELL - 4, 10)
_RIM = rect(CELL - 11, CELL - 11, 8)


def slab(shades, inside="", opacity=1):
    """A flat, bevelled tile."""
    top = linear(shades.light, (0.3, shades.base), shades.dark, start=(0.1, -0.3), end=(0.8, 1.3))
    lit = SLAB.fill(WHITE, 0.6).without(SLAB.at(1.5, 2.5))
    unlit = SLAB.fill(shades.edge, 0.45).without(SLAB.at(-1.5, -3.5))
    return group(SLAB.fill(top, opacity), group(inside, lit, unlit).clipped(SLAB),
                 SLAB.stroke(shades.edge, 1.6))


def _piped(shades):
    """A border of beads."""
    return group(_RIM.stroke(shades.edge, 10.5, dash=(0.1, 8.4)),
                 _RIM.stroke(shades.base, 8.5, dash=(0.1, 8.4)),
                 _RIM.at(-0.8, -1).stroke(shades.light, 4, dash=(0.1, 8.4)))


def _jam(level):
    seeds = group(ellipse(1.3, 2.3).at(x, y).fill(JAM.light) for x, y in ((28, 26), (20, 31)))
    wet = path("M-31 -14 V-23 Q-31 -31 -23 -31 H-10").stroke(WHITE, 3, 0.7)
    spread = path("M-40 -6 C-22 -22 -8 -4 8 -18 S30 -22 40 -28 "
                  "M-40 24 C-20 8 -6 28 12 12 S32 10 40 2")
    ripples = group(spread.at(0, 4).stroke(JAM.edge, 4, 0.4), spread.stroke(JAM.light, 4, 0.45))
    return group(slab(SPREAD_JAM, ripples.blurred(1.2) + seeds.around(4) + wet),
                 level > 1 and _piped(DOUGH))


def _icing(level):
    scattered = sprinkles([(28, 27), (17, 31), (31, 15), (8, 12)], colours=(JAM, MINT, ICE.dark))
    return group(slab(ICING, scattered.around(4)), level > 1 and _piped(ICING))


def _wafer(level):
    pit = rect(8, 8, 1.5)
    grid = pattern(13, 13, pit.at(0.6, 1).fill(DOUGH.light) + pit.fill(DOUGH.dark), angle=45)
    crack = line((-38, -20), (-24, -17), (-20, -28), (-10, -38)).stroke(DOUGH.edge, 2.2)
    wafer = slab(DOUGH, SLAB.fill(grid, 0.8) + (crack.around(2) if level == 1 else ""))
    if level == 1:
        return wafer.without(circle(10).at(36, -35) + circle(7).at(25, -38) + circle(8).at(-37, 36))
    dipped = _RIM.stroke(CHOCOLATE.edge, 10) + _RIM.stroke(linear(CHOCOLATE.light, CHOCOLATE), 7.5)
    return group(wafer, level > 2 and dipped)


def _mint(level):
    tufts = path("M-4 2 L-5 -3 M0 2 V-5 M4 2 L5 -3").stroke(MINT.edge, 1.6, 0.5)
    sprigs = group(leaf(20).rotated(turn) for turn in (-4, -86, -45)).at(30, 30).around(4)
    return group(slab(MINT, [tufts.at(x, y) for x in (-26, 0, 26) for y in (-26, 0, 27)]),
                 level > 1 and sprigs)


def _ice(level):
    streaks = group(polygon((-40, y), (y, -40), (y + width, -40), (-40, y + width)).fill(WHITE, 0.4)
                    for y, width in ((-8, 13), (11, 5), (76, 8)))
    crack = path("M-37 18 L-26 22 L-22 31 L-12 37 M-26 22 L-17 12")
    cracks = crack.stroke(WHITE, 1.8, 0.9).around(2) if level == 1 else ""
    frame = _RIM.stroke(alpha(WHITE, 0.75), 6) + rect(60, 60, 6).stroke(ICE.dark, 1.4)
    snow = path("M-38 -30 Q-38 -38 -30 -38 H30 Q38 -38 38 -30 V-20 Q35 -6 30 -21 Q24 -27 19 -22 "
                "Q14 -12 10 -25 Q0 -29 -8 -24 Q-13 -16 -18 -25 Q-25 -26 -28 -19 Q-34 -2 -38 -20 Z")
    drift = shaded(snow, ICE._replace(base=WHITE, dark=ICE.base), edge=1).scaled(0.97)
    return group(slab(ICE, streaks + cracks, 0.48 + 0.1 * level), level > 1 and frame,
                 level > 2 and drift + drift.scaled(-1, -0.99), twinkle(6).at(-28, -28).fill(WHITE))


# Each type's drawing and its highest level.
FLOORS = {1: (_jam, 2), 2: (_icing, 2), 3: (_wafer, 3), 4: (_mint, 2), 5: (_ice, 3)}


def assets():
    for kind, (draw, levels) in FLOORS.items():
        for level in range(1, levels + 1):
            yield tile(f"floor_{kind}{level}", draw(level))
