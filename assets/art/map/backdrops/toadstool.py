"""Place 3: a toadstool house in a forest glade, with fireflies."""

from art.board.backdrops.scenery import band, daisy, land, standing, strewn, tuft
from art.board.parts import leaf, puffs
from art.fox import fox
from art.kit import (CREAM, CYAN, GOLD, ORANGE, PURPLE, RED, WHITE, WOOD, YELLOW, Hue, alpha,
                     circle, ellipse, glossy, group, linear, path, polygon, shaded, ui)
from art.map.backdrops.parts import door, lane, place, placed, porthole

FERN = Hue("#A6EE86", "#3FB866", "#1C8055", "#11523F")
CAP = path("M-190 -190 C-190 -400 190 -400 190 -190 Q0 -130 -190 -190 Z")
SPOTS = ((-120, -232, 30), (-40, -300, 34), (70, -284, 26), (136, -220, 28), (12, -214, 24))


def _toadstool(colour, front=""):
    stem = path("M-76 -190 H76 C84 -120 116 -60 104 -8 Q0 18 -104 -8 C-116 -60 -84 -120 -76 -190 Z")
    spots = group(ellipse(size, size * 0.74).at(x, y).fill(CREAM.light) for x, y, size in SPOTS)
    return standing(group(shaded(ellipse(172, 38).at(0, -174), CREAM._replace(base=CREAM.dark), 3),
                          shaded(stem, CREAM, 3, ellipse(120, 44).at(0, -170).fill(WOOD, 0.3)),
                          front, glossy(CAP, colour, 3.5, spots, shadow=False, shine=0.45)), 300)


def _trunk(colour):
    return path("M-70 0 Q-30 -30 -28 -140 V-800 H28 V-420 Q60 -470 110 -560 L124 -540 "
                "Q70 -430 28 -360 V-140 Q30 -30 70 0 Z").fill(colour)


def _oak():
    bole = path("M-110 0 Q-50 -40 -46 -200 V-900 H46 V-200 Q50 -50 112 -6 Q80 12 44 -6 "
                "Q20 26 -6 0 Q-60 16 -110 0 Z")
    bark = path("M18 -60 Q6 -200 22 -330 M-4 -250 Q-14 -400 4 -520 M26 -430 V-640")
    return standing(shaded(bole, WOOD, 3, bark.stroke(WOOD.edge, 4, 0.45)), 280)


def _canopy(y, shades):
    crown = puffs(*((x, y + abs(x) * 0.42 + i % 2 * 26, 74)
                    for i, x in enumerate(range(-400, 401, 80))))
    return (crown + polygon((-400, 0), (400, 0), (400, y + 170), (0, y), (-400, y + 170))).fill(
        linear(shades.dark, shades.base)).shadowed(8, 8, 0.25)


def assets():
    shafts = group(polygon((x - 30, -20), (x + 10, -20), (x + 330, 860), (x + 190, 860))
                   .fill(linear(alpha(YELLOW.light, 0.5), alpha(YELLOW.light, 0)))
                   for x in (-330, -200, -50)).blurred(6)
    woods = group(band(0, 760, "#1E8C86", "#7FDDB0", "#F4FFC4"), ui.glow(330, WHITE).at(0, 520),
                  placed(_trunk("#6CC9A6"), (-130, 660, 0.6), (120, 660, 0.55), (290, 660, 0.6)),
                  placed(_trunk("#3C9E8A"), (-236, 690, 0.9), (206, 690, 0.85)))
    front = door(66, 100).at(0, 4) + porthole(17).at(68, -104).mirrored()
    small = (_toadstool(colour).scaled(size).at(x, y) for colour, x, y, size in (
        (PURPLE, -170, 770, 0.26), (ORANGE, -128, 790, 0.15), (CYAN, 190, 740, 0.2),
        (ORANGE, 280, 1120, 0.42), (PURPLE, -290, 1130, 0.36)))
    firefly = ui.glow(20, YELLOW.light) + circle(3.5).fill(WHITE)
    yield place(3, woods, land((640, 660, 645, 655, 635, 650), "#8EDB8C", "#4DB072"),
                land((750, 700, 676, 680, 706, 750), "#7FD467", "#1B7A55", depth=600),
                strewn([daisy(CYAN.light), tuft(FERN.edge), tuft(FERN.light)], 150, 730, 1280, 5),
                lane(722, 72, "#F7E2AC", "#B98A54"),
                _oak().at(-345, 900).mirrored(),
                _canopy(170, FERN._replace(dark="#1F8F6E", base="#55C57E")), _canopy(90, FERN),
                shafts,
                _toadstool(RED, front).at(0, 722), small, fox("cheer").scaled(0.6).at(100, 836),
                group(leaf(230, FERN).rotated(turn).at(-370, 1230)
                      for turn in (6, 76, 40)).mirrored(),
                strewn([firefly, ui.sparkle(12, GOLD.light)], 46, 320, 1100, seed=8))
