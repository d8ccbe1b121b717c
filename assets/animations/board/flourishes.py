"""Short marks of something gained or made: a target collected, a special given, a biscuit baked."""

from animations.board.motion import blink_on, light, scatter, swell
from art.board.biscuits import COCOA
from art.board.lights import flare, shock_ring, streak
from art.board.parts import scalloped
from art.kit import CREAM, GOLD, YELLOW, FrameAnimation, circle, shaded, star


def _collect():
    """Many play at once on a target, so the middle stays clear for its picture and its count."""
    rig = FrameAnimation("collect")
    rig.part("ring", circle(60).stroke(YELLOW.light, 3).glowing(GOLD.base, 2))
    stars = scatter(rig, "star", [shaded(star(8), YELLOW)] * 7, 0, 0.2, 96)
    rig.animate("animation", 0.2, stars, swell("ring", 0, 0.2, 0.7, 1.2, opacity=200))
    return rig


def _gift():
    """A pillar of light that rises from the foot of a sweet."""
    rig = FrameAnimation("shengcdaoju")
    light(rig, "pool", shock_ring(60, GOLD).scaled(1, 0.36))
    light(rig, "pillar", streak(190, 100, GOLD).at(0, -70))
    tracks = swell("pool", 0, 0.7, 0.3, 1.3) | swell("pillar", 0, 0.8, (1.1, 0.2), (0.5, 1.3))
    for index, x in enumerate((-30, 22, -8, 34, -22, 10)):
        light(rig, f"mote{index}", flare(17), at=(x, 0))
        start = index * 0.07
        tracks |= blink_on(f"mote{index}", start, 0.55)
        tracks[f"mote{index}.offset"] = [(start, (0, 0)), (start + 0.55, (0, 120))]
    rig.animate("animation", 1, tracks)
    return rig


def _baking_puff():
    rig = FrameAnimation("candy_aoliao")
    rig.part("stamp", scalloped(16, 36, 9).stroke(CREAM, 6), opacity=0)
    flour = scatter(rig, "flour", [shaded(scalloped(5, 12, 8), CREAM, edge=0)] * 8, 0.1, 0.55, 56)
    crumbs = scatter(rig, "crumb", [shaded(scalloped(3, 4, 5), COCOA)] * 7, 0.12, 0.5, 74)
    rig.animate("animation", 0.7, flour, crumbs, swell("stamp", 0, 0.22, 1.7, 0.9))
    return rig


def assets():
    yield from (_collect(), _gift(), _baking_puff())
