"""The biscuit machine, which bakes for two turns and fires on the third, and the pizza."""

from animations.board.motion import held, light, scatter, squash, swell
from art.board import pizza
from art.board.biscuits import biscuit
from art.board.lights import flare, glow, shock_ring
from art.board.parts import DOUGH, lifted, scalloped
from art.kit import (CYAN, GOLD, LIME, NIGHT, ORANGE, RED, SILVER, WHITE, Skeleton, circle, ellipse,
                     glossy, linear, polar, polygon, rect, shaded, through)

FIRES = 0.45
_LAMPS = LIME, GOLD, RED


def _add_oven(rig):
    chimney = polygon((-9, -50), (9, -50), (14, -62), (-14, -62), rounding=2)
    body = [shaded(rect(12, 8, 3).at(22, 8), SILVER).mirrored(), shaded(chimney, GOLD),
            shaded(rect(68, 58, 14).at(0, -22), CYAN._replace(base="#35C3CF")),
            rect(46, 28, 9).at(0, -14).fill(linear(NIGHT.edge, NIGHT), edge=SILVER, width=3)]
    rig.part("oven", lifted(body))
    light(rig, "heat", glow(26, ORANGE), parent="oven", at=(0, 14))
    rig.part("tray", {"dough": shaded(ellipse(13, 8), DOUGH), "baked": biscuit(3).scaled(0.4)},
             "oven", (0, 13), shows="")
    for index, colour in enumerate(_LAMPS):
        lit = glossy(circle(5.5), colour, shadow=False).glowing(colour, 2)
        rig.part(f"lamp{index}", {"off": shaded(circle(5), NIGHT), "on": lit},
                 "oven", (17 * index - 17, 41))


def _baking(stage, tray):
    lamps = {f"lamp{index}.shows": held("on") for index in range(stage)}
    return lamps | {"tray.shows": held(tray), "heat.opacity": held(85 * stage),
                    f"lamp{stage - 1}.scale": [(0, 1.9, "backOut"), (0.35, 1)]}


def _machine():
    rig = Skeleton("banbanji")
    _add_oven(rig)
    rig.bone("chimney", at=(0, 66))
    steam = scatter(rig, "steam", [scalloped(5, 8, 5).fill(WHITE)] * 6, FIRES, 0.45, 42, "chimney")
    rig.animate("kong", 0.2, {"tray.shows": held("")})
    rig.animate("bang1", 0.5, _baking(1, "dough"),
                {"tray.scale": [(0, 0, "backOut"), (0.4, 1)], "oven.scale": squash(0, 0.5, 0.07)})
    rig.animate("bang2", 0.9, _baking(2, "baked"), steam,
                {"oven.rotation": through(0.6, 0, 5, -5, 5, -4, 2, 0)})
    rig.animate("bang3", 1, _baking(3, "baked"), steam, {
        "oven.scale": [(0, 1, "out"), (FIRES, (1.22, 0.72), "out"),
                       (FIRES + 0.12, (0.84, 1.25), "elasticOut"), (1, 1)],
        "oven.rotation": through(FIRES, 0, 3, -3, 4, -4, 4, 0),
        "tray.shows": [(0, "baked"), (FIRES, "")]})
    return rig


def _pizza():
    rig, step = Skeleton("pizza"), 360 / pizza.SLICES
    rig.part("base", pizza.bare_base())
    for index in range(pizza.SLICES):
        rig.part(f"slice{index}", pizza.pizza_slice().rotated(step * index), "base", opacity=0)
    light(rig, "ring", shock_ring(90, GOLD))
    light(rig, "glint", flare(46))
    for stage in range(pizza.SLICES + 1):
        topped = {f"slice{index}.opacity": held(255) for index in range(stage)}
        rig.animate(f"pizza_{stage}", 0.5, topped,
                    swell("ring", 0, 0.5, 0.6, 1.3) if stage == pizza.SLICES else {})
        if stage < pizza.SLICES:
            x, y = polar(40, step * (stage + 0.5))
            rig.animate(f"pizza_{stage}to{stage + 1}", 0.9, topped, {
                f"slice{stage}.opacity": [(0, 0), (0.12, 255)], "glint.offset": held((x, -y)),
                f"slice{stage}.scale": [(0, 1.9, "in"), (0.35, 1)],
                "base.scale": squash(0.35, 0.55, 0.05), **swell("glint", 0.35, 0.5, 0.5, 1.3)})
    return rig


def assets():
    yield from (_machine(), _pizza())
