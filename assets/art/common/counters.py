"""The bar that counts lives or coins, and the digits that count rewards."""

from art import icons
from art.kit import (CARAMEL, GREEN, SHINE, WHITE, BitmapFont, Picture, lettering, linear, pill,
                     ui)

CHARACTERS = "0123456789xXhm+-/:.,% "


def _counter_bar():
    rim = pill(184, 50).fill(linear(CARAMEL.light, CARAMEL.dark), edge=CARAMEL.edge, width=2.4)
    return rim.shadowed(3, 1.2) + ui.plate(174, 40) + pill(150, 12).at(0, -11).fill(SHINE, 0.2)


def _digits(name, size, outline):
    return BitmapFont(name, CHARACTERS, size, lambda glyph: lettering(glyph, size, WHITE, outline),
                      spacing=size * 0.06)


def assets():
    yield Picture("level/top_tiao.png", 192, 64, _counter_bar())
    yield Picture("level/add.png", 58, 58, icons.plus().scaled(0.52))
    yield _digits("fonts/shuzibtn.fnt", 42, "#8F2A1E")
    yield _digits("fonts/greenfon/font.fnt", 30, GREEN)
