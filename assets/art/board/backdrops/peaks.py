"""Backdrop 3: ice-cream peaks by night, with a lit castle under the northern lights."""

from art.board.backdrops.scenery import backdrop, band, gumdrop, land, peak, standing, strewn
from art.board.lights import flare, glow
from art.kit import (CHOCOLATE, CYAN, GOLD, PINK, PURPLE, RED, ROSE, SNOW, WHITE, YELLOW, Hue,
                     circle, curve, ellipse, group, linear, path, pill, rect, shaded, tube)

FIR = Hue("#8FF0D2", "#2FB3A0", "#1B7686", "#124A66")
WALL = Hue("#FFF3FA", "#F3CDEB", "#B48FD8", "#6E55A8")


def _sky():
    aurora = (curve((-520, y + 60), (-260, y - 30), (0, y + 30), (260, y - 50), (520, y + 10))
              .stroke(colour, 54, 0.5).blurred(20)
              for y, colour in ((40, "#4FF5C0"), (90, "#59B6FF"), (135, "#FF7FD8")))
    moon = glow(110, YELLOW.light).faded(0.5) + circle(38).fill(YELLOW.light).without(
        circle(33).at(17, -11))
    return group(band(0, 260, "#1B1A5E", "#43339B", "#B072CF"), aurora,
                 strewn([circle(6).fill(WHITE, 0.8), circle(4).fill(WHITE), flare(30, CYAN)], 110,
                        0, 190, seed=3), moon.scaled(0.8).at(-36, 52))


def _tower(height):
    whip = path("M-27 0 C-36 -22 -10 -26 0 -54 C10 -26 36 -22 27 0 Z")
    stripe = path("M-26 -10 Q4 -8 16 -26").stroke(WHITE, 4)
    window = pill(11, 20).at(0, 26 - height).fill(GOLD.light).glowing(GOLD, 4)
    return group(shaded(rect(42, height, 3).at(0, -height / 2), WALL, 1.5), window,
                 shaded(whip, ROSE, 1.5, stripe).at(0, -height))


def castle():
    gate = path("M-15 0 V-24 A15 15 0 0 1 15 -24 V0 Z").fill(GOLD.light).glowing(GOLD, 6)
    return group(glow(170, PINK).faded(0.5).at(0, -70), _tower(132),
                 _tower(100).at(-38, 0).mirrored(), shaded(rect(140, 56, 3).at(0, -28), WALL, 1.5),
                 _tower(70).at(-78, 2).mirrored(), gate)


def fir():
    tier = path("M0 -70 Q22 -24 56 0 Q0 18 -56 0 Q-22 -24 0 -70 Z")
    snow = path("M-60 -80 H60 V-28 H32 Q22 -14 12 -28 Q0 -10 -12 -28 Q-22 -14 -32 -28 H-60 Z")
    bough = shaded(tier, FIR, 1.5, snow.fill("#EEF2FF"))
    return standing(group(shaded(rect(18, 30, 3).at(0, -12), CHOCOLATE),
                          [bough.scaled(1 - i * 0.22).at(0, -28 - i * 40) for i in range(3)]), 120)


def lamp():
    cane = path("M0 0 V-170 A30 30 0 0 1 60 -170")
    return standing(group(ellipse(110, 30).at(50, 0).fill(GOLD.light, 0.4).blurred(14),
                          tube(cane, SNOW, 15), cane.stroke(RED, 15, 0.9, (13, 15), "butt"),
                          (glow(80, GOLD) + shaded(circle(17), YELLOW, 1)).at(60, -142)), 60)


def assets():
    peaks = (peak(colour, cap, "#9C83DB").scaled(size).at(x, 244) for x, size, colour, cap in (
        (-60, 0.62, "#6A58C2", "#D9D2FF"), (190, 0.8, "#7A55BE", "#FFD3EE"),
        (-340, 0.9, "#5757C4", "#D5F3FF"), (440, 0.7, "#5F5CC9", "#E9E4FF")))
    pond = ellipse(270, 92).at(20, 800)
    sheen = path("M-130 810 l70 -50 M-90 830 l110 -78 M120 840 l60 -44").stroke(WHITE, 7, 0.4)
    firs = (fir().scaled(size).at(x, y) for x, y, size in (
        (-46, 246, 0.34), (156, 248, 0.36), (-345, 254, 0.5), (285, 480, 0.62), (-340, 540, 0.9),
        (380, 580, 1.1), (-420, 780, 1.5), (430, 940, 1.7), (-440, 1330, 2.1), (450, 1350, 2)))
    yield backdrop(3, _sky(), peaks, land((236, 230, 226, 220, 232, 236), "#D9D6FF", "#8C8BE0"),
                   castle().scaled(0.85).at(56, 234),
                   land((450, 480, 540, 520, 470, 490), "#CFD8FF", "#8184DC", depth=560),
                   pond.fill(linear("#6FA4EC", "#A9E9FB"), edge="#EEF2FF", width=9), sheen,
                   land((1000, 960, 1010, 1060, 1020, 970), "#DDE4FF", "#8D8FE2", depth=320), firs,
                   lamp().at(-330, 1190),
                   gumdrop(PURPLE).at(290, 1170), gumdrop(CYAN).at(335, 1210),
                   strewn([circle(5).fill(WHITE, 0.8).blurred(1)], 140, 200, 1280, seed=9))
