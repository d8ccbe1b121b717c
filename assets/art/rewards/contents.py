"""Lists of prizes, each an (icon, amount), and the bubble that shows one over a gift box."""

from art import icons
from art.flow.props import prize_row
from art.kit import Picture, ui

_SPACING = 86
_BODY = 112
_TAIL = 30
_MARGIN = 14


def coins(count):
    return icons.coin(), str(count)


def endless_lives(time):
    return icons.unlimited_heart(), time


def tools(*numbers):
    return [(icons.tool(number), "x1") for number in numbers]


def out_tools(*numbers):
    return [(icons.out_tool(number), "x1") for number in numbers]


def gift_tip(name, prizes, anchor):
    """The tail's tip lies on the bottom edge, `anchor` of the way along it."""
    body = _SPACING * len(prizes) + 34
    width = body + 2 * _MARGIN
    bubble = ui.bubble(body, _BODY, tail=((anchor - 0.5) * width, 1))
    drawing = bubble + prize_row(prizes, _SPACING, 0.7).at(0, -8)
    return Picture(name, width, _BODY + _TAIL + _MARGIN, drawing.at(0, (_MARGIN - _TAIL) / 2))
