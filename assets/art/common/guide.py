"""The guides' speech panel, the shapes that cut holes in their shade, and the toast's band."""

from art.board.sweets import sweet
from art.fox import portrait
from art.kit import (NIGHT, PINK, SKY, WHITE, YELLOW, Picture, across, alpha, circle, group, rect,
                     shaded, ui)

CELL = 78
SPOTLIGHT = rect(92, 92, 36)


def _icing():
    """A band along the foot of the panel, with sweets sunk into it."""
    band = rect(680, 40).at(0, 122)
    for x in range(-320, 321, 40):
        band += circle(22).at(x, 118)
    sweets = group(sweet(kind).scaled(size).rotated(turn).at(x, y)
                   for kind, size, turn, x, y in ((3, 0.56, -16, -292, 88), (1, 0.44, 12, -254, 98),
                                                  (4, 0.56, 14, 294, 86), (5, 0.42, -14, 258, 99)))
    return band.stroke(PINK.dark, 3) + band.fill(PINK.light) + sweets


def _speech_panel():
    """The fox speaks from its top edge. The words are the game's, and fill its width."""
    light = ui.rays(420, WHITE, 16).faded(0.7).at(0, -120)
    speaker = shaded(circle(50), SKY, 3).shadowed(4, 3, 0.3) + portrait().scaled(0.6).at(0, 6)
    return ui.panel(670, 262, radius=54, inside=light + _icing()) + speaker.at(0, -116)


def assets():
    yield Picture("grade/bai.png", CELL, CELL, rect(CELL, CELL).fill(WHITE))
    # The ring shrinks together with the hole, and hides its hard edge.
    yield Picture("grade/fang.png", 96, 96, SPOTLIGHT.fill(WHITE))
    yield Picture("grade/circle3.png", 128, 128, SPOTLIGHT.stroke(WHITE, 4).glowing(YELLOW.base, 4))
    yield Picture.fitted("grade/grade_bg2.png", _speech_panel())
    dark, clear = alpha(NIGHT.edge, 0.85), alpha(NIGHT.edge, 0)
    yield Picture("toast.png", 720, 64,
                  rect(720, 64).fill(across(clear, (0.2, dark), (0.8, dark), clear)))
