"""The gloved hand that points the way in guides: three frames of one tap."""

from art.kit import SKY, SNOW, WHITE, Picture, circle, group, path, rect, shaded

# Guides place the picture's middle a little below and right of what the finger points at.
FINGERTIP = (-10, -30)

GLOVE = path("M-11 8 C-11 -7 11 -7 11 8 L11 34 C14 25 29 26 30 38 C35 31 47 33 48 45 "
             "C54 40 64 43 64 55 C64 76 60 88 52 98 L4 98 C-8 88 -22 74 -32 60 "
             "C-39 48 -24 39 -11 56 Z")
KNUCKLES = path("M11 34 V50 M30 38 V53 M48 45 V57 M-11 56 V64")


def hand():
    """With the fingertip at the origin."""
    cuff = shaded(rect(62, 20, 9).at(28, 102), SKY, edge=3)
    glove = shaded(GLOVE, SNOW, edge=3.5) + KNUCKLES.stroke(SNOW.edge, 2.6)
    return (glove + cuff).scaled(0.86).rotated(-24)


def tap(pressure):
    """The hand on its way down, from 0 (lifted) to 1 (touching)."""
    lift = 1 - pressure
    ripple = circle(10 + 14 * pressure).stroke(WHITE, 4, 0.9 * pressure)
    pressing = hand().scaled(0.94 + 0.06 * lift).at(5 * lift, 5 * lift)
    return group(ripple, pressing.shadowed(drop=3 + 6 * lift, blur=3)).at(*FINGERTIP)


def assets():
    for frame, pressure in enumerate((0, 0.5, 1), start=1):
        yield Picture(f"ani/hand/hand00{frame}.png", 180, 180, tap(pressure))
