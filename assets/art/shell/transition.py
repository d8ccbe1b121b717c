"""The cover between two scenes, and the tips shown on it."""

from art.board.specials import colour_bomb
from art.board.sweets import HEART, HEXAGON, KINDS, SHAPES, striped, sweet
from art.fox import fox
from art.kit import (GOLD, INK, NIGHT, WHITE, Picture, group, lettering, path, radial, rect, shaded,
                     ui)

COVER = (720, 1280)
CARD = (520, 400)


def _cover():
    wallpaper = group(SHAPES[KINDS[(column + 3 * row) % len(KINDS)]].rotated((-16, 14)[row % 2])
                      .at(144 * column + 72 * (row % 2), 122 * row).fill(WHITE, 0.13)
                      for row in range(-5, 6) for column in range(-3, 4))
    return group(rect(*COVER).fill(radial("#8FE3FF", (0.5, "#47A8F5"), "#3B5FD6", radius=0.8)),
                 ui.rays(760, WHITE, 14).at(0, -80).faded(0.22), wallpaper)


def _tip(mood, kind, count, result, words):
    """The fox looks over a card that shows what a row of sweets turns into."""
    row = group(sweet(kind).at(78 * (i - (count - 1) / 2), 0) for i in range(count))
    tray = rect(78 * count + 22, 94, 22).fill(NIGHT, edge=NIGHT.dark, width=3)
    arrow = path("M-11 -18 H11 V0 H25 L0 24 L-25 0 H-11 Z")
    card = group(ui.panel(*CARD), (tray + row).at(0, -108),
                 (ui.rays(96, GOLD.base) + ui.glow(70) + result.scaled(1.3)).at(0, 44),
                 shaded(arrow, ui.GO).scaled(0.85).at(0, -40),
                 lettering(words, 32, INK, fit=CARD[0] - 80).at(0, 140))
    return fox(mood, shadow=False).scaled(1.15).at(-10, 16) + card.at(0, 200)


def assets():
    yield Picture("loading1.png", *COVER, _cover())
    yield Picture.fitted("tip1.png", _tip("wink", HEART, 4, striped(HEART),
                                          "Match 4 to clear a whole line!"))
    yield Picture.fitted("tip2.png", _tip("cheer", HEXAGON, 5, colour_bomb(),
                                          "Match 5 for a colour bomb!"))
