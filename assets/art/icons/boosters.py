"""The three boosters used in a level and the three chosen before it."""

from art.board.specials import bomb, colour_bomb
from art.board.sweets import DROP, HEART, striped
from art.kit import (BLUE, GOLD, GREEN, NIGHT, PINK, RED, ROSE, SHINE, SILVER, SKY, WHITE,
                     WOOD, YELLOW, arc, circle, glossy, group, lettering, line, linear,
                     path, pattern, pill, polygon, radial, rect, shaded, star, tube, ui)


def _candy_stick(length, width, colour):
    """A striped handle that hangs from the origin."""
    stripes = pattern(16, 16, rect(18, 7).fill(colour), angle=-35)
    shape = pill(width, length).at(0, length / 2)
    return group(shape.fill(WHITE, edge=colour.edge, width=2.2), shape.fill(stripes),
                 rect(width / 2, length).at(width * 0.42, length / 2).fill(colour.edge, 0.3)
                 .clipped(shape),
                 line((-width / 5, 8), (-width / 5, length - 8)).stroke(WHITE, 2, 0.7))


def spoon():
    bowl = path("M0 -66 C20 -66 32 -22 9 -10 Q4 -6 5 22 H-5 Q-4 -6 -9 -10 "
                "C-32 -22 -20 -66 0 -66 Z")
    hollow = path("M0 -61 C15 -61 26 -17 0 -15 C-26 -17 -15 -61 0 -61 Z")
    grip = path("M-6 18 H6 C8 32 13 42 12 52 C11 66 -11 66 -12 52 C-13 42 -8 32 -6 18 Z")
    return group(shaded(bowl, SILVER._replace(edge=NIGHT.dark), 2.4),
                 hollow.fill(radial(WHITE, SILVER.base, "#7384AB", centre=(0.6, 0.75), radius=0.8)),
                 path("M11 -42 Q13 -26 3 -21").stroke(WHITE, 3.4),
                 shaded(grip, ROSE, 2.4, line((-2, 28), (-6, 48)).stroke(WHITE, 3, 0.7)),
                 star(7).at(1, 49).fill(YELLOW.light), shaded(pill(18, 8).at(0, 18), GOLD, 1.8)
                 ).rotated(-40).shadowed(3, 2, 0.35) + ui.sparkle(11).at(-2, -40)


def hammer():
    head = path("M-30 -19 Q0 -27 30 -19 V19 Q0 27 -30 19 Z")
    cap = rect(15, 48, 7).at(33, 0)
    shine = pill(44, 9).at(0, -14).fill(SHINE, 0.85)
    return group(_candy_stick(76, 14, RED).at(0, -16), shaded(circle(9).at(0, 54), GOLD, 2),
                 group(shaded(head, SKY, 2.4, shine),
                       [shaded(each, GOLD, 2.2) for each in (cap, cap.flipped())],
                       line((31, -16), (31, -4)).at(-2, 0).mirrored().stroke(WHITE, 3, 0.8),
                       shaded(star(14).at(0, 3), YELLOW, 1.4)).at(0, -25)
                 ).rotated(-36).at(5, 3).scaled(0.94).shadowed(3, 2, 0.35)


def windmill_sails():
    def sail(colour):
        back = path("M0 0 L0 -44 Q22 -40 24 -20 Z").fill(linear(colour.base, colour.dark),
                                                         edge=colour.edge, width=1.8)
        curl = path("M0 0 C-20 -10 -18 -34 0 -44 Z").fill(
            linear(colour.light, colour.base, end=(1, 1)), edge=colour.edge, width=1.8)
        return back + curl + path("M-9 -18 Q-10 -27 -5 -34").stroke(WHITE, 2.4, 0.8)

    sails = group(sail(colour).rotated(20 + 72 * i)
                  for i, colour in enumerate((RED, YELLOW, GREEN, BLUE, PINK)))
    return sails.scaled(0.96) + glossy(circle(8), GOLD)


def windmill_stick():
    return tube(line((0, 0), (20, 54)), WOOD, 8)


def windmill():
    return (windmill_stick() + windmill_sails()).at(0, -7).shadowed(3, 2, 0.35)


def extra_moves(count, colour=SKY):
    """A number of moves in an arrow that goes round once more."""
    head = polygon((-4, -15), (17, 0), (-4, 15), rounding=3).at(0, -39).rotated(-8)
    return group(glossy(circle(39), colour, shine=0.7), tube(arc(39, 42, 348), GOLD, 9),
                 shaded(head, GOLD, 2), lettering(f"+{count}", 44, WHITE, colour, fit=52).at(-1, 0)
                 ).at(0, 2)


def tool(number):
    """Booster 1 to 3 of the board's bar."""
    return (spoon, hammer, windmill)[number - 1]()


def out_tool(number):
    """Booster 1 to 3 of the level's start: three moves, a line and a bomb, a colour bomb."""
    if number == 1:
        return extra_moves(3)
    if number == 2:
        return bomb(DROP).scaled(0.95).at(16, -14) + striped(HEART).scaled(0.95).at(-16, 16)
    return colour_bomb().scaled(1.3)
