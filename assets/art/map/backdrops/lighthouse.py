"""Place 2: a peppermint lighthouse in a soda bay, at noon."""

from art.board.backdrops.lagoon import PALM_LEAF, boat, palm, parasol
from art.board.backdrops.scenery import band, land, peak, strewn, wavelet
from art.board.parts import leaf
from art.fox import fox
from art.kit import (CYAN, GOLD, LIME, NIGHT, ORANGE, PINK, RED, SILVER, SKY, SNOW, WHITE, across,
                     alpha, blob, circle, ellipse, glossy, group, line, path, pill, polygon, rect,
                     shaded, star, ui)
from art.map.backdrops.parts import LAMPLIGHT, clouds, door, pennant, place, placed, porthole

HORIZON = 540


def _lighthouse():
    tower = path("M-44 -230 H44 L70 0 Q0 16 -70 0 Z")
    stripes = group(path(f"M-80 {y} Q0 {y + 4} 80 {y - 44}").stroke(RED, 36)
                    for y in (-176, -92, -8))
    beam = polygon((0, -10), (380, -74), (380, 50), (0, 10))
    rail = group(line((x, -236), (x + 0.1, -258)).stroke(NIGHT, 3) for x in range(-54, 55, 18))
    return group(beam.fill(across(alpha(WHITE, 0.8), alpha(WHITE, 0))).at(0, -270).mirrored(),
                 shaded(tower, SNOW, 3, stripes), door(38, 58, SKY, SNOW).at(0, 7),
                 porthole(12, SNOW).at(0, -150),
                 rect(64, 56, 4).at(0, -266).fill(LAMPLIGHT, edge=NIGHT, width=3),
                 ui.sparkle(34).at(0, -270), rail, line((-56, -258), (56, -258)).stroke(NIGHT, 4),
                 shaded(pill(126, 16).at(0, -232), SKY, 2), pennant(GOLD, 36).at(0, -330),
                 glossy(path("M-46 -292 C-44 -350 44 -350 46 -292 Z"), RED, 2.5, shadow=False))


def _islet():
    pebble = blob((-40, 6), (-30, -22), (8, -30), (40, -8), (30, 14), (-10, 16))
    pebbles = (glossy(pebble.scaled(size).at(x, y), colour, shine=0.4) for x, y, size, colour in (
        (-132, 26, 0.9, SILVER), (128, 28, 1, SILVER), (-84, 42, 0.7, PINK), (78, 46, 0.62, CYAN),
        (168, 44, 0.45, ORANGE)))
    return group(ellipse(205, 40).at(0, 42).fill(WHITE, 0.3),
                 ellipse(178, 30).at(0, 40).fill(WHITE),
                 shaded(path("M-156 36 C-130 -50 130 -50 156 36 Q0 76 -156 36 Z"), LIME, 2.5),
                 _lighthouse(), pebbles)


def assets():
    gull = path("M-14 0 Q-7 -8 0 0 Q7 -8 14 0").stroke(WHITE, 3.4)
    sky = group(band(0, HORIZON + 2, "#1E8FEA", "#6CCBFF", "#E6FBFF"),
                ui.glow(260).at(-230, 250),
                clouds((-230, 500, 1.3), (250, 480, 1.5), (200, 300, 0.8), (-120, 170, 0.9)),
                placed(gull, (-150, 330, 1.2), (-110, 300, 0.9), (150, 370, 1)))
    islands = (peak("#8FD0C0", "#D9F7C8", "#BDEBF2").scaled(size, size * 0.45).at(x, HORIZON + 3)
               for x, size in ((-290, 0.8), (-170, 0.45), (320, 0.6)))
    shore = 900, 860, 800, 770, 790, 850
    finds = [shaded(star(20).scaled(1, 0.75), colour) for colour in (ORANGE, PINK)]
    finds += [shaded(ellipse(11, 7), colour) for colour in (CYAN, SNOW)]
    yield place(2, sky, islands, band(HORIZON, 920, "#2C8FE0", "#2FC0E0", "#8FF3DE"),
                strewn([wavelet()], 60, HORIZON + 16, 850, seed=2),
                boat().scaled(0.75).at(196, 590),
                _islet().at(-20, 650), land([y - 40 for y in shore], "#FFFFFF55", "#FFFFFF55"),
                land([y - 14 for y in shore], WHITE, WHITE),
                land(shore, "#FFEFC4", "#F2BE7C", rim="#D9A566", depth=520),
                strewn([circle(3).fill("#D99A55", 0.6)], 160, 900, 1280, seed=1),
                strewn(finds, 24, 900, 1180, seed=7), parasol().scaled(0.8).at(250, 900),
                fox("wink").scaled(0.6).at(92, 836), palm().scaled(0.8).at(-290, 950),
                [leaf(220, PALM_LEAF).rotated(-turn).at(370, 1200) for turn in (8, 74, 40)])
