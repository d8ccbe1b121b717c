"""Lives, stars, carrots, chests and presents."""

from art import kit
from art.kit import (GOLD, GREEN, ORANGE, RED, ROSE, SHINE, WHITE, WOOD, YELLOW, across, circle,
                     ellipse, group, hue, line, linear, mix, path, polar, polygon, rect, shaded,
                     soft_shadow, ui)


def heart(colour=RED):
    shape, shades = kit.heart(47).at(0, -1), hue(colour)
    bounce = shape.at(-1, -4).fill(shades.light).without(shape.at(-3, -12)).blurred(2).faded(0.6)
    return group(soft_shadow(shape, 0.3), shaded(shape, shades, 2.6, bounce),
                 ellipse(16, 12).rotated(-28).at(-24, -22).fill(SHINE, 0.8),
                 ellipse(13, 9).rotated(18).at(23, -24).fill(SHINE, 0.5),
                 ellipse(7, 4).rotated(-38).at(-28, -26).fill(WHITE))


def unlimited_heart():
    loop = path("M0 0 C8 -16 27 -14 27 0 C27 14 8 16 0 0 C-8 -16 -27 -14 -27 0 C-27 14 -8 16 0 0 Z")
    return heart() + ui.stroked_symbol(loop.at(0, -4), RED, 7.5)


def star(colour=YELLOW):
    shape, shades = kit.star(55, 30, rounding=11).at(0, 2), hue(colour)
    ridges = group(polygon((0, 0), polar(60, 0), polar(34, 36)).fill(shades.dark, 0.4).around(5),
                   polygon((0, 0), polar(60, 0), polar(34, -36)).fill(WHITE, 0.3).around(5))
    rim = shape.fill(WHITE, 0.7).without(shape.at(1.5, 3.5)).blurred(0.8)
    return group(soft_shadow(shape, 0.3), shaded(shape, shades, 2.6, ridges.blurred(0.7) + rim),
                 ellipse(8, 3.6).rotated(-60).at(-8, -20).fill(WHITE))


def carrot():
    root = path("M0 -24 C26 -26 25 -4 18 16 C13 32 7 56 0 56 C-7 56 -13 32 -18 16 "
                "C-25 -4 -26 -26 0 -24 Z")
    rings = path("M-22 -2 q9 4 17 2 M20 11 q-8 4 -15 2 M-15 26 q6 3 12 2 M11 38 q-4 2 -8 1")
    leaf = path("M0 0 C-14 -12 -12 -30 0 -38 C12 -30 14 -12 0 0 Z")
    leaves = (shaded(leaf, GREEN, 2, line((0, -4), (0, -26)).stroke(GREEN.dark, 1.8))
              .scaled(size).rotated(turn).at(0, -19)
              for turn, size in ((-42, 0.9), (42, 0.9), (0, 1.05)))
    return group(leaves, shaded(root, ORANGE, 2.4, rings.stroke(ORANGE.dark, 2.6)),
                 path("M-14 -9 q1 -8 9 -9").stroke(WHITE, 4, 0.85)
                 ).rotated(38).at(-2, 0).shadowed(3, 2, 0.3)


def _metal(shape, colour):
    shades = hue(colour)
    return shape.fill(linear(shades.light, shades.base, shades.dark, start=(0.2, 0), end=(0.6, 1)),
                      edge=shades.edge, width=1.6)


def _rivets(trim, *heights):
    return group(circle(1.9).at(30, y).mirrored().fill(WHITE, edge=hue(trim).dark, width=0.8)
                 for y in heights)


def _chest_lid(shades, trim):
    dome = path("M-46 2 V-14 Q-46 -38 -22 -38 H22 Q46 -38 46 -14 V2 Z")
    planks = path("M-46 -13 H46 M-46 -26 H46").stroke(shades.edge, 1.4, 0.5)
    strap = path("M23 0 V-16 Q23 -32 16 -40 H29 Q37 -32 37 -16 V0 Z")
    return group(shaded(dome, shades, 2.2, planks + rect(60, 6, 3).at(-6, -31).fill(WHITE, 0.4)),
                 _metal(strap.mirrored(), trim), _metal(rect(98, 9, 4).at(0, -1), trim),
                 _rivets(trim, -11, -22))


def _open_chest_lid(shades, trim):
    lid = path("M-41 0 L-46 -32 Q-46 -48 -28 -48 H28 Q46 -48 46 -32 L41 0 Z")
    lining = lid.scaled(0.85, 0.86).fill(linear(shades.edge, shades.dark))
    return group(_metal(lid, trim), lining, ui.glow(46).at(0, -8))


def chest(colour=WOOD, opened=False, trim=GOLD, inside=""):
    """A treasure chest. When it is open, `inside` stands on its rim at the origin."""
    shades = hue(colour)
    box = polygon((-45, 0), (45, 0), (41, 42), (-41, 42), rounding=6)
    planks = path("M-46 17 H46 M-46 29 H46").stroke(shades.edge, 1.4, 0.5)
    clasp = path("M-11 -7 Q0 -13 11 -7 V11 Q9 20 0 23 Q-9 20 -11 11 Z")
    keyhole = circle(3.6).at(0, 4) + polygon((0, 2), (3, 14), (-3, 14))
    return group(soft_shadow(box), opened and _open_chest_lid(shades, trim) + inside,
                 shaded(box, shades, 2.2, planks),
                 _metal(rect(13, 42, 2).at(30, 22).mirrored(), trim),
                 _metal(rect(90, 7, 3).at(0, 41), trim), _metal(rect(94, 7, 3).at(0, 6), trim),
                 _rivets(trim, 18, 30), not opened and _chest_lid(shades, trim),
                 _metal(clasp, trim).at(0, 5 * opened), keyhole.at(0, 5 * opened).fill(WOOD.edge))


def gift(colour=ROSE, bow=GOLD):
    shades, silk = hue(colour), hue(bow)
    box, lid = rect(74, 56, 7).at(0, 17), rect(88, 22, 6).at(0, -12)
    dots = group(circle(3.6).at(x, y).mirrored().fill(shades.light, 0.75)
                 for x, y in ((18, 13), (30, 23), (18, 33)))
    loop = path("M2 -24 C8 -50 40 -56 38 -36 C37 -24 18 -21 2 -24 Z")
    hollow = path("M8 -26 C14 -36 27 -40 27 -33 C26 -28 16 -26 8 -26 Z").fill(silk.dark)
    band = across(silk.base, silk.light, silk.base, silk.dark)
    band_edge = mix(silk.dark, silk.edge)
    return group(soft_shadow(box), shaded(box, shades, 2.2, dots),
                 rect(17, 55).at(0, 17).fill(band, edge=band_edge, width=1),
                 rect(74, 7).at(0, 3).fill(shades.edge, 0.35),
                 shaded(lid, shades, 2.2, rect(78, 5, 2.5).at(0, -18).fill(WHITE, 0.5)),
                 rect(20, 22).at(0, -12).fill(band, edge=band_edge, width=1),
                 shaded(loop, silk, 2, hollow).mirrored(),
                 shaded(rect(16, 15, 6).at(0, -27), silk, 2))
