"""The medal of a win streak: bronze, silver and gold."""

from art.flow.props import MEDALS, medal_face, medal_tails
from art.kit import Skeleton, through, ui, wave

LOOP = 2.4


def assets():
    rig = Skeleton("jiangpai")
    rig.part("halo", ui.glow(86), opacity=0)
    rig.bone("medal", at=(0, 6))
    rig.part("tails", {str(wins): medal_tails(wins) for wins in MEDALS}, parent="medal")
    rig.part("face", {str(wins): medal_face(wins) for wins in MEDALS}, parent="medal")
    rig.part("glint", ui.sparkle(22), parent="medal", at=(-28, 32))
    for wins in MEDALS:
        rig.animate(f"win{wins}", LOOP,
                    {"tails.shows": [(0, str(wins))], "face.shows": [(0, str(wins))],
                     "halo.opacity": wave(LOOP, 30 * wins, 85 * wins),
                     "medal.scale": wave(LOOP, 1, 1.07, cycles=2),
                     "face.rotation": wave(LOOP, -5, 5),
                     "tails.rotation": wave(LOOP, -8, 8, phase=0.3),
                     "glint.scale": through(0.8, 0, 1, 0, start=0.6),
                     "glint.rotation": [(0.6, 0), (1.4, 90)]})
    yield rig
