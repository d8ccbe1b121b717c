"""A striped sweet's beam and the lightning between two merging specials, both upright."""

import random

from animations.board.motion import blink_on, light, swell
from art.board.lights import bolt, flare, glow, shock_ring, streak
from art.kit import CYAN, GOLD, PINK, PURPLE, WHITE, YELLOW, Skeleton, group, path

SWEEP = 0.5
REACH = 760
MERGE = 0.6
_FLICKER = 0.05


def _sweep():
    rig = Skeleton("hengshuxiao")
    rig.part("haze", streak(200, 84, PINK).faded(0.55), additive=True)
    rig.part("beam", streak(200, 44, GOLD))
    bow = path("M0 -26 Q26 -14 36 26 Q16 4 0 2 Q-16 4 -36 26 Q-26 -14 0 -26 Z")
    head = streak(190, 44, GOLD).at(0, 70) + bow.fill(WHITE).glowing(GOLD, 6)
    tracks = {}
    for name, side in (("up", 1), ("down", -1)):
        rig.part(name, head, scale=(1, side))
        tracks |= {f"{name}.offset": [(0, (0, 0)), (0.32, (0, side * REACH))],
                   f"{name}.opacity": [(0.22, 255), (0.32, 0)]}
    for name in ("haze", "beam"):
        tracks |= {f"{name}.scale": [(0, (1.3, 0.5), "out"), (0.2, (1, 8), "out"), (0.46, (0, 9))],
                   f"{name}.opacity": [(0.25, 255), (0.46, 0)]}
    light(rig, "ring", shock_ring(70, YELLOW))
    light(rig, "flash", flare(64))
    rig.animate("animation", SWEEP, tracks, swell("ring", 0, 0.3, 0.3, 1.2),
                blink_on("flash", 0, 0.3))
    return rig


def _forked_bolts(seed):
    dice = random.Random(seed)

    def jagged(bow):
        return [(0, -60), *((bow * (1 - (y / 62) ** 2) + dice.uniform(-10, 10), y)
                            for y in range(-45, 46, 15)), (0, 60)]

    return group(bolt(jagged(-36), PURPLE, 2), bolt(jagged(36), PINK, 2), bolt(jagged(0), CYAN))


def _merge():
    rig = Skeleton("hetishandian")
    light(rig, "glow", glow(90, CYAN))
    rig.part("bolts", {str(seed): _forked_bolts(seed) for seed in range(5)}, additive=True)
    light(rig, "ring", shock_ring(100, CYAN))
    light(rig, "flash", flare(110, CYAN))
    rig.animate("animation", MERGE + 0.2, blink_on("flash", MERGE - 0.12, 0.32), {
        "bolts.shows": [(i * _FLICKER, str(i % 5)) for i in range(round(MERGE / _FLICKER))]
        + [(MERGE, "")],
        "bolts.scale": [(0, 0.6, "out"), (0.4, 1.15, "in"), (MERGE, (1.2, 0.3))],
        "glow.opacity": [(0, 40), (MERGE, 220)], "glow.scale": [(0, 0.6), (MERGE, 1.2)],
        "ring.scale": [(0, 1.5, "in"), (MERGE - 0.05, 0.1)],
        "ring.opacity": [(0, 0), (0.4, 220), (MERGE, 0)]})
    return rig


def assets():
    yield from (_sweep(), _merge())
