"""The sweet shop's wallpaper, awning and counter, and the way it displays its goods."""

from art import icons
from art.fox import portrait
from art.kit import (CARAMEL, CREAM, GOLD, ROSE, SHADOW, WHITE, WOOD, Picture, group, heart,
                     lettering, line, linear, path, pattern, rect, star, tube, ui)

WALL = (480, 800)
STRIPE = 80
MOST_IN_A_ROW = 5
# The least coins for which each of the ever larger hoards is drawn.
HOARDS = (0, 500, 2000, 3000, 7000, 12000)


def _wallpaper():
    wall = rect(*WALL)
    motifs = group(rect(30, 130).at(-15, 0).fill(WHITE, 0.05),
                   star(9).at(-15, -30).fill(WHITE, 0.13), heart(8).at(15, 30).fill(WHITE, 0.13))
    return group(wall.fill(linear("#7B4BD6", "#A45CDB", "#E57CC0")),
                 wall.fill(pattern(60, 120, motifs)), ui.glow(300, "#FFD9F2").faded(0.25))


def awning(height, stripes=13):
    """Hangs from above, with the tips of its scallops on the origin."""
    half = STRIPE / 2
    strip = path(f"M{-half} {-height} V{-half} A{half} {half} 0 0 0 {half} {-half} V{-height} Z")
    crease = -STRIPE * 0.85

    def cloth(shades):
        fold = 1 + crease / height
        return strip.fill(linear(shades.dark, (fold - 0.02, shades.light), (fold, shades.dark),
                                 (fold + 0.08, shades.base), shades.base),
                          edge=ROSE.edge, width=1.5)

    places = [(index - stripes // 2) * STRIPE for index in range(stripes)]
    return group(group(strip.at(x, 10).fill(SHADOW) for x in places).blurred(5).faded(0.4),
                 (cloth((ROSE, CREAM)[index % 2]).at(x, 0) for index, x in enumerate(places)),
                 tube(line((places[0] - half, crease), (places[-1] + half, crease)), GOLD, 7, 1.5))


def counter(width, height):
    """A wooden counter heaped with coins, with the fox's picture on its front."""
    top = 70 - height / 2
    heaps = (icons.coin_heap(210 + index, 26).scaled(1.7).at(x, top + 2)
             for index, x in enumerate((-330, 330, 0)))
    panels = (ui.well(190, 250, WOOD).at(x, top + 200) for x in (-440, -230, 230, 440))
    return group(rect(width, height).at(0, 70).fill(linear(WOOD.base, WOOD.dark)), panels,
                 (ui.slot(104, GOLD) + portrait("wink").scaled(0.76).at(0, 14)).at(0, top + 196),
                 heaps, ui.card(width + 60, 34, CARAMEL, 8).at(0, top + 16))


def hoard(coins):
    return icons.coins(sum(coins >= least for least in HOARDS))


def coin_count(coins, size):
    return lettering(str(coins), size, GOLD, CARAMEL.edge, width=size * 0.1)


def prize_grid(prizes, width, height):
    """(icon, amount) pairs, as large as a box allows, in one row or two."""
    columns = len(prizes) if len(prizes) <= MOST_IN_A_ROW else (len(prizes) + 1) // 2
    rows = [prizes[first:first + columns] for first in range(0, len(prizes), columns)]
    step_x, step_y = width / columns, height / len(rows)
    scale = min(step_x / 112, step_y / 128, 1.15)
    size = max(24, 34 * scale)

    def counted(icon, amount):
        return (icon.scaled(scale).at(0, -9 * scale)
                + lettering(amount, size, WHITE, CARAMEL, fit=step_x - 4).at(0, 41 * scale))

    return group(counted(*prize).at((column - (len(row) - 1) / 2) * step_x,
                                    (index - (len(rows) - 1) / 2) * step_y)
                 for index, row in enumerate(rows) for column, prize in enumerate(row))


def assets():
    yield Picture("shop/bg.png", *WALL, _wallpaper())
