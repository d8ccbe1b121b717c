"""What moves on the home page's buttons: the red dot, the sale's glitter and the eager chests."""

from art import icons
from art.kit import (GOLD, RED, WHITE, YELLOW, Emitter, Particles, Skeleton, circle, star, through,
                     ui, wave)
from art.rewards.chests import LEVEL_CHEST, STAR_CHEST


def _red_point():
    rig = Skeleton("red_point")
    rig.part("ripple", circle(17).stroke(RED.light, 4))
    rig.part("dot", ui.badge(17, RED, "!"))
    rig.animate("animation", 1.4, {"dot.scale": through(0.6, 1, 1.22, 0.94, 1),
                                   "ripple.scale": [(0.1, 1, "out"), (0.9, 1.8)],
                                   "ripple.opacity": [(0.1, 255), (0.9, 0)]})
    return rig


def _add_glints(rig, radius, places):
    """Returns the tracks in which they twinkle in turn, within two seconds."""
    tracks = {}
    for index, place in enumerate(places):
        rig.part(f"glint{index}", ui.sparkle(radius), at=place, scale=1)
        start = index * 1.3 / len(places)
        tracks[f"glint{index}.scale"] = through(0.7, 0, 1, 0, start=start)
        tracks[f"glint{index}.rotation"] = [(start, 0), (start + 0.7, 90)]
    return tracks


def _sale_glitter():
    rig = Skeleton("mainbtn")
    rig.animate("animation", 2, _add_glints(rig, 16, ((-34, 36), (40, 24), (-42, -8), (12, 48))))
    return rig


def _eager_chest(name, colour):
    """About 300 across. It hops, and its lid springs open at the top of the hop."""
    rig = Skeleton(name)
    rig.part("rays", ui.rays(100), scale=2.3)
    opened = icons.chest(colour, opened=True, inside=icons.coin_heap(80, 28).at(0, 4))
    rig.part("chest", {"shut": icons.chest(colour).at(0, -42).scaled(2.8),
                       "open": opened.at(0, -42).scaled(2.8)}, at=(0, -118))
    rig.animate("animation", 2, _add_glints(rig, 44, ((-120, 110), (130, 70), (40, 160))), {
        "rays.rotation": [(0, 0), (2, 60)], "rays.opacity": wave(2, 140, 255),
        "chest.shows": [(0, "shut"), (0.4, "open"), (1.3, "shut")],
        "chest.scale": through(0.8, 1, (1.12, 0.86), (0.94, 1.08), (1.05, 0.95), 1),
        "chest.offset": [(0.2, (0, 0), "out"), (0.42, (0, 46), "in"), (0.62, (0, 0))],
        "chest.rotation": through(0.6, 0, -5, 5, -3, 0, start=1.3)})
    return rig


def assets():
    yield _red_point()
    yield _sale_glitter()
    yield _eager_chest("openxiangzi1", LEVEL_CHEST)
    yield _eager_chest("openxiangzi2", STAR_CHEST)
    yield Particles(
        "lizi/mainxiangzibtn.plist",
        Emitter(ui.glow(48, WHITE), burst=1, life=0.3, size=240, sizes=[0.5, 1], additive=True),
        Emitter(star(16).fill(YELLOW.light, edge=GOLD.base, width=2), ui.sparkle(20), burst=16,
                life=(0.4, 0.8), size=(14, 30), area=(200, 80), speed=(40, 130), drag=2,
                spin=(-200, 200), opacities=[255, 255, 0]))
