"""The finish that every object shares: lit from the upper left, edged in its own hue."""

from .colour import SHADOW, WHITE, alpha, hue
from .drawing import group, linear, radial
from .shapes import ellipse

SHINE = linear(alpha(WHITE, 0.85), alpha(WHITE, 0.06))


def _edge_width(shape):
    return min(4, max(1.4, min(shape.size) ** 0.5 / 3.8))


def shaded(shape, colour, edge=None, inside=""):
    """A rounded, matt solid: gradient, darker underside and an edge of that width.

    `inside` is a drawing (stripes, spots) that is cut to the shape and shaded with it.
    """
    shades = hue(colour)
    depth = min(shape.size) * 0.11
    body = radial((0, shades.light), (0.45, shades.base), (1, shades.dark),
                  centre=(0.38, 0.26), radius=0.85)
    underside = (shape.fill(shades.dark).without(shape.at(-depth * 0.3, -depth))
                 .blurred(depth * 0.35).faded(0.6))
    edge = _edge_width(shape) if edge is None else edge
    return (shape.fill(body, edge=shades.edge if edge else None, width=edge)
            + group(inside, underside).clipped(shape))


def gloss(shape, colour=WHITE, strength=1):
    """The reflections on a shiny shape: a window, a glint and light bounced from below."""
    (x, y), (width, height) = shape.centre, shape.size
    size = min(width, height)
    window = shape.at(-x, -y).scaled(0.64, 0.5).at(x - width * 0.02, y - height * 0.15)
    glint = ellipse(size * 0.075, size * 0.048).rotated(-32).at(x - width * 0.18, y - height * 0.22)
    bounce = ellipse(width * 0.23, height * 0.07).at(x, y + height * 0.33)
    return group(bounce.fill(hue(colour).light, 0.7).blurred(size * 0.035),
                 window.fill(SHINE, 0.72), glint.fill(WHITE)).clipped(shape).faded(strength)


def soft_shadow(shape, opacity=0.4):
    """The shadow that lifts a shape off what lies behind it."""
    drop = min(10, max(2, min(shape.size) * 0.065))
    return shape.at(0, drop).fill(SHADOW, opacity).blurred(drop * 0.5)


def glossy(shape, colour, edge=None, inside="", shadow=True, shine=1):
    """Any outline as a boiled sweet."""
    return group(shadow and soft_shadow(shape), shaded(shape, colour, edge, inside),
                 gloss(shape, colour, shine))


def tube(shape, colour, width, edge=2):
    """A line as a shiny rod: handles, stalks, wires, piping."""
    shades = hue(colour)
    return group(shape.stroke(shades.edge, width + 2 * edge), shape.stroke(shades.dark, width),
                 shape.at(-width * 0.06, -width * 0.12).stroke(shades.base, width * 0.72),
                 shape.at(-width * 0.12, -width * 0.22).stroke(shades.light, width * 0.24, 0.9))


def ground_shadow(width, opacity=0.3):
    """The shadow under something that stands."""
    return ellipse(width / 2, width / 10).fill(SHADOW, opacity).blurred(width / 30)
