"""Drawings: pieces of SVG that know how far they reach, and the paints that fill them."""

import cmath
import functools
import hashlib
import math
import operator
import re

from .colour import SHADOW, Hue, channels

UNKNOWN_REACH = (-800, -800, 800, 800)
_REFERENCE = re.compile(r"url\(#(d[0-9a-f]{10})\)")
_definitions = {}


def define(tag, attributes, content):
    """Registers a gradient, clip, mask, pattern or filter, and returns its "url(#id)"."""
    name = "d" + hashlib.sha1(f"{tag}{attributes}{content}".encode()).hexdigest()[:10]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
    return f"url(#{name})"


def document(drawing, left, top, width, height):
    """The SVG file that shows this part of a drawing, with just the definitions it uses."""
    used, unread = {}, [drawing]
    while unread:
        for name in _REFERENCE.findall(unread.pop()):
            if name not in used:
                used[name] = _definitions[name]
                unread.append(used[name])
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{left:g} {top:g} {width} {height}">'
            f'<defs>{"".join(used.values())}</defs>{drawing}</svg>')


def bounds(points):
    """(left, top, right, bottom) of points given as complex numbers."""
    xs, ys = [point.real for point in points], [point.imag for point in points]
    return min(xs), min(ys), max(xs), max(ys)


def grown(box, margin):
    left, top, right, bottom = box
    return left - margin, top - margin, right + margin, bottom + margin


def _region(box):
    left, top, right, bottom = box
    return f'x="{left:.1f}" y="{top:.1f}" width="{right - left:.1f}" height="{bottom - top:.1f}"'


class Movable:
    """The moves that drawings and shapes share. Each returns a moved copy."""

    def _transformed(self, svg, move):
        raise NotImplementedError

    def at(self, x, y):
        return self._transformed(f"translate({x:g} {y:g})", lambda p: p + complex(x, y))

    def scaled(self, x, y=None):
        y = x if y is None else y
        return self._transformed(f"scale({x:g} {y:g})", lambda p: complex(p.real * x, p.imag * y))

    def rotated(self, degrees, about=(0, 0)):
        """Turned clockwise."""
        pivot, turn = complex(*about), cmath.rect(1, math.radians(degrees))
        return self._transformed(f"rotate({degrees:g} {about[0]:g} {about[1]:g})",
                                 lambda p: pivot + (p - pivot) * turn)

    def flipped(self):
        """Left for right."""
        return self.scaled(-1, 1)

    def mirrored(self):
        """Together with its mirror image: draw one ear, get both."""
        return self + self.flipped()

    def around(self, count):
        """Repeated evenly round the origin: draw one petal, get the flower."""
        return functools.reduce(operator.add, (self.rotated(360 * i / count) for i in range(count)))


class Drawing(Movable, str):
    """SVG markup. `a + b` draws b over a; plain strings of SVG mix in freely."""

    def __new__(cls, markup="", box=UNKNOWN_REACH):
        drawing = super().__new__(cls, markup)
        drawing.box = box
        return drawing

    def __add__(self, other):
        return group(self, other)

    def __radd__(self, other):
        return group(other, self)

    def _wrapped(self, attributes, box=None):
        return Drawing(f"<g {attributes}>{self}</g>", box or self.box) if self else self

    def _transformed(self, svg, move):
        corners = [move(complex(x, y)) for x in self.box[0::2] for y in self.box[1::2]]
        return self._wrapped(f'transform="{svg}"', bounds(corners))

    def faded(self, opacity):
        return self._wrapped(f'opacity="{opacity:g}"')

    def clipped(self, shape):
        """Only what lies inside the shape."""
        clip = define("clipPath", "", f'<path d="{shape}"/>')
        return self._wrapped(f'clip-path="{clip}"', shape.box)

    def masked(self, drawing):
        """Shown where the other drawing is white, hidden where it is black or empty."""
        mask = define("mask", f'maskUnits="userSpaceOnUse" {_region(grown(self.box, 2))}', drawing)
        return self._wrapped(f'mask="{mask}"')

    def without(self, shape):
        """With a bite taken out."""
        return self.masked(f'<rect {_region(grown(self.box, 2))} fill="#fff"/><path d="{shape}"/>')

    def filtered(self, primitives, margin=0):
        """Through SVG filter primitives that spread it by at most `margin`."""
        box = grown(self.box, margin + 1)
        effect = define("filter", f'filterUnits="userSpaceOnUse" {_region(box)} '
                        'color-interpolation-filters="sRGB"', primitives)
        return self._wrapped(f'filter="{effect}"', box)

    def blurred(self, radius):
        return self.filtered(f'<feGaussianBlur stdDeviation="{radius:g}"/>', 3 * radius)

    def silhouette(self, colour):
        return self.filtered(_flood(colour, "SourceAlpha"))

    def shadowed(self, drop=4, blur=2.2, opacity=0.4, colour=SHADOW):
        """Over its own soft shadow."""
        return self.silhouette(colour).blurred(blur).at(0, drop).faded(opacity) + self

    def glowing(self, colour, radius=8):
        halo = self.silhouette(colour).blurred(radius)
        return halo + halo + self

    def outlined(self, colour, width=3):
        """With a rounded border all round, like a sticker."""
        spread = (f'<feGaussianBlur in="SourceAlpha" stdDeviation="{width / 1.6:g}"/>'
                  '<feComponentTransfer result="spread">'
                  '<feFuncA type="linear" slope="16" intercept="-0.4"/></feComponentTransfer>')
        return self.filtered(spread + _flood(colour, "spread"), 2 * width) + self


def _flood(colour, source):
    return f'<feFlood flood-color="{paint(colour)}"/><feComposite operator="in" in2="{source}"/>'


def group(*layers):
    """One drawing of many, the first at the back. Lists and generators are unpacked."""
    drawings = [layer if isinstance(layer, str) else group(*layer) for layer in layers if layer]
    boxes = [getattr(drawing, "box", UNKNOWN_REACH) for drawing in drawings if drawing]
    corners = [complex(*corner) for box in boxes for corner in (box[:2], box[2:])]
    return Drawing("".join(drawings), bounds(corners or [0j]))


def paint(value):
    """What SVG takes as a fill or stroke: a Hue stands for its base colour."""
    return value.base if isinstance(value, Hue) else value


def _stops(stops):
    """Stops are colours at even steps, or (offset, colour) pairs."""
    markup = ""
    for index, stop in enumerate(stops):
        is_pair = isinstance(stop, tuple) and len(stop) == 2
        offset, colour = stop if is_pair else (index / (len(stops) - 1), stop)
        red, green, blue, opacity = (channels(colour) + [255])[:4]
        markup += (f'<stop offset="{offset:.3f}" stop-color="rgb({red},{green},{blue})" '
                   f'stop-opacity="{opacity / 255:.3f}"/>')
    return markup


def linear(*stops, start=(0, 0), end=(0, 1)):
    """A gradient from top to bottom, or between two points in fractions of the shape's box."""
    ends = f'x1="{start[0]:g}" y1="{start[1]:g}" x2="{end[0]:g}" y2="{end[1]:g}"'
    return define("linearGradient", ends, _stops(stops))


def across(*stops):
    """A gradient from left to right."""
    return linear(*stops, end=(1, 0))


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    """A gradient from the middle outwards, in fractions of the shape's box."""
    circle = f'cx="{centre[0]:g}" cy="{centre[1]:g}" r="{radius:g}"'
    return define("radialGradient", circle, _stops(stops))


def pattern(width, height, drawing, angle=0):
    """A paint that repeats a tile, drawn round its middle."""
    tile = (f'width="{width:g}" height="{height:g}" patternUnits="userSpaceOnUse" '
            f'patternTransform="rotate({angle:g})"')
    return define("pattern", tile, group(drawing).at(width / 2, height / 2))
