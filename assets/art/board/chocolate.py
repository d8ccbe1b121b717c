"""Blocker 3, chocolate, better wrapped at each level; and the gift boxes found inside it."""

from art.board.parts import DOUGH, JAM, glint, lifted, puffs, scalloped, tile
from art.kit import (CHOCOLATE, CREAM, GOLD, LIME, PINK, PURPLE, RED, ROSE, SKY, WHITE, Hue, blob,
                     circle, ellipse, glossy, group, heart, linear, path, polygon, rect, shaded,
                     star, tube)

MILK_CHOCOLATE = Hue("#DCA273", "#A5622F", "#733C19", "#3D1C0A")
_BAR = rect(71, 70, 9)


def _square():
    shades = MILK_CHOCOLATE
    return group(rect(31, 30, 4).fill(shades.dark),
                 polygon((-15.5, 15), (-15.5, -15), (15.5, -15), rounding=3).fill(shades.light),
                 rect(22, 21, 3).fill(linear("#C4834C", shades.base, end=(1, 1))),
                 path("M-7 -2 V-6.5 H0").stroke(WHITE, 1.8, 0.5))


def _bar():
    squares = group(_square().at(x, y - 1) for x in (-17, 17) for y in (-16.5, 16.5))
    return shaded(_BAR, CHOCOLATE, inside=squares)


def _drizzle():
    zigzag = path("M-30 -14 L-12 -30 L-28 14 L14 -30 L-14 28 L30 -14 L12 29 L30 14")
    return lifted(tube(zigzag, CREAM, 3.2, 0.6))


def _foil():
    torn = polygon((-36, -2), (-24, -10), (-13, 0), (0, -11), (12, -1), (25, -12), (36, -4),
                   (36, 36), (-36, 36), rounding=3)
    creases = path("M-24 -10 L-18 30 M0 -11 L-4 20 M25 -12 L16 28").stroke(GOLD.light, 2, 0.8)
    return shaded(torn, GOLD, edge=1.6, inside=creases)


def _wrapper():
    return group(shaded(_BAR, GOLD), shaded(rect(72, 50, 2), PURPLE, edge=1.4),
                 ellipse(22, 16).fill(CREAM, edge=GOLD, width=2), _square().scaled(0.62))


def _ribbon():
    loop = path("M0 0 C8 -24 32 -20 27 -4 C24 8 10 5 0 0 Z")
    bow = shaded(loop, RED, inside=ellipse(7, 3).rotated(-25).at(13, -5).fill(RED.edge, 0.7))
    bands = shaded(rect(14, 72), RED, edge=1.2) + shaded(rect(73, 14), RED, edge=1.2)
    return bands + lifted([bow.mirrored(), glossy(circle(7), RED)])


def chocolate(level):
    bitten = _bar().without(puffs((34, -33, 12), (21, -38, 9), (39, -19, 9)))
    crumbs = (_square().scaled(0.85).rotated(x + y / 2).at(x, y)
              for x, y in ((-18, -16), (19, -14), (-16, 18), (18, 17)))
    layers = ([crumbs], [bitten], [_bar(), _drizzle()], [_bar(), _drizzle(), _foil()],
              [_wrapper()], [_wrapper(), _ribbon()])
    return lifted(layers[level]).at(0, -1)


def _chip_cookie():
    chip = shaded(blob((-4, -3), (3, -4), (5, 2), (-2, 4)), CHOCOLATE, edge=0.8)
    chips = group(chip.rotated(x * 7).at(x, y) for x, y in (
        (-14, -13), (6, -18), (18, -3), (-2, -1), (-18, 8), (9, 15), (-6, 20)))
    return shaded(scalloped(9, 29, 19), DOUGH, inside=chips)


def _jam_cookie():
    return shaded(scalloped(12, 28, 8), CREAM._replace(base=DOUGH.light)) + glossy(heart(17), JAM)


def _iced_star():
    return shaded(star(37), DOUGH) + glossy(star(26), SKY, shadow=False)


def _macaron():
    shell = shaded(path("M-31 0 C-33 -28 33 -28 31 0 Q0 9 -31 0 Z"), LIME)
    return group(shell.scaled(1, -0.85).at(0, 9), shaded(rect(58, 11, 5), CREAM).at(0, 3),
                 shell.at(0, -5), glint(-13, -17, 5, -20))


# Each gift's cookie and the colour of its box.
GIFTS = {1: (_chip_cookie, SKY), 2: (_jam_cookie, ROSE), 3: (_iced_star, GOLD), 4: (_macaron, PINK)}


def _open_box(cookie, shades):
    return group(shaded(_BAR, shades), rect(58, 57, 6).fill(linear(shades.edge, shades.dark)),
                 scalloped(18, 26, 5).fill(WHITE), lifted(cookie.scaled(0.7)))


def assets():
    for level in range(6):
        yield tile(f"obstacle_3{level}", chocolate(level))
    for kind, (draw, shades) in GIFTS.items():
        yield tile(f"cookie{kind}", lifted(draw()))
        yield tile(f"gift_box{kind}", _open_box(draw(), shades))
