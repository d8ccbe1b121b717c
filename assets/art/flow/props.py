"""Things that decorate the popups round a level."""

import random

from art import icons
from art.kit import (CARAMEL, GOLD, PIECE_HUES, RED, ROSE, SILVER, SKY, SNOW, WHITE, circle, glossy,
                     group, hue, lettering, polygon, rect, shaded, star, ui)

BRONZE = hue("#E08A4A")
# Metal and ribbon of the medals for one, two and three wins in a row.
MEDALS = {1: (BRONZE, SKY), 2: (SILVER, ROSE), 3: (GOLD, RED)}


def confetti(width, height, count, seed=0):
    """Sprinkles scattered over a box."""
    dice = random.Random(seed)
    return group(rect(16, 7, 3.5).rotated(dice.uniform(0, 180))
                 .at(dice.uniform(-0.5, 0.5) * width, dice.uniform(-0.5, 0.5) * height)
                 .fill(dice.choice(list(PIECE_HUES.values())), edge=WHITE, width=1)
                 for _ in range(count))


def cloud(colour=SNOW):
    """About 150 wide."""
    puffs = (rect(150, 44, 22).at(0, 14) + circle(32).at(-24, -8) + circle(40).at(22, -12))
    return shaded(puffs, colour)


def counted(icon, amount, size=38):
    """An icon with its amount at its foot."""
    return icon + lettering(amount, size, WHITE, CARAMEL).at(0, 50)


def broken_halves(drawing):
    """The left and right half of an icon that has cracked down the middle."""
    crack = [(2, -90), (0, -26), (-11, -8), (9, 6), (-6, 24), (0, 46), (0, 90)]
    return [drawing.clipped(polygon((side, -90), *crack, (side, 90))) for side in (-90, 90)]


def medal_tails(wins):
    tail = polygon((-19, 0), (19, 0), (19, 72), (0, 58), (-19, 72), rounding=3)
    stripe = rect(10, 150).fill(WHITE, 0.75)
    return shaded(tail, MEDALS[wins][1], inside=stripe).rotated(22).at(-8, 0).mirrored()


def medal_face(wins):
    metal = MEDALS[wins][0]
    rosette = star(56, 48, points=14, rounding=6)
    return group(shaded(rosette, metal).shadowed(3), circle(41).stroke(metal.dark, 4),
                 glossy(circle(37), metal, shadow=False, shine=0.6),
                 lettering(str(wins), 56, WHITE, metal).at(0, -2))


def medal(wins):
    return medal_tails(wins) + medal_face(wins)


def prize_row(prizes, spacing, scale=1):
    """(icon, amount) pairs side by side, each in a glow."""
    return group((ui.glow(66, WHITE) + counted(*prize)).scaled(scale)
                 .at((index - (len(prizes) - 1) / 2) * spacing, 0)
                 for index, prize in enumerate(prizes))


def coin_price(width, height, price):
    return ui.button(width, height, ui.GO, str(price), icons.coin())
