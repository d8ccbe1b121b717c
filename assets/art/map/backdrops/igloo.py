"""Place 5: a sugar-cube igloo under the northern lights."""

from art.board.backdrops.peaks import fir, lamp
from art.board.backdrops.scenery import band, land, peak, standing, strewn
from art.fox import fox
from art.kit import (CHOCOLATE, CYAN, GOLD, ORANGE, PINK, RED, ROSE, SNOW, WHITE, YELLOW, Hue, arc,
                     circle, curve, ellipse, group, line, path, polar, polygon, rect, shaded, ui)
from art.map.backdrops.parts import LAMPLIGHT, arch, lane, pennant, place, placed, porthole

ICE = Hue("#FFFFFF", "#DDEEFF", "#94B4F0", "#5468B8")


def _sky():
    aurora = (curve((-420, y + 90), (-200, y - 30), (20, y + 40), (220, y - 70), (420, y - 10))
              .stroke(colour, 70, 0.55).blurred(22)
              for y, colour in ((290, "#4FF5C0"), (360, "#59B6FF"), (425, "#FF7FD8")))
    moon = ui.glow(130).faded(0.5) + circle(44).fill(YELLOW.light).without(circle(38).at(20, -13))
    return group(band(0, 660, "#15154F", "#3A2F96", "#B072CF"), aurora,
                 strewn([circle(4).fill(WHITE, 0.8), ui.sparkle(16, CYAN.light)], 130, 60, 540, 3),
                 moon.at(-140, 350))


def _igloo():
    dome = path("M-176 -8 C-176 -290 176 -290 176 -8 Q0 30 -176 -8 Z")
    joints = group([path(f"M-190 {y} Q0 {y + 40} 190 {y}").stroke(ICE.dark, 3)]
                   + [line((x, y + 20 - x * x / 1800), (x * 1.07, y + 66 - x * x / 1800))
                      .stroke(ICE.dark, 3) for x in range(-150 + row % 2 * 30, 160, 60)]
                   for row, y in enumerate((-56, -104, -152, -200)))
    bulbs = (shaded(circle(7), colour, 1).glowing(colour, 5).at(x, -112 - x * x / 620)
             for x, colour in zip(range(-132, 133, 33), (ROSE, YELLOW, CYAN) * 3))
    porch = group(shaded(arch(140, 124), ICE, 3),
                  [line(polar(46, turn), polar(69, turn)).at(0, -54).stroke(ICE.dark, 3)
                   for turn in (-80, -40, 0, 40, 80)],
                  arch(88, 98).fill(LAMPLIGHT, edge=ICE.edge, width=2.5),
                  ui.glow(40, WHITE).at(0, -36))
    return standing(group(pennant(ROSE, 64).at(0, -214), shaded(dome, ICE, 3, joints),
                          path("M-146 -152 Q0 -86 146 -152").stroke(ICE.edge, 2), bulbs,
                          porthole(15, ICE).at(118, -52).mirrored(), porch.at(0, 24)), 400)


def _snowman():
    face = group(circle(3).at(9, -104).mirrored().fill(CHOCOLATE.edge),
                 polygon((0, -100), (22, -95), (0, -92)).fill(ORANGE),
                 arc(12, 140, 220).at(0, -98).stroke(CHOCOLATE.edge, 2.4))
    return standing(group(path("M34 -52 L66 -76 M54 -67 L68 -62").mirrored().stroke(CHOCOLATE, 4),
                          shaded(circle(42).at(0, -38), SNOW), shaded(circle(29).at(0, -98), SNOW),
                          path("M-24 -76 Q0 -62 24 -76 M14 -70 L20 -46").stroke(RED, 10), face,
                          shaded(rect(34, 26, 5).at(0, -136) + rect(54, 8, 4).at(0, -122), PINK)),
                    110)


def assets():
    peaks = (peak(colour, cap, "#9C83DB").scaled(size).at(x, 640) for x, size, colour, cap in (
        (110, 1.35, "#6A58C2", "#E3DCFF"), (-240, 1.05, "#5757C4", "#D5F3FF"),
        (340, 0.9, "#7A55BE", "#FFD3EE")))
    yield place(5, _sky(), peaks, land((620, 610, 630, 626, 606, 620), "#D9D6FF", "#8C8BE0"),
                placed(fir(), (-290, 640, 0.5), (260, 634, 0.45), (-200, 664, 0.8),
                       (204, 670, 0.9)),
                land((740, 700, 664, 668, 700, 750), "#E6ECFF", "#7C7FDA", depth=620),
                lane(730, 84, "#FFF0C4", "#A9B4F2"), _igloo().at(0, 712),
                ellipse(110, 28).at(0, 760).fill(GOLD.light, 0.55).blurred(14),
                _snowman().scaled(0.9).at(-146, 836), fox("cheer").scaled(0.6).at(104, 840),
                lamp().at(-270, 1110), placed(fir(), (-380, 1000, 1.7), (330, 1190, 2.1)),
                strewn([circle(5).fill(WHITE, 0.8).blurred(1)], 150, 200, 1280, seed=9))
