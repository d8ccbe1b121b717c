"""The boosters at work: the spoon flicks, the hammer strikes, windmill and propeller spin."""

from animations.board.motion import blink_on, held, light, scatter, spin, swell
from art.board import propeller
from art.board.lights import flare, glow, shock_ring
from art.icons.boosters import hammer, spoon, windmill_sails, windmill_stick
from art.kit import CYAN, GOLD, SKY, WHITE, YELLOW, Skeleton, arc, ellipse, shaded, star, wave

SCOOP, FLICK = 0.65, 1.05
STRIKE = 0.6
GUST = 0.7


def _in_hand(icon, size):
    """A booster's icon, enlarged and edged so that it stands out from the sweets below."""
    return icon.scaled(size).outlined(WHITE, 3).shadowed(drop=8, blur=5, opacity=0.6)


def _impact(rig, time, reach):
    light(rig, "ring", shock_ring(110, GOLD))
    stars = scatter(rig, "star", [shaded(star(reach / 9), YELLOW)] * 8, time, 0.45, reach)
    light(rig, "flash", flare(reach * 0.8))
    return stars | swell("ring", time, 0.4, 0.2, reach / 110) | blink_on("flash", time - 0.04, 0.3)


def _spoon():
    """It slides in under the sweet, is bent back, and lets go."""
    rig = Skeleton("tool_1")
    rig.part("spoon", _in_hand(spoon().rotated(-42), 1.7).at(-84, -10), at=(150, -52))
    rig.animate("animation", 1.7, _impact(rig, FLICK, 100), {
        "spoon.offset": [(0, (130, 110), "out"), (0.3, (44, 22), "backIn"), (SCOOP, (0, 0)),
                         (FLICK + 0.25, (0, 0), "in"), (1.7, (150, 40))],
        "spoon.rotation": [(0, 40, "out"), (0.3, -12, "inOut"), (SCOOP, 0, "out"),
                           (FLICK - 0.06, -9, "in"), (FLICK + 0.06, 58, "elasticOut"), (1.7, 44)],
        "spoon.opacity": [(0, 0), (0.15, 255), (1.4, 255), (1.7, 0)]})
    return rig


def _hammer():
    rig = Skeleton("tool_2")
    rig.part("hammer", _in_hand(hammer().rotated(36), 1.8).at(0, -92), at=(138, 50))
    rig.animate("animation", 1.3, _impact(rig, STRIKE, 170), {
        "hammer.rotation": [(0, -30, "out"), (0.42, 28), (STRIKE - 0.11, 32, "in"), (STRIKE, -90),
                            (STRIKE + 0.08, -90, "out"), (STRIKE + 0.3, -55, "inOut"), (1.3, -62)],
        "hammer.scale": [(0, 0.2, "backOut"), (0.3, 1.12), (STRIKE - 0.02, 1.05),
                         (STRIKE + 0.04, (0.8, 1.04), "backOut"), (0.9, 1, "backIn"), (1.3, 0)]})
    return rig


def _windmill():
    rig = Skeleton("tool_3")
    gusts = (arc(70, 0, 70).stroke(WHITE, 5) + arc(86, 50, 95).stroke(CYAN.light, 3)).around(3)
    rig.part("gusts", gusts.glowing(CYAN, 3), additive=True)
    rig.part("stick", _in_hand(windmill_stick(), 2.6))
    rig.part("sails", windmill_sails().scaled(2.4).outlined(WHITE, 4), "stick")
    rig.animate("animation", GUST, {
        "sails.rotation": spin(GUST, 1000, "in"), "gusts.rotation": spin(GUST, 620),
        "stick.scale": [(0, 0, "backOut"), (0.2, 1), (GUST - 0.15, 1.15, "in"), (GUST - 0.02, 0)],
        "gusts.scale": [(0, 1.2, "in"), (GUST, 3)],
        "gusts.opacity": [(0, 0), (0.2, 255), (GUST - 0.02, 0)]})
    return rig


def _propeller():
    rig, bob = Skeleton("fly"), 0.8
    light(rig, "halo", glow(170, YELLOW.light))
    rig.part("cabin", propeller.cabin().outlined(WHITE, 8))
    hub = 0, propeller.ROTOR_HEIGHT
    rig.part("disc", ellipse(122, 20).fill(SKY.light, 0.55).blurred(3), "cabin", hub)
    rig.part("rotor", propeller.rotor(), "cabin", hub)
    rig.animate("Heli", bob, {"rotor.scale": wave(bob, (1, 1), (-1, 1), cycles=3),
                              "cabin.offset": wave(bob, (0, -8), (0, 14)),
                              "halo.opacity": wave(bob, 90, 230)})
    rig.animate("Heli2", bob, {"rotor.scale": wave(bob, (1, 1), (-1, 1), cycles=6),
                               "cabin.rotation": wave(bob, -6, 20), "cabin.scale": held(1.45),
                               "halo.opacity": held(130)})
    return rig


def assets():
    yield from (_spoon(), _hammer(), _windmill(), _propeller())
