"""The star tree, in the parts that its screen stacks up."""

import random

from art import icons
from art.board.backdrops.scenery import cloud, gumdrop, lollipop, peak
from art.board.parts import puffs
from art.fox import fox
from art.kit import (CARAMEL, CYAN, GREEN, LIME, ORANGE, PURPLE, ROSE, WHITE, WOOD, BitmapFont,
                     Picture, ellipse, group, lettering, line, linear, path, rect, shaded, ui)

HAZE = "#FFF0DC"
FRUIT = ((-230, 60), (-120, -110), (30, -170), (170, -80), (240, 80), (70, 40), (-80, 130),
         (140, 190))


def _sky():
    clouds = (cloud().scaled(size).at(x, y) for x, y, size in (
        (-380, -480, 1.3), (390, -380, 1.1), (-290, 70, 0.9), (300, 20, 0.7)))
    peaks = (peak(colour, WHITE, HAZE).scaled(size).at(x, 400) for x, size, colour in (
        (-330, 1.3, "#C9B5F2"), (330, 1.45, "#F9B9D5"), (-80, 0.9, "#A9D0F5")))
    return group(rect(960, 1280).fill(linear("#3FA9F5", "#9EDCFF", (0.75, HAZE))),
                 ui.rays(760, WHITE, 16).at(0, -260).faded(0.4), clouds, peaks)


def _lawn():
    """Its foot is 250 below the origin; the count of stars stands on its plate."""
    return group(ellipse(720, 230).at(0, 170).fill(linear("#A9E673", "#2F9E4E"), edge="#4DB556"),
                 lollipop(ROSE).at(-270, 10), lollipop(CYAN).scaled(1.2).at(-410, 90),
                 lollipop(PURPLE).scaled(1.1).at(400, 60), gumdrop(ORANGE).at(-230, 170),
                 gumdrop(ROSE).scaled(1.2).at(270, 200), fox("cheer").scaled(0.72).at(176, 6),
                 ui.plate(300, 76).at(24, 74))


def _trunk():
    wood = path("M-130 300 Q-60 270 -54 120 Q-50 -40 -140 -220 L-96 -250 Q-40 -160 -16 -110 "
                "L-20 -290 H30 L30 -120 Q70 -190 110 -250 L144 -214 Q50 -40 54 120 "
                "Q60 270 130 300 Q60 312 0 298 Q-60 312 -130 300 Z")
    bark = path("M-30 260 q10 -50 4 -90 M24 250 q-8 -40 -2 -70 M-14 30 q4 -50 -10 -100 "
                "M22 10 q0 -40 14 -80")
    hollow = ellipse(42, 48).at(-5, 90).fill(WOOD.edge, edge=WOOD.light, width=4)
    return shaded(wood, WOOD, 3, bark.stroke(WOOD.dark, 5, 0.7)) + hollow


def _crown():
    dice = random.Random(3)
    back = puffs((-220, 110, 120), (220, 110, 120), (-110, 200, 115), (110, 200, 115), (0, 60, 200))
    tufts = (shaded(puffs((x - 70, y + 14, 78), (x, y - 20, 96), (x + 70, y + 14, 78)), LIME, 3)
             for x, y in ((0, -150), (-165, -40), (165, -40), (0, 50)))
    stars = ((line((0, -62), (0, -20)).stroke(WHITE, 2.5) + ui.glow(62)
              + icons.star().scaled(0.66)).rotated(dice.uniform(-14, 14)).at(*at) for at in FRUIT)
    return group(shaded(back, GREEN, 3), tufts, stars)


def assets():
    yield Picture("tree/bg.png", 960, 1280, _sky())
    yield Picture("tree/greensward.png", 960, 500, _lawn())
    yield Picture("tree/tree_body.png", 300, 620, _trunk())
    yield Picture("tree/leaf.png", 700, 660, _crown())
    yield Picture("tree/star.png", 104, 104, icons.star().scaled(0.9))
    yield BitmapFont("tree/1font.fnt", "0123456789/", 44,
                     lambda glyph: lettering(glyph, 44, WHITE, CARAMEL), spacing=2)
