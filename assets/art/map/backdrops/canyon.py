"""Place 4: a canyon of layer cake at sunset, with a chocolate fall."""

from art.board.backdrops.scenery import band, land, standing, strewn, tuft
from art.board.parts import puffs
from art.fox import fox
from art.kit import (CHOCOLATE, CREAM, CYAN, GOLD, GREEN, PINK, RED, ROSE, SNOW, WHITE, Hue, circle,
                     ellipse, glossy, group, line, linear, path, rect, shaded, tube, ui)
from art.map.backdrops.parts import balloon, clouds, place, placed

SPONGE = Hue("#FFE2A0", "#F7B95E", "#D9843A", "#94501E")


def _mesa(width, height, icing):
    """A slab of cake that stands on the origin."""
    slab = rect(width, height, 22).at(0, -height / 2)
    fillings = group(path(f"M{-width} {y} Q0 {y + 26} {width} {y}").stroke(colour, 13)
                     for i, y in enumerate(range(-44, 40 - height, -44))
                     for colour in [ROSE if i % 2 else CREAM])
    count = width // 36
    drips = puffs(*(((i - (count - 1) / 2) * 36, 24 + i % 2 * 10 - height, 21)
                    for i in range(count)))
    return (shaded(slab, SPONGE, 2.5, fillings)
            + glossy(drips + rect(width + 10, 40, 20).at(0, 8 - height), icing, 2.5, shine=0.4))


def _fall():
    sheet = path("M-48 0 Q0 -14 48 0 Q54 150 66 290 H-66 Q-54 150 -48 0 Z")
    streaks = group(line((x, top), (x * 1.2, top + length)).stroke(CHOCOLATE.light, 6, 0.7)
                    for x, top, length in ((-30, 20, 110), (-6, 90, 150), (16, 14, 70),
                                           (34, 120, 120), (-36, 170, 80)))
    foam = puffs((-66, 290, 20), (-34, 282, 26), (4, 286, 28), (40, 282, 24), (70, 292, 18))
    return (sheet.fill(linear(CHOCOLATE.light, (0.15, CHOCOLATE.base), CHOCOLATE.dark),
                       edge=CHOCOLATE.edge, width=2) + streaks + shaded(foam, CREAM, 2))


def _cactus():
    limbs = path("M0 0 V-130 M0 -46 H-26 Q-42 -46 -42 -64 V-88 M0 -66 H24 Q40 -66 40 -84 V-108")
    return standing(tube(limbs, GREEN, 28) + limbs.stroke(WHITE, 3, 0.8, dash=(0.1, 15))
                    + shaded(circle(7).at(0, -8).around(5).at(4, -146), PINK, 1.2), 120)


def assets():
    sky = group(band(0, 680, "#6F55D0", "#F473A6", "#FFAE6E", "#FFEFA6"),
                (ui.rays(520, GOLD.light, 14).faded(0.4) + ui.glow(260, GOLD.light)
                 + circle(84).fill(linear(WHITE, GOLD.light))).at(-130, 400),
                clouds((-270, 300, 1), (240, 250, 1.1), (20, 170, 0.8), light="#FFE3E0",
                       shade="#F79BB8"), balloon(CYAN).scaled(0.6).at(176, 350))
    far = group(rect(width, height, 16).at(x, 660 - height / 2).fill(linear("#D9739F", "#FFC490"))
                for x, width, height in ((-320, 130, 210), (-200, 90, 130), (230, 110, 170),
                                         (340, 100, 240)))
    cherry = tube(path("M0 -16 q2 -22 18 -28"), GREEN, 4) + glossy(circle(21), RED)
    pool = path("M-130 700 C-230 730 -150 790 -110 830 C-60 900 -330 960 -400 1060 V1300 H-250 "
                "C-200 1060 90 960 20 820 C0 770 220 750 130 700 Z")
    ripples = group(ellipse(size, size / 6).at(x, y).stroke(CHOCOLATE.light, 3, 0.7)
                    for x, y, size in ((0, 726, 110), (-60, 790, 40), (-60, 890, 46),
                                       (-220, 1030, 60))).clipped(pool)
    yield place(4, sky, far, land((650, 640, 655, 650, 638, 650), "#FFD79A", "#E08A4C", depth=640),
                strewn([tuft("#B8622E"), shaded(ellipse(12, 8), SPONGE),
                        ellipse(30, 4).fill(WHITE, 0.25)], 90, 720, 1280, seed=3),
                pool.fill(linear(CHOCOLATE.base, CHOCOLATE.dark), edge=SPONGE.light, width=7),
                ripples,
                _mesa(150, 190, PINK).at(-190, 690), _mesa(150, 160, SNOW).at(196, 694),
                _mesa(160, 120, PINK).at(0, 470), _mesa(290, 270, SNOW).at(0, 706),
                _fall().at(0, 418), placed(cherry, (0, 326, 1.1), (-108, 412, 0.8), (110, 412, 0.8),
                                           (-196, 478, 0.7), (200, 512, 0.7)),
                placed(_cactus(), (-206, 850, 0.7), (290, 1130, 1.4)),
                fox("smile").scaled(0.6).at(112, 846))
