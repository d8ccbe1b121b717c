"""The speech panel of the guides, and the shapes that cut holes in their shade."""

from art.kit import WHITE, YELLOW, Picture, rect, star, ui

CELL = 78
SPOTLIGHT = rect(92, 92, 36)


def _speech_panel():
    corner_stars = star(11).at(298, 94).mirrored().fill("#F3D3A0")
    return ui.panel(670, 262, radius=54, inside=corner_stars + corner_stars.scaled(1, -1))


def assets():
    yield Picture("grade/bai.png", CELL, CELL, rect(CELL, CELL).fill(WHITE))
    # The ring shrinks together with the hole, and hides its hard edge.
    yield Picture("grade/fang.png", 96, 96, SPOTLIGHT.fill(WHITE))
    yield Picture("grade/circle3.png", 128, 128, SPOTLIGHT.stroke(WHITE, 4).glowing(YELLOW.base, 4))
    yield Picture.fitted("grade/grade_bg2.png", _speech_panel())
