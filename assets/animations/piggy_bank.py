"""The piggy bank, which gulps one coin after another. It stands on the origin, 300 wide."""

from art import icons
from art.kit import (CHOCOLATE, PINK, ROSE, WHITE, Skeleton, circle, ellipse, glossy, ground_shadow,
                     group, heart, path, pill, polygon, rect, shaded, through, tube, wave)

LOOP = 2.4
SLOT = (26, 208)


def _ear():
    ear = polygon((-28, 8), (0, -58), (34, 6), rounding=16)
    return shaded(ear, PINK, 3, ear.scaled(0.55).at(1, -4).fill(ROSE, 0.6))


def _body():
    leg = shaded(rect(46, 62, 18), PINK, 3, rect(60, 20).at(0, 26).fill(PINK.dark))
    snout = group(glossy(ellipse(44, 34), ROSE._replace(base="#FF8FAE", dark=ROSE.base), 3,
                         shadow=False, shine=0.5),
                  ellipse(6.5, 11).at(14, 2).mirrored().fill(PINK.edge))
    return group(leg.at(-26, -36), leg.at(88, -38),
                 glossy(ellipse(134, 104).at(0, -124), PINK, 3.4, shadow=False, shine=0.5),
                 leg.at(-72, -30), leg.at(46, -30),
                 pill(84, 15).rotated(7).at(SLOT[0], -SLOT[1]).fill(PINK.edge, edge=PINK.light),
                 heart(24).rotated(12).at(76, -120).fill(WHITE, 0.55),
                 ellipse(20, 13).at(4, -106).fill(ROSE, 0.55),
                 path("M-66 -68 Q-36 -56 -22 -84").stroke(PINK.edge, 4.5), snout.at(-88, -106))


def _eyes():
    eye = group(ellipse(12, 15).fill(CHOCOLATE.edge), circle(4.6).at(-3, -6).fill(WHITE),
                circle(2).at(4, 6).fill(WHITE))
    return eye.at(33, 0).mirrored()


def assets():
    rig = Skeleton("piggy_bank")
    rig.part("shadow", ground_shadow(280), at=(0, 4))
    rig.part("coin", icons.coin().scaled(0.66), at=(SLOT[0], SLOT[1] + 90))
    rig.bone("pig")
    rig.part("tail", tube(path("M0 0 q36 8 32 -22 q-6 -16 -18 -4 q-4 18 28 10"), PINK, 8),
             parent="pig", at=(126, 126))
    rig.part("far_ear", _ear(), parent="pig", at=(-92, 190), rotation=-38)
    rig.slot("body", _body(), "pig")
    rig.part("near_ear", _ear(), parent="pig", at=(-26, 200), rotation=-6)
    rig.part("eyes", _eyes(), parent="pig", at=(-62, 158))
    rig.animate("idle", LOOP, {
        "coin.scale": [(0, 0, "backOut"), (0.4, 1)],
        "coin.offset": [(0.7, (0, 0), "backIn"), (1.2, (0, -130))],
        "pig.scale": through(0.6, (1, 1), (1.07, 0.92), (0.97, 1.04), (1, 1), start=1.15),
        "eyes.scale": through(0.4, (1, 1), (1.1, 0.12), (1, 1), start=1.15),
        "near_ear.rotation": through(0.7, 0, 16, -8, 0, start=1.2),
        "far_ear.rotation": through(0.7, 0, -16, 8, 0, start=1.2),
        "tail.rotation": wave(LOOP, -12, 12, cycles=3)})
    yield rig
