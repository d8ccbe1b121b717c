"""What the home page's six places share. A scene's origin is the middle of its top edge.

Buttons cover a scene's sides and foot, and a wide screen crops its top and bottom, so each has its
landmark in the middle, between the heights 290 and 800, and the fox in front of it.
"""

from art.board.backdrops.scenery import cloud
from art.kit import (CREAM, GOLD, SHINE, WHITE, WOOD, Picture, circle, ellipse, group, line, linear,
                     path, shaded, tube)

WIDTH, HEIGHT = 720, 1280
LAMPLIGHT = linear(GOLD.light, GOLD.base)


def place(number, *layers):
    return Picture(f"level/bg{number}.png", WIDTH, HEIGHT, group(layers).at(WIDTH / 2, 0),
                   corner=True)


def placed(drawing, *spots):
    """Copies at (x, y, scale)."""
    return group(drawing.scaled(size).at(x, y) for x, y, size in spots)


def clouds(*spots, light=WHITE, shade="#D6E9FF"):
    return placed(cloud(light, shade), *spots)


def arch(width, height):
    """A doorway that stands on the origin."""
    r = width / 2
    return path(f"M{-r} 0 V{r - height} A{r} {r} 0 0 1 {r} {r - height} V0 Z")


def door(width, height, colour=WOOD, frame=CREAM):
    planks = line((width / 6, 0), (width / 6, -height)).mirrored().stroke(colour.edge, 2, 0.4)
    return group(shaded(arch(width + 16, height + 8), frame, 2),
                 shaded(arch(width, height), colour, 2, planks),
                 shaded(circle(width / 13).at(width * 0.3, -height * 0.42), GOLD, 1.2))


def porthole(radius, frame=CREAM):
    bars = line((-radius, 0), (radius, 0)) + line((0, -radius), (0, radius))
    return group(shaded(circle(radius * 1.28), frame, 2),
                 circle(radius).fill(LAMPLIGHT, edge=frame.edge, width=1.5),
                 bars.stroke(frame.dark, radius * 0.16))


def lane(top, width, *colours):
    """A path from (0, top) that widens as it winds to the bottom edge."""
    x = width / 2
    outline = path(f"M{-x} {top} C{-x - 70} {top + 110} -70 {top + 190} -150 {top + 330} "
                   f"Q-220 {top + 450} -250 1300 H230 Q130 {top + 440} 130 {top + 330} "
                   f"C150 {top + 190} {x - 20} {top + 100} {x} {top} Z")
    stones = (ellipse(20 + i * 3.4, 7 + i * 1.5).fill(WHITE, 0.4)
              .at((-1) ** i * (10 + i * 7) - 8, top + 24 + i * (26 + i * 3.4)) for i in range(10))
    return group(outline.fill(linear(*colours), edge=colours[-1], width=4),
                 group(stones).clipped(outline))


def balloon(colour, stripe=WHITE):
    envelope = path("M0 -70 C62 -70 70 -10 18 44 H-18 C-70 -10 -62 -70 0 -70 Z")
    gores = envelope.scaled(0.62, 1).fill(stripe) + envelope.scaled(0.24, 1).fill(colour)
    return group(line((15, 44), (10, 62)).mirrored().stroke(WOOD.dark, 2),
                 shaded(envelope, colour, 2, gores),
                 ellipse(14, 8).rotated(-40).at(-26, -46).fill(SHINE),
                 shaded(path("M-13 60 H13 L10 78 H-10 Z"), WOOD, 1.5))


def pennant(colour, height=50):
    return (tube(line((0, 0), (0.1, -height)), GOLD, 3, 1)
            + shaded(path("M2 0 Q20 -4 38 10 Q20 14 2 24 Z").at(0, -height), colour, 1.5))
