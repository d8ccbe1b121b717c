"""The kinds of emitter that the board's effects are made of."""

from art.board.lights import flare, glow, shock_ring
from art.board.specials import RAINBOW
from art.kit import WHITE, YELLOW, Emitter, circle, drop, glossy, polygon, rect, shaded, star

GLINT = flare(24, WHITE)
GLOW = glow(32)
RAINBOW_LIGHTS = [shades.light for shades in RAINBOW]
TWINKLING = [0, 1, 0.6, 0.9, 0]


def droplet(colour):
    return glossy(drop(14).rotated(180), colour, edge=1.4, shadow=False)


def chip(colour):
    return shaded(polygon((-11, -6), (2, -12), (12, 0), (4, 11), (-8, 8), rounding=3), colour)


def debris(*pictures, count=10, size=(12, 22), **changes):
    """Pieces that are knocked upwards and fall."""
    return Emitter(*pictures, size=size, **{
        "burst": count, "life": (0.5, 0.8), "radius": (6, 22), "angle": (-115, 115),
        "speed": (140, 330), "gravity": (0, -1000), "rotation": (0, 360), "spin": (-400, 400),
        "sizes": [1, 1, 0.9, 0.5], "opacities": [255, 255, 255, 0], **changes})


def splash(colour, count=10, **changes):
    return debris(droplet(colour), count=count, size=(9, 17), aligned=True, rotation=0, spin=0,
                  **changes)


def glints(count, speed=(60, 190), size=(20, 40), **changes):
    """Sparkles that fly out, slow down and twinkle away."""
    return Emitter(GLINT, size=size, **{
        "burst": count, "life": (0.4, 0.75), "speed": speed, "drag": 3, "additive": True,
        "spin": (-120, 120), "sizes": TWINKLING, "opacities": [255],
        "colors": [YELLOW.light, WHITE], **changes})


def ring(size, colour=WHITE, life=0.35, **changes):
    return Emitter(shock_ring(56), burst=1, life=life, size=size, sizes=[0.3, 0.72, 0.92, 1],
                   opacities=[220, 150, 0], colors=[colour], additive=True, **changes)


def confetti(count, speed, **changes):
    shapes = rect(20, 11, 2), circle(8), star(12)
    return Emitter(*(shape.fill(WHITE) for shape in shapes), size=(12, 24), **{
        "burst": count, "life": (0.9, 1.5), "speed": speed, "drag": 3, "gravity": (0, -420),
        "rotation": (0, 360), "spin": (-500, 500), "colors": RAINBOW,
        "opacities": [255, 255, 255, 0], **changes})
