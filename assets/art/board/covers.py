"""What holds a sweet in place and still lets it be seen: cages and bubbles."""

from art.board.parts import glint, lifted, tile
from art.kit import (CYAN, GOLD, PINK, PURPLE, SILVER, WHITE, YELLOW, alpha, arc, circle, group,
                     line, linear, path, polar, radial, rect, shaded, tube)

# Each bubble type's tint and highest level.
_BUBBLES = {1: (CYAN, 3), 2: (PINK, 2)}


def bar(length=66):
    """An upright bar of a cage."""
    return tube(line((0, -length / 2), (0.01, length / 2)), SILVER, 4, 1.3)


def padlock():
    keyhole = circle(2.6).at(0, -1.5).fill(GOLD.edge) + rect(2.4, 6).at(0, 2).fill(GOLD.edge)
    return group(tube(path("M-6 -6 V-11 A6 6 0 0 1 6 -11 V-6"), SILVER, 3, 1.2),
                 shaded(rect(22, 18, 5), GOLD), keyhole)


def _cage(level):
    rails = [shaded(rect(74, 8, 4), SILVER, edge=1.4).at(0, y) for y in (-33, 32)]
    studs = [shaded(circle(2.6), GOLD, edge=0.8).at(x, y) for x in (-31, 31) for y in (-33, 32)]
    crossbars = [tube(line((-34, y), (34, y + 0.01)), GOLD, 4, 1.3) for y in (-11, 12)]
    return lifted([[bar().at(x, 0) for x in (-31, -11, 11, 31)], rails, studs,
                   level > 1 and [crossbars, padlock().at(0, 20)]])


def bubble(tint, radius=36, thickness=0.15):
    film = radial((0, alpha(tint.light, thickness * 0.6)), (0.7, alpha(tint.light, thickness)),
                  (0.93, alpha(tint, 0.75)), (1, alpha(WHITE, 0.95)))
    sheen = linear(alpha(YELLOW.light, 0.9), alpha(PURPLE.light, 0.9), end=(1, 0))
    return group(circle(36).fill(film), circle(36).stroke(tint.light, 1.6),
                 arc(30, 110, 200).stroke(sheen, 3.4).blurred(0.6),
                 arc(29, -32, 8).stroke(WHITE, 3, 0.7), glint(-19, -20, 7, -48)).scaled(radius / 36)


def _foam(tint, level):
    """Each level beyond the first adds a skin and a cluster of small bubbles."""
    skins = (circle(36 - 6 * skin).stroke(WHITE, 1.6, 0.75) for skin in range(1, level))
    small = (bubble(tint, size, 0.8).at(*polar(reach, 135 - 180 * cluster + turn))
             for cluster in range(level - 1)
             for size, reach, turn in ((7, 36, -22), (6, 36, 22), (10, 38, 0)))
    return group(bubble(tint, thickness=0.08 + 0.14 * level), skins, small)


def assets():
    for level in (1, 2):
        yield tile(f"cage_1{level}", _cage(level))
    for kind, (tint, levels) in _BUBBLES.items():
        for level in range(1, levels + 1):
            yield tile(f"paopao_{kind}{level}", _foam(tint, level))
