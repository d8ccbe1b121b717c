"""The surprise egg: each hit cracks it further, until light pours out."""

from art.board.lights import flare
from art.board.parts import glint, lifted, tile
from art.board.sweets import candy
from art.kit import CREAM, CYAN, GOLD, PINK, PURPLE, YELLOW, circle, group, line, linear, path, star

EGG_SIZE = 66, 80
_SHELL = path("M0 -35 C17 -35 28 -8 28 9 C28 26 15 34 0 34 C-15 34 -28 26 -28 9 "
              "C-28 -8 -17 -35 0 -35 Z")
_CRACKS = (line((10, -33), (4, -24), (11, -18), (3, -10)),
           line((-27, -6), (-17, -12), (-9, -3), (3, -10), (12, -2), (25, -10)),
           line((-9, -3), (-13, 9), (-5, 15), (-9, 26)))
_HOLES = {2: path("M10 -33 L4 -24 L11 -18 L3 -10 L12 -2 L25 -10 L30 -30 Z"),
          3: path("M-30 -6 L-17 -12 L-9 -3 L3 -10 L12 -2 L25 -10 L30 -40 H-30 Z")}


def _egg(hits):
    band = path("M-30 10 l7.5 6 l7.5 -6 l7.5 6 l7.5 -6 l7.5 6 l7.5 -6 l7.5 6 l7.5 -6")
    dots = (circle(3).at(x, y).fill(colour) for x, y, colour in (
        (-15, 0, CYAN), (0, 1, PINK), (15, 0, CYAN), (-9, 25, PINK), (9, 25, CYAN), (0, -17, CYAN)))
    cracks = (crack.stroke(CREAM.edge, 4) + crack.stroke("#5A2E0E", 2) for crack in _CRACKS[:hits])
    shell = candy(_SHELL, CREAM, group(band.stroke(PURPLE, 7), band.stroke(PURPLE.light, 2), dots,
                                       cracks), shadow=False) + glint(-11, -20, 5, -55)
    if hits not in _HOLES:
        return lifted(shell)
    prize = star(21).at(0, -15).fill(linear(YELLOW.light, GOLD), edge=GOLD.edge, width=1.6)
    return lifted([prize, shell.without(_HOLES[hits])])


def assets():
    for hits in range(4):
        yield tile(f"dan{hits + 1}", _egg(hits), *EGG_SIZE)
    yield tile("box_zha", flare(38).at(0, -12), 80, 104)
