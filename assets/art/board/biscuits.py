"""The sandwich biscuit, which loses its lid and then its cream, and the mould that makes one."""

from art.board.parts import lifted, scalloped, tile
from art.kit import (CREAM, SILVER, WHITE, Hue, circle, ellipse, group, heart, linear, path, rect,
                     shaded)

COCOA = Hue("#C08C66", "#85512F", "#58301A", "#2E160A")
_RIM = scalloped(16, 31, 8)


def _wafer(squash):
    """One biscuit, seen from above at a slant."""
    def stamp(colour):
        return group(circle(24).stroke(colour, 2.6, dash=(0.1, 6.3)), circle(18).stroke(colour, 2),
                     heart(10).fill(colour))

    pattern = stamp(COCOA.edge).at(0.6, 1.4).faded(0.7) + stamp(COCOA.light)
    top = _RIM.scaled(1, squash)
    return group(top.at(0, 6).fill(COCOA.dark, edge=COCOA.edge, width=2),
                 shaded(top, COCOA, edge=1, inside=pattern.scaled(1, squash)))


def _cream(squash):
    top = ellipse(27, 27 * squash)
    swirl = path("M1 0 C8 -4 10 6 0 7 C-14 8 -14 -9 0 -10 C20 -11 22 12 2 13")
    return group(top.at(0, 8).fill(CREAM.dark, edge=CREAM.edge, width=1.4),
                 top.at(0, 4).fill(CREAM),
                 top.fill(linear(WHITE, CREAM)), swirl.stroke(CREAM.dark, 2.2))


def biscuit(level):
    layers = {1: [_wafer(0.9).at(0, -4)],
              2: [_wafer(0.76).at(0, 2), _cream(0.72).at(0, -10)],
              3: [_wafer(0.58).at(0, 8), _cream(0.6).scaled(1.1, 1).at(0, -2),
                  _wafer(0.58).at(0, -16)]}
    return lifted(layers[level])


def _mould():
    hollow = _RIM.scaled(0.98).fill(linear(COCOA.edge, COCOA), edge=SILVER.dark, width=1.5)
    rivets = circle(3).at(29, 29).fill(COCOA.dark, edge=WHITE, width=1).around(4)
    return shaded(rect(73, 73, 10), SILVER, edge=1.5) + hollow + rivets


def assets():
    for level in (1, 2, 3):
        yield tile(f"box10{level}", biscuit(level))
    yield tile("aoliao11", _mould())
