"""Signs on buttons and badges."""

from art.kit import (GOLD, LIME, NIGHT, PURPLE, RED, SHINE, SILVER, SKY, SNOW, WHITE, circle,
                     ellipse, glossy, group, lettering, line, linear, path, pill, polygon, rect,
                     shaded, tube, ui)


def video():
    """A clapperboard with a play sign."""
    def stick(lean):
        shape = rect(86, 16, 4)
        stripes = group(polygon((x + lean, -9), (x + lean + 12, -9), (x + 12, 9), (x, 9))
                        .fill(WHITE) for x in range(-42, 44, 24))
        return shape.fill(PURPLE.dark, edge=NIGHT.edge, width=2.4) + stripes.clipped(shape)

    play = polygon((-12, -17), (20, 0), (-12, 17), rounding=5).at(0, 18)
    return group(shaded(rect(86, 58, 9).at(0, 14), PURPLE._replace(edge=NIGHT.edge), 2.4),
                 stick(-7).at(0, -12), stick(7).rotated(-13, about=(-42, 6)).at(0, -29),
                 play.fill(WHITE, edge=PURPLE.edge, width=1.6),
                 circle(4).at(-36, -20).fill(SILVER.base, edge=NIGHT.edge, width=1.5)
                 ).rotated(-5).at(0, 3).scaled(0.94).shadowed(3, 2, 0.3)


def no_ads():
    ring = circle(46) - circle(35)
    return group(circle(44).fill(linear(WHITE, SNOW.dark)).shadowed(4),
                 tube(line((-27, 27), (27, -27)), RED, 6.5, 1.4), shaded(ring, RED, 2),
                 lettering("ADS", 34, WHITE, SKY, fit=64).at(0, -2),
                 path("M-37 -16 A40 40 0 0 1 -12 -38").stroke(WHITE, 3.4, 0.8))


def lock(colour=GOLD):
    keyhole = circle(8).at(0, 11) + polygon((0, 6), (7, 33), (-7, 33), rounding=2)
    body = rect(74, 58, 15).at(0, 16)
    return group(tube(path("M-21 0 V-20 A21 21 0 0 1 21 -20 V0"), SILVER, 12, 2.4),
                 shaded(body, colour, 2.6, pill(58, 13).at(0, -2).fill(SHINE, 0.8)),
                 keyhole.at(0, 2).fill(WHITE, 0.6), keyhole.fill(colour.edge)).shadowed(3)


def _thick_sign(shape, colour):
    return (shape.stroke(WHITE, 36) + tube(shape, colour, 22, 2.6)).shadowed(3, 2, 0.35)


def tick():
    return _thick_sign(line((-31, 2), (-10, 25), (32, -26)), LIME)


def cross():
    return _thick_sign(line((-26, -26), (26, 26)).mirrored(), RED)


def plus():
    sign = path("M-21 0 H21 M0 -21 V21")
    return ui.round_button(43, LIME, ui.stroked_symbol(sign, LIME, 15)).at(0, -3)


def clock(colour=SKY):
    """A stopwatch."""
    marks = line((0, -26), (0, -22)).stroke(colour.dark, 2.6).around(12)
    return group(shaded(rect(12, 14).at(0, -42), SILVER, 2),
                 shaded(pill(26, 11).at(0, -49), RED, 2),
                 shaded(rect(12, 12, 3).at(0, -43), SILVER, 2).rotated(44),
                 glossy(circle(41), colour),
                 circle(31).fill(linear(SNOW.dark, (0.3, WHITE), WHITE), edge=colour.edge,
                                 width=1.6),
                 marks, line((0, -18), (0, 0), (13, 8)).stroke(NIGHT.dark, 5),
                 circle(4.5).fill(RED), ellipse(6, 2.6).rotated(-42).at(-25, -26).fill(WHITE)
                 ).at(0, 6)


def gear(colour=SKY):
    """A white cog, outlined to lie on a button of that colour."""
    tooth = polygon((-12, -26), (-8, -46), (8, -46), (12, -26), rounding=4)
    cog = tooth.around(8) + circle(34)
    return group(cog.at(0, 4).fill(colour.edge, edge=colour.edge, width=4),
                 cog.fill(linear(WHITE, SNOW.base), edge=colour.edge, width=4),
                 circle(12).fill(colour.base, edge=colour.edge, width=4))
