"""The furniture of every screen: panels, ribbons, buttons, badges and light. All are drawings.

Green buttons go on, blue ones play a video, gold ones cost money, red round ones close.
"""

from .colour import (CARAMEL, CREAM, GOLD, LIME, RED, ROSE, SHADOW, SKY, WHITE, YELLOW, alpha,
                     darker, hue, lighter, mix)
from .drawing import group, linear, pattern, radial
from .finish import SHINE, glossy, shaded
from .lettering import lettering, text_width
from .shapes import circle, ellipse, line, path, pill, polar, polygon, rect, star, twinkle

GO, VIDEO, MONEY = LIME, SKY, GOLD
RIM = 15


def _inner_shadow(shape, colour, depth, opacity):
    rim = shape.stroke(colour, 2 * depth).at(0, depth / 2).blurred(depth * 0.6)
    return rim.clipped(shape).faded(opacity)


def panel(width, height, rim=CARAMEL, face=CREAM, radius=None, inside=""):
    """A cream board in a caramel rim. `inside` is a drawing on its face, cut to fit."""
    rim, face = hue(rim), hue(face)
    radius = min(58, min(width, height) * 0.3) if radius is None else radius
    border = min(RIM, min(width, height) * 0.1)
    outer = rect(width, height, radius)
    inner = rect(width - 2 * border, height - 2 * border, max(4, radius - border))
    glint = rect(width - 8, height - 8, radius - 4).stroke(linear(
        alpha(WHITE, 0.85), (min(0.9, 90 / height), alpha(WHITE, 0.15)), alpha(WHITE, 0.1)), 3)
    return group(
        outer.at(0, 13).fill(SHADOW, 0.4).blurred(7),
        outer.at(0, 8).fill(mix(rim.dark, rim.edge), edge=rim.edge, width=2.5),
        outer.fill(linear(rim.light, (0.12, rim.base), rim.dark), edge=rim.edge, width=2.5), glint,
        inner.fill(linear(face.light, mix(face.base, face.dark, 0.3)),
                   edge=mix(rim.dark, rim.edge, 0.35), width=2.5),
        group(inside).clipped(inner), _inner_shadow(inner, rim.dark, 5, 0.3))


def well(width, height, colour=CREAM, radius=28, inside=""):
    """A hollow in a panel, to set things in."""
    shades, shape = hue(colour), rect(width, height, radius)
    floor = linear(shades.dark, mix(shades.dark, shades.base, 0.35))
    return group(shape.at(0, 4).fill(WHITE, 0.8),
                 shape.fill(floor, edge=mix(shades.dark, shades.edge, 0.45), width=2),
                 group(inside).clipped(shape), _inner_shadow(shape, shades.edge, 5, 0.4))


def card(width, height, colour=CREAM, radius=24, inside=""):
    """A raised tile: a list's row, a day's prize, an offer."""
    shades, shape = hue(colour), rect(width, height, radius)
    edge = mix(shades.dark, shades.edge, 0.7)
    return group(shape.at(0, 8).fill(SHADOW, 0.22).blurred(3),
                 shape.at(0, 5).fill(shades.dark, edge=edge, width=2),
                 shape.fill(linear(shades.light, shades.base), edge=edge, width=2),
                 group(inside).clipped(shape),
                 rect(width - 7, height - 7, radius - 3).stroke(SHINE, 2.5))


def showcase(width, height, colour=SKY, radius=30, inside=""):
    """A sunburst window that shows off whatever stands in it."""
    shades, shape = hue(colour), rect(width, height, radius)
    reach = max(width, height) * 0.72
    light = circle(reach).fill(radial(shades.light, (0.5, shades.base), shades.dark))
    return group(shape.at(0, 4).fill(WHITE, 0.8),
                 shape.fill(shades.base, edge=shades.edge, width=3),
                 group(light, rays(reach * 1.2, WHITE, 14).faded(0.5), inside).clipped(shape),
                 _inner_shadow(shape, shades.edge, 6, 0.45))


def ribbon(width=500, words="", colour=ROSE, height=100):
    """A title's banner; its tails reach 0.7 heights past `width` on either side."""
    shades, x, unit = hue(colour), width / 2, height / 100
    tail = polygon((-50, -14), (70, -14), (52, 28), (70, 70), (-50, 70), rounding=6)
    fold = polygon((-50, 70), (-50, 30), (-4, 46))
    tails = group(tail.fill(linear(shades.dark, darker(shades.dark, 0.2)), edge=shades.edge,
                            width=2.5),
                  line((4, -3), (44, -3)).stroke(shades.base, 3), fold.fill(shades.edge))
    band = rect(width, height, height * 0.26)
    return group(
        tails.scaled(unit).at(x, 0).mirrored(), band.at(0, 5).fill(shades.edge),
        band.fill(linear(mix(shades.light, shades.base, 0.4), shades.base, shades.dark),
                  edge=shades.edge, width=2.5),
        rect(width - 20, height - 18, height * 0.19).stroke(shades.light, 2, 0.7, dash=(10, 9)),
        pill(width - 40, height * 0.32).at(0, -height * 0.25).fill(SHINE, 0.45),
        words and lettering(words, height * 0.58, WHITE, shades, fit=width - 60).at(0, -2)
    ).shadowed(6, 4, 0.35)


def _lipped(shape, shades):
    """A shape as a fat key that stands on its lip."""
    width, height = shape.size
    lip = min(9, max(3, height * 0.08))
    edge = min(2.8, 1.2 + height / 60)
    face = linear(mix(shades.light, shades.base, 0.25), (0.5, shades.base), shades.dark)
    return group(shape.at(0, lip * 1.6).fill(SHADOW, 0.3).blurred(lip * 0.4),
                 shape.at(0, lip).fill(mix(shades.dark, shades.edge, 0.6), edge=shades.edge,
                                       width=edge),
                 shape.fill(face, edge=shades.edge, width=edge),
                 shape.scaled(1 - 7 / width, 1 - 7 / height).stroke(shades.light, 2, 0.55))


def caption(words, icon, size, outline, room):
    """An icon and words side by side, together no wider than `room`.

    The icon is a drawing about 100 across, as those of art.icons are.
    """
    side = size * 1.25 if icon else 0
    gap = size * 0.14 if icon and words else 0
    length = min(text_width(words, size), room - side - gap)
    left = -(side + gap + length) / 2
    return group(icon and icon.scaled(side / 100).at(left + side / 2, 0),
                 words and lettering(words, size, WHITE, outline, fit=length)
                 .at(left + side + gap + length / 2, -size * 0.04))


def button(width, height, colour=GO, words="", icon=None, size=None):
    """A fat button. With a coin as its icon and a number as its words it is a price button."""
    shades = hue(colour)
    shine = pill(width - height * 0.34, height * 0.38).at(0, -height * 0.24)
    glint = ellipse(height * 0.1, height * 0.055).rotated(-28)
    return group(_lipped(rect(width, height, height * 0.4), shades), shine.fill(SHINE, 0.6),
                 glint.at(height * 0.33 - width / 2, -height * 0.27).fill(WHITE, 0.95),
                 caption(words, icon, size or height * 0.52, shades, width - height * 0.45))


def round_button(radius, colour=GO, symbol=""):
    """A round button; the symbol is drawn as it is given."""
    shine = ellipse(radius * 0.68, radius * 0.42).at(0, -radius * 0.46)
    return group(_lipped(circle(radius), hue(colour)), shine.fill(SHINE, 0.6), symbol)


def stroked_symbol(shape, colour, width):
    """A line in white, outlined and lipped like lettering: a cross, a tick, an arrow."""
    border = shape.stroke(hue(colour).edge, width * 1.5)
    return border.at(0, width * 0.2) + border + shape.stroke(WHITE, width)


def close_button(radius=38):
    cross = line((-1, -1), (1, 1)).mirrored().scaled(radius * 0.33)
    collar = _lipped(circle(radius * 1.1), CREAM._replace(edge=CARAMEL.edge))
    return group(collar, shaded(circle(radius * 0.88), RED, 2),
                 ellipse(radius * 0.6, radius * 0.36).at(0, -radius * 0.42).fill(SHINE, 0.6),
                 stroked_symbol(cross, RED, radius * 0.26))


def badge(radius=22, colour=ROSE, words=""):
    """The white-rimmed disc that holds a count."""
    shades = hue(colour)
    return group(circle(radius).fill(WHITE, edge=shades.edge, width=1.5).shadowed(2, 1.5),
                 circle(radius * 0.86).fill(linear(mix(shades.light, shades.base), shades.dark)),
                 ellipse(radius * 0.56, radius * 0.32).at(0, -radius * 0.45).fill(SHINE, 0.6),
                 words and lettering(words, radius * 1.25, WHITE, shades, fit=radius * 1.4))


def slot(radius=60, colour=SKY):
    """The ring that a booster or a prize sits in."""
    shades, dish = hue(colour), circle(radius * 0.78)
    return group(_lipped(circle(radius), shades),
                 dish.fill(radial(WHITE, lighter(shades.light, 0.4)), edge=shades.dark, width=2),
                 _inner_shadow(dish, shades.dark, radius * 0.07, 0.45))


def plate(width, height, colour=CARAMEL):
    """The dark capsule behind a counter or a timer."""
    shades, shape = hue(colour), pill(width, height)
    return group(shape.fill(linear(shades.edge, mix(shades.edge, shades.dark, 0.45)),
                            edge=shades.light, width=2.5), _inner_shadow(shape, SHADOW, 3, 0.4))


def bar_track(width, height, colour=CARAMEL):
    """The groove for a `bar_fill` of the same size."""
    shades = hue(colour)
    frame = pill(width + 16, height + 16).fill(linear(shades.light, shades.dark), edge=shades.edge)
    return frame.shadowed(3, 2, 0.3) + plate(width + 4, height + 4, colour)


def bar_fill(width, height, colour=LIME):
    """A candy-striped bar; it stays within its size."""
    shades, shape = hue(colour), pill(width - 3, height - 3)
    stripes = pattern(height, height, rect(height / 2, height + 2).fill(WHITE, 0.2), angle=35)
    return group(shape.fill(linear(shades.light, shades.base, shades.dark), edge=shades.edge,
                            width=1.5), shape.fill(stripes),
                 pill(width - height * 0.6, height * 0.3).at(0, -height * 0.22).fill(SHINE, 0.75))


def discount_tag(words, radius=52, colour=RED):
    """A seal that shouts "50%\\nOFF" or "x2"."""
    seal = star(radius, radius * 0.82, points=12, rounding=radius * 0.1)
    size = radius * (0.52 if "\n" in words else 0.8)
    return group(shaded(seal, colour).shadowed(3),
                 circle(radius * 0.72).stroke(WHITE, 1.6, 0.7, dash=(4, 5)),
                 lettering(words, size, WHITE, hue(colour), fit=radius * 1.3)).rotated(-12)


def bubble(width, height, tail=(0, 1), colour=CARAMEL):
    """A speech bubble. Its tail lies at that x, below it (1) or above (-1); None for no tail."""
    shape = rect(width, height, min(34, height * 0.4))
    if tail:
        tip = path("M-22 -6 Q-8 4 -2 22 Q0 26 2 22 Q8 4 22 -6 Z").at(tail[0], height / 2)
        shape += tip.scaled(1, tail[1])
    shades = hue(colour)
    return (shape.stroke(shades.edge, 13) + shape.fill(linear(WHITE, CREAM.base), edge=shades.base,
                                                       width=4.5)).shadowed(5, 3, 0.3)


def glow(radius, colour=YELLOW.light):
    return circle(radius).fill(radial(alpha(colour, 1), (0.35, alpha(colour, 0.6)),
                                      (0.7, alpha(colour, 0.16)), alpha(colour, 0)))


def rays(radius, colour=YELLOW.light, count=12):
    """Beams that fade away from the middle."""
    spread = 90 / count
    beams = polygon((0, 0), polar(radius * 1.1, -spread), polar(radius * 1.1, spread)).around(count)
    light = radial(alpha(colour, 1), (0.45, alpha(colour, 0.7)), alpha(colour, 0))
    return circle(radius).fill(light).clipped(beams)


def sparkle(radius, colour=YELLOW.light):
    """A white glint in a halo."""
    return glow(radius * 0.8, colour).faded(0.8) + twinkle(radius).fill(WHITE)


def sparkles(*places, colour=YELLOW.light):
    """Glints at (x, y, radius)."""
    return group(sparkle(radius, colour).at(x, y) for x, y, radius in places)


def gold_star(radius):
    return glossy(star(radius), YELLOW)
