"""The words that levels are written in, and what each of them is in a level file."""

from typing import NamedTuple

COLOURS = {"yellow": 1, "orange": 2, "red": 3, "blue": 4, "green": 5, "purple": 6, "cyan": 7,
           "pink": 8}
SPECIALS = {"across": 1, "upright": 2, "bomb": 3}
# Each with its type and the most layers that it can have.
FLOORS = {"jam": (1, 2), "icing": (2, 2), "wafer": (3, 3), "mint": (4, 2), "ice": (5, 3)}
BLOCKERS = {"blueberry": (1, 4), "doughnut": (2, 3), "chocolate": (3, 5), "rock": (4, 3),
            "cloud": (5, 1), "floss": (6, 1)}
GROWERS = {"cloud", "floss"}
GIFTS = {"chip_gift": 1, "heart_gift": 2, "star_gift": 3, "macaron_gift": 4}
BELTS = {"left": (-1, 0), "right": (1, 0), "up": (0, -1), "down": (0, 1)}
PORTALS = {"portal_in": "tp_down_{}", "portal_out": "tp_up_{}"}

TARGETS = {
    **{colour: 10 + code for colour, code in COLOURS.items()},
    **{floor: 30 + code for floor, (code, _) in FLOORS.items()},
    **{blocker: 40 + code for blocker, (code, _) in BLOCKERS.items()},
    **{gift: 90 + code for gift, code in GIFTS.items()},
    "biscuit": 21, "slice": 51, "lolly": 52, "gingerbread": 53, "carrot": 61, "milk": 62,
    "sugar": 70, "popcorn": 81, "lines": 82, "pizza": 83, "jelly": 84, "honey": 88,
}


class Thing(NamedTuple):
    """`name` is the object in the level file; `{}` in it numbers the things of several cells."""

    name: str
    counts_as: str = None  # the target that it is one of
    size: tuple = (1, 1)
    stays: bool = False  # nothing ever removes it


def layered(word, layers):
    """The word for a thing of several layers: "jam", "jam2"."""
    return word if layers == 1 else f"{word}{layers}"


def _in_layers(word, prefix, most, counts_as=None):
    return {layered(word, n): Thing(f"{prefix}{n}", counts_as) for n in range(1, most + 1)}


def _vocabulary():
    things = {
        "wall": Thing("-3", stays=True),
        "empty": Thing("0"),
        "rainbow": Thing("10"),
        "berry": Thing("9"),
        "sugar_cube": Thing("sugar_box"),
        "egg": Thing("nut_3"),
        "jelly": Thing("jelly_1", "jelly"),
        **_in_layers("biscuit", "10", 3, "biscuit"),
        **_in_layers("cage", "cage_1", 2),
        **_in_layers("bubble", "paopao_1", 3),
        **_in_layers("foam", "paopao_2", 2),
        **_in_layers("jar", "grass_box_", 2),
        "honey": Thing("grass_bg"),
        "blower": Thing("pp_bg"),
        "double": Thing("double_bg"),
        "sugar_bed": Thing("sugar_bg"),
        "blue_tile": Thing("pk_1"),
        "pink_tile": Thing("pk_2"),
        "press": Thing("ranse_10"),
        "biscuit_chute": Thing("only_101"),
        "egg_chute": Thing("only_203"),
        "carrot": Thing("luobo_11", stays=True),
        "milk": Thing("milk_", stays=True),
        "popcorn": Thing("popcorn_1", stays=True),
        "sugar_bottle": Thing("sugar_bottle", stays=True),
        "jam_bottle": Thing("bottle_9", stays=True),
        "machine": Thing("car_", stays=True),
        "pizza": Thing("bigobj_{}1", "pizza", (2, 2)),
        "half_pizza": Thing("bigobj_{}5", "pizza", (2, 2)),
        "slice": Thing("task_11_{}", "slice"),
        "slice2": Thing("task_13_{}", "slice", (2, 2)),
        "slice3": Thing("task_15_{}", "slice", (3, 3)),
        "lolly": Thing("task_25_{}", "lolly", (1, 2)),
        "lolly_lying": Thing("task_21_{}", "lolly", (2, 1)),
        "gingerbread": Thing("task_31_{}", "gingerbread", (2, 3)),
        "gingerbread_lying": Thing("task_35_{}", "gingerbread", (3, 2)),
    }
    for colour, code in COLOURS.items():
        things[colour] = Thing(str(code))
        things[f"{colour}_bottle"] = Thing(f"bottle_{code}", stays=True)
        things[f"{colour}_dye"] = Thing(f"ranse_{code}")
        for special, digit in SPECIALS.items():
            things[f"{colour}_{special}"] = Thing(f"{code}{digit}")
    for special, digit in SPECIALS.items():
        things[f"{special}_dye"] = Thing(f"ranse_1{digit}")
    for floor, (code, most) in FLOORS.items():
        things |= _in_layers(floor, f"floor_{code}", most, floor)
    for blocker, (code, most) in BLOCKERS.items():
        things |= _in_layers(blocker, f"obstacle_{code}", most, blocker)
    for gift, code in GIFTS.items():
        things |= _in_layers(gift, f"gift_box_{code}_", 5, gift)
    return things


THINGS = _vocabulary()
WORDS = {*THINGS, *BELTS, *PORTALS}
LASTING = {word for word, thing in THINGS.items() if thing.stays}
