"""The blockers that grow: the cloud (5), and candy floss (6), whose tufts join up."""

from art.board.parts import face, lifted, puffs, tile
from art.kit import SNOW, WHITE, Hue, circle, group, path, rect, shaded

FLOSS = Hue("#FFEAFB", "#F9B5EC", "#DD7FD6", "#8F3F97")
_CLOUD = ((-21, 14, 14), (21, 14, 14), (0, 17, 16), (-23, -4, 13), (23, -3, 13), (-9, -16, 17),
          (12, -15, 14), (0, 0, 22))


def cloud():
    """Without its face, which its skeleton moves."""
    billows = group(circle(size * 0.72).at(x - 2, y - 3).fill(WHITE) for x, y, size in _CLOUD)
    return lifted(shaded(puffs(*_CLOUD), SNOW._replace(base="#DDE6FB", dark="#A9B8E8"),
                         inside=billows.blurred(1.6)))


def _floss():
    tufts = [(x, y, 13) for x in (-23, 0, 23) for y in (-23, 0, 23)] + [(0, 0, 30)]
    spun = path("M2 0 C8 -6 -4 -12 -9 -3 C-15 10 6 17 14 5 C23 -12 0 -27 -15 -16")
    return group(puffs(*tufts).fill(FLOSS, edge=FLOSS.edge, width=1.8),
                 [circle(7).at(x - 2, y - 3).fill(FLOSS.light, 0.8).blurred(2)
                  for x, y, _ in tufts],
                 spun.at(0.8, 1.8).stroke(FLOSS.dark, 3.4), spun.stroke(WHITE, 2.8))


def _strands():
    """The floss between a tuft and the one above it."""
    threads = path("M-13 -7 q4 7 0 14 M1 -8 q-4 8 0 16 M14 -7 q4 7 0 14")
    return rect(58, 22, 9).fill(FLOSS).blurred(0.8) + threads.stroke(FLOSS.light, 2.2)


def assets():
    yield tile("obstacle_51", cloud() + face().at(0, 3))
    yield tile("obstacle_61", _floss())
    # The board places the joins 3 right of and 4 above the true middle between two cells.
    yield tile("obstacle_61_0", _strands().at(0, 4), height=40)
    yield tile("obstacle_61_1", _strands().rotated(90).at(-3, 0), width=40)
    yield tile("obstacle_61_2", rect(36, 36, 9).fill(FLOSS).blurred(0.8).at(-3, 4), 52, 52)
