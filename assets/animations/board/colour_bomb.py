"""The colour bomb: born, waiting and firing; the mark on its prey; and two of them colliding."""

from animations.board.motion import blink_on, held, light, scatter, spin, swell
from art.board.lights import flare, glow, rays, shock_ring
from art.board.specials import RAINBOW, orb_glass, orb_star, orb_swirl
from art.kit import (CYAN, GOLD, PINK, WHITE, Skeleton, arc, glossy, group, polar, star, through,
                     wave)

IDLE = 4
WHIRL = 0.4
COLLISION = 1.5


def _add_orb(rig, name, parent="root"):
    rig.bone(name, parent)
    rig.part(f"{name} swirl", orb_swirl(), name)
    rig.slot(f"{name} glass", orb_glass(), name)
    rig.part(f"{name} star", orb_star(), name)


def _stars(count, radius):
    return [glossy(star(radius), RAINBOW[i % len(RAINBOW)], shadow=False) for i in range(count)]


def _colour_bomb():
    rig = Skeleton("color")
    rig.bone("lift", at=(0, 3))
    light(rig, "rays", rays(120, 16, RAINBOW), parent="lift")
    light(rig, "halo", glow(62, PINK.light), parent="lift")
    _add_orb(rig, "orb", "lift")
    light(rig, "ring", shock_ring(90, CYAN))
    light(rig, "glint", flare(22), at=(22, 24))
    stars = scatter(rig, "star", _stars(8, 12), 0.1, 0.3, 110)
    firing = {"rays.opacity": held(255), "halo.opacity": held(255), "halo.scale": held(1.6),
              "orb swirl.rotation": spin(WHIRL), "rays.rotation": spin(WHIRL, 180)}

    rig.animate("animation2", 0.6, stars, swell("ring", 0.1, 0.4, 0.2, 1.2),
                swell("rays", 0, 0.6, 0.3, 1.2),
                {"orb.scale": [(0, 0, "out"), (0.25, 1.45, "backOut"), (0.6, 1)],
                 "orb swirl.rotation": spin(0.6, 720, "out")})
    rig.animate("animation3", IDLE, blink_on("glint", 1.2, 0.6),
                {"orb swirl.rotation": spin(IDLE), "halo.opacity": wave(IDLE, 130, 240, cycles=2),
                 "orb star.scale": wave(IDLE, 0.9, 1.12, cycles=4),
                 "orb.offset": wave(IDLE, (0, -1), (0, 2), cycles=2)})
    rig.animate("animation1", WHIRL, firing, swell("ring", 0, WHIRL, 0.4, 1.1),
                {"orb.scale": wave(WHIRL, 1.25, 1.42, cycles=2)})
    rig.animate("shake", WHIRL, firing,
                {"orb.scale": held(1.35), "orb.offset": wave(WHIRL, (-4, 0), (4, 0), cycles=4)})
    rig.animate("done", WHIRL, stars, swell("ring", 0.1, 0.3, 0.3, 1.7),
                swell("halo", 0, WHIRL, 1.6, 3), swell("rays", 0, 0.3, 1, 1.6),
                {"orb.scale": [(0, 1.3, "backIn"), (0.2, 0)], "orb swirl.rotation": spin(WHIRL)})
    return rig


def _prey_mark():
    rig = Skeleton("color_zhong")
    lasso = group(arc(41, turn, turn + 80).stroke(colour.light, 3).glowing(colour, 3)
                  + flare(13, colour).at(*polar(41, turn + 80))
                  for turn, colour in ((0, PINK), (120, CYAN), (240, GOLD)))
    light(rig, "ring", shock_ring(56))
    rig.part("lasso", lasso, additive=True)
    rig.animate("animation", 0.5, swell("ring", 0, 0.4, 0.4, 1.1, 190),
                {"lasso.rotation": spin(0.5), "lasso.scale": wave(0.5, 0.95, 1.08, cycles=2)})
    return rig


def _collision():
    """Two orbs circle ever faster, swing wide, and crash together."""
    rig = Skeleton("colorcolor")
    rig.bone("middle", at=(0, 10))
    light(rig, "rays", rays(200, 16, RAINBOW), parent="middle")
    rig.bone("orbit", "middle")
    tracks = {"orbit.rotation": spin(COLLISION, 1260, "in")}
    for name, side in (("left", -1), ("right", 1)):
        _add_orb(rig, name, "orbit")
        tracks |= {f"{name}.offset": [(0, (39 * side, 0), "out"), (0.9, (125 * side, 0), "in"),
                                      (COLLISION - 0.05, (0, 0))],
                   f"{name}.scale": [(0, 1, "out"), (0.9, 1.8), (COLLISION, 1.2, "step"),
                                     (COLLISION + 0.01, 0)],
                   f"{name} swirl.rotation": spin(COLLISION, -1440)}
    for index, colour in enumerate((PINK, GOLD, CYAN)):
        light(rig, f"wave{index}", shock_ring(160, colour), parent="middle")
        tracks |= swell(f"wave{index}", COLLISION + 0.12 * index, 0.8, 0.2, 5.5, 150)
    tracks |= scatter(rig, "star", _stars(16, 26), COLLISION, 0.9, 520, "middle")
    light(rig, "core", glow(100, WHITE), parent="middle")
    rig.animate("animation", 2.8, tracks, {
        "rays.opacity": [(0, 0), (0.8, 230), (COLLISION, 255), (COLLISION + 0.6, 0)],
        "rays.scale": [(0, 0.4), (1.1, 1.3, "in"), (COLLISION, 0.6, "out"), (COLLISION + 0.6, 4)],
        "rays.rotation": spin(2.2, -260),
        "core.opacity": [(0.3, 0, "in"), (COLLISION, 255), (COLLISION + 0.28, 0)],
        "core.scale": through(COLLISION, 0.3, 0.6, 0.5, 0.9, 0.8, 1.3, ease="out")
        + [(COLLISION + 0.25, 4.5)]})
    return rig


def assets():
    yield from (_colour_bomb(), _prey_mark(), _collision())
