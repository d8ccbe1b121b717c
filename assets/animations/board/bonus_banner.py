"""The banner that opens the bonus phase. The game leaves it on stage, so it ends out of sight."""

from animations.board.motion import spin, toss
from art.board.lights import rays
from art.board.sweets import KINDS, sweet
from art.board.words import bouncy_letters
from art.kit import CYAN, GOLD, PURPLE, ROSE, WHITE, YELLOW, Skeleton, ui

LEAVES, GONE = 1.7, 2
# Each row's word, size, colours, height and the time its first letter lands.
_ROWS = (("Bonus", 138, GOLD, ROSE, 76, 0.15), ("Time!", 104, CYAN, PURPLE, -66, 0.45))


def _add_letters(rig):
    tracks = {}
    for word, size, colour, outline, y, start in _ROWS:
        for index, (x, letter) in enumerate(bouncy_letters(word, size, colour, outline)):
            name, lands = f"{word}{index}", start + index * 0.06
            rig.part(name, letter.outlined(WHITE, 4).shadowed(6, 3), "banner", (x, y), x / 30)
            tracks |= {f"{name}.scale": [(lands, 0, "backOut"), (lands + 0.28, 1)],
                       f"{name}.offset": [(lands, (0, 70), "out"), (lands + 0.2, (0, 0)),
                                          (lands + 0.65, (0, 0), "out"),
                                          (lands + 0.8, (0, 24), "in"), (lands + 0.95, (0, 0))]}
    return tracks


def assets():
    rig = Skeleton("harvesttime")
    rig.bone("banner")
    rig.part("rays", rays(220, 14, (YELLOW.light, WHITE)), "banner", scale=1.9, additive=True)
    fountain = {}
    for index, kind in enumerate([*KINDS, *KINDS]):
        rig.part(f"sweet{index}", sweet(kind), "banner", opacity=0)
        drift = (index * 7 % 16 - 7.5) * 38
        fountain |= toss(f"sweet{index}", 0.2 + index * 0.03, 1.2, (drift, 620 + index % 3 * 110),
                         drift * 1.5, gravity=1300)
    rig.part("ribbon", ui.ribbon(400, colour=ROSE, height=116), "banner", (0, -66))
    rig.animate("animation", GONE, fountain, _add_letters(rig), {
        "ribbon.scale": [(0, (0, 0.6), "backOut"), (0.35, 1)], "rays.rotation": spin(GONE, 70),
        "rays.opacity": [(0, 0), (0.4, 200)], "banner.scale": [(LEAVES, 1, "backIn"), (GONE, 0)]})
    yield rig
