"""The game's palette. A colour is "#RRGGBB" or "#RRGGBBAA"; a Hue is four shades of one."""

import colorsys
from typing import NamedTuple


class Hue(NamedTuple):
    """The shades an object is painted with, from its lit side to its outline."""

    light: str
    base: str
    dark: str
    edge: str


YELLOW = Hue("#FFF3A0", "#FFD21F", "#E08E00", "#9A5A00")
ORANGE = Hue("#FFD09A", "#FF8A1E", "#D9500A", "#8F3005")
RED = Hue("#FF9F9A", "#F5303F", "#B50F2E", "#740A22")
BLUE = Hue("#9CC2FF", "#2F6BF2", "#1B3DB8", "#132673")
GREEN = Hue("#C8F79A", "#52C72E", "#1F8F2B", "#135B20")
PURPLE = Hue("#E0B0FF", "#A042E8", "#6A1DB5", "#431275")
CYAN = Hue("#E4FEFF", "#52DDF0", "#169FC9", "#0C6488")
PINK = Hue("#FFE0F0", "#FF85C2", "#E0459A", "#962463")
PIECE_HUES = dict(enumerate([YELLOW, ORANGE, RED, BLUE, GREEN, PURPLE, CYAN, PINK], start=1))

GOLD = Hue("#FFF29B", "#FFC21F", "#F08A00", "#9A5200")
LIME = Hue("#C9FA84", "#7DD844", "#3DB52E", "#1E7420")
SKY = Hue("#A8E2FF", "#55AAF5", "#2B82EB", "#1B56A8")
ROSE = Hue("#FFA3B9", "#F45C83", "#DB3262", "#7E1436")
CARAMEL = Hue("#FFD48A", "#F5A348", "#E07A26", "#8A4113")
CREAM = Hue("#FFFBEF", "#FFF2D8", "#F3D3A0", "#C08A4A")
WOOD = Hue("#E8AE6B", "#BE7434", "#8C4A1C", "#552A0E")
CHOCOLATE = Hue("#B57A52", "#7A4526", "#522914", "#30160A")
SILVER = Hue("#FFFFFF", "#D3DDEC", "#8E9DBB", "#4E5A7A")
SNOW = Hue("#FFFFFF", "#F6F8FF", "#C9D2EE", "#7581AD")
GREY = Hue("#E2E2E6", "#ABABB5", "#7E7E8A", "#4C4C58")
NIGHT = Hue("#7A83BD", "#4C5488", "#343A6B", "#1F2247")

WHITE = "#FFFFFF"
BLACK = "#000000"
SHADOW = "#1A0D3A"
INK = "#A9541A"  # plain text on cream


def channels(colour):
    """A colour as [r, g, b] or [r, g, b, a], from 0 to 255."""
    if isinstance(colour, Hue):
        colour = colour.base
    if not isinstance(colour, str):
        return list(colour)
    digits = colour.removeprefix("#")
    if len(digits) <= 4:
        digits = "".join(digit * 2 for digit in digits)
    return list(bytes.fromhex(digits))


def _hex(values):
    return "#" + "".join(f"{round(value):02X}" for value in values)


def mix(first, second, amount=0.5):
    """The colour `amount` of the way from the first to the second."""
    return _hex(a + (b - a) * amount for a, b in zip(channels(first), channels(second)))


def alpha(colour, opacity):
    """The colour at an opacity from 0 to 1."""
    return _hex(channels(colour)[:3] + [255 * opacity])


def lighter(colour, amount=0.4):
    return mix(colour, WHITE, amount)


def darker(colour, amount=0.3):
    """A darker shade that grows richer rather than greyer."""
    tone, saturation, value = colorsys.rgb_to_hsv(*(c / 255 for c in channels(colour)[:3]))
    saturation = min(1, saturation * (1 + amount))
    return _hex(c * 255 for c in colorsys.hsv_to_rgb(tone, saturation, value * (1 - amount)))


def hue(colour):
    """The four shades of any colour. A Hue is returned as it is."""
    if isinstance(colour, Hue):
        return colour
    return Hue(lighter(colour, 0.55), colour, darker(colour, 0.22), darker(colour, 0.52))
