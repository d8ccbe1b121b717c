"""Sugar: the bag that coats its neighbours, the lump that flies and the jar that throws lumps."""

from art.board.parts import GLASS_EDGE, lifted, puffs, tile
from art.board.sweets import HEART, sugar_grains, sugared
from art.kit import (ROSE, SKY, SNOW, WHITE, YELLOW, alpha, circle, group, linear, path, polygon,
                     rect, regular, shaded, twinkle)

_LUMPS_BY_LEVEL = {1: 1, 2: 3, 3: 5, 4: 7}
_LUMP_PLACES = ((0, 21), (-15, 20), (15, 20), (-8, 6), (9, 6), (-13, -8), (12, -8))


def lump():
    outline = regular(6, 27, rounding=5)
    sides = group(polygon((0, 0), (-26, -15), (-26, 15), (0, 30)).fill("#E4E6FA"),
                  polygon((0, 0), (26, -15), (26, 15), (0, 30)).fill("#BFC5EC"),
                  sugar_grains(40, 24))
    return outline.fill(WHITE, edge=SNOW.edge, width=2) + sides.clipped(outline)


def _bag():
    sack = path("M-22 -14 C-36 6 -36 32 -18 32 H18 C36 32 36 6 22 -14 Z")
    stripes = group(rect(7, 70).at(x, 10).fill(WHITE, 0.5) for x in (-22, -7.5, 7.5, 22))
    heap = shaded(puffs((-14, -18, 10), (14, -18, 10), (0, -22, 13)), SNOW, edge=1.5)
    return lifted([heap, shaded(sack, SKY, inside=stripes),
                   shaded(rect(56, 11, 5.5), SKY).at(0, -12),
                   circle(15).at(0, 13).fill(ROSE, edge=WHITE, width=2),
                   lump().scaled(0.42).at(0, 13), twinkle(8).at(19, -28).fill(WHITE)])


def _jar(level):
    glass = rect(58, 54, 15).at(0, 6)
    lumps = (lump().scaled(0.36).rotated(x).at(x, y)
             for x, y in _LUMP_PLACES[:_LUMPS_BY_LEVEL[level]])
    lid = shaded(circle(6).at(0, -10), ROSE) + shaded(rect(50, 12, 5), ROSE)
    full = level == 4
    return lifted([glass.fill(linear(alpha(SKY.light, 0.55), alpha(SKY, 0.5))), lumps,
                   glass.stroke(GLASS_EDGE, 2.4),
                   path("M-18 -12 Q-23 -9 -23 0 V10").stroke(WHITE, 3.2, 0.85),
                   lid.rotated(-12 * full).at(0, -24 - 3 * full),
                   full and twinkle(10).at(27, -27).fill(YELLOW.light)])


def assets():
    yield tile("sugar_box", _bag())
    yield tile("fangtang1", lifted(lump()), 80, 80)
    yield tile("sugar_target", sugared(HEART) + lifted(lump().scaled(0.5).at(23, 21)))
    for level in _LUMPS_BY_LEVEL:
        yield tile(f"sugar_bottle_{level}", _jar(level).at(0, 2), height=90)
