"""Shapes: outlines that can be moved, joined and measured, then filled or stroked."""

import cmath
import functools
import math
import re

from .drawing import Drawing, Movable, bounds, grown, paint


class Shape(Movable):
    """Contours of cubic curves. `a + b` covers both; `a - b` cuts a hole b that lies inside a.

    A contour is (points, closed): its start, then two handles and an end for each curve.
    """

    def __init__(self, contours):
        self.contours = contours

    def __str__(self):
        return "".join(
            "M{} C{}{}".format(_pairs(points[:1]), _pairs(points[1:]), "Z" if closed else "")
            for points, closed in self.contours)

    def __add__(self, other):
        return Shape(self._wound(1) + other._wound(1))

    def __sub__(self, other):
        return Shape(self._wound(1) + other._wound(-1))

    def _wound(self, direction):
        area = sum((a.conjugate() * b).imag for points, _ in self.contours
                   for a, b in zip(points, points[1:] + points[:1]))
        step = 1 if area * direction >= 0 else -1
        return [(points[::step], closed) for points, closed in self.contours]

    def _transformed(self, svg, move):
        return Shape([([move(p) for p in points], closed) for points, closed in self.contours])

    @functools.cached_property
    def box(self):
        """(left, top, right, bottom)."""
        return bounds([_on_curve(*points[i:i + 4], step / 8) for points, _ in self.contours
                       for i in range(0, len(points) - 1, 3) for step in range(9)])

    @property
    def size(self):
        return self.box[2] - self.box[0], self.box[3] - self.box[1]

    @property
    def centre(self):
        return (self.box[0] + self.box[2]) / 2, (self.box[1] + self.box[3]) / 2

    def fill(self, colour, opacity=1, edge=None, width=2.2):
        """Filled with a colour or gradient, and with an `edge` of that width outside it."""
        body = Drawing(f'<path d="{self}" fill="{paint(colour)}"/>', grown(self.box, 1))
        if edge:
            body = self.stroke(edge, 2 * width) + body
        return body if opacity == 1 else body.faded(opacity)

    def stroke(self, colour, width=2, opacity=1, dash=None, cap="round"):
        """Drawn as a line; `dash` is (length, gap)."""
        dashes = f' stroke-dasharray="{dash[0]:g} {dash[1]:g}"' if dash else ""
        return Drawing(f'<path d="{self}" fill="none" stroke="{paint(colour)}" '
                       f'stroke-width="{width:g}" stroke-opacity="{opacity:g}" '
                       f'stroke-linecap="{cap}" stroke-linejoin="round"{dashes}/>',
                       grown(self.box, width / 2 + 1))


def _pairs(points):
    return " ".join(f"{point.real:.2f},{point.imag:.2f}" for point in points)


def _on_curve(a, b, c, d, t):
    return (1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t * t * c + t ** 3 * d


def _straight(start, end):
    return [start + (end - start) / 3, end + (start - end) / 3, end]


def _bent(start, handle, end):
    return [start + (handle - start) * 2 / 3, end + (handle - end) * 2 / 3, end]


def _unit_arc(start, sweep):
    """The curves that follow the unit circle from one angle, in radians."""
    count = max(1, math.ceil(abs(sweep) / (math.pi / 2) - 1e-6))
    handle = 4j / 3 * math.tan(sweep / count / 4)
    ends = [cmath.rect(1, start + sweep * i / count) for i in range(count + 1)]
    return [p for a, b in zip(ends, ends[1:]) for p in (a * (1 + handle), b * (1 - handle), b)]


def _svg_arc(start, rx, ry, tilt, large, clockwise, end):
    turn = cmath.rect(1, math.radians(tilt))
    half = (start - end) / 2 / turn
    half = complex(half.real / rx, half.imag / ry)
    grow = max(1, abs(half))
    half /= grow
    side = -1j if large != clockwise else 1j
    centre = side * half / abs(half) * math.sqrt(max(0, 1 - abs(half) ** 2))
    first = cmath.phase(half - centre)
    sweep = (cmath.phase(-half - centre) - first) % math.tau - (0 if clockwise else math.tau)
    points = [(centre + p) * grow for p in _unit_arc(first, sweep)]
    return [complex(p.real * rx, p.imag * ry) * turn + (start + end) / 2 for p in points]


_ARGUMENTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7}


def _commands(data):
    """Yields (letter, numbers), spelling out the letters that SVG lets one leave away."""
    for letter, text in re.findall(r"([MLHVCSQTAZmlhvcsqtaz])([^MLHVCSQTAZmlhvcsqtaz]*)", data):
        if letter in "Zz":
            yield "Z", []
            continue
        numbers = [float(n) for n in re.findall(r"[-+]?(?:\d*\.\d+|\d+)(?:e[-+]?\d+)?", text)]
        count = _ARGUMENTS[letter.upper()]
        if not numbers or len(numbers) % count:
            raise ValueError(f"'{letter}{text}' needs {count} numbers")
        for i in range(0, len(numbers), count):
            yield letter, numbers[i:i + count]
            letter = {"M": "L", "m": "l"}.get(letter, letter)


def path(data):
    """A shape from SVG path data."""
    contours, here, handle = [], 0j, 0j
    for letter, numbers in _commands(data):
        kind, origin = letter.upper(), here if letter.islower() else 0j
        if kind == "Z":
            contours[-1][1] = True
            here = handle = contours[-1][0][0]
            continue
        if kind == "H":
            given = [complex(origin.real + numbers[0], here.imag)]
        elif kind == "V":
            given = [complex(here.real, origin.imag + numbers[0])]
        else:
            pairs = numbers[5:] if kind == "A" else numbers
            given = [origin + complex(x, y) for x, y in zip(pairs[::2], pairs[1::2])]
        if kind in "ST":
            given.insert(0, 2 * here - handle)
        if kind == "M":
            contours.append([given, False])
        elif kind in "CS":
            contours[-1][0] += given
        elif kind in "QT":
            contours[-1][0] += _bent(here, *given)
        elif kind == "A":
            contours[-1][0] += _svg_arc(here, *numbers[:5], *given)
        else:
            contours[-1][0] += _straight(here, *given)
        here, handle = given[-1], given[-2] if kind in "CSQT" else given[-1]
    return Shape([(points, closed) for points, closed in contours if len(points) > 1])


def polar(radius, degrees):
    """The point at a distance in a direction: 0 is up, 90 right."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def ellipse(rx, ry):
    return Shape([([1 + 0j] + _unit_arc(0, math.tau), True)]).scaled(rx, ry)


def circle(radius):
    return ellipse(radius, radius)


def arc(radius, start, end):
    """Part of a circle, between two directions in degrees: 0 is up, 90 right."""
    first = math.radians(start - 90)
    points = [cmath.rect(1, first)] + _unit_arc(first, math.radians(end - start))
    return Shape([(points, False)]).scaled(radius)


def rect(width, height, radius=0):
    """A rectangle round the origin, with rounded corners."""
    r = min(radius, width / 2, height / 2)
    x, y = width / 2, height / 2
    if r == 0:
        return polygon((-x, -y), (x, -y), (x, y), (-x, y))
    corner = f"A{r} {r} 0 0 1"
    return path(f"M{r - x} {-y} H{x - r} {corner} {x} {r - y} V{y - r} {corner} {x - r} {y} "
                f"H{r - x} {corner} {-x} {y - r} V{r - y} {corner} {r - x} {-y} Z")


def pill(width, height):
    return rect(width, height, min(width, height) / 2)


def line(*points):
    """Straight lines through the points."""
    return path("M" + " ".join(f"{x} {y}" for x, y in points))


def polygon(*points, rounding=0):
    """A closed outline whose corners are rounded over that distance."""
    corners = [complex(*point) for point in points]
    contour = []
    for i, corner in enumerate(corners):
        sides = corners[i - 1] - corner, corners[(i + 1) % len(corners)] - corner
        enter, leave = (corner + side * min(0.5, rounding / (abs(side) or 1)) for side in sides)
        contour += _straight(contour[-1], enter) if contour else [enter]
        if rounding:
            contour += _bent(enter, corner, leave)
    return Shape([(contour, True)])


def curve(*points, closed=False):
    """A smooth line through the points."""
    knots = [complex(*point) for point in points]
    knots = knots[-1:] + knots + knots[:2] if closed else knots[:1] + knots + knots[-1:]
    contour = [knots[1]]
    for before, start, end, after in zip(knots, knots[1:], knots[2:], knots[3:]):
        contour += [start + (end - before) / 6, end - (after - start) / 6, end]
    return Shape([(contour, closed)])


def blob(*points):
    """A smooth closed outline through the points."""
    return curve(*points, closed=True)


def regular(sides, radius, rounding=0):
    """A regular polygon with a corner at the top."""
    return polygon(*(polar(radius, 360 * i / sides) for i in range(sides)), rounding=rounding)


def star(radius, inner=None, points=5, rounding=None):
    """A plump star; with many points and a large inner radius, a seal."""
    radii = radius, inner or radius * 0.56
    corners = (polar(radii[i % 2], 180 * i / points) for i in range(2 * points))
    return polygon(*corners, rounding=radius * 0.2 if rounding is None else rounding)


def heart(radius):
    return path("M0 94 C-14 94 -100 34 -100 -30 C-100 -92 -26 -108 0 -54 "
                "C26 -108 100 -92 100 -30 C100 34 14 94 0 94 Z").scaled(radius / 100)


def drop(radius):
    """A drop with its tip up, `radius` from its middle to either end."""
    return path("M0 -100 C14 -76 74 -26 74 28 C74 124 -74 124 -74 28 C-74 -26 -14 -76 0 -100 Z"
                ).scaled(radius / 100)


def twinkle(radius, waist=0.14):
    """A four-pointed glint."""
    w = waist
    return path(f"M0 -1 Q{w} {-w} 1 0 Q{w} {w} 0 1 Q{-w} {w} -1 0 Q{-w} {-w} 0 -1 Z").scaled(radius)
