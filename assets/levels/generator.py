"""Makes the levels that are not designed by hand: a shape, a goal or two, and some twists."""

import functools
import itertools

from .board import Board
from .draft import BODY, COVER, Draft, Unfit, beside
from .level import LEVEL_COUNT, Level
from .luck import Luck
from .recipes import BARRIER, GOALS, TWISTS
from .stencils import PORTAL_SHAPES, SHAPES
from .text import handmade
from .things import COLOURS

MOST_TRIES = 200
PRACTICE_LEVELS = 5  # after its first level, a mechanic comes often for this long
PRACTICE_WEIGHT = 20
SIMPLE_UNTIL = 150  # up to here, a goal may come with nothing else
RARE_COLOURS = {"cyan": 0.35, "pink": 0.35}
OPEN_SHARE = 0.55  # of the cells start with a piece that can be moved
FEWEST_OPENINGS = 170  # with fewer, a level too often begins with a shuffle
HARD_TRACK_OPENS = 60  # its stages keep to the mechanics that a player has met by then


@functools.cache
def debuts():
    """The level on which each mechanic first appears."""
    return {level.introduces: slot.number for slot, level in handmade().items() if level.introduces}


def design(slot, draft=0):
    """A slot's level: the hand-made one, or else the first good draft from this one on."""
    if slot in handmade():
        return handmade()[slot]
    for number in range(draft, draft + MOST_TRIES):
        try:
            return _generate(slot, number)
        except Unfit:
            continue
    raise ValueError(f"no board has room for the recipes of level {slot}")


def _generate(slot, number):
    luck = Luck(slot, number)
    progress = HARD_TRACK_OPENS if slot.hard else slot.number
    known = {name: progress - debut for name, debut in debuts().items() if debut < progress}
    recipes = _choose_recipes(slot, luck, known, progress)
    shapes = PORTAL_SHAPES if "portal" in recipes else SHAPES
    shape = _first(name for name in luck.ranked(shapes) if _has_turn(name, slot))

    level = Level(slot, Board(shapes[shape]), draft=number, recipes=[shape, *recipes],
                  palette=_palette(luck.of("palette"), recipes.values()),
                  moves=luck.between("moves", 19, 30) + (4 if slot.hard else 0))
    barriers = sum(recipe.order == BARRIER for recipe in recipes.values())
    draft = Draft(level, luck, known, barriers)
    for name, recipe in sorted(recipes.items(), key=lambda item: item[1].order):
        draft.luck = luck.of(name)
        recipe.apply(draft)
    movable = draft.free(BODY, COVER)
    if len(movable) < OPEN_SHARE * len(level.board.cells) or _openings(movable) < FEWEST_OPENINGS:
        raise Unfit
    if level.board.dead_cells():
        raise Unfit
    return level


def _openings(movable):
    """In how many ways one swap among these cells could complete a run of three."""
    ways = {cell: len(beside(cell) & movable) for cell in movable}
    runs = (((x - dx, y - dy), (x, y), (x + dx, y + dy))
            for x, y in movable for dx, dy in ((1, 0), (0, 1)))
    inner_sides = 4  # across which the run's own cells touch
    return sum(sum(map(ways.get, run)) - inner_sides for run in runs if movable.issuperset(run))


def _choose_recipes(slot, luck, known, progress):
    """The main goal is the slot's own, whichever draft is taken; the rest is the draft's."""
    chosen = {}

    def add(table, luck, has_turn=lambda name: True):
        def weight(name):
            is_new = known[name] <= PRACTICE_LEVELS and not slot.hard
            return table[name].weight * (PRACTICE_WEIGHT if is_new else 1)

        used = {word for recipe in chosen.values() for word in recipe.excludes.split()}
        options = [name for name, recipe in table.items() if name in known and name not in chosen
                   and used.isdisjoint(recipe.excludes.split())]
        ranked = luck.ranked(options, weight)
        name = _first(filter(has_turn, ranked), ranked)
        chosen[name] = table[name]

    add(GOALS, Luck(slot), lambda name: _has_turn(name, slot))
    if luck.says("second goal", 0.55):
        add(GOALS, luck.of("second goal"))
    lateness = 1 if slot.hard else progress / LEVEL_COUNT
    is_too_plain = len(chosen) == 1 and (slot.hard or progress > SIMPLE_UNTIL)
    if is_too_plain or luck.says("twist", 0.5 + 0.3 * lateness):
        add(TWISTS, luck.of("twist"))
        if luck.says("second twist", 0.1 + 0.3 * lateness):
            add(TWISTS, luck.of("second twist"))
    return chosen


def _has_turn(name, slot):
    """True for a third of the names, and never for one name in two slots running."""
    before, now, after = (Luck(name, slot.hard).fraction(slot.number + step) for step in (-1, 0, 1))
    return now > max(before, after)


def _first(options, last_resort=()):
    for option in itertools.chain(options, last_resort):
        return option
    raise Unfit


def _palette(luck, recipes):
    """All the colours, those last that would be hard to see among the level's things."""
    hidden = {recipe.hides for recipe in recipes}
    colours = luck.ranked(COLOURS, lambda colour: RARE_COLOURS.get(colour, 1))
    return sorted(colours, key=hidden.__contains__)
