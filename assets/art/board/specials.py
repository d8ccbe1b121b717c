"""The bomb and the colour bomb, in the layers that their skeletons move."""

from art.board.parts import glint, tile
from art.board.sweets import BALL, DROP, HEART, SHAPES, candy, striped
from art.kit import (BLUE, CREAM, CYAN, GOLD, GREEN, ORANGE, PIECE_HUES, PINK, PURPLE, RED, SHADOW,
                     SHINE, WHITE, YELLOW, alpha, circle, ellipse, group, linear, path, radial,
                     rect, shaded, star, tube)

RAINBOW = RED, ORANGE, YELLOW, GREEN, CYAN, BLUE, PURPLE, PINK
FUSE_TIP = 35, -38
ORB_RADIUS = 34


def bomb(kind):
    """A round bomb in a sweet's colour, which wears the sweet's shape as its badge."""
    shades = PIECE_HUES[kind]
    fuse = path("M17 -24 C22 -38 27 -30 {} {}".format(*FUSE_TIP))
    cap = shaded(rect(22, 15, 4), GOLD, inside=rect(22, 2).at(0, -2).fill(GOLD.dark))
    belt = path("M-38 -2 Q0 16 38 -2")
    emblem = SHAPES[kind].scaled(0.33 if kind == BALL else 0.39)
    badge = group(shaded(circle(18), GOLD, edge=1.5),
                  circle(15.6).fill(linear(shades.dark, shades.base)),
                  emblem.fill(linear(WHITE, shades.light)))
    shell = candy(circle(33), shades, belt.stroke(shades.edge, 8) + belt.stroke(GOLD, 5), edge=2.4)
    return group(tube(fuse, CREAM, 4.5, 1.5), cap.at(0, -35).rotated(32), shell,
                 ellipse(19, 10).rotated(-18).at(-6, -20).fill(SHINE, 0.6), badge.at(0, 5),
                 glint(-17, -20, 6)).at(0, 3)


def orb_swirl():
    """The rainbow that turns inside the colour bomb."""
    blade = path("M0 0 C4 -16 -10 -30 -26 -32 L4 -48 C20 -30 18 -8 0 0 Z")
    seam = path("M0 0 C4 -16 -10 -30 -26 -32").stroke(WHITE, 1.6, 0.9)
    step = 360 / len(RAINBOW)
    arms = [blade.rotated(i * step).fill(shades) for i, shades in enumerate(RAINBOW)]
    first_again = arms[0].clipped(blade.rotated(-step))
    arms = group(arms, first_again, arms[1].clipped(blade.rotated(-step)))
    return group(arms, seam.around(len(RAINBOW))).clipped(circle(ORB_RADIUS))


def orb_glass():
    """What stays still in front of the swirl: its shading, gold rim and reflections."""
    ball = circle(ORB_RADIUS)
    depth = radial((0, alpha(WHITE, 0.35)), (0.5, alpha(WHITE, 0)), (0.7, alpha(SHADOW, 0)),
                   (1, alpha(SHADOW, 0.55)), centre=(0.42, 0.36), radius=0.66)
    return group(ball.fill(depth), ball.stroke(GOLD.edge, 6),
                 ball.stroke(linear(GOLD.light, GOLD, GOLD.dark), 3.4),
                 ellipse(20, 11).rotated(-16).at(-4, -17).fill(SHINE, 0.6), glint(-15, -19, 6))


def orb_star():
    return star(14).fill(linear(WHITE, YELLOW.light), edge=GOLD.dark, width=1.6).glowing(WHITE, 2)


def colour_bomb():
    return group(orb_swirl(), orb_glass(), orb_star())


def assets():
    pair = group(striped(DROP, vertical=True).scaled(0.72).at(13, -10),
                 striped(HEART).scaled(0.72).at(-10, 11))
    yield tile("tiao", pair)
