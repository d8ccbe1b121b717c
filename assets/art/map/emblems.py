"""What the buttons of the map show. Each is a drawing about 100 across, like those of art.icons."""

from art import icons
from art.kit import (CHOCOLATE, CREAM, GOLD, GREEN, INK, LIME, ORANGE, PINK, PURPLE, RED, ROSE,
                     SHINE, SILVER, SKY, SNOW, WHITE, WOOD, YELLOW, circle, drop, ellipse, glossy,
                     group, heart, lettering, line, path, pill, polygon, rect, shaded, star, tube,
                     ui)

EVENT_WRAPPINGS = {1: (LIME, RED), 2: (SKY, GOLD), 3: (PURPLE, GOLD)}


def _lifted(*layers):
    return group(layers).shadowed(3, 2, 0.35)


def house():
    eaves = line((-43, -2), (0, -41), (43, -2))
    walls = polygon((-35, 44), (-35, -8), (0, -38), (35, -8), (35, 44), rounding=5)
    door = path("M-12 44 V22 A12 12 0 0 1 12 22 V44 Z")
    return _lifted(shaded(rect(14, 28, 3).at(26, -30), WOOD), shaded(walls, CREAM, 2.4),
                   shaded(door, SKY, 2), glossy(heart(9).at(0, -7), ROSE, shadow=False),
                   tube(eaves, RED, 15))


def stall():
    flap = path("M-7 -40 H7 L10 -14 A10 10 0 0 1 -10 -14 Z")
    awning = (shaded(flap.at(i * 17.5, 0), SNOW if i % 2 else ROSE, 1.8) for i in (-2, 2, -1, 1, 0))
    return _lifted(rect(68, 50).at(0, 0).fill(CHOCOLATE.dark),
                   tube(line((35, -20), (35.1, 20)), WOOD, 6).mirrored(),
                   icons.coin_heap(56, 20).at(0, 19), shaded(rect(80, 28, 5).at(0, 31), WOOD, 2.2),
                   shaded(pill(92, 10).at(0, 19), CREAM, 1.8), icons.coin().scaled(0.2).at(0, 35),
                   awning, shaded(pill(90, 11).at(0, -40), GOLD, 1.8))


def calendar():
    sheet = rect(80, 80, 12).at(0, 4)
    return _lifted(shaded(sheet, SNOW, 2.4, rect(84, 26).at(0, -24).fill(RED)),
                   tube(line((20, -43), (20.1, -28)), GOLD, 7).mirrored(),
                   icons.star().scaled(0.46).at(0, 15))


def checklist():
    rows = group(group(line((-2, 0), (19, 0)).stroke(CREAM.edge, 4.5),
                       line((-21, 0), (-16, 5), (-9, -6)).stroke(GREEN.dark, 4.5)).at(0, y)
                 for y in (-12, 7, 26))
    return _lifted(shaded(rect(74, 90, 10).at(0, 3), WOOD, 2.4),
                   rect(58, 70, 5).at(0, 5).fill(WHITE),
                   rows, shaded(rect(36, 15, 6).at(0, -36) + circle(8).at(0, -43), SILVER, 2)
                   ).rotated(-7)


def piggy():
    ear = polygon((-9, 6), (0, -16), (12, 4), rounding=5)
    legs = shaded(rect(15, 22, 6).at(19, 34), PINK, 2).mirrored()
    return _lifted(path("M40 6 q14 2 10 -10 q-6 -4 -3 5").stroke(PINK.edge, 3.4), legs,
                   icons.coin().scaled(0.36).at(8, -33),
                   shaded(ear.rotated(-35).at(-31, -20), PINK),
                   glossy(ellipse(43, 34).at(0, 7), PINK, 2.4, shadow=False, shine=0.6),
                   pill(26, 5).rotated(8).at(10, -19).fill(PINK.edge),
                   shaded(ear.rotated(10).at(-8, -18), PINK),
                   shaded(ellipse(15, 12).at(-29, 15), ROSE._replace(base="#FF8FAE"), 2),
                   group(ellipse(2.4, 4).at(x, 15).fill(PINK.edge) for x in (-34, -24)),
                   group(circle(4).at(x, -2).fill(CHOCOLATE.edge)
                         + circle(1.4).at(x - 1, -3.4).fill(WHITE) for x in (-33, -13)),
                   ellipse(7, 4.5).at(-3, 13).fill(ROSE, 0.55))


def thumbs_up():
    hand = path("M-18 0 Q-4 -14 -2 -40 Q18 -46 14 -10 H34 Q46 -4 39 5 Q46 12 37 18 Q42 27 33 30 "
                "Q34 40 24 40 H-18 Z")
    return _lifted(shaded(hand, SNOW, 2.4), shaded(rect(22, 48, 6).at(-29, 20), SKY, 2.4))


def treasure_map():
    sheet = polygon((-45, -30), (-15, -39), (15, -30), (45, -39), (45, 31), (15, 40), (-15, 31),
                    (-45, 40), rounding=3)
    fold = rect(30, 90).fill(CREAM.edge, 0.22)
    marks = group(ellipse(20, 13).at(-30, 25).fill(LIME, 0.8), ellipse(24, 12).at(36, 30).fill(SKY),
                  fold, path("M-32 22 C-36 -20 -8 -20 -4 2 S18 16 22 -6")
                  .stroke(INK, 3.4, dash=(4, 7)),
                  line((-7, -7), (7, 7)).mirrored().at(27, -17).stroke(RED, 6))
    return _lifted(shaded(sheet, CREAM._replace(edge=WOOD.dark), 2.4, marks)).rotated(-6)


def trophy():
    cup = path("M-30 -42 H30 C30 -4 18 8 6 12 V26 H-6 V12 C-18 8 -30 -4 -30 -42 Z")
    return _lifted(tube(path("M28 -32 C52 -36 48 -4 20 -2"), GOLD, 6).mirrored(),
                   glossy(cup, GOLD, 2.2, shadow=False, shine=0.6),
                   shaded(pill(68, 9).at(0, -42), GOLD, 1.8), star(14).at(0, -17).fill(WHITE),
                   shaded(rect(54, 18, 5).at(0, 37), PURPLE, 2),
                   shaded(pill(34, 8).at(0, 27), GOLD))


def flame():
    tongue = path("M2 -50 C8 -28 24 -24 26 -8 Q34 -14 35 -24 C56 14 36 47 0 47 "
                  "C-38 47 -52 12 -28 -20 Q-26 -8 -18 -6 C-22 -26 -12 -40 2 -50 Z")
    return _lifted(shaded(tongue, RED, 2.4), shaded(tongue.scaled(0.7).at(0, 12), ORANGE, 0),
                   shaded(drop(22).at(0, 20), YELLOW, 0))


def bell():
    body = path("M0 -34 C26 -34 27 -6 30 12 C32 22 42 24 42 31 H-42 C-42 24 -32 22 -30 12 "
                "C-27 -6 -26 -34 0 -34 Z")
    loop = path("M2 -34 C12 -54 34 -52 31 -36 C29 -25 14 -28 2 -34 Z")
    return _lifted(shaded(circle(10).at(0, 37), GOLD._replace(base=GOLD.dark), 2),
                   shaded(body, GOLD, 2.4), path("M-19 8 Q-18 -16 -9 -21").stroke(SHINE, 6),
                   shaded(pill(88, 11).at(0, 29), GOLD, 2), shaded(loop, RED, 2).mirrored(),
                   shaded(circle(7).at(0, -35), RED, 2)).rotated(10)


def event_box(number):
    return icons.gift(*EVENT_WRAPPINGS[number])


def timed_gift():
    return icons.gift(PURPLE).at(-4, 0) + icons.clock(RED).scaled(0.52).at(28, 16)


def bargain():
    return icons.coins(4).at(-4, 0) + ui.discount_tag("%", 24).at(28, 14)


def free_gift():
    return icons.gift(LIME, ROSE) + lettering("+", 44, WHITE, GREEN).at(32, 14)
