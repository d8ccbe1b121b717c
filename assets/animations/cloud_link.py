"""The sign between phone and cloud: turning arrows, then a tick or a cross."""

from art import icons
from art.kit import GOLD, Skeleton, arc, polygon, shaded, through, tube, ui


def _verdict(sign):
    return {"arrows.scale": [(0, 1, "backIn"), (0.25, 0)],
            f"{sign}.opacity": [(0, 255)],
            f"{sign}.scale": [(0.2, 0, "backOut"), (0.55, 1)]}


def assets():
    head = polygon((-4, -17), (19, 0), (-4, 17), rounding=3).at(0, -42).rotated(50)
    arrow = tube(arc(42, -70, 50), GOLD, 13) + shaded(head, GOLD, 2)
    rig = Skeleton("facebooklink")
    rig.part("arrows", arrow.around(2))
    rig.part("burst", ui.rays(110), opacity=0)
    rig.part("tick", icons.tick().scaled(1.15), opacity=0)
    rig.part("cross", icons.cross().scaled(1.15), opacity=0)
    rig.animate("1_jiantou", 0.9, {"arrows.rotation": [(0, 0, "inOut"), (0.9, 180)]})
    rig.animate("2_gou", 1, _verdict("tick"),
                {"burst.opacity": through(0.7, 0, 255, 0, start=0.3),
                 "burst.rotation": [(0.3, 0), (1, 40)]})
    rig.animate("3_cha", 1, _verdict("cross"),
                {"cross.rotation": through(0.5, 0, -14, 12, -8, 4, 0, start=0.5)})
    yield rig
