"""Backdrop 2: a soda lagoon at sunset, seen from a biscuit beach."""

from art.board.backdrops.scenery import backdrop, band, cloud, land, peak, standing, strewn, wavelet
from art.board.lights import glow
from art.board.parts import leaf
from art.kit import (CHOCOLATE, CREAM, CYAN, GOLD, GREEN, LIME, ORANGE, PINK, RED, ROSE, WHITE, Hue,
                     circle, ellipse, group, line, linear, path, pill, shaded, star, tube)

HORIZON = 172
PALM_LEAF = Hue("#B6EE7A", "#4CBB55", "#238A52", "#145C3E")


def _sky():
    clouds = (cloud("#FFE3E0", "#F79BB8").scaled(size, size * 0.7).at(x, y) for x, y, size in (
        (-370, 60, 1), (-60, 44, 0.6), (150, 104, 0.5), (420, 50, 0.8)))
    gull = path("M-14 0 Q-7 -8 0 0 Q7 -8 14 0").stroke(WHITE, 2.6)
    return group(band(0, HORIZON + 2, "#7C62D9", "#F47FB4", "#FFB487", "#FFE9A3"),
                 glow(200, GOLD.light).at(50, HORIZON - 20),
                 circle(62).at(50, HORIZON - 26).fill(linear(WHITE, GOLD.light, GOLD)), clouds,
                 gull.at(84, 52), gull.scaled(0.7).at(120, 36), gull.scaled(0.6).at(-20, 92))


def _sea():
    glitter = (pill(150 - i * 9 + i % 3 * 30, 4 + i * 0.4).fill(GOLD.light, 0.9 - i * 0.07)
               .at(50 + (-1) ** i * 14, HORIZON + 8 + i * 13) for i in range(12))
    fizz = circle(8).stroke(WHITE, 2, 0.6)
    return group(band(HORIZON, 1100, "#F7B4B8", (0.06, "#7DB4E8"), (0.4, "#35BBDD"), "#7CEBDC"),
                 glitter, strewn([wavelet(), fizz], 90, HORIZON + 30, 900, seed=2))


def boat():
    return group(ellipse(52, 6).at(0, 14).fill(WHITE, 0.4),
                 tube(line((0, 0), (0.1, -92)), CREAM, 3, 1),
                 shaded(path("M5 -90 Q52 -50 46 -14 H5 Z"), ROSE),
                 shaded(path("M-5 -76 Q-34 -46 -38 -14 H-5 Z"), CREAM),
                 shaded(path("M-48 -8 H50 Q40 14 24 14 H-26 Q-42 14 -48 -8 Z"), CHOCOLATE))


def palm():
    trunk = path("M0 0 C-6 -120 14 -230 60 -310")
    fronds = (leaf(150, PALM_LEAF).scaled(0.7, 1).rotated(turn)
              for turn in (-125, 125, -82, 84, -38, 42, 2))
    nuts = (shaded(circle(15).at(x, y), CHOCOLATE) for x, y in ((-14, 10), (14, 12), (0, 24)))
    return standing(group(tube(trunk, CREAM, 26), trunk.stroke(RED, 26, 0.85, (20, 24), "butt"),
                          group(fronds, nuts).at(60, -310)), 150)


def parasol():
    panels = (shaded(path(f"M0 -190 Q{left} -180 {left} -120 Q{left + 22} -136 {left + 44} -120 "
                          f"Q{left + 44} -180 0 -190 Z"), colour, 1.5)
              for left, colour in ((-110, ORANGE), (66, ORANGE), (-66, CREAM), (22, CREAM),
                                   (-22, ORANGE)))
    return standing(group(tube(line((0, 0), (0.1, -196)), CREAM, 7), panels).rotated(-12), 190)


def assets():
    islands = (peak(colour, cap, "#E7A6C6").scaled(size, size * 0.7).at(x, HORIZON + 4)
               for x, size, colour, cap in ((-400, 0.7, "#A67BD6", "#FFD9EA"),
                                            (-110, 0.4, "#C48BD8", "#FFE9D6"),
                                            (390, 0.65, "#B07FD6", "#FFD9EA")))
    shore = 640, 760, 900, 930, 850, 700
    finds = [shaded(star(20).scaled(1, 0.75), colour) for colour in (ORANGE, PINK)]
    finds += [shaded(ellipse(11, 7), colour) for colour in (CYAN, CREAM, LIME)]
    grain = circle(3).fill("#D99A55", 0.6)
    yield backdrop(2, _sky(), islands, _sea(), boat().scaled(0.7).at(-22, 218),
                   land([y - 52 for y in shore], "#FFFFFF55", "#FFFFFF55"),
                   land([y - 20 for y in shore], WHITE, WHITE),
                   land(shore, "#FFEDBE", "#F2BE7C", rim="#D9A566", depth=620),
                   strewn([grain], 160, 950, 1280, seed=1), strewn(finds, 22, 960, 1270, seed=7),
                   palm().scaled(1.15).at(-410, 770), palm().scaled(-1.05, 1.05).at(430, 820),
                   parasol().at(330, 1200),
                   [leaf(210, PALM_LEAF).rotated(turn).at(-450, 1310) for turn in (5, 70, 36)],
                   [leaf(170, GREEN).rotated(-turn).at(470, 1310) for turn in (10, 72, 40)])
