"""The treats hidden under floors. An odd type lies buried; the even one after it is dug out."""

from art.board.parts import CELL, DOUGH, glint, lifted, puffs, sprinkles, tile
from art.board.sweets import candy
from art.kit import (CHOCOLATE, CREAM, LIME, ORANGE, PINK, RED, WHITE, YELLOW, Hue, circle, ellipse,
                     glossy, group, line, linear, path, rect, shaded)

GINGER = Hue("#F0B070", "#CF7F36", "#9E531C", "#5C2C0C")
DUG_OUT_SIZE = 116


def _orange_slice():
    segment = path("M0 -5 L-7.5 -23 Q0 -28 7.5 -23 Z")
    flesh = segment.fill(linear(ORANGE, YELLOW), edge=ORANGE, width=0.8)
    return group(shaded(circle(34), ORANGE, edge=1.4), circle(29.5).fill(CREAM), flesh.around(8),
                 ellipse(1.2, 2.4).at(0, -14).fill(CREAM).around(4), glint(-15, -19, 4))


def _ice_lolly():
    ice = path("M-27 30 V-42 C-27 -80 27 -80 27 -42 V30 Q27 38 19 38 H-19 Q-27 38 -27 30 Z")
    dip = path("M-30 -80 H30 V-34 q-8 14 -15 0 q-7 -8 -14 4 q-8 14 -15 -4 q-8 -6 -16 2 Z")
    layers = group(path("M-30 8 q15 -8 30 0 t30 0 V40 H-30 Z").fill(YELLOW), dip.fill(CHOCOLATE),
                   sprinkles(((-10, -56), (6, -61), (14, -48), (-2, -45), (-18, -43))))
    return group(shaded(rect(15, 46, 7.5).at(0, 49), DOUGH), candy(ice, PINK, layers),
                 line((-18, -20), (-18, 14)).stroke(WHITE, 4, 0.7))


def _gingerbread_man():
    body = (puffs((0, -64, 42)) + rect(76, 96, 30).at(0, 14)
            + rect(36, 74, 18).rotated(-72).at(38, -6).mirrored()
            + rect(40, 86, 20).rotated(-20).at(28, 66).mirrored())
    cuff = path("M-13 0 q3.2 -6 6.5 0 t6.5 0 t6.5 0 t6.5 0").stroke(WHITE, 3.5)
    eye = circle(5.5).fill(CHOCOLATE.edge) + circle(2).at(-1.5, -2).fill(WHITE)
    return group(shaded(body, GINGER), cuff.rotated(-72).at(56, 0).mirrored(),
                 cuff.rotated(-20).at(36, 88).mirrored(), eye.at(-15, -72), eye.at(15, -72),
                 ellipse(7, 4.5).at(26, -58).fill(PINK, 0.7).mirrored(),
                 path("M-15 -54 Q0 -38 15 -54").stroke(WHITE, 4),
                 [glossy(circle(8).at(0, y), hue) for y, hue in ((-6, RED), (16, LIME), (38, RED))])


# Each family's drawing and its length in cells.
_FAMILIES = {1: (_orange_slice, 1), 2: (_ice_lolly, 2), 3: (_gingerbread_man, 3.15)}
# Each buried type's columns, rows and turn.
_BURIED = {11: (1, 1, 0), 13: (2, 2, 0), 15: (3, 3, 0), 21: (2, 1, 90), 23: (2, 1, 90),
           25: (1, 2, 0), 31: (2, 3, 0), 35: (3, 2, 90)}


def _treat(family, length):
    draw, cells = _FAMILIES[family]
    return draw().scaled(length / (cells * CELL))


def assets():
    for family, tilt in ((1, 0), (2, 30), (3, 0)):
        yield tile(f"task_{family}0", lifted(_treat(family, CELL + tilt / 3).rotated(tilt)))
    for kind, (columns, rows, turn) in _BURIED.items():
        buried = _treat(kind // 10, max(columns, rows) * CELL).rotated(turn)
        yield tile(f"task_{kind}", lifted(buried), columns * CELL, rows * CELL)
        dug_out = _treat(kind // 10, DUG_OUT_SIZE - 12).rotated(turn).outlined(WHITE, 3)
        yield tile(f"task_{kind + 1}", dug_out, DUG_OUT_SIZE, DUG_OUT_SIZE)
