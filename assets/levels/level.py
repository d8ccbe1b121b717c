"""A level as it is designed, and the numbers that tuning gives it."""

import dataclasses
import hashlib
import math
from typing import NamedTuple

from .board import Board
from .things import COLOURS, GROWERS, TARGETS

LEVEL_COUNT = 2000
HARD_STAGE_COUNT = 50
COLOUR_WEIGHT = 20


class Slot(NamedTuple):
    """Which level: written "12", or "h12" for a hard stage."""

    hard: bool
    number: int

    @classmethod
    def parse(cls, text):
        return cls(text.startswith("h"), int(text.removeprefix("h")))

    def __str__(self):
        return f"h{self.number}" if self.hard else str(self.number)

    @property
    def file(self):
        return f"{'hard/' if self.hard else ''}map/map{self.number}.tmx"


SLOTS = [*(Slot(False, number) for number in range(1, LEVEL_COUNT + 1)),
         *(Slot(True, number) for number in range(1, HARD_STAGE_COUNT + 1))]


class Numbers(NamedTuple):
    """What tuning settles. With 5.5 `colours`, the sixth comes half as often as the others."""

    colours: float
    moves: int
    amounts: tuple
    stars: tuple = (3000, 12000, 20000)


@dataclasses.dataclass
class Level:
    """A board and what to collect on it.

    `targets` has None for "all there are", and otherwise a first guess at the amount; `colours`
    and `moves` are wishes too. `drops` has the chances of what falls in among the sweets.
    """

    slot: Slot
    board: Board
    targets: dict = dataclasses.field(default_factory=dict)
    palette: list = dataclasses.field(default_factory=list)
    colours: float = 5
    moves: int = 24
    drops: dict = dataclasses.field(default_factory=dict)
    guide: list = dataclasses.field(default_factory=list)  # (cell, step, value)
    introduces: str = None
    draft: int = 0  # which of the generator's tries it is
    recipes: list = dataclasses.field(default_factory=list)

    def first_guess(self):
        amounts = (amount or self.board.supply(name) for name, amount in self.targets.items())
        return Numbers(self.colours, self.moves, tuple(amounts))

    def objects(self):
        yield from self.board.objects()
        yield from ((cell, f"grade_{step}_{value}") for cell, step, value in self.guide)

    def properties(self, numbers):
        targets = (f"{TARGETS[name]}:{amount}"
                   for name, amount in zip(self.targets, numbers.amounts))
        return {
            "move": numbers.moves,
            "condition": ",".join(targets),
            "star": ":".join(map(str, numbers.stars)),
            "show": ":".join(map(str, self._weights(numbers.colours))),
            "sugar": self.drops.get("sugar_cube", 0),
            "egg": self.drops.get("egg", 0),
            "grow": int(bool(self.board.holding(*GROWERS))),
        }

    def layout(self):
        """The same for two levels that differ in nothing but their colours and numbers."""
        targets = sorted("colour" if name in COLOURS else name for name in self.targets)
        return self.board.width, self.board.height, frozenset(self.board.objects()), *targets

    def digest(self):
        """Changes with anything that would make the level play differently."""
        design = (self.board.width, self.board.height, sorted(self.objects()),
                  self.properties(self.first_guess()), self.palette)
        return hashlib.sha1(repr(design).encode()).hexdigest()[:6]

    def _weights(self, colours):
        palette = list(dict.fromkeys([*self.palette, *COLOURS]))
        shares = {colour: min(1, colours - place)
                  for place, colour in enumerate(palette[:math.ceil(colours)])}
        sweets = [round(COLOUR_WEIGHT * shares.get(colour, 0)) for colour in COLOURS]
        return [*sweets, self.drops.get("berry", 0), self.drops.get("biscuit", 0)]
