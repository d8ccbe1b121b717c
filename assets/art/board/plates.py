"""Tiles that mark what a cell does: conveyor, dye trough, double score and the two versus sides."""

from art.board.floors import SLAB, slab
from art.board.parts import tile
from art.kit import (GOLD, NIGHT, PINK, PURPLE, SILVER, SKY, WHITE, YELLOW, Hue, circle, group,
                     heart, lettering, linear, pattern, polygon, rect, shaded, star)

BELT = Hue("#8FF0E0", "#35C4BC", "#1C93A0", "#0B4650")
DOUBLE_SIZE = 88


def _conveyor():
    treads = SLAB.fill(pattern(12, 12, rect(5, 12).fill(BELT.edge, 0.3), angle=45))
    rollers = (shaded(circle(4.6), GOLD, edge=1.2) + circle(1.5).fill(GOLD.edge)).at(29, 29)
    return slab(BELT, treads + rect(64, 64, 7).stroke(YELLOW, 2, dash=(6, 5))) + rollers.around(4)


def _trough():
    return slab(SILVER) + rect(66, 66, 8).fill(linear(NIGHT.edge, NIGHT), edge=SILVER.dark, width=1)


def _double_rays():
    ray = polygon((0, 0), (-11, -56), (11, -56)).fill(YELLOW.light, 0.85)
    return circle(58).fill(GOLD.dark) + ray.around(8)


def _versus(shades, emblem):
    return slab(shades, group(emblem.at(x, y).fill(WHITE, 0.75)
                              for x in (-28, 28) for y in (-28, 27)))


def assets():
    yield tile("move_bg", _conveyor())
    yield tile("aocao", _trough())
    yield tile("double_bg", slab(PURPLE), DOUBLE_SIZE, DOUBLE_SIZE)
    yield tile("double_zhuan", _double_rays(), 120, 120)
    yield tile("double_x2", lettering("x2", 62, GOLD, outline=PURPLE, width=6).at(0, -6), 100, 78)
    yield tile("bgfen", _versus(PINK, heart(5.5)))
    yield tile("bgdi", _versus(SKY, star(6.5)))
