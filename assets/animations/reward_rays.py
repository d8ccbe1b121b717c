"""The wheel of light behind a reward. It is sheer, as rewards that fly in together overlap."""

from art.kit import GOLD, WHITE, YELLOW, FrameAnimation, polar, ui, wave

TURN = 4
BEAMS = 12
GLINTS = ((150, 20), (190, 75), (130, 130), (180, 175), (150, 230), (195, 285), (125, 325))


def assets():
    rig = FrameAnimation("jiangpingzhanshi02")
    rig.part("wide", ui.rays(140, GOLD.base, BEAMS).blurred(0.8), scale=2, opacity=115)
    rig.part("narrow", ui.rays(110, YELLOW.light, BEAMS // 2).blurred(1.5), scale=2, opacity=55)
    rig.part("glow", ui.glow(44, "#FFF8CF"), scale=2, opacity=220)
    tracks = {"wide.rotation": [(0, 0), (TURN, 120)], "narrow.rotation": [(0, 0), (TURN, -60)],
              "glow.scale": wave(TURN, 0.9, 1.15, cycles=3)}
    for index, place in enumerate(GLINTS):
        rig.part(f"glint{index}", ui.sparkle(20, WHITE), at=polar(*place))
        tracks[f"glint{index}.scale"] = wave(TURN, 0, 1, cycles=4, phase=index * 0.37)
    rig.animate("Animation1", TURN, tracks)
    yield rig
