"""The cells that never rest: dye troughs, the sugar ring, the bubble vent and the portals."""

import math

from animations.board.motion import blink_on, light, swell
from art.board.covers import bubble
from art.board.floors import slab
from art.board.lights import flare, glow, shock_ring
from art.board.parts import DOUGH
from art.board.specials import RAINBOW
from art.board.sweets import sugar_grains
from art.kit import (BLUE, CYAN, GREEN, ORANGE, PINK, PURPLE, RED, SNOW, WHITE, YELLOW,
                     FrameAnimation, Skeleton, circle, curve, ellipse, glossy, group, line, linear,
                     polar, rect, shaded, wave)

DYES = {"huangse": YELLOW, "chengse": ORANGE, "hongse": RED, "lanse": BLUE, "lvse": GREEN,
        "zise": PURPLE, "qianlanse": CYAN, "fense": PINK, "daocao": DOUGH, "niunai": SNOW}
RIPPLE_FRAMES = 16
_POOL = rect(72, 72, 9)


def _syrup(shades, share):
    """A trough's syrup, `share` of the way through one ripple."""
    ripples = (curve(*((x, y + 3 * math.sin((x / 36 + share * side) * math.tau))
                       for x in range(-42, 43, 6))).stroke(shades.light, 3, 0.75)
               for y, side in ((-27, 1), (-9, -1), (9, 1), (27, -1)))
    beads = (circle(1 + 4.5 * phase).at(x, y).stroke(WHITE, 1.4, 1 - phase ** 3)
             for x, y, phase in ((-27, 26, share), (27, -25, (share + 0.5) % 1)))
    return group(_POOL.fill(linear(shades.dark, shades.base)), ripples, beads,
                 _POOL.stroke(shades.edge, 4, 0.6)).clipped(_POOL)


def _trough(colour_name, shades):
    rig = FrameAnimation(f"guojiangcao{colour_name}")
    frames = [_syrup(shades, index / RIPPLE_FRAMES) for index in range(RIPPLE_FRAMES)]
    rig.flip_book("syrup", frames, 1.2)
    rig.slots["syrup"]["shows"] = "0"  # It waits its turn before it starts to ripple.
    return rig


def _sugar_ring():
    rig, lap = FrameAnimation("ccbean"), 1.8
    rig.slot("plate", slab(SNOW._replace(base="#E6DCFA"), sugar_grains(70, 36)))
    corners = [(-29, 29), (0, 31), (29, 29), (31, 0)]
    tracks = {}
    for index, (x, y) in enumerate(corners + [(-x, -y) for x, y in corners]):
        rig.part(f"bean{index}", glossy(circle(5.5), RAINBOW[index], shadow=False), at=(x, y))
        tracks[f"bean{index}.scale"] = wave(lap, 0.75, 1.2, phase=-index / len(RAINBOW))
    rig.animate("animation", lap, tracks)
    return rig


def _bubble_vent():
    rig = Skeleton("paopaodiban")
    holes = shaded(circle(5.5), PINK, edge=1.2) + circle(2.8).fill(PINK.edge)
    rig.slot("plate", slab(PURPLE._replace(base="#B67BE0")) + holes.at(28, 28).around(4)
             + circle(31).fill(linear(PINK.edge, PINK.dark), edge=PINK.light, width=3))
    light(rig, "ring", shock_ring(44, PINK))
    tracks = swell("ring", 0, 0.9, 0.7, 1.15)
    for index in range(4):
        x, y = polar(40, 45 + 90 * index)
        rig.part(f"bubble{index}", bubble(PINK, 12, 0.7), at=(x, y), opacity=0)
        tracks |= swell(f"bubble{index}", index * 0.1, 0.6, 0.2, 1.2)
    rig.animate("animation", 0.9, tracks)
    return rig


def _portal():
    """A ring of light with arrows that sink through it."""
    rig, mouth = FrameAnimation("sanjiaojiantou"), ellipse(31, 8)
    rig.part("haze", glow(44, PURPLE.light).scaled(1, 0.45), additive=True)
    rig.part("ring", mouth.fill(PURPLE.edge, 0.75) + mouth.stroke(WHITE, 2.5).glowing(CYAN, 2))
    chevron = line((-10, -4), (0, 4), (10, -4))
    tracks = {"ring.scale": wave(1, 0.96, 1.04), "haze.opacity": wave(1, 130, 255)}
    for index, (top, opacities) in enumerate(((15, (0, 255)), (5, (255, 255)), (-5, (255, 0)))):
        rig.part(f"arrow{index}", chevron.stroke(PURPLE.edge, 7.5) + chevron.stroke(CYAN.light, 4))
        tracks |= {f"arrow{index}.offset": [(0, (0, top)), (1, (0, top - 10))],
                   f"arrow{index}.opacity": list(enumerate(opacities))}
    light(rig, "glint", flare(12, CYAN), at=(-26, 4))
    rig.animate("animation", 1, tracks, blink_on("glint", 0.2, 0.6))
    return rig


def assets():
    yield from (_trough(*dye) for dye in DYES.items())
    yield from (_sugar_ring(), _bubble_vent(), _portal())
