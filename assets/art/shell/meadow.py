"""The meadow behind the loading and title screens, wide enough for a 3:4 screen."""

import random

from art.board.sweets import sweet
from art.fox import fox
from art.kit import (CYAN, GREEN, ORANGE, PINK, PURPLE, RED, SHINE, SKY, SNOW, WHITE, YELLOW, Hue,
                     Picture, arc, circle, curve, ellipse, ground_shadow, group, line,
                     linear, path, pill, polar, rect, shaded, tube, ui)

WIDTH, HEIGHT = 960, 1280
LEAF = Hue("#B6EE7C", "#62C24B", "#2E9455", "#1F6E44")
PEBBLE = Hue("#FFFDF4", "#F6E4C4", "#DDB98A", "#B98C58")


def _cloud():
    puffs = (pill(230, 56) + circle(46).at(-44, -26) + circle(60).at(22, -38)
             + circle(34).at(76, -14))
    return puffs.fill(linear(WHITE, (0.6, WHITE), "#CDE8FF"))


def _sky():
    rainbow = group(arc(470 - 20 * i, -90, 90).stroke(colour, 21)
                    for i, colour in enumerate((RED, ORANGE, YELLOW, GREEN, SKY, PURPLE)))
    return group(rect(WIDTH, HEIGHT).fill(linear("#2F9BF0", (0.3, "#8FD8FF"), (0.55, "#FFF3D6"))),
                 ui.rays(760, WHITE, 16).at(0, -370).faded(0.3),
                 rainbow.blurred(2).at(0, 250).faded(0.72),
                 (_cloud().scaled(size).at(x, y).faded(0.95)
                  for x, y, size in ((-340, -500, 1), (330, -540, 0.8), (410, -250, 1.1),
                                     (-400, -190, 0.8))))


def _mountain(colour):
    peak = path("M-230 0 C-130 -60 -70 -230 0 -230 C70 -230 130 -60 230 0 Z")
    icing = path("M-140 -240 V-140 H-104 q6 34 28 14 q14 -16 24 14 q16 36 34 0 q10 -22 24 -2 "
                 "q20 26 36 -6 q10 -18 24 0 q22 20 34 -22 H140 V-240 Z")
    shade = path("M20 -240 C70 -150 60 -70 110 0 H240 V-240 Z").fill(colour.dark, 0.16)
    return peak.fill(linear(colour.base, colour.light)) + (icing.fill(WHITE) + shade).clipped(peak)


def _hill(top, bottom, *points):
    crest = curve(*points)
    ground = path(f"{crest} V640 H{points[0][0]} Z")
    return ground.fill(linear(top, (0.45, bottom))) + crest.at(0, 4).stroke(WHITE, 6, 0.28)


def _lollipop(colour):
    swirl = curve(*(polar(turn / 13, turn) for turn in range(0, 800, 30)))
    top = group(shaded(circle(58), colour, 3, swirl.stroke(WHITE, 11, 0.92)),
                ellipse(30, 17).rotated(-30).at(-20, -32).fill(SHINE, 0.7))
    return group(ground_shadow(80, 0.2), tube(line((0, 0), (0, -120)), SNOW, 12), top.at(0, -160))


def _bush(berry):
    crown = pill(170, 56).at(0, -26) + circle(42).at(-30, -54) + circle(36).at(30, -48)
    berries = (shaded(circle(7).at(x, y), berry, 1.4)
               for x, y in ((-52, -30), (-28, -68), (0, -34), (34, -58), (56, -24)))
    return group(ground_shadow(190, 0.2), shaded(crown, LEAF, 2.5), berries)


def _road():
    road = path("M50 70 C-60 110 -130 150 -150 250 C-170 380 -240 480 -300 640 H300 "
                "C250 470 170 380 150 250 C140 160 20 130 86 70 Z")
    dice = random.Random(4)
    pebbles = []
    for row in range(8):
        y, size = 255 + row * (34 + row * 2.6), 24 + row * 3.6
        for column in range(-2, 3 - row % 2):
            x = (column + row % 2 / 2) * size * 2.25 + dice.uniform(-5, 5)
            stone = ellipse(size * dice.uniform(0.8, 1), size * 0.46).rotated(dice.uniform(-7, 7))
            pebbles.append(shaded(stone, PEBBLE, 1.5).at(x, y + dice.uniform(-4, 4)))
    return group(road.fill(linear("#FFEFC4", "#EFC583"), edge="#4FA644", width=5),
                 group(pebbles).faded(0.85))


def _flowers():
    dice = random.Random(9)
    tuft = path("M0 0 q-2 -10 -10 -15 M0 0 v-20 M0 0 q2 -10 10 -15").stroke(LEAF.dark, 3.4, 0.55)
    for _ in range(64):
        y = dice.uniform(200, 630)
        x = dice.choice((-1, 1)) * dice.uniform(90 + y * 0.42, 480)
        daisy = (circle(6).at(0, -8).around(5).fill(dice.choice((WHITE, PINK.light, YELLOW.light)))
                 + circle(4.5).fill(ORANGE))
        yield dice.choice((tuft, daisy)).scaled(0.45 + y / 800).at(x, y)


def _land():
    return group(
        _mountain(PURPLE._replace(base="#B79CF0", light="#E6DDFF")).at(-300, 110),
        _mountain(PINK).scaled(1.1).at(340, 120),
        _hill("#C4EE94", "#86D276", (-490, 30), (-280, 20), (0, 75), (260, 35), (490, 50)),
        (_lollipop(colour).scaled(0.36).at(x, y).faded(0.85)
         for colour, x, y in ((CYAN, -168, 64), (YELLOW, 215, 66), (RED, -440, 50))),
        _hill("#A6E37A", "#5DBB5A", (-490, 150), (-250, 100), (50, 72), (300, 120), (490, 95)),
        _hill("#8BDB62", "#3FA653", (-490, 190), (-300, 215), (0, 180), (280, 215), (490, 180)),
        _road(), _flowers(),
        _lollipop(PINK).scaled(1.15).rotated(-5).at(-300, 205),
        _lollipop(PURPLE).scaled(0.95).rotated(6).at(320, 205),
        _lollipop(ORANGE).scaled(1.35).rotated(4).at(450, 300),
        _bush(RED).at(-420, 260), _bush(YELLOW).scaled(0.8).at(290, 235),
        _bush(PINK).scaled(1.6).at(-400, 680), _bush(RED).scaled(1.8).flipped().at(390, 690))


def _juggled_sweets():
    places = ((1, -216, -110, 1.3, -12), (3, 216, -116, 1.25, 16), (6, -178, 216, 1.2, -10),
              (4, -232, 236, 1, -8), (8, 196, 246, 1.1, 12))
    return group((sweet(kind).scaled(size).rotated(turn).at(x, y)
                  for kind, x, y, size, turn in places),
                 ui.sparkles((-150, -150, 16), (150, -160, 12), (-262, -30, 11), (262, -62, 14)))


def assets():
    hero = ui.glow(280, WHITE).at(0, 10).faded(0.55) + fox("cheer").scaled(1.5).at(-6, 232)
    yield Picture("home.png", WIDTH, HEIGHT, group(_sky(), _land(), hero, _juggled_sweets()))
