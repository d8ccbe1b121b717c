"""What the three backdrops are built from. A scene's origin is the middle of its top edge.

The board and its counter hide a scene's middle, so the horizon lies high, its landmark stands
between the fox and the moves panel, and the foreground lies low.
"""

import random

from art.board.parts import puffs, scalloped
from art.kit import (CREAM, GOLD, SHADOW, WHITE, Picture, circle, curve, ellipse, glossy, group,
                     line, linear, mix, path, rect, shaded, tube)

WIDTH, HEIGHT = 960, 1280


def backdrop(number, *layers):
    return Picture(f"game/bg{number}.png", WIDTH, HEIGHT, group(layers).at(WIDTH / 2, 0),
                   corner=True)


def band(top, bottom, *colours):
    return rect(WIDTH, bottom - top).at(0, (top + bottom) / 2).fill(linear(*colours))


def land(heights, top_colour, bottom_colour, rim=WHITE, depth=420):
    """Ground whose skyline passes through the heights, from the left edge to the right."""
    step = (WIDTH + 80) / (len(heights) - 1)
    skyline = curve(*((i * step - WIDTH / 2 - 40, y) for i, y in enumerate(heights)))
    ground = path(f"{skyline} V{HEIGHT + 20} H{-WIDTH} Z")
    fade = min(1, depth / (HEIGHT - min(heights)))
    return (ground.fill(linear((0, top_colour), (fade, bottom_colour)))
            + skyline.at(0, 5).stroke(rim, 9, 0.3).blurred(2.5).clipped(ground))


def strewn(drawings, count, top, bottom, seed):
    """Things dotted over a stretch of ground, larger the nearer they are."""
    dice = random.Random(seed)
    rows = sorted(dice.uniform(top, bottom) for _ in range(count))
    return group(dice.choice(drawings).scaled(0.25 + 0.85 * y / HEIGHT)
                 .at(dice.uniform(-WIDTH / 2, WIDTH / 2), y) for y in rows)


def standing(drawing, width):
    return ellipse(width / 2, width / 9).fill(SHADOW, 0.22).blurred(width / 30) + drawing


def cloud(light=WHITE, shade="#D6E9FF"):
    shape = puffs((-62, 8, 24), (-28, -8, 34), (16, -18, 42), (58, 4, 28)) + rect(130, 36).at(0, 14)
    return shape.fill(linear(light, (0.55, light), shade))


def peak(colour, cap, haze):
    """A mound of ice cream under sauce, its foot lost in the haze."""
    mound = path("M-170 0 C-110 -50 -60 -200 0 -200 C60 -200 110 -50 170 0 Z")
    sauce = path("M-120 -210 H120 V-120 H78 C66 -78 50 -84 46 -116 C40 -136 24 -130 20 -104 "
                 "C14 -66 -10 -70 -14 -106 C-18 -134 -34 -130 -40 -112 "
                 "C-48 -84 -68 -90 -72 -122 H-120 Z")
    far_side = path("M10 -210 C50 -140 30 -60 70 0 H180 V-210 Z").fill(SHADOW, 0.12)
    return group(mound.fill(linear(colour, (0.5, colour), haze)),
                 group(sauce.at(0, 5).fill(SHADOW, 0.12), sauce.fill(cap), far_side).clipped(mound))


def daisy(colour=WHITE):
    return scalloped(5, 8, 5, wide=True).scaled(1, 0.75).fill(colour) + circle(4).fill(GOLD)


def tuft(colour):
    return path("M-8 0 L-12 -12 M0 0 V-17 M8 0 L12 -12").stroke(colour, 3.5, 0.6)


def wavelet():
    return path("M-40 0 q10 8 20 0 q10 8 20 0 q10 8 20 0").stroke(WHITE, 3.5, 0.55)


def lollipop(colour):
    arm = path("M0 0 C16 -10 16 -36 -4 -50 L20 -48 C34 -24 22 -4 0 0 Z").fill(WHITE, 0.9)
    head = glossy(circle(44), colour, inside=arm.around(5), shadow=False, shine=0.6)
    return standing(tube(line((0, 0), (0.1, -90)), CREAM, 9, 1.5) + head.at(0, -126), 70)


def gumdrop(colour):
    dome = path("M-34 -4 C-34 -66 34 -66 34 -4 Q0 8 -34 -4 Z")
    grains = group(circle(1.8).at(x, y).fill(mix(colour, WHITE, 0.8))
                   for x, y in ((-18, -14), (4, -10), (20, -18), (12, -34), (-4, -24), (-22, -26)))
    return standing(shaded(dome, colour, 1.6, grains)
                    + ellipse(9, 5).rotated(-35).at(-12, -38).fill(WHITE, 0.7), 84)
