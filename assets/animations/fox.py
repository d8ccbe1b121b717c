"""The fox, rigged: it breathes and blinks, cheers, shows off and eats."""

from art.fox.body import PARTS
from art.kit import Skeleton, ground_shadow, through, wave

SIZE = 0.85
DETAIL = 1.3  # the pet page shows the fox enlarged, so its parts are drawn that much bigger
UNDRESSED = ("hat", "carrot")


def _add_bone(rig, name):
    part = PARTS[name]
    if name in rig.bones:
        return
    parent = "fox" if part.parent == "root" else part.parent
    if parent != "fox":
        _add_bone(rig, parent)
    rig.bone(name, parent, (part.at[0] * DETAIL, -part.at[1] * DETAIL), part.rotation)


def _rig():
    rig = Skeleton("petskin")
    rig.bone("fox", scale=SIZE / DETAIL)
    rig.part("shadow", ground_shadow(170 * DETAIL), "fox", at=(10, 3))
    for name, part in PARTS.items():
        _add_bone(rig, name)
        choices = part.art if isinstance(part.art, dict) else {name: part.art}
        rig.slot(name, {key: art.scaled(DETAIL) for key, art in choices.items()}, name,
                 shows="" if name in UNDRESSED else None)
    return rig


def _both(limb, keys):
    """The same turn for the right limb and, mirrored, for the left."""
    return {f"right_{limb}.rotation": keys,
            f"left_{limb}.rotation": [(time, -angle, *ease) for time, angle, *ease in keys]}


def _hop(start, length, height):
    """Crouches, leaps and lands."""
    def keys(*steps):
        return [(start + share * length, *rest) for share, *rest in steps]

    return {"body.offset": keys((0.2, (0, 0), "out"), (0.5, (0, height), "in"), (0.8, (0, 0))),
            "body.scale": keys((0, 1, "out"), (0.18, (1.08, 0.9)), (0.32, (0.95, 1.06)), (0.55, 1),
                               (0.8, (0.98, 1.02), "out"), (0.88, (1.07, 0.92), "inOut"), (1, 1)),
            "shadow.scale": keys((0.2, 1, "out"), (0.5, 0.78, "in"), (0.8, 1))}


def _resting(length):
    return {"body.scale": wave(length, (1, 1), (1.015, 1.03), cycles=2),
            "head.rotation": wave(length, -3, 3, phase=0.25),
            "head.offset": wave(length, (0, 0), (0, -2.5), cycles=2, phase=0.15),
            "tail.rotation": wave(length, -7, 9, cycles=2, phase=0.25),
            **_both("arm", wave(length, 0, -5, cycles=2)),
            "left_ear.rotation": wave(length, 0, -4, cycles=2),
            "right_ear.rotation": through(0.4, 0, 15, -3, 9, 0, start=2.3),
            "eyes.shows": [(0, "open"), (1.2, "shut"), (1.32, "open"), (3.3, "shut"),
                           (3.4, "open"), (3.55, "shut"), (3.65, "open")]}


def _cheering(length):
    return {**_hop(0, length, 30), **_both("arm", wave(length, -95, -138)),
            **_both("ear", wave(length, -4, 14, phase=0.3)),
            "head.rotation": wave(length, -5, 5, phase=0.25),
            "tail.rotation": wave(length, -12, 14, cycles=2),
            "eyes.shows": [(0, "glad")], "mouth.shows": [(0, "grin"), (length * 0.25, "laugh")]}


def _showing_off(length):
    return {**_hop(0, 0.6, 22),
            "left_arm.rotation": through(length, 0, 135, 100, 138, 100, 135, 0),
            "head.rotation": through(length, 0, 4, 9, 9, 0),
            "hat.offset": [(0.25, (0, 0), "out"), (0.45, (0, 22), "bounceOut"), (0.9, (0, 0))],
            "tail.rotation": wave(length, -12, 12, cycles=3, phase=0.25),
            **_both("ear", through(0.7, 0, 14, -6, 0)),
            "eyes.shows": [(0, "open"), (0.6, "wink"), (length - 0.25, "open")],
            "mouth.shows": [(0, "grin"), (length - 0.1, "smile")]}


def _eating(length):
    """Carrots arrive in a stream and each restarts this, so it begins in mid-meal."""
    bites, meal = 3, length * 0.75
    bite = meal / bites
    return {**_both("arm", [(0, 30), (meal, 38, "inOut"), (length, 0)]),
            "carrot.shows": [(0, "carrot"), (meal, "")],
            "carrot.scale": [(i * bite, 1 - 0.25 * i, "step") for i in range(bites)],
            "carrot.offset": [(i * bite, (0, 9 * i), "step") for i in range(bites)],
            "head.offset": wave(meal, (0, 0), (0, -7), cycles=bites),
            "head.scale": wave(meal, (1, 1), (1.04, 0.97), cycles=bites),
            **_both("ear", wave(meal, 0, 9, cycles=bites)),
            "tail.rotation": wave(length, -12, 12, cycles=3, phase=0.25),
            "eyes.shows": [(0, "glad")],
            "mouth.shows": [(i * bite / 2, ("laugh", "smile")[i % 2]) for i in range(2 * bites)]}


def assets():
    rig = _rig()
    for name, motion, length in (("animation1", _resting, 4), ("animation", _cheering, 0.9),
                                 ("animation2", _showing_off, 1.6), ("animation4", _eating, 1.2)):
        rig.animate(name, length, motion(length))
    yield rig
