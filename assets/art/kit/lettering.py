"""Words drawn in the game's typeface."""

import functools
from html import escape

from assetbuild.raster import FONT
from PIL import ImageFont

from .colour import WHITE, Hue
from .drawing import Drawing, group, grown, linear, paint

CAP_HEIGHT = 0.7
LINE_HEIGHT = 1.15
_MEASURED_SIZE = 200
_ANCHORS = {"left": ("start", 0), "center": ("middle", 0.5), "right": ("end", 1)}


@functools.cache
def _font():
    return ImageFont.truetype(str(FONT), _MEASURED_SIZE)


def text_width(words, size):
    return max(_font().getlength(row) for row in words.split("\n")) * size / _MEASURED_SIZE


def lettering(words, size, colour=WHITE, outline=None, width=None, fit=None, align="center"):
    """Words centred on the origin; wider ones shrink to `fit`.

    An outline (a colour, or a Hue for its edge) `width` thick comes with a lip below it.
    A Hue as the colour gives the letters its gradient.
    """
    if fit:
        size *= min(1, fit / text_width(words, size))
    rows = words.split("\n")
    if len(rows) > 1:
        return group(lettering(row, size, colour, outline, width, align=align)
                     .at(0, (i - (len(rows) - 1) / 2) * size * LINE_HEIGHT)
                     for i, row in enumerate(rows))
    anchor, share = _ANCHORS[align]
    length = text_width(words, size)

    def layer(attributes, margin=0):
        return Drawing(f'<text y="{size * CAP_HEIGHT / 2:g}" font-family="Cherry Bomb" '
                       f'font-size="{size:g}" text-anchor="{anchor}" {attributes}>'
                       f'{escape(words)}</text>',
                       grown((-length * share, -size / 2, length * (1 - share), size / 2),
                             size / 4 + margin))

    if isinstance(colour, Hue):
        colour = linear((0.25, colour.light), (0.55, colour.base), (0.85, colour.dark))
    face = layer(f'fill="{paint(colour)}"')
    if not outline:
        return face
    edge = outline.edge if isinstance(outline, Hue) else outline
    width = width or max(2, size * 0.075)
    border = layer(f'fill="{edge}" stroke="{edge}" stroke-width="{2 * width:g}" '
                   'stroke-linejoin="round"', width)
    return group(border.at(0, max(1.5, size * 0.055)), border, face)
