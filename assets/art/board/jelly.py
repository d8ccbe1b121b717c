"""The jelly, which stops a striped sweet's sweep."""

from art.board.parts import face, glint, tile
from art.board.sweets import candy
from art.kit import RED, SNOW, WHITE, Hue, circle, ellipse, glossy, group, path, shaded

JELLY = Hue("#D5FFF0", "#3FE0B5", "#12A28F", "#0A5F5C")
FOOT = 27


def dish():
    return shaded(ellipse(36, 8).at(0, FOOT), SNOW)


def jelly():
    """Without its face and dish."""
    mould = path("M-31 22 C-29 4 -27 -20 -14 -22 Q0 -27 14 -22 C27 -20 29 4 31 22 "
                 "Q26 31 16 27 Q8 33 0 29 Q-8 33 -16 27 Q-26 31 -31 22 Z")
    flutes = path("M11 -20 Q16 0 16 27").stroke(JELLY.dark, 2, 0.5).mirrored()
    crown = ellipse(17, 4).at(0, -18).fill(WHITE, 0.5)
    return group(candy(mould, JELLY, flutes + crown, shadow=False), glint(-20, -7, 5, -72),
                 glossy(circle(7).at(0, -27), RED))


def assets():
    yield tile("jelly_1", dish() + jelly() + face().at(0, 4))
