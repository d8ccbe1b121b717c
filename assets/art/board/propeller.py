"""The propeller: a toffee with a rotor, drawn large because the game shows it at a third."""

from art.board.parts import face, glint
from art.board.sweets import candy
from art.kit import (GOLD, ROSE, SKY, WHITE, YELLOW, circle, ellipse, glossy, group, path, rect,
                     shaded)

ROTOR_HEIGHT = 78


def cabin():
    twist = path("M55 30 L104 -2 Q96 18 108 30 Q96 42 104 62 Z")
    stripes = path("M-46 -40 Q-62 30 -46 100").stroke(WHITE, 13).mirrored()
    return group(shaded(rect(16, 60, 6).at(0, -50), GOLD, edge=4),
                 shaded(twist, YELLOW, edge=5).mirrored(),
                 candy(ellipse(76, 66).at(0, 30), ROSE, stripes, edge=5),
                 face().scaled(2.1).at(0, 32), glint(-24, -12, 13))


def rotor():
    blade = path("M8 0 C40 -26 116 -26 116 -2 C116 20 40 16 8 0 Z")
    return glossy(blade, SKY, edge=5, shadow=False).mirrored() + glossy(circle(15), GOLD, edge=4)


def propeller():
    return cabin() + rotor().rotated(-6).at(0, -ROTOR_HEIGHT)
