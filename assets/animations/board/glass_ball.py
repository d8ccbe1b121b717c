"""The glass ball round a sweet. Each hit lights one of its stars; with three it is ready."""

from animations.board.motion import blink_on, held, light, swell
from art.board.covers import bubble
from art.board.lights import flare, shock_ring
from art.kit import GOLD, NIGHT, SILVER, YELLOW, Skeleton, arc, glossy, polar, star, tube, wave

STARS = 3
LOOP = 1.6


def _lit(count):
    return {f"star{index}.shows": held("lit") for index in range(count)}


def _shimmer(level):
    beats = {f"star{index}.scale": wave(LOOP, 1, 1.2, cycles=level, phase=index / STARS)
             for index in range(level - 1)}
    return _lit(level - 1) | beats | blink_on("glint", 0.6, 0.6)


def assets():
    rig = Skeleton("boliqiu")
    light(rig, "ring", shock_ring(52, YELLOW))
    rig.part("ball", bubble(SILVER, 35, 0.12) + tube(arc(34, 118, 242), GOLD, 8, 1.5))
    for index in range(STARS):
        x, y = polar(32, 218 - 38 * index)
        rig.part(f"star{index}", {"dark": glossy(star(10), NIGHT, shadow=False, shine=0.4),
                                  "lit": glossy(star(12), YELLOW, shadow=False)}, "ball", (x, -y))
    light(rig, "glint", flare(16), at=(20, 22))

    rig.animate("boliqiu_1", LOOP, _shimmer(1))
    for level in (2, 3):
        rig.animate(f"boliqiu_{level}", 0.5, _lit(level - 1), swell("ring", 0, 0.4, 0.6, 1.2),
                    {f"star{level - 2}.scale": [(0, 2.4, "backOut"), (0.4, 1)]})
    for level, name in ((1, "1xunhuan"), (2, "2xunhuan"), (2, "2xunhuan2"), (3, "3xunhuan")):
        rig.animate(f"boliqiu_{name}", LOOP, _shimmer(level))
    rig.animate("boliqiu_4", 0.5, _lit(STARS), swell("ring", 0, 0.5, 0.7, 1.25),
                {"ball.rotation": wave(0.5, -7, 7, cycles=3), "ball.scale": wave(0.5, 1, 1.08)})
    yield rig
