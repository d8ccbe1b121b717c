"""Things coming apart: a cage, its padlock, a sheet of ice and the honey jar's lid."""

from animations.board.motion import blink_on, light, scatter, squash, swell, toss
from art.board import honey
from art.board.covers import bar, padlock
from art.board.floors import ICE, SLAB
from art.board.lights import flare, shock_ring
from art.board.parts import HONEY
from art.kit import WHITE, FrameAnimation, Skeleton, drop, glossy, linear, polar, polygon


def _cage():
    rig = Skeleton("cage")
    bars, lock = {}, {}
    for index, (x, y) in enumerate((x, y) for x in (-31, -11, 11, 31) for y in (-16, 16)):
        rig.part(f"bar{index}", bar(28), at=(x, y), opacity=0)
        bars |= toss(f"bar{index}", 0, 0.7, (x * 4.5, 210 + y * 4), x * 14 + y * 9)
    for index, (x, y) in enumerate((x, y) for x in (-17, 17) for y in (-12, 11)):
        rig.part(f"crossbar{index}", bar(30), at=(x, y), rotation=90, opacity=0, color="#FFD24A")
        lock |= toss(f"crossbar{index}", 0, 0.7, (x * 8, 200 + y * 6), x * 24)
    rig.part("lock", padlock().scaled(1.3), at=(0, -20), opacity=0)
    light(rig, "spark", flare(52))
    rig.animate("longzi_1_zha", 0.7, bars, blink_on("spark", 0, 0.25))
    rig.animate("longzi_2_zha", 0.8, lock, toss("lock", 0, 0.8, (45, 330), 320),
                blink_on("spark", 0, 0.25, 0.8))
    return rig


def _ice():
    rig = FrameAnimation("ice")
    rig.part("flash", SLAB.fill(WHITE), opacity=0)
    shard = polygon((0, -16), (12, 6), (3, 14), (-10, 8), rounding=1)
    tracks = swell("flash", 0, 0.16, 1, 1.15, 220)
    for index in range(9):
        x, y = polar(22, 40 * index)
        art = shard.fill(linear(WHITE, ICE, ICE.dark, end=(1, 1)), edge=WHITE, width=1)
        rig.part(f"shard{index}", art, at=(x, y), rotation=70 * index, scale=1 - index % 3 * 0.2)
        tracks |= toss(f"shard{index}", 0, 0.5, (x * 6, 130 + y * 5), x * 12)
    light(rig, "glint", flare(44, ICE))
    rig.animate("animation", 0.5, tracks, blink_on("glint", 0, 0.3))
    return rig


def _honey_jar():
    rig, popped = Skeleton("fengmiguanzi"), 0.14
    rig.bone("foot", at=(0, -33))
    rig.part("jar", honey.jar(), "foot", (0, 33))
    rig.slot("overflow", honey.overflow(), "jar")
    rig.part("lid", honey.lid().at(0, 20), "jar", (0, 20))
    light(rig, "ring", shock_ring(56, HONEY), at=(0, 22))
    rig.bone("mouth", at=(0, 28))
    drips = scatter(rig, "drip", [glossy(drop(8).rotated(180), HONEY, shadow=False)] * 7,
                    popped, 0.35, 62, "mouth")
    rig.animate("animation", 0.5, drips, swell("ring", popped, 0.3, 0.3, 1.1),
                toss("lid", popped, 0.36, (110, 340), 110),
                {"foot.scale": squash(0, 0.5, 0.22), "lid.opacity": [(0.38, 255), (0.5, 0)],
                 "overflow.opacity": [(popped, 0), (popped + 0.1, 255)]})
    return rig


def assets():
    yield from (_cage(), _ice(), _honey_jar())
