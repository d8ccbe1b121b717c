"""The sweet cart that brings a level's targets. The game puts their icons on the bone "pose"."""

from animations.board.motion import scatter, squash
from art.board.parts import scalloped
from art.board.sweets import CUBE, DROP, HEART, STAR, sweet
from art.kit import (CARAMEL, CREAM, GOLD, RED, ROSE, SKY, WHITE, Skeleton, circle, glossy,
                     ground_shadow, group, path, shaded, ui)

ARRIVES, LEAVES, GONE = 0.3, 1.8, 2.18
OFF_STAGE = 760
WINDOW_HEIGHT = 240


def _awning():
    def stripe(index):
        left, right = index * 66 - 330, index * 66 - 264
        shape = path(f"M{left * 0.86} -84 H{right * 0.86} L{right} -6 A33 28 0 0 1 {left} -6 Z")
        return shaded(shape, (ROSE, CREAM._replace(edge=ROSE.edge))[index % 2], edge=2)

    cargo = (sweet(kind).rotated(x / 9).at(x, -100 + abs(x) / 30) for kind, x in (
        (DROP, -252), (HEART, -200), (CUBE, 252), (STAR, 200)))
    return group(cargo, group(map(stripe, range(10))).shadowed(8, 5),
                 ui.ribbon(250, "Target", SKY, 76).at(0, -92))


def _body():
    window = ui.showcase(556, 216, SKY._replace(light=WHITE, base=SKY.light, dark=SKY.base), 36)
    return (ui.panel(610, 270) + window).at(0, -140)


def _wheel():
    swirl = path("M0 0 C14 -12 12 -34 -4 -46 L20 -44 C30 -24 20 -6 0 0 Z").fill(RED).around(6)
    return group(shaded(circle(54), CARAMEL), shaded(circle(43), CREAM, inside=swirl),
                 glossy(circle(11), GOLD))


def assets():
    rig = Skeleton("guochang")
    rig.bone("pose", at=(0, WINDOW_HEIGHT))
    rig.part("cart", ground_shadow(620, 0.4), at=(0, 46))
    rig.part("body", _body(), "cart", (0, 60))
    rig.part("awning", _awning(), "body", (0, 250))
    drive = [(0, -OFF_STAGE, "out"), (ARRIVES, 14, "sineInOut"), (0.5, 0, "linear"),
             (LEAVES - 0.15, 0, "out"), (LEAVES, -24, "in"), (GONE, OFF_STAGE)]
    tracks = {"cart.offset": [(time, (x, 0), ease) for time, x, ease in drive[:-1]]
              + [(GONE, (OFF_STAGE, 0))]}
    for name, x in (("back wheel", -195), ("front wheel", 195)):
        rig.part(name, _wheel(), "cart", (x, 54))
        tracks[f"{name}.rotation"] = drive  # At this radius a wheel turns a degree for each unit.
    rig.bone("skid", at=(-250, 60))
    puff = scalloped(6, 20, 12).fill(WHITE, 0.85)
    dust = scatter(rig, "dust", [puff] * 6, LEAVES, 0.38, 80, "skid")
    rig.animate("animation1", 2.2, tracks, dust, {
        "body.rotation": [(0, -4, "in"), (ARRIVES, 3.5, "elasticOut"), (1.2, 0),
                          (LEAVES, 0, "out"), (GONE, -5)],
        "awning.scale": squash(ARRIVES, 0.6, 0.05)})
    yield rig
