"""The scenery of the hard track: a treasure island under the night sky."""

import random

from art import icons
from art.kit import (CREAM, GOLD, GREEN, WHITE, WOOD, YELLOW, circle, curve, ellipse, group, hue,
                     linear, path, rect, shaded, tube, twinkle, ui)

SAND = hue("#F7D58C")


def night_sky():
    """720 by 1280, and plain enough to be stretched either way."""
    dice = random.Random(7)
    sky = rect(724, 1284).fill(linear("#1D1656", (0.2, "#5A2E9C"), (0.5, "#9A4AB4"),
                                      (0.72, "#3B56B8"), "#16296E"))
    stars = (twinkle(dice.uniform(2.5, 7)).at(dice.uniform(-355, 355), dice.uniform(-635, 150))
             .fill(WHITE, dice.uniform(0.4, 1)) for _ in range(130))

    def swell(index):
        crest = " ".join(["q30 18 60 0"] * 14)
        water = path(f"M{-420 + index % 2 * 30} {330 + index * 56} {crest} V700 H-420 Z")
        return water.fill(linear("#3F7BDC", (0.3, "#1B3490"), "#16296E"), 0.75, edge="#8FC6FF",
                          width=1)

    return group(sky, stars, map(swell, range(6)))


def _palm():
    frond = path("M0 0 C22 -34 70 -30 92 8 C74 -2 68 2 62 6 C54 -4 46 -2 40 3 C28 -6 14 -4 0 0 Z")
    crown = group(shaded(frond.rotated(tilt), GREEN) for tilt in (-52, -14, 26)).mirrored()
    nuts = group(shaded(circle(10).at(x, 8), WOOD) for x in (-9, 9))
    return tube(curve((0, 0), (6, -70), (30, -136)), WOOD, 17) + (crown + nuts).at(30, -140)


def island():
    """Stands on the origin, 600 wide and 230 tall."""
    moon = ui.glow(120, CREAM.base).faded(0.55) + shaded(circle(46), CREAM, edge=0)
    beach = shaded(path("M-290 22 C-230 -44 230 -44 290 22 C200 52 -200 52 -290 22 Z"), SAND)
    surf = ellipse(320, 36).at(0, 28).fill("#6CC4FF", 0.85, edge=WHITE, width=2)
    treasure = group(ui.glow(130, YELLOW.light).at(0, -70), icons.coin_heap(230, 44).at(0, 14),
                     icons.coins(6).scaled(1.55).at(0, -62),
                     ui.sparkles((-70, -120, 16), (84, -96, 12), colour=GOLD.light))
    return group(moon.at(190, -150), surf, _palm().at(-250, 4), beach,
                 _palm().flipped().scaled(0.62).at(250, 10), treasure.at(66, -8))
