"""The bomb: it throbs on the board in each colour, and explodes."""

from animations.board.motion import held, light, scatter, swell
from art.board.lights import glow, rays, shock_ring, streak
from art.board.parts import scalloped
from art.board.specials import FUSE_TIP, bomb
from art.kit import (CREAM, GOLD, ORANGE, PIECE_HUES, RED, WHITE, YELLOW, Skeleton, lighter, radial,
                     shaded, star, wave)

THROB = 1.1
SIZE = 1.13  # The game shows it at 0.9, and it should not look smaller than a sweet.
# The game hangs the fuse's sparks 5 left of and 4 above the bone "line".
SPARK_BONE = FUSE_TIP[0] * SIZE + 5, -FUSE_TIP[1] * SIZE - 7


def _add_throb(rig):
    light(rig, "halo", glow(64))
    rig.part("bomb", {str(kind): bomb(kind).scaled(SIZE) for kind in PIECE_HUES}, shows="")
    rig.bone("line", "bomb", SPARK_BONE)
    for kind, shades in PIECE_HUES.items():
        rig.animate(f"animation{kind}", THROB, {
            "bomb.shows": held(str(kind)), "halo.color": held(lighter(shades.base, 0.3)),
            "bomb.scale": wave(THROB, (1.03, 0.97), (0.99, 1.05), cycles=2),
            "bomb.rotation": wave(THROB, -4, 4), "halo.opacity": wave(THROB, 150, 255, cycles=2),
            "halo.scale": wave(THROB, 0.95, 1.15, cycles=2)})


def _add_explosion(rig):
    puff = shaded(scalloped(6, 24, 14), CREAM._replace(dark=ORANGE.light), edge=0)
    fire = radial(WHITE, (0.25, YELLOW.light), (0.45, GOLD), (0.7, ORANGE), RED)
    light(rig, "rays", rays(120, 14, (YELLOW.light, ORANGE.light)))
    smoke = scatter(rig, "smoke", [puff] * 11, 0.05, 0.6, 122)
    rig.part("blast", star(112, 70, points=11, rounding=5).fill(fire), opacity=0)
    light(rig, "wave", shock_ring(110, GOLD))
    sparks = scatter(rig, "spark", [streak(64, 13, GOLD)] * 12, 0.03, 0.42, 200, additive=True)
    light(rig, "flash", glow(100))
    rig.animate("animation1_1", 0.7, smoke, sparks, swell("rays", 0, 0.4, 0.6, 1.9, 170),
                swell("wave", 0.04, 0.4, 0.3, 1.6), swell("flash", 0, 0.12, 1, 1.8),
                {"blast.scale": [(0, 0.25, "backOut"), (0.16, 1.35), (0.32, 1.5)],
                 "blast.opacity": [(0.14, 255), (0.32, 0)], "blast.rotation": [(0, 0), (0.32, 18)]})


def assets():
    rig = Skeleton("boom")
    _add_throb(rig)
    _add_explosion(rig)
    yield rig
