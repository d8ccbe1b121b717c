"""The two chests at their largest, and the cards that come out of them."""

from art import icons
from art.kit import (CREAM, CYAN, GOLD, PURPLE, RED, ROSE, WHITE, WOOD, Picture, circle, glossy,
                     group, lettering, linear, pattern, rect, regular, shaded, twinkle, ui)

LEVEL_CHEST, STAR_CHEST = WOOD, PURPLE
CARD = (184, 248)
_ZOOM = 3.7


def _gem(colour, radius):
    return glossy(regular(6, radius, radius * 0.2), colour, 0.9, shadow=False)


def _crest(colour):
    """What a chest wears on its lid."""
    if colour == STAR_CHEST:
        return icons.star().scaled(0.24)
    return shaded(regular(6, 11, 2), GOLD, 1) + _gem(RED, 7.5)


def grand_chest(colour, opened=False):
    """About 360 wide, standing on the origin."""
    treasure = group(icons.coin_heap(82, 24).at(0, 4), _gem(RED, 6).rotated(15).at(-22, -8),
                     _gem(CYAN, 5.5).rotated(-20).at(24, -7), icons.star().scaled(0.17).at(4, -20))
    studs = _gem(CYAN if colour == STAR_CHEST else RED, 3.4).at(30, 24).mirrored()
    return group(icons.chest(colour, opened, inside=treasure), studs,
                 not opened and _crest(colour).at(0, -25)).at(0, -45).scaled(_ZOOM)


def _card(face, inside):
    return ui.panel(*CARD, GOLD, face, radius=26, inside=inside)


def assets():
    width, height = CARD
    corners = twinkle(9).at(width / 2 - 32, height / 2 - 32).mirrored().fill(GOLD)
    shine = group(rect(*CARD).fill(linear(CYAN.light, CREAM.light)),
                  ui.rays(170, CYAN.base, 10).faded(0.8).at(0, -10), ui.glow(80, WHITE).at(0, -10),
                  corners, corners.scaled(1, -1))
    lattice = rect(*CARD).fill(pattern(34, 34, rect(24, 24, 5).fill(ROSE.light, 0.4), angle=45))
    seal = glossy(circle(52), GOLD) + lettering("?", 80, WHITE, GOLD).at(0, -2)
    size = width + 24, height + 52
    yield Picture("baoxiang/card1.png", *size, _card(CREAM, shine))
    yield Picture("baoxiang/card2.png", *size,
                  _card(ROSE._replace(light=ROSE.base), lattice + seal))
