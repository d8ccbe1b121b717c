"""How each mechanic is laid on a generated board, and the target that comes with it."""

from functools import partial
from typing import Callable, NamedTuple

from .board import block
from .draft import BODY, COVER, FLOOR, GROUND, Unfit, around, beside
from .stencils import BARRIERS
from .things import BELTS, BLOCKERS, FLOORS, GIFTS, PORTALS, SPECIALS, THINGS, layered

# Recipes are applied in this order, so that what is hardest to place comes first.
FIXTURES, BLOCKS, BARRIER, FLOORING, MARKINGS, COVERS, REST = range(7)
BISCUIT_LAYERS = 100  # in the chance of a falling biscuit, the hundreds are its layers


class Recipe(NamedTuple):
    """Recipes that share a word in `excludes` never meet. `hides` are colours it looks like."""

    apply: Callable
    order: int
    weight: float
    excludes: str = ""
    hides: str = ""


def colours(draft):
    alone = not draft.level.targets
    for colour in draft.level.palette[:2 if alone and draft.luck.says("two", 0.7) else 1]:
        draft.want(colour, 2.4)


def lines(draft):
    draft.want("lines", 0.5)


def floor(draft, word):
    draft.put_layered(FLOOR, word, draft.carpet(draft.free(), range(18, 66)), FLOORS[word][1])
    draft.want(word)


def barrier(draft, word, most, is_target=True):
    fewest = 18 if is_target and most == 1 else 10
    draft.put_layered(BODY, word, draft.barrier(fewest), most)
    if is_target:
        draft.want(word)


def under_ice(draft, counts):
    """`counts` has the things to choose from, and how many of each a board holds."""
    word = draft.luck.pick(*counts)
    items = draft.blocks(THINGS[word].size, draft.free(), counts[word])
    cells = [cell for item in items for cell in item]
    draft.put(GROUND, word, cells)
    draft.put(FLOOR, layered("ice", draft.luck.between("ice", 2, 3)), cells)
    if draft.luck.says("thin ice around"):
        draft.put(FLOOR, "ice", around(cells) & draft.free(FLOOR))
    draft.want(THINGS[word].counts_as)


def honey(draft):
    room = draft.free(BODY)
    nooks = {cell for cell in room if len(beside(cell) & draft.board.cells.keys()) <= 2}
    draft.put(GROUND, "honey", nooks.union(draft.carpet(room, range(6, 30))))
    draft.want("honey")


def jars(draft):
    word = layered("jar", draft.luck.between("lid", 1, 2))
    draft.put(BODY, word, draft.spots(draft.free(BODY), range(3, 7)))
    draft.want("honey")


def fixture(draft, word, target, per_move, counts=range(3, 8)):
    """Something that stays on the board and keeps giving."""
    room = draft.free(BODY) - set(draft.board.holding(*PORTALS))
    draft.put(BODY, word, draft.spots(room, counts))
    draft.want(target, per_move)


def colour_bottles(draft):
    colour = draft.level.palette[0]
    fixture(draft, f"{colour}_bottle", colour, 3)


def pizzas(draft):
    word = "half_pizza" if draft.luck.says("halves", 0.2) else "pizza"
    for pizza in draft.blocks((2, 2), draft.free(BODY), draft.luck.between("count", 2, 4)):
        draft.put(BODY, word, pizza)
    draft.want("pizza")


def gifts(draft):
    """The boxes of a kind open together, so each side of the board may have a kind of its own."""
    size = draft.luck.pick((2, 2), (1, 3), (3, 1), (2, 3), (1, 4))
    groups = draft.blocks(size, draft.free(BODY), draft.luck.between("count", 2, 4))
    kinds = draft.luck.ranked(GIFTS)[:2 if draft.luck.says("two kinds", 0.4) else 1]
    layers = draft.luck.between("layers", 2, 5)
    for number, cells in enumerate(groups):
        draft.put(BODY, layered(kinds[number % len(kinds)], layers), cells)
    for kind in kinds:
        draft.want(kind)


def marks(draft, word, target=None, per_move=None, counts=range(3, 7)):
    """Single cells that do something to the piece on them."""
    draft.put(GROUND, word, draft.spots(draft.free(FLOOR, GROUND, BODY), counts, apart=True))
    if target:
        draft.want(target, per_move)


def colour_dye(draft):
    colour = draft.level.palette[0]
    marks(draft, f"{colour}_dye", colour, 3.2)


def stripe_dye(draft):
    marks(draft, draft.luck.pick("across_dye", "upright_dye"), "lines", 1.5, range(2, 4))


def double_tiles(draft):
    draft.put(GROUND, "double", draft.carpet(draft.free(FLOOR, GROUND), range(10, 26)))
    draft.want(draft.level.palette[0], 3.2)


def sugar_beds(draft):
    draft.put(GROUND, "sugar_bed", draft.carpet(draft.free(FLOOR, GROUND), range(6, 20)))
    draft.want("sugar", 2.5)


def rival_tiles(draft):
    for cell, depth in draft.carpet(draft.free(FLOOR, GROUND), range(10, 30)).items():
        draft.put(GROUND, "pink_tile" if depth % 2 else "blue_tile", [cell])
    draft.level.palette[:0] = "pink", "blue"
    draft.want("pink", 2.4)
    draft.want("blue", 2.4)


def biscuit_rain(draft):
    layers = draft.luck.between("layers", 1, 2)
    draft.level.drops["biscuit"] = BISCUIT_LAYERS * layers + 12 - 3 * layers
    draft.want("biscuit", 0.9)


def treats(draft, word, chance, target):
    """Pieces that take the place of a colour, and leave something behind when they are matched."""
    draft.level.drops[word] = chance
    draft.level.colours -= 1
    draft.put(BODY, word, draft.spots(draft.free(BODY), range(3, 7), apart=True))
    draft.want(target, 1.2)


def _chutes(draft, word):
    """Two columns, down which nothing else comes."""
    x = draft.luck.between("column", 0, 2)
    tops = {(x, 0), (draft.board.width - 1 - x, 0)}
    if not tops <= draft.free(BODY):
        raise Unfit
    draft.put(BODY, f"{word}_chute", tops)
    draft.put(BODY, word, tops)


def biscuit_chutes(draft):
    _chutes(draft, "biscuit")
    draft.want("biscuit", 1)


def eggs(draft):
    if "chute" in draft.known and draft.luck.says("chutes", 0.25):
        _chutes(draft, "egg")
    else:
        draft.put(BODY, "egg", draft.spots(draft.free(BODY), range(2, 7)))
        draft.level.drops["egg"] = draft.luck.between("chance", 0, 2)


def cover(draft, word, most):
    depths = draft.pattern(BARRIERS, draft.free(BODY, COVER), range(6, 21))
    draft.put_layered(COVER, word, depths, most)


def presents(draft):
    """Specials that wait on the board, some of them locked up."""
    cells = draft.spots(draft.free(BODY, COVER), range(2, 5), apart=True)
    choices = [f"{draft.level.palette[3]}_{special}" for special in SPECIALS]
    if len(cells) == 2:
        choices.append("rainbow")
    draft.put(BODY, draft.luck.pick(*choices), cells)
    if lock := draft.luck.pick("", "cage", "bubble2"):
        draft.put(COVER, lock, cells)


def _belt_layouts(width, height):
    """Yields (name, belts), a belt being its cells in the order of travel."""
    def row(y, inset=0):
        return block((inset, y), (width - 2 * inset, 1))

    for inset in range(3):
        right, bottom = width - 1 - inset, height - 1 - inset
        left_side = block((inset, inset + 1), (1, bottom - inset - 1))
        right_side = [(right, y) for _, y in left_side]
        yield f"ring {inset}", [row(inset, inset) + right_side + row(bottom, inset)[::-1]
                                + left_side[::-1]]
        yield f"lifts {inset}", [left_side[::-1], right_side[::-1]]
    for y in range(2, height - 2):
        yield f"row {y}", [row(y)]
        yield f"two ways {y}", [row(y), row(y + 2)[::-1]]


def belts(draft):
    arrows = {step: word for word, step in BELTS.items()}
    bulky = draft.board.holding("pizza", "half_pizza", "floss", *PORTALS)
    room = draft.free(FLOOR, GROUND).difference(bulky)
    layouts = {name: layout for name, layout in _belt_layouts(draft.board.width, draft.board.height)
               if all(len(belt) >= 4 and room.issuperset(belt) for belt in layout)}
    if not layouts:
        raise Unfit
    for belt in layouts[draft.luck.pick(*layouts)]:
        steps = [(x2 - x1, y2 - y1) for (x1, y1), (x2, y2) in zip(belt, belt[1:])]
        for cell, step in zip(belt, steps + steps[-1:]):
            draft.put(GROUND, arrows[step], [cell])


def _floor(word, weight, hides=""):
    return Recipe(partial(floor, word=word), FLOORING, weight, "floor", hides)


def _blocker(word, weight, is_target=True, excludes="", hides=""):
    return Recipe(partial(barrier, word=word, most=BLOCKERS[word][1], is_target=is_target),
                  BARRIER, weight, f"{word} {excludes}", hides)


def _hidden(**counts):
    return Recipe(partial(under_ice, counts=counts), FLOORING, 3, "floor", "cyan")


def _fixture(word, target, per_move, weight, excludes="", **options):
    return Recipe(partial(fixture, word=word, target=target, per_move=per_move, **options),
                  FIXTURES, weight, f"fixture {excludes}")


# Both tables go by the names under which hand-made levels introduce the mechanics.
GOALS = {
    "colours": Recipe(colours, REST, 7, "colour"),
    "lines": Recipe(lines, REST, 2.5, "lines"),
    "jam": _floor("jam", 5),
    "icing": _floor("icing", 3, "pink"),
    "wafer": _floor("wafer", 3, "orange"),
    "mint": _floor("mint", 3, "green"),
    "ice": _floor("ice", 2, "cyan"),
    "slice": _hidden(slice=6, slice2=4, slice3=2),
    "lolly": _hidden(lolly=6, lolly_lying=6),
    "gingerbread": _hidden(gingerbread=3, gingerbread_lying=3),
    # Honey has to cover every cell, so nothing may stay on one.
    "honey": Recipe(honey, FLOORING, 3, "floor ground fixture", "yellow"),
    "jar": Recipe(jars, FIXTURES, 2.5, "floor ground fixture", "yellow"),
    "blueberry": _blocker("blueberry", 4, hides="blue"),
    "doughnut": _blocker("doughnut", 4, hides="pink"),
    "chocolate": _blocker("chocolate", 4),
    "rock": _blocker("rock", 3),
    "cloud": _blocker("cloud", 2.5, excludes="grower"),
    "floss": _blocker("floss", 2.5, excludes="grower", hides="pink"),
    "biscuit": Recipe(partial(barrier, word="biscuit", most=3), BARRIER, 3, "biscuit"),
    "jelly": Recipe(partial(barrier, word="jelly", most=1), BARRIER, 2.5, hides="green"),
    "pizza": Recipe(pizzas, BLOCKS, 3, "blocks"),
    "gift": Recipe(gifts, BLOCKS, 4, "blocks chocolate"),  # which a closed box looks like
    "carrot": _fixture("carrot", "carrot", 0.7, 3),
    "milk": _fixture("milk", "milk", 2, 3),
    "popcorn": _fixture("popcorn", "popcorn", 0.5, 2.5, "treat"),
    "machine": _fixture("machine", "biscuit", 0.8, 2, "biscuit", counts=range(2, 4)),
    "jam_bottle": _fixture("jam_bottle", "jam", 0.6, 2, "floor ground"),
    "sugar_bottle": _fixture("sugar_bottle", "sugar", 0.6, 2, "sugar"),
    "bottle": Recipe(colour_bottles, FIXTURES, 2, "fixture colour"),
    "dye": Recipe(colour_dye, MARKINGS, 2, "ground colour"),
    "special_dye": Recipe(stripe_dye, MARKINGS, 1.2, "ground lines"),
    "press": Recipe(partial(marks, word="press", target="biscuit", per_move=1, counts=range(2, 5)),
                    MARKINGS, 1.5, "ground biscuit"),
    "double": Recipe(double_tiles, MARKINGS, 2, "ground colour", "orange"),
    "sugar_bed": Recipe(sugar_beds, MARKINGS, 2, "ground sugar"),
    "tiles": Recipe(rival_tiles, MARKINGS, 1, "ground floor colour"),
    "biscuit_rain": Recipe(biscuit_rain, REST, 2, "biscuit"),
    "chute": Recipe(biscuit_chutes, MARKINGS, 2, "biscuit chute"),
    "berry": Recipe(partial(treats, word="berry", chance=20, target="jam"),
                    MARKINGS, 2, "floor ground treat", "red"),
    "sugar_cube": Recipe(partial(treats, word="sugar_cube", chance=18, target="sugar"),
                         MARKINGS, 2, "sugar treat"),
}

# What makes a level different without being collected.
TWISTS = {
    "cage": Recipe(partial(cover, word="cage", most=2), COVERS, 4, "cover"),
    "bubble": Recipe(partial(cover, word="bubble", most=3), COVERS, 3, "cover"),
    "blower": Recipe(partial(marks, word="blower"), MARKINGS, 2, "ground cover"),
    "belt": Recipe(belts, MARKINGS, 6, "ground chute"),
    "portal": Recipe(lambda draft: None, REST, 3),  # comes with the board's shape
    "egg": Recipe(eggs, MARKINGS, 2.5, "chute"),
    "lines": Recipe(presents, COVERS, 2),
    "special_dye": Recipe(partial(marks, word="bomb_dye", counts=range(2, 3)),
                          MARKINGS, 0.5, "ground"),
    "chocolate": _blocker("chocolate", 2, is_target=False),
    "rock": _blocker("rock", 1, is_target=False),
    "cloud": _blocker("cloud", 0.7, is_target=False, excludes="grower"),
    "floss": _blocker("floss", 0.7, is_target=False, excludes="grower", hides="pink"),
    "biscuit": Recipe(partial(barrier, word="biscuit", most=3, is_target=False),
                      BARRIER, 1.5, "biscuit"),
}
