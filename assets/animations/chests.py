"""The opening of a chest, and the light round it and its cards."""

from art import icons
from art.kit import (GOLD, WHITE, YELLOW, FrameAnimation, Skeleton, ground_shadow, rect, through,
                     ui, wave)
from art.rewards.chests import CARD, LEVEL_CHEST, STAR_CHEST, grand_chest

LOOP = 2.4
LANDS_AT = 0.18  # with the thud of its sound
BURST = 0.3
TOSS = 0.95
MOUTH = (0, 175)
COIN_FLIGHTS = ((-250, 170), (-150, 260), (-60, 300), (90, 290), (170, 240), (260, 150))


def _waiting():
    """It drops in, settles, rattles, and hops up to drop again."""
    hop = LOOP - 0.22
    return {"chest.offset": [(0, (0, 70), "in"), (LANDS_AT, (0, 0)), (hop, (0, 0), "out"),
                             (LOOP, (0, 70))],
            "chest.scale": [(0, 1), *through(0.5, (0.97, 1.04), (1.12, 0.86), (0.96, 1.05), 1,
                                             start=LANDS_AT - 0.04),
                            *through(0.44, 1, (1.1, 0.88), (0.94, 1.08), 1, start=LOOP - 0.44)],
            "chest.rotation": through(0.6, 0, -3, 3, -3, 2, 0, start=1),
            "shadow.scale": [(0, 0.75), (LANDS_AT, 1), (hop, 1), (LOOP, 0.75)]}


def _bursting():
    return {"chest.shows": [(0, "shut"), (0.2, "open")],
            "chest.scale": through(BURST, 1, (1.16, 0.8), (0.92, 1.14), 1),
            "light.opacity": [(0.15, 0), (BURST, 200)]}


def _tossing():
    """It crouches, and throws a spray of coins as the card leaves."""
    tracks = {"chest.shows": [(0, "open")],
              "chest.scale": through(0.7, 1, (1.12, 0.84), (0.92, 1.13), (1.03, 0.97), 1,
                                     start=0.2),
              "light.opacity": through(0.6, 200, 255, 200, start=0.3),
              "light.scale": through(0.6, 1, 1.5, 1, start=0.3)}
    for index, (x, y) in enumerate(COIN_FLIGHTS):
        tracks[f"coin{index}.offset"] = [(0.45, (0, 0)), (0.6, (x * 0.5, y * 0.8)),
                                         (0.76, (x * 0.8, y)), (TOSS, (x, y * 0.8))]
        tracks[f"coin{index}.rotation"] = [(0.45, 0), (TOSS, x)]
        tracks[f"coin{index}.opacity"] = through(0.5, 0, 255, 255, 255, 0, start=0.45)
    return tracks


def _chest(name, colour):
    rig = Skeleton(name)
    rig.part("shadow", ground_shadow(350, 0.45))
    rig.part("chest", {"shut": grand_chest(colour), "open": grand_chest(colour, opened=True)})
    rig.part("light", ui.glow(60, GOLD.base).faded(0.4), at=(0, 265), scale=(3.4, 2.4), opacity=0,
             additive=True)
    for index in range(len(COIN_FLIGHTS)):
        rig.part(f"coin{index}", icons.coin().scaled(0.46), at=MOUTH, opacity=0)
    rig.animate("animation1", LOOP, _waiting())
    rig.animate("animation2", BURST, _bursting())
    rig.animate("animation3", TOSS, _tossing())
    return rig


def _card_halo():
    width, height = CARD
    rig = FrameAnimation("baoxiangpai")
    rig.bone("oval", scale=(1.6, 2.4))
    rig.part("rays", ui.rays(84), parent="oval", additive=True)
    rig.part("halo", rect(width / 2 + 10, height / 2 + 10, 16).fill(YELLOW.light).blurred(5),
             scale=2)
    tracks = {"rays.rotation": [(0, 0), (LOOP, 30)], "halo.opacity": wave(LOOP, 130, 255, cycles=2)}
    for index, (x, y) in enumerate(((-0.4, 0.6), (0.56, 0.3), (0.3, -0.62), (-0.56, -0.36))):
        rig.part(f"glint{index}", ui.sparkle(22), at=(x * width, y * height))
        tracks[f"glint{index}.scale"] = wave(LOOP, 0, 1, cycles=2, phase=index * 0.3)
    rig.animate("Animation1", LOOP, tracks)
    return rig


def _sunburst():
    """Slow rays, 560 across, to stand behind anything."""
    rig = Skeleton("sunburst")
    rig.part("rays", ui.rays(140).blurred(0.6), scale=2)
    rig.part("glow", ui.glow(70, WHITE), scale=2, opacity=170)
    rig.animate("idle", LOOP, {"rays.rotation": [(0, 0), (LOOP, 30)],
                               "glow.scale": wave(LOOP, 0.9, 1.1)})
    return rig


def assets():
    yield _chest("kaixiang1", LEVEL_CHEST)
    yield _chest("kaixiang2", STAR_CHEST)
    yield _card_halo()
    yield _sunburst()
