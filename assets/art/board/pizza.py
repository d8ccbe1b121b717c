"""The big blocker: a pizza that is topped a slice at a time and served when it is whole."""

from art.board.parts import DOUGH, leaf, lifted, tile
from art.kit import (CHOCOLATE, CREAM, GOLD, RED, WOOD, arc, circle, group, line, path, polar,
                     radial, rect, shaded, tube)

SLICES = 8
_WEDGE = path("M0 0 L0 -66 A66 66 0 0 1 {:.1f} {:.1f} Z".format(*polar(66, 360 / SLICES)))


def bare_base():
    """The chopping board and the rolled dough."""
    grain = group(line((-76, y), (76, y + 3)).stroke(WOOD.dark, 1.5, 0.5)
                  for y in range(-50, 70, 25))
    cuts = line((0, 0), (0, -62)).stroke(DOUGH.dark, 1.8, dash=(4, 5)).around(SLICES)
    return group(shaded(rect(148, 147, 20), WOOD, inside=grain),
                 lifted(shaded(circle(65), CREAM, inside=circle(56).stroke(CREAM.dark, 2) + cuts)))


def pizza_slice():
    """The slice from twelve o'clock onwards."""
    salami = shaded(circle(8.5), RED, edge=1) + circle(1.3).at(3, 2).fill(RED.light).around(3)
    cheese = circle(55).fill(radial(GOLD.light, (0.8, "#FFD650"), GOLD))
    toppings = group(circle(60).fill(RED.dark), cheese, salami.at(*polar(41, 17)),
                     leaf(13).rotated(70).at(*polar(25, 10)),
                     circle(3).at(*polar(47, 36)).stroke(CHOCOLATE.edge, 2.4))
    return group(toppings.clipped(_WEDGE), _WEDGE.stroke(DOUGH.dark, 1.4),
                 tube(arc(62, 2, 360 / SLICES - 2), DOUGH, 9, 1.3))


def assets():
    yield tile("bigobs_0", lifted(pizza_slice().around(SLICES)), 150, 150)
