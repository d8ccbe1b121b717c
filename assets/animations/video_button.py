"""The glitter that draws the eye to a video button of about 300 by 110."""

from art.kit import WHITE, YELLOW, Skeleton, across, alpha, pill, polygon, star, through, ui, wave

LOOP = 2.4
GLINTS = ((-118, 36), (126, 30), (92, -38), (-84, -36))


def _sweep():
    """A streak of light crosses the button, and is gone before it reaches either end."""
    return {"streak.offset": [(0, (-110, 0), "sineInOut"), (0.8, (110, 0))],
            "streak.opacity": through(0.8, 0, 170, 170, 0)}


def _twinkle(gap):
    tracks = {}
    for index in range(len(GLINTS)):
        start = 0.3 + index * gap
        tracks[f"glint{index}.opacity"] = [(0, 255)]
        tracks[f"glint{index}.scale"] = through(0.7, 0, 1, 0, start=start)
        tracks[f"glint{index}.rotation"] = [(start, 0), (start + 0.7, 90)]
    return tracks


def _rising_stars():
    tracks = {}
    for index, x in enumerate((-100, 20, 110)):
        start = index * 0.6
        tracks[f"star{index}.offset"] = [(start, (x, 30), "out"), (start + 1.2, (x * 1.15, 90))]
        tracks[f"star{index}.rotation"] = [(start, 0), (start + 1.2, x)]
        tracks[f"star{index}.opacity"] = through(1.2, 0, 255, 200, 0, start=start)
    return tracks


def assets():
    rig = Skeleton("btn_free")
    rig.part("halo", pill(140, 50).fill(YELLOW.light).blurred(6), scale=2, opacity=0)
    streak = polygon((-10, -42), (34, -42), (10, 42), (-34, 42))
    rig.part("streak", streak.fill(across(alpha(WHITE, 0), WHITE, alpha(WHITE, 0))).blurred(2),
             opacity=0)
    for index, place in enumerate(GLINTS):
        rig.part(f"glint{index}", ui.sparkle(20), at=place, opacity=0)
    for index in range(3):
        rig.part(f"star{index}", star(11).fill(YELLOW.light, edge=YELLOW.dark, width=1.2),
                 opacity=0)
    rig.animate("animation1", LOOP, _twinkle(0.45))
    rig.animate("animation2", LOOP, _sweep(), _twinkle(0.25))
    rig.animate("animation3", LOOP, _sweep(), _rising_stars())
    # This one plays behind the button.
    rig.animate("animation5", LOOP, _rising_stars(),
                {"halo.opacity": wave(LOOP, 60, 255, cycles=2),
                 "halo.scale": wave(LOOP, 1, 1.14, cycles=2)})
    yield rig
