"""The blockers with a life of their own: the cloud, the jelly and the carrot in its pot."""

from animations.board.motion import add_face, blink, held, scatter, squash
from art.board import jelly
from art.board.growers import cloud
from art.board.parts import lifted
from art.board.produce import carrot
from art.kit import (CHOCOLATE, WHITE, FrameAnimation, Hue, Skeleton, circle, ellipse, polygon,
                     rect, shaded, through, wave)

CLAY = Hue("#FFB08A", "#DD6B3D", "#A8431F", "#66250E")
SPROUT, RIPE = 0.68, 0.92
RIPE_LIFT = 0, 17


def _cloud():
    rig = Skeleton("yunzhongzi")
    rig.part("cloud", cloud())
    add_face(rig, "cloud", (0, -3))
    wisps = scatter(rig, "wisp", [circle(10).fill(WHITE)] * 7, 0.1, 0.6, 58)
    rig.animate("yun", 3.2, blink(2.3), {"cloud.offset": wave(3.2, (0, -1.5), (0, 2)),
                                         "cloud.scale": wave(3.2, (1.02, 0.98), (0.98, 1.02), 2),
                                         "face.offset": wave(3.2, (-2, 0), (2, 0), phase=0.25)})
    rig.animate("zhongzi", 2, {"cloud.scale": wave(2, 0.42, 0.48), "face.shows": held("blinking")})
    rig.animate("yun_shengzhang", 0.9, wisps, {
        "cloud.scale": [(0, 0.1, "out"), (0.35, (1.25, 1.1), "sineInOut"),
                        (0.6, (0.92, 1.08), "sineInOut"), (0.9, 1)],
        "face.shows": [(0, "blinking"), (0.6, "awake")]})
    return rig


def _jelly():
    rig = FrameAnimation("jelly")
    rig.part("dish", jelly.dish(), at=(3, 12))  # The game hangs the rig 3 left and 12 low.
    rig.part("body", jelly.jelly().at(0, -jelly.FOOT), "dish", (0, -jelly.FOOT))
    add_face(rig, "body", (0, jelly.FOOT - 4))
    rig.animate("animation", 2.6, blink(1.9), {"body.scale": squash(0, 0.9, 0.09),
                                               "body.rotation": through(1.2, 0, 3, -3, 2, -1, 0)})
    return rig


def _carrot_pot():
    rig = Skeleton("kala")
    rig.part("pot", ellipse(30, 7).at(0, -34).fill(CHOCOLATE.dark, edge=CLAY, width=3), at=(0, -35))
    rig.part("carrot", carrot(), "pot", (0, 35))
    bowl = polygon((-29, -28), (29, -28), (22, 0), (-22, 0), rounding=5)
    rig.slot("front", lifted([shaded(bowl, CLAY), shaded(rect(68, 11, 5).at(0, -27), CLAY)]), "pot")
    add_face(rig, "pot", (0, 13), 0.8)
    soil = scatter(rig, "soil", [shaded(circle(4.5), CHOCOLATE)] * 6, 0.08, 0.35, 48)

    def swaying(size, lift):
        return {"carrot.scale": held(size), "carrot.offset": held(lift),
                "carrot.rotation": wave(2.4, -4, 4, phase=0.25), **blink(1.5)}

    rig.animate("kala_1", 2.4, swaying(SPROUT, (0, 0)))
    rig.animate("kala_2", 2.4, swaying(RIPE, RIPE_LIFT))
    rig.animate("kala_3", 0.2, {"carrot.scale": held(0)})
    rig.animate("kala_2_ani", 0.5, soil, {
        "pot.scale": squash(0, 0.5, 0.14), "carrot.scale": [(0.1, SPROUT, "backOut"), (0.4, RIPE)],
        "carrot.offset": [(0.1, (0, 0), "backOut"), (0.4, RIPE_LIFT)]})
    rig.animate("kala_3_ani", 0.7, soil, {
        "pot.scale": squash(0, 0.5, 0.2),
        "carrot.offset": [(0, RIPE_LIFT, "out"), (0.18, (0, 70), "step"), (0.3, (0, 0))],
        "carrot.scale": [(0, RIPE, "in"), (0.18, 0), (0.35, 0, "backOut"), (0.7, SPROUT)]})
    return rig


def assets():
    yield from (_cloud(), _jelly(), _carrot_pot())
