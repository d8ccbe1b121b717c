"""What the board's farm gives: milk from a carton, and carrots from a pot."""

from art.board.parts import glint, leaf, lifted, tile
from art.kit import (NIGHT, ORANGE, RED, SKY, SNOW, WHITE, blob, drop, group, path, polygon, rect,
                     shaded)


def carrot():
    """Upright, with its shoulders at the origin."""
    root = path("M0 -4 C22 -6 19 14 4 45 Q0 51 -4 45 C-19 14 -22 -6 0 -4 Z")
    rings = path("M-16 10 h11 M4 19 h10 M-10 29 h8").stroke(ORANGE.dark, 2)
    return group([leaf(size).rotated(turn) for size, turn in ((25, -38), (25, 38), (30, 0))],
                 shaded(root, ORANGE, inside=rings), glint(-6, 3, 4))


def _carton():
    patch = blob((-9, -5), (2, -8), (10, -1), (5, 8), (-7, 7)).fill(NIGHT.edge)
    front = rect(44, 48, 4).at(-8, 10)
    return lifted([shaded(polygon((12, -14), (22, -28), (31, -16), (31, 29), (12, 34), rounding=2),
                          SNOW._replace(light=SNOW.dark, base=SNOW.dark)),
                   shaded(front, SNOW, inside=patch.at(-28, -3) + patch.at(11, 30)),
                   shaded(rect(41, 8, 2).at(2, -31), SNOW, edge=1.5),
                   shaded(polygon((-19, -28), (23, -28), (14, -12), (-31, -12), rounding=2), SKY),
                   shaded(drop(14).at(-7, 11), SKY), glint(-10, 11, 3, -60)])


def _milk_bottle():
    glass = path("M-10 -28 H10 C10 -14 20 -12 20 2 V26 Q20 34 12 34 H-12 Q-20 34 -20 26 V2 "
                 "C-20 -12 -10 -14 -10 -28 Z")
    label = rect(44, 20).at(0, 12).fill(SKY) + drop(7.5).at(0, 12).fill(WHITE)
    return lifted([shaded(glass, SNOW, inside=label), shaded(rect(27, 10, 4).at(0, -29), RED),
                   path("M-14 -1 V26").stroke(WHITE, 3, 0.7)])


def assets():
    yield tile("milk", _carton())
    yield tile("milk_ball", _milk_bottle().rotated(10))
    yield tile("kala", lifted(carrot().at(0, -10).rotated(35)))
