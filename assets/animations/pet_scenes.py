"""The pet's present, and the small loops that keep its room and the map's gifts alive."""

from art import icons
from art.kit import (GOLD, PINK, PURPLE, ROSE, WHITE, Skeleton, circle, group, path, pill, shaded,
                     through, ui, wave)

HEARTS = ((-215, 0.34), (-120, 0.24), (130, 0.28), (222, 0.38), (20, 0.22))


def _present():
    """It stands on the origin and rattles now and then."""
    rig, length = Skeleton("petgift"), 2.6
    rig.part("glow", ui.glow(150), at=(0, 120))
    rig.part("box", icons.gift(PURPLE, GOLD).at(0, -45).scaled(2.2), at=(0, 22))
    rig.part("glint", ui.sparkle(40), at=(78, 200))
    rig.animate("animation2", length, {
        "glow.opacity": wave(length, 90, 255),
        "box.rotation": through(0.7, 0, -9, 8, -7, 5, 0, start=0.3),
        "box.scale": through(1.1, 1, (1.08, 0.92), (0.96, 1.07), 1, 1),
        "glint.scale": through(0.7, 0, 1, 0, start=1.3)})
    return rig


def _butterfly():
    rig, length = Skeleton("butterfly"), 9
    wing = path("M0 0 C6 -26 34 -28 30 -8 C28 0 18 2 14 3 C28 8 20 28 8 18 Q2 12 0 0 Z")
    rig.bone("flight")
    rig.part("wings", shaded(wing, GOLD, 1.6, circle(5).at(19, -11).fill(WHITE)).mirrored(),
             "flight")
    rig.part("body", group(path("M0 -8 q2 -10 8 -13").mirrored().stroke(PURPLE.edge, 1.6),
                           pill(6, 26).fill(PURPLE.edge)), "flight")
    rig.animate("idle", length, {
        "wings.scale": wave(length, (1, 1), (0.3, 1), cycles=27),
        "flight.offset": through(length, (0, 0), (46, 60), (-20, 110), (-70, 40), (-36, -30),
                                 (0, 0)),
        "flight.rotation": wave(length, -22, 22, cycles=3)})
    return rig


def _rising_hearts():
    """They drift up through a box of about 500 by 160."""
    rig, tracks, length, rise = Skeleton("rising_hearts"), {}, 4, 2
    for index, (x, size) in enumerate(HEARTS):
        start = index * 3 % len(HEARTS) * (length - rise) / (len(HEARTS) - 1)
        rig.part(f"heart{index}", icons.heart((ROSE, PINK)[index % 2]).scaled(size), at=(x, -60))
        tracks[f"heart{index}.offset"] = [(start, (0, 0)), (start + rise, (x / 16, 140))]
        tracks[f"heart{index}.opacity"] = through(rise, 0, 255, 255, 0, start=start)
        tracks[f"heart{index}.rotation"] = wave(length, -14, 14, cycles=3, phase=index / 3)
    rig.animate("idle", length, tracks)
    return rig


def assets():
    yield _present()
    yield _butterfly()
    yield _rising_hearts()
