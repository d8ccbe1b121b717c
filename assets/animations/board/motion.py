"""Movements that the board's rigs share. Each returns tracks for `Skeleton.animate`."""

import random

from art.board.parts import face
from art.kit import polar

GRAVITY = 900
_FLIGHT_KEYS = 8


def light(rig, name, art, **placement):
    """Adds a part that adds light and is dark until a track shows it."""
    rig.part(name, art, opacity=0, additive=True, **placement)


def held(value):
    return [(0, value)]


def spin(duration, degrees=360, ease="linear"):
    return [(0, 0, ease), (duration, degrees)]


def swell(name, start, length, small, large, opacity=255):
    """A part appears at `start`, rushes outwards and fades."""
    return {f"{name}.scale": [(start, small, "out"), (start + length, large)],
            f"{name}.opacity": [(0, 0, "step"), (start, opacity, "in"), (start + length, 0)]}


def blink_on(name, start, length, size=1):
    """A glint grows, turns and shrinks away."""
    end = start + length
    return {f"{name}.scale": [(start, 0, "out"), (start + length * 0.4, size, "in"), (end, 0)],
            f"{name}.rotation": [(start, -30), (end, 45)], f"{name}.opacity": held(255)}


def squash(start, length, depth=0.2):
    """Scale keys: flatten, spring up, settle."""
    shapes = [(1 + depth * share, 1 - depth * share) for share in (0, 1, -0.8, 0.25, 0)]
    return [(start + length * i / 4, shape, "sineInOut") for i, shape in enumerate(shapes)]


def toss(name, start, length, velocity, turn=0, gravity=GRAVITY):
    """A part is thrown, falls, and fades at the end of its flight."""
    times = [length * i / _FLIGHT_KEYS for i in range(_FLIGHT_KEYS + 1)]
    end = start + length
    return {f"{name}.offset": [(start + t, (velocity[0] * t, velocity[1] * t - gravity * t * t / 2))
                               for t in times],
            f"{name}.rotation": [(start, 0), (end, turn)],
            f"{name}.opacity": [(0, 0, "step"), (start, 255), (end - length * 0.35, 255), (end, 0)]}


def scatter(rig, name, drawings, start, length, reach, parent="root", **slot):
    """Adds a hidden part for each drawing; the tracks shoot them out in a ring, shrinking."""
    dice, tracks, end = random.Random(name), {}, start + length
    for index, drawing in enumerate(drawings):
        part, direction = f"{name}{index}", 360 * (index + dice.uniform(0, 0.6)) / len(drawings)
        rig.part(part, drawing, parent, rotation=direction, opacity=0, **slot)
        x, y = polar(reach * dice.uniform(0.75, 1.1), direction)
        tracks |= {f"{part}.offset": [(start, (x * 0.4, -y * 0.4), "out"), (end, (x, -y))],
                   f"{part}.scale": [(start, 1.1, "in"), (end, 0)],
                   f"{part}.opacity": [(0, 0, "step"), (start, 255)]}
    return tracks


def add_face(rig, parent, at, scale=1):
    rig.part("face", {"awake": face().scaled(scale), "blinking": face(False).scaled(scale)},
             parent, at)


def blink(time):
    return {"face.shows": [(0, "awake"), (time, "blinking"), (time + 0.14, "awake")]}
