"""The eight sweets: plain, striped and sugar-coated. `sweet(3)` is the red heart, 78 across."""

import random

from art.board.parts import CELL, glint, scalloped, tile
from art.kit import (PIECE_HUES, SHADOW, SHINE, WHITE, YELLOW, alpha, circle, drop, ellipse, group,
                     heart, hue, linear, path, polar, polygon, radial, rect, regular, shaded, star,
                     twinkle)

STAR, BALL, HEART, DROP, CUBE, HEXAGON, DIAMOND, FLOWER = KINDS = range(1, 9)

SHAPES = {
    STAR: star(40, 22.5, rounding=8.5).at(0, 1),
    BALL: circle(31).at(0, -1),
    HEART: heart(34).at(0, -2),
    DROP: drop(34).scaled(1.1, 1).at(0, -2),
    CUBE: rect(59, 59, 15).at(0, -1),
    HEXAGON: regular(6, 35, rounding=7).at(0, -1),
    DIAMOND: regular(4, 38, rounding=8).scaled(0.98, 1).at(0, -1),
    FLOWER: scalloped(5, 23, 13.7, wide=True).at(0, 0.5),
}


def candy(shape, colour, inside="", edge=2, shadow=True):
    """An outline as translucent candy: a lit rim above, and light glowing through below."""
    shades, depth = hue(colour), min(shape.size) / 62
    rim = shape.fill(WHITE).without(shape.at(1.2 * depth, 2.6 * depth)).blurred(0.7 * depth)
    glow = (shape.at(-0.5 * depth, -3 * depth).fill(shades.light)
            .without(shape.at(-2 * depth, -8.5 * depth)).blurred(1.5 * depth))
    return group(shadow and shape.at(0, 3.5).fill(SHADOW, 0.5).blurred(1.6),
                 shaded(shape, shades, edge, inside),
                 group(glow.faded(0.62), rim.faded(0.6)).clipped(shape))


def _facet(corners, towards, shades):
    """A flat face, as bright as it is turned to the upper left."""
    light = -sum(a * b for a, b in zip(polar(1, towards), (0.5, 0.85)))
    return polygon(*corners).fill(WHITE if light > 0 else shades.edge, abs(light) * 0.4)


def _cut_gem(sides, shades, table):
    step = 360 / sides
    facets = (_facet([polar(table, i * step), polar(44, i * step), polar(44, (i + 1) * step),
                      polar(table, (i + 1) * step)], (i + 0.5) * step, shades)
              for i in range(sides))
    top = regular(sides, table + 0.5, rounding=2.5)
    streak = polygon((-30, 12), (12, -30), (22, -30), (-30, 22)).fill(WHITE, 0.3).clipped(top)
    face = linear(shades.light, shades.base, shades.base, start=(0.1, 0), end=(0.8, 1))
    return group(facets, top.fill(face), streak, top.stroke(shades.light, 1.2, 0.9)).at(0, -1.5)


def _star_ridges(shades):
    return group(_facet([(0, 0), polar(42, tip), polar(24, tip + side * 36)], tip + side * 70,
                        shades._replace(edge=shades.dark))
                 for tip in range(0, 360, 72) for side in (-1, 1)).blurred(0.8).at(0, 1)


def _cube_top(shades):
    top = rect(39, 38, 9).at(0, -3)
    return group(top.at(0.5, 2.5).fill(shades.dark, 0.7).blurred(1.4),
                 top.fill(linear(shades.light, shades.base, start=(0.2, -0.2), end=(0.7, 0.9))),
                 top.stroke(shades.light, 1.2, 0.7))


def _flower_heart(shades):
    creases = path("M0 8 L0 20").stroke(shades.dark, 2.4, 0.8).around(5).blurred(0.6)
    petals = ellipse(7.5, 6).at(0, -22).fill(WHITE, 0.38).blurred(1.6).around(5).at(-1, -1.5)
    eye = circle(9.5).fill(radial(WHITE, YELLOW.light, YELLOW.base, centre=(0.4, 0.3), radius=0.7),
                           edge=shades.dark, width=1.6)
    return group(creases, petals, eye).at(0, 0.5)


def _relief(kind):
    """What is moulded into a sweet's face."""
    shades = PIECE_HUES[kind]
    return {STAR: _star_ridges(shades), CUBE: _cube_top(shades), FLOWER: _flower_heart(shades),
            HEXAGON: _cut_gem(6, shades, 20), DIAMOND: _cut_gem(4, shades, 20)}.get(kind, "")


_REFLECTIONS = {
    STAR: glint(-6, -12, 5, -58),
    BALL: ellipse(20, 13.5).rotated(-14).at(-3, -15).fill(SHINE, 0.7) + glint(-12, -18, 6),
    HEART: group(ellipse(11.5, 9).rotated(-25).at(-17, -17).fill(SHINE, 0.75),
                 ellipse(10, 7.5).rotated(15).at(16, -18).fill(SHINE, 0.55), glint(-19, -20, 5)),
    DROP: (path("M-1 -26 C4 -17 13 -9 14 -1 C8 7 -14 9 -20 4 C-18 -8 -7 -16 -1 -26 Z")
           .fill(SHINE, 0.7) + glint(-11, -6, 6, -58)),
    CUBE: rect(33, 16, 7).at(0, -11.5).fill(SHINE, 0.55) + glint(-15, -21, 5.5, -20),
    HEXAGON: twinkle(8).at(-15, -13).fill(WHITE),
    DIAMOND: twinkle(8).at(-9, -13).fill(WHITE),
    FLOWER: glint(-3, -25, 4.2, -20) + ellipse(3.5, 2).rotated(-50).at(-25, -10).fill(WHITE),
}


def sweet(kind, coat="", shadow=True):
    """A sweet of kind 1 to 8, with `coat` painted on it under the reflections."""
    body = candy(SHAPES[kind], PIECE_HUES[kind], group(_relief(kind), coat), shadow=shadow)
    return body + _REFLECTIONS[kind]


def striped(kind, vertical=False):
    """A sweet whose stripes and arrowheads show the way it fires."""
    shades, turn = PIECE_HUES[kind], 90 * vertical
    bands = [path(f"M-42 {y} Q0 {y * 1.35 + 3} 42 {y}") for y in (-15, -1, 13)]
    stripes = group([band.at(0, 1).stroke(shades.dark, 10) for band in bands],
                    [band.stroke(WHITE, 7.2) for band in bands])
    rounding = circle(40).fill(radial((0.55, alpha(shades.dark, 0)), (1, alpha(shades.dark, 0.6)),
                                      centre=(0.42, 0.38)))
    body = candy(SHAPES[kind], shades, stripes.rotated(turn) + rounding) + _REFLECTIONS[kind]
    arrow = polygon((28.5, -9), (38.5, 0), (28.5, 9), rounding=2.5)
    arrows = arrow.fill(WHITE, edge=shades.edge, width=1.6).mirrored().rotated(turn)
    return body.scaled(0.94) + arrows


def sugar_grains(count, reach, seed=0):
    """Crystals scattered over a square."""
    dice = random.Random(seed)
    return group(rect(size, size, 0.6).rotated(dice.uniform(0, 90))
                 .at(dice.uniform(-reach, reach), dice.uniform(-reach, reach))
                 .fill(WHITE, dice.uniform(0.7, 1))
                 for size in (dice.uniform(1.8, 3.8) for _ in range(count)))


def sugared(kind):
    """A sweet rolled in sugar, with a crust all round."""
    shape = SHAPES[kind]
    crust = group(shape.stroke("#9D94C9", 7.6, dash=(0.1, 6.5)), shape.stroke(WHITE, 3),
                  shape.stroke(WHITE, 6, dash=(0.1, 6.5)))
    frost = shape.stroke(WHITE, 9, 0.4).blurred(2.5) + sugar_grains(75, 33, kind)
    return group(sweet(kind, frost), crust, twinkle(8).at(15, -15).fill(WHITE)).scaled(0.96)


def _swap_glow(kind):
    """The light on the ground under a swap."""
    shades = PIECE_HUES[kind]
    return circle(78).fill(radial(shades.light, alpha(shades.base, 0.75), alpha(shades.base, 0)))


def assets():
    for kind in KINDS:
        yield tile(f"box{kind}", sweet(kind))
        yield tile(f"box_heng{kind}", striped(kind))
        yield tile(f"box_shu{kind}", striped(kind, vertical=True))
        yield tile(f"sugar_{kind}", sugared(kind))
        yield tile(f"yingzi{kind}", _swap_glow(kind), 2 * CELL, 2 * CELL)
