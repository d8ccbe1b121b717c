"""Small things that many of the board's pictures share."""

import random

from art.kit import (CYAN, LIME, PINK, PURPLE, WHITE, YELLOW, Hue, Picture, circle, ellipse, group,
                     path, pill, polar, shaded)

CELL = 78
JAM = Hue("#FF9CC6", "#DE3580", "#A81659", "#690C38")
HONEY = Hue("#FFE98A", "#FFB81F", "#E07F0A", "#8F4A05")
DOUGH = Hue("#FFE6B0", "#F2B866", "#CC8236", "#7D4515")
GLASS_EDGE = "#C8ECFF"
FACE_INK = "#3B2456"


def tile(name, drawing, width=CELL, height=CELL):
    """The picture box/<name>.png, a cell in size unless told otherwise."""
    return Picture(f"box/{name}.png", width, height, drawing)


def scalloped(count, radius, bulge, wide=False):
    """A ring of round lobes, one of them at the top; `wide` lobes are over half a circle."""
    dents = ["{:.2f} {:.2f}".format(*polar(radius, 360 * (i - 0.5) / count))
             for i in range(count + 1)]
    return path("M" + f" A{bulge} {bulge} 0 {wide:d} 1 ".join(dents) + " Z")


def puffs(*circles):
    """One outline of many circles, each (x, y, radius)."""
    first, *others = (circle(radius).at(x, y) for x, y, radius in circles)
    return sum(others, first)


def glint(x, y, size=5, tilt=-38):
    """The lamp's reflection: a hard oval and a speck beside it."""
    spots = (ellipse(size, size * 0.56).fill(WHITE)
             + circle(size * 0.28).at(-size * 1.5, size * 0.35).fill(WHITE, 0.9))
    return spots.rotated(tilt).at(x, y)


def leaf(length, colour=LIME):
    """A leaf that grows upwards from the origin."""
    width = length * 0.42
    blade = path(f"M0 0 C{-width} {-length * 0.25} {-width} {-length * 0.7} 0 {-length} "
                 f"C{width} {-length * 0.7} {width} {-length * 0.25} 0 0 Z")
    vein = path(f"M0 0 V{-length * 0.72}").stroke(colour.dark, 1.3)
    return shaded(blade, colour, edge=1.4, inside=vein)


def sprinkles(places, seed=0, colours=(WHITE, YELLOW, CYAN, LIME, PURPLE.light, PINK.light)):
    dice = random.Random(seed)
    return group(pill(7, 2.8).rotated(dice.uniform(0, 180)).at(*place)
                 .fill(colours[index % len(colours)]) for index, place in enumerate(places))


def face(eyes_open=True):
    """Two eyes, rosy cheeks and a smile, 40 across."""
    if eyes_open:
        eye = ellipse(3.2, 4.4).fill(FACE_INK) + circle(1.4).at(-0.8, -1.6).fill(WHITE)
    else:
        eye = path("M-3.5 0 Q0 4 3.5 0").stroke(FACE_INK, 2)
    cheek = ellipse(4.5, 2.8).at(16, 6).fill(PINK, 0.7).blurred(0.8)
    return group(cheek.mirrored(), eye.at(-10, 0), eye.at(10, 0),
                 path("M-4 5 Q0 10 4 5").stroke(FACE_INK, 2))


def lifted(drawing):
    """Over the tight shadow that everything on the board throws."""
    return group(drawing).shadowed(drop=3, blur=1.5, opacity=0.5)
