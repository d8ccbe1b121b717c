"""Reads the levels in handmade/, whose text form docs/levels.md describes."""

import functools
import re
from pathlib import Path

from .board import Board
from .level import Level, Slot
from .things import TARGETS

GUIDE_VALUES = {"s": 1, "T": 2}  # shown, and touchable too


@functools.cache
def handmade():
    """The levels that are designed by hand, by their slots."""
    levels = {}
    for file in sorted((Path(__file__).parent / "handmade").iterdir()):
        for text in re.split(r"^level ", file.read_text(), flags=re.MULTILINE)[1:]:
            try:
                level = parse(text)
            except (KeyError, ValueError) as error:
                raise ValueError(f"{file.name}, level {text.split()[0]}: {error!r}") from None
            levels[level.slot] = level
    return levels


def parse(text):
    """A level from its text, starting at its number."""
    heading, *lines = filter(None, map(str.strip, text.splitlines()))
    settings = dict(line.split(": ") for line in lines if ": " in line)
    grids = [[part.split() for part in line.split("|")] for line in lines if ": " not in line]
    rows, *guide_steps = zip(*grids)

    key = dict(entry.split("=") for entry in settings.pop("key", "").split())
    level = Level(Slot.parse(heading.split()[0]), Board(rows, key),
                  targets=_amounts(settings.pop("collect")),
                  drops=_amounts(settings.pop("drops", "")),
                  moves=int(settings.pop("moves", Level.moves)),
                  introduces=settings.pop("introduces", None))
    count, *level.palette = settings.pop("colours", str(Level.colours)).split()
    level.colours = float(count)
    level.guide = [((x, y), step, GUIDE_VALUES[symbol])
                   for step, grid in enumerate(guide_steps, start=1)
                   for y, row in enumerate(grid) for x, symbol in enumerate(row) if symbol != "-"]
    if unknown := [*settings, *(level.targets.keys() - TARGETS)]:
        raise ValueError(f"unknown: {' '.join(unknown)}")
    return level


def _amounts(text):
    """Reads "red 20, jam" as {"red": 20, "jam": None}."""
    entries = (entry.split() for entry in text.split(",") if entry)
    return {name: int(amount[0]) if amount else None for name, *amount in entries}
