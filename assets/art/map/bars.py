"""The bars across the top and the bottom of the map, and the four tabs."""

from art import icons
from art.fox import portrait
from art.kit import (CARAMEL, CREAM, ROSE, SHADOW, SHINE, WHITE, Picture, circle, group, lettering,
                     linear, mix, pattern, rect, ui)
from art.map import emblems

WIDTH = 1280
TAB = (164, 150)
TABS = (("Shop", emblems.stall()), ("Home", emblems.house()), ("Lives", icons.heart()),
        ("Pet", portrait().scaled(0.56).at(0, 10)))


def _awning():
    """A shop's striped awning with a scalloped hem."""
    flap = rect(64, 110).at(0, -26) + circle(32).scaled(1, 0.62).at(0, 28)
    flaps = group(flap.at(64 * i, 0).fill(linear(mix(shades.base, shades.dark, 0.6), shades.base,
                                                 mix(shades.base, shades.light, 0.5)))
                  for i in range(-10, 11) for shades in [CREAM if i % 2 else ROSE])
    return flaps.outlined(ROSE.edge, 2.5).shadowed(5, 3, 0.35)


def _shelf():
    wafer = pattern(26, 26, rect(20, 20, 5).fill(CARAMEL.dark, 0.1), angle=45)
    board = rect(WIDTH, 130)
    return group(board.fill(linear(CREAM.dark, mix(CREAM.dark, CARAMEL.base, 0.6))),
                 board.fill(wafer), rect(WIDTH, 10).at(0, -46).fill(SHADOW, 0.2).blurred(3),
                 rect(WIDTH + 20, 13).at(0, -56).fill(linear(CARAMEL.light, CARAMEL.dark),
                                                      edge=CARAMEL.edge, width=2.5))


def _marked_tab(words, icon):
    tile = rect(156, 138, 30).at(0, -2)
    return group(tile.at(0, 4).fill(ROSE.edge, edge=ROSE.edge, width=2.5),
                 tile.fill(linear(ROSE.light, (0.4, ROSE.base), ROSE.dark), edge=ROSE.edge,
                           width=2.5), rect(148, 130, 26).at(0, -2).stroke(SHINE, 3),
                 ui.glow(66, WHITE).at(0, -18), icon.scaled(0.94).at(0, -20),
                 lettering(words, 32, WHITE, ROSE).at(0, 43))


def assets():
    yield Picture("level/dinglan.png", WIDTH, 130, _awning())
    yield Picture("level/xidlian.png", WIDTH, 130, _shelf())
    for number, (words, icon) in enumerate(TABS, start=1):
        yield Picture(f"level/icon_{number}_1.png", *TAB, icon.scaled(0.88).at(0, 30))
        yield Picture(f"level/icon_{number}_2.png", *TAB, _marked_tab(words, icon))
