"""The small loops that keep the popups round a level alive. Each has one animation, "idle"."""

from art import icons
from art.flow.props import broken_halves, cloud, medal
from art.fox import fox
from art.kit import CYAN, SILVER, Skeleton, drop, glossy, through, ui, wave

LOOP = 2.4
TWINKLES = ((-215, 45), (205, 70), (-120, -70), (150, -55), (40, 85))


def _twinkles():
    rig, tracks = Skeleton("twinkles"), {}
    for index, place in enumerate(TWINKLES):
        rig.part(f"glint{index}", ui.sparkle(20), at=place)
        tracks[f"glint{index}.scale"] = through(0.8, 0, 1, 0, start=index * 0.4)
    rig.animate("idle", LOOP, tracks)
    return rig


def _rained_on_fox():
    rig, tracks = Skeleton("sad_fox"), {}
    rig.part("fox", fox("sad").scaled(0.72))
    for index, x in enumerate((-128, -96, 112, 140)):
        rig.part(f"drop{index}", glossy(drop(9), CYAN, shadow=False), at=(x, 150))
        falls = [start + index * 0.17 for start in (0, LOOP / 2)]
        tracks[f"drop{index}.offset"] = [key for start in falls for key in (
            (start, (0, 0), "in"), (start + 0.65, (0, -140), "step"))]
        tracks[f"drop{index}.opacity"] = [key for start in falls
                                          for key in through(0.65, 0, 255, 255, 0, start=start)]
    rig.part("clouds", cloud(SILVER).scaled(0.62).at(118, 0).mirrored(), at=(4, 165))
    rig.animate("idle", LOOP, tracks, {"fox.scale": wave(LOOP, (1, 1), (1.02, 0.96)),
                                       "clouds.offset": wave(LOOP, (-5, 0), (5, 2))})
    return rig


def _cracking(name, drawing):
    """Something about to be lost, whose halves gape and close."""
    rig, tracks = Skeleton(name), {}
    for side, half in zip((-1, 1), broken_halves(drawing)):
        rig.part(f"half{side}", half.at(0, -46).scaled(1.7), at=(side * 2, -78))
        tracks[f"half{side}.rotation"] = wave(LOOP, side * 3, side * 11)
    rig.animate("idle", LOOP, tracks)
    return rig


def assets():
    yield _twinkles()
    yield _rained_on_fox()
    yield _cracking("broken_heart", icons.heart())
    yield _cracking("broken_medal", medal(3).scaled(0.85).at(0, -8))
