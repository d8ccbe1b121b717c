"""Honey: the comb that spreads over the board and the jar that spills it."""

from art.board.floors import slab
from art.board.parts import HONEY, glint, lifted, tile
from art.board.sweets import candy
from art.kit import (CREAM, RED, WHITE, WOOD, Hue, ellipse, group, line, path, pattern, rect,
                     regular, shaded, tube)

COMB = Hue("#FFE27A", "#F5AE1C", "#C8780A", "#6E3805")  # Darker than a yellow sweet.
_JAR = path("M-19 -20 H19 C21 -12 31 -10 31 8 C31 26 24 33 12 33 H-12 C-24 33 -31 26 -31 8 "
            "C-31 -10 -21 -12 -19 -20 Z")


def _comb():
    pit = regular(6, 9.6, rounding=2)
    cell = pit.at(0.4, 1.2).fill(COMB.light, 0.8) + pit.fill(COMB.dark, 0.85)
    cells = (cell.at(19.5 * (column + row % 2 / 2), 17 * row)
             for column in range(-2, 3) for row in range(-2, 3))
    return slab(COMB, group(cells, path("M-31 -16 V-23 Q-31 -31 -23 -31 H-12")
                             .stroke(WHITE, 3, 0.75)))


def jar():
    label = shaded(regular(6, 15, rounding=3), CREAM, edge=1.4) + regular(6, 8, 2).fill(HONEY.dark)
    return group(candy(_JAR, HONEY), label.at(0, 12), glint(-20, 0, 5, -65),
                 shaded(rect(46, 9, 4.5), HONEY).at(0, -19))


def lid():
    """A gingham cloth, tied on."""
    cloth = path("M-23 -28 Q0 -39 23 -28 L24 -20 L31 -9 Q22 -5 16 -10 Q8 -3 0 -9 Q-8 -3 -16 -10 "
                 "Q-22 -5 -31 -9 L-24 -20 Z")
    check = pattern(10, 10, rect(10, 5).fill(WHITE, 0.5) + rect(5, 10).fill(WHITE, 0.5), angle=20)
    return (shaded(cloth, RED, inside=cloth.fill(check))
            + tube(path("M-24 -21 Q0 -15 24 -21"), WOOD, 3, 1))


def overflow():
    """The dipper and the honey that runs over the rim of the open jar."""
    run = path("M-24 -22 Q0 -33 24 -22 Q27 -14 22 -12 V-4 Q18 2 14 -4 Q12 -13 6 -11 Q2 -4 -3 -11 "
               "Q-9 -13 -11 -6 V1 Q-16 8 -20 1 V-12 Q-27 -14 -24 -22 Z")
    return group(tube(line((5, -22), (22, -33)), WOOD, 5, 1.4),
                 shaded(run, HONEY._replace(base=HONEY.light, dark=HONEY.base), edge=1.5),
                 ellipse(7, 2).at(-8, -23).fill(WHITE))


def assets():
    yield tile("grass_bg", _comb())
    yield tile("grass_box_1", jar() + overflow())
    yield tile("grass_box_2", jar() + lifted(lid()))
