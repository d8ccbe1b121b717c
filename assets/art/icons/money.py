"""Coins, from one to a chest full."""

import random

from art.kit import (GOLD, NIGHT, PURPLE, RED, SHINE, WHITE, WOOD, Hue, across, circle, ellipse,
                     ground_shadow, group, line, linear, path, pill, rect, shaded, star, tube, ui)

from .prizes import chest

SACKCLOTH = Hue("#F7D9A4", "#DDA35C", "#AD6B2E", "#653814")


def coin():
    face, dish, emblem = circle(43).at(-1, -2), circle(32).at(-1, -2), star(26).at(-1, -1)
    streaks = (rect(15, 120).at(-14, 0) + rect(6, 120).at(2, 0)).rotated(38).fill(WHITE, 0.3)
    return group(
        (face + face.at(2, 5)).fill("#D97500", edge=GOLD.edge, width=2.6).shadowed(3, 2, 0.35),
        face.fill(linear("#FFF8B8", "#FFD12E", "#F7A00A", start=(0.2, 0), end=(0.7, 1))),
        dish.at(0.6, 1.6).stroke("#FFF29B", 3),
        dish.fill(linear("#F09400", "#FFC21F"), edge="#C96C00", width=1.6),
        emblem.at(1, 3).fill("#C96C00"),
        emblem.fill(linear("#FFFCDC", "#FFD83D"), edge="#D98200", width=1),
        streaks.clipped(face), ellipse(8, 3.4).rotated(-40).at(-25, -30).fill(WHITE))


def flat_coin():
    """A coin lying down, 60 wide and 9 thick."""
    top = ellipse(30, 13)
    side = path("M-30 0 V9 A30 13 0 0 0 30 9 V0 Z")
    milling = group(line((x, 0), (x, 24)).stroke(GOLD.edge, 1.2, 0.4) for x in range(-24, 25, 8))
    return group((top + side).fill(across("#F7A00A", "#FFD84A", "#F08A00", "#CF6D00"),
                                   edge=GOLD.edge, width=1.7), milling.clipped(side),
                 top.fill(linear("#FFF8B8", "#FFCD2B")),
                 ellipse(21, 8.4).fill(linear("#F5A20C", "#FFD23E"), edge="#D98200", width=0.8),
                 star(15).scaled(1, 0.44).fill("#FFF6B0"))


def _stack(count):
    return group(flat_coin().at((i * 7 % 5 - 2) * 0.9, -10 * i) for i in range(count))


def coin_heap(width, height):
    """A mound of coins that stands on the origin."""
    dice, coins_in_rows = random.Random(width), []
    rows = max(2, round(height / 7))
    for row in range(rows):
        reach = (width / 2 - 12) * ((row + 0.3) / (rows - 0.7)) ** 0.7
        count = 1 + round(reach / 9)
        for i in dice.sample(range(count), count):
            x = reach * (2 * i / (count - 1) - 1) if count > 1 else 0
            y = -height * (1 - (row + 0.6) / rows) + dice.uniform(-1.5, 1.5)
            coins_in_rows.append(flat_coin().scaled(0.42).rotated(x * 0.4 + dice.uniform(-16, 16))
                                 .at(x, y))
    mound = path(f"M{8 - width / 2} 0 Q0 {-height * 1.8} {width / 2 - 8} 0 Z")
    return group(mound.fill("#C96C00"), coins_in_rows)


def _few():
    return group(_stack(3).scaled(0.9).at(-16, 18), coin().scaled(0.58).rotated(12).at(20, 14))


def _stacks():
    return group(_stack(7).scaled(0.72).at(6, 14), _stack(4).scaled(0.72).at(-27, 26),
                 _stack(2).scaled(0.72).at(30, 27), coin().scaled(0.46).rotated(-10).at(3, 26))


def _pile():
    return group(_stack(8).scaled(0.6).at(12, 4), _stack(6).scaled(0.6).at(-20, 8),
                 coin_heap(106, 40).at(0, 40), coin().scaled(0.4).rotated(14).at(22, 28))


def _spill():
    return group(_stack(3).scaled(0.5).at(-36, 38), flat_coin().scaled(0.5).at(22, 42),
                 coin().scaled(0.32).rotated(14).at(39, 31))


def _bag():
    body = path("M-17 -18 C-44 -2 -52 44 -22 45 H22 C52 44 44 -2 17 -18 Z")
    frill = path("M-17 -14 C-24 -22 -34 -28 -31 -35 Q0 -22 31 -35 C34 -28 24 -22 17 -14 Z")
    folds = path("M-11 -14 Q-20 -6 -23 4").mirrored().stroke(SACKCLOTH.dark, 2)
    return group(ellipse(30, 7).at(0, -35).fill(SACKCLOTH.edge), coin_heap(58, 20).at(0, -28),
                 shaded(frill, SACKCLOTH, 2), shaded(body, SACKCLOTH, 2, folds),
                 tube(path("M-19 -17 Q0 -10 19 -17 M14 -14 q10 4 11 15 M14 -14 q14 -3 19 7"),
                      RED, 4, 1.3), coin().scaled(0.4).at(0, 17), _spill())


def _pot():
    pot = PURPLE._replace(edge=NIGHT.edge)
    return group(shaded(pill(13, 16).at(24, 40).mirrored(), pot, 2),
                 shaded(ellipse(44, 35).at(0, 10), pot, 2,
                        ellipse(7, 13).rotated(20).at(-29, 9).fill(SHINE, 0.7)),
                 coin_heap(82, 34).at(0, -16), shaded(pill(88, 13).at(0, -14), pot, 2),
                 shaded(star(17).at(0, 17), GOLD, 1.5), _spill())


def _hoard():
    return chest(WOOD, opened=True, inside=coin_heap(84, 32).at(0, 4)).at(0, -2) + _spill()


def coins(amount):
    """Ever more money for `amount` 1 to 6: a few, stacks, a pile, a bag, a pot, a chest."""
    hoard = (_few, _stacks, _pile, _bag, _pot, _hoard)[amount - 1]()
    glints = [(-26, -16, 8), (34, -24, 7), (-38, -34, 5)][:(amount + 1) // 2]
    return group(ground_shadow(104).at(0, 43), hoard, ui.sparkles(*glints))
