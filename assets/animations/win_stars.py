"""The stars that drop into the sockets of the won popup, in step with their chimes."""

from art import icons
from art.kit import WHITE, Skeleton, circle, polar, through, ui

# Place, tilt and size.
STARS = (((-172, -22), -14, 1.35), ((0, 8), 0, 1.7), ((172, -22), 14, 1.35))
INTERVAL = 0.35
FALL = 0.12
SPARKS = 6


def _add_star(rig, index, place, tilt, size):
    rig.bone(f"socket{index}", at=place, rotation=tilt)
    parent = f"socket{index}"
    rig.part(f"halo{index}", ui.glow(84 * size), parent, opacity=0)
    rig.part(f"ring{index}", circle(70).stroke(WHITE, 6).blurred(2), parent, opacity=0)
    rig.part(f"star{index}", icons.star().scaled(size), parent, opacity=0)
    for spark in range(SPARKS):
        rig.part(f"spark{index}_{spark}", ui.sparkle(20), parent, opacity=0)


def _landing(index):
    start = max(0, index * INTERVAL - FALL / 2)
    hit = start + FALL
    flash = [(0, 0, "step"), (hit, 255, "in"), (hit + 0.5, 0)]
    tracks = {
        f"star{index}.opacity": [(start, 0), (start + FALL / 2, 255)],
        f"star{index}.scale": [(start, 2.6, "in"), (hit, 0.8, "backOut"), (hit + 0.3, 1)],
        f"star{index}.rotation": [(start, -50), (hit, 0)],
        f"halo{index}.opacity": through(0.6, 0, 255, 170, start=start),
        f"ring{index}.opacity": flash,
        f"ring{index}.scale": [(hit, 0.6, "out"), (hit + 0.5, 2)]}
    for spark in range(SPARKS):
        flight = polar(150, 30 + 360 * spark / SPARKS)
        tracks[f"spark{index}_{spark}.opacity"] = flash
        tracks[f"spark{index}_{spark}.offset"] = [(hit, (0, 0), "out"), (hit + 0.5, flight)]
    return tracks


def assets():
    rig = Skeleton("winstar")
    for index, pose in enumerate(STARS):
        _add_star(rig, index, *pose)
    for count in (1, 2, 3):
        rig.animate(f"animation{count}", count * INTERVAL + 0.4, *map(_landing, range(count)))
    yield rig
