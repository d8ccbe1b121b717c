"""Shapes of light for the board's effects, and the pictures that are nothing but light."""

from art.kit import (CYAN, GOLD, PINK, PURPLE, WHITE, YELLOW, Picture, across, alpha, circle, curve,
                     ellipse, group, lighter, line, polygon, radial, rect, star)

BEAM_LENGTH = 280


def glow(radius, colour=WHITE):
    return circle(radius).fill(radial((0, alpha(colour, 1)), (0.35, alpha(colour, 0.6)),
                                      (0.7, alpha(colour, 0.16)), (1, alpha(colour, 0))))


def flare(radius, colour=YELLOW):
    """A white glint in a coloured glow."""
    spikes = star(radius, radius * 0.15, points=4, rounding=radius * 0.12).fill(WHITE)
    return group(glow(radius * 0.85, colour), spikes.scaled(0.5).rotated(45), spikes,
                 glow(radius * 0.4))


def shock_ring(radius, colour=WHITE):
    """A wave, sharp outside and fading inwards."""
    return circle(radius).fill(radial((0.55, alpha(colour, 0)), (0.86, alpha(colour, 0.65)),
                                      (0.94, alpha(WHITE, 1)), (1, alpha(colour, 0))))


def rays(radius, count=12, colours=(WHITE,)):
    width = radius * 1.5 / count
    ray = polygon((0, 0), (-width, -radius), (width, -radius))
    fan = group(ray.rotated(360 * i / count).fill(colours[i % len(colours)]) for i in range(count))
    return fan.masked(circle(radius).fill(radial(WHITE, alpha(WHITE, 0.7), alpha(WHITE, 0))))


def streak(length, width, colour=WHITE):
    """An upright smear of light."""
    return ellipse(width / 2, length / 2).fill(
        radial(WHITE, (0.35, alpha(lighter(colour), 0.9)), alpha(colour, 0)))


def bolt(points, colour=CYAN, width=3.5):
    shape = line(*points)
    return group(shape.stroke(colour, width * 3.2).blurred(width), shape.stroke(WHITE, width))


def _beam():
    """Two coloured strands twisting round a pink core."""
    def strand(side, colour):
        twist = curve(*((side * 8 * (-1) ** i * (0 < i < 8), i * 34 - 136) for i in range(9)))
        return twist.stroke(colour, 5).blurred(1.6) + twist.stroke(lighter(colour), 1.4)

    core = rect(30, BEAM_LENGTH - 4, 15).fill(
        across(alpha(PURPLE, 0), alpha(PURPLE, 0.5), alpha(PINK, 0.8), alpha(PURPLE, 0.5),
               alpha(PURPLE, 0)))
    return core + strand(1, CYAN) + strand(-1, GOLD)


def assets():
    # Faint enough for a hinted sweet to keep its colour.
    sheen = rect(100, 100).fill(radial(alpha(WHITE, 0.75), (0.6, alpha(YELLOW.light, 0.4)),
                                       alpha(YELLOW.light, 0.3)))
    yield Picture("grade/guang_4.png", 100, 100, sheen)
    yield Picture("game/colorline.png", 36, BEAM_LENGTH, _beam())
    yield Picture("lizi/r.png", 96, 96, shock_ring(34, YELLOW) + flare(47))
