"""The pictures of whatever a player can own, as files and as one sheet."""

from art import icons
from art.kit import GREEN, Picture, Sheet

DRAWN_SIZE = 112  # an icon with its shadow


def _icon(name, size, drawing):
    return Picture(name, size, size, drawing.scaled(size / DRAWN_SIZE))


def assets():
    pictures = [_icon("level/jinbi.png", 100, icons.coin()),
                _icon("level/aixin.png", 92, icons.heart()),
                _icon("level/aixin2.png", 100, icons.unlimited_heart()),
                _icon("level/xingxing.png", 92, icons.star()),
                _icon("pet/luobo.png", 104, icons.carrot()),
                _icon("play/add5move.png", 104, icons.extra_moves(5, GREEN))]
    for number in (1, 2, 3):
        pictures += [_icon(f"play/tool_{number}.png", 104, icons.tool(number)),
                     _icon(f"play/out_tool{number}.png", 104, icons.out_tool(number))]
    yield from pictures
    yield Sheet("plist/shoplist.plist", pictures)
