"""Blocker 2: an iced doughnut, then with whipped cream, then with a scoop of ice cream."""

from art.board.floors import MINT
from art.board.parts import DOUGH, glint, lifted, puffs, scalloped, sprinkles, tile
from art.kit import (CHOCOLATE, CREAM, PINK, RED, WHITE, arc, circle, glossy, group, path, polar,
                     shaded)


def _ring():
    icing = scalloped(9, 27, 14).at(0, -2) - circle(13).at(0, -2)
    return group(shaded(circle(34) - circle(8).at(0, -1), DOUGH), shaded(icing, PINK, edge=1.2),
                 arc(22, -80, -25).at(0, -2).stroke(WHITE, 3.5, 0.85),
                 sprinkles([polar(19 + i % 2 * 5, 36 * i - 5) for i in range(8)]))


def _whipped_cream():
    swirl = path("M0 0 Q5 -2 3 -8").stroke(CREAM.dark, 1.3).around(6)
    rosette = shaded(scalloped(6, 8.5, 5), CREAM, edge=1.3, inside=swirl)
    return group(rosette.at(*polar(25, 60 * i + 30)) for i in range(6))


def _scoop():
    ball = puffs((0, -5, 20), (-17, 9, 7), (-6, 13, 7), (6, 13, 7), (17, 9, 7))
    chips = group(circle(1.9).at(x, y).fill(CHOCOLATE)
                  for x, y in ((8, -8), (-4, 2), (13, 3), (-14, 4), (3, 10)))
    return group(lifted(shaded(ball, MINT, inside=chips)), glint(-9, -14, 4),
                 glossy(circle(7).at(3, -26), RED)).at(0, -2)


def assets():
    layers = _ring(), _whipped_cream(), _scoop()
    for level in (1, 2, 3):
        yield tile(f"obstacle_2{level}", lifted(layers[:level]).at(0, -1))
