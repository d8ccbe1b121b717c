"""What moves in the seasonal event's snowy night. Each has one animation, "idle"."""

import random

from art.fox import fox
from art.kit import WHITE, Skeleton, circle, through, wave
from art.map.emblems import bell

LOOP = 4
BOBBLE_HAT = "0_4"


def _snowfall():
    """Flakes that sink through a box of 500 by 200."""
    dice, rig, tracks = random.Random(3), Skeleton("snowfall"), {}
    for index in range(26):
        rig.part(f"flake{index}", circle(5).fill(WHITE).blurred(0.8), scale=dice.uniform(0.5, 1.1),
                 at=(dice.uniform(-250, 250), dice.uniform(-30, 100)))
        drift, start = dice.uniform(-16, 16), dice.uniform(0, LOOP / 2)
        tracks[f"flake{index}.offset"] = _wrapped(start, (0, 0), (drift, -70))
        tracks[f"flake{index}.opacity"] = wave(LOOP, 0, 255, phase=-start / LOOP)
    rig.animate("idle", LOOP, tracks)
    return rig


def _wrapped(start, top, bottom):
    """A fall that lasts one loop and begins at `start`."""
    share = 1 - start / LOOP
    midway = [a + (b - a) * share for a, b in zip(top, bottom)]
    return [(0, midway), (start, bottom, "step"), (start + 0.01, top), (LOOP, midway)]


def _carol_singer():
    rig = Skeleton("winter_fox")
    rig.part("fox", fox("cheer", BOBBLE_HAT).scaled(0.7))
    for side in (-1, 1):
        rig.part(f"bell{side}", bell().scaled(0.55).at(0, 24), at=(side * 112, 176))
    rig.animate("idle", LOOP, {"fox.scale": wave(LOOP, (1, 1), (1.03, 0.96), cycles=4),
                               "fox.rotation": wave(LOOP, -2.5, 2.5, cycles=2),
                               "bell-1.rotation": through(LOOP, *[22, -22] * 3, 22),
                               "bell1.rotation": through(LOOP, *[-32, 12] * 3, -32)})
    return rig


def assets():
    yield _snowfall()
    yield _carol_singer()
