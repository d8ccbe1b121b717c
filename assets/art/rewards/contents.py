"""Lists of prizes, each an (icon, amount), the bubble that shows one over a gift box, and the
record of the amounts that a source draws."""

import plistlib

from art import icons
from art.flow.props import prize_row
from art.kit import Picture, ui

_SPACING = 86
_BODY = 112
_TAIL = 30
_MARGIN = 14


def coins(count):
    return icons.coin(), str(count)


def lasting(hours):
    """Endless lives as a tip shows them: 15m, 30m, 1h or 2h."""
    minutes = round(hours * 60)
    return f"{minutes // 60}h" if minutes % 60 == 0 else f"{minutes}m"


def boosters(goods):
    """Each booster that the goods hold, with its count."""
    return [(icon(number), f"x{count}")
            for icon, counts in ((icons.tool, goods.tools), (icons.out_tool, goods.out_tools))
            for number, count in enumerate(counts, 1) if count]


def listed(goods):
    """Endless lives, coins and boosters, as a tip lists them."""
    lives = [(icons.unlimited_heart(), lasting(goods.hours))] if goods.hours else []
    money = [coins(goods.coins)] if goods.coins else []
    return lives + money + boosters(goods)


def gift_tip(name, prizes, anchor):
    """The tail's tip lies on the bottom edge, `anchor` of the way along it."""
    body = _SPACING * len(prizes) + 34
    width = body + 2 * _MARGIN
    bubble = ui.bubble(body, _BODY, tail=((anchor - 0.5) * width, 1))
    drawing = bubble + prize_row(prizes, _SPACING, 0.7).at(0, -8)
    return Picture(name, width, _BODY + _TAIL + _MARGIN, drawing.at(0, (_MARGIN - _TAIL) / 2))


class Drawn:
    """The amounts that a source draws into its pictures, in "amounts/NAME.plist", so that the
    game's tests can hold them to what the game pays and charges. A table is a catalogue's Goods,
    a number, a dictionary of numbers, or a list of these, which is written as a dictionary
    numbered from 1."""

    def __init__(self, name, **tables):
        self.name, self.tables = name, tables

    def files(self):
        tables = {name: _entry(table) for name, table in self.tables.items()}
        return {f"amounts/{self.name}.plist": plistlib.dumps(tables)}


def _entry(table):
    if hasattr(table, "entry"):
        return table.entry()
    if isinstance(table, (list, tuple)):
        return {str(number): _entry(row) for number, row in enumerate(table, 1)}
    return table
