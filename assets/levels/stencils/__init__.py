"""The drawings that generated levels are made of, side by side under their names.

SHAPES and PORTAL_SHAPES are boards. The others are patterns for a board of 9 x 9, of which the
files hold the left half and the middle column; a digit says how deep a thing lies there.
CARPETS are for floors, BARRIERS for what stands in the way, and SPOTS for a few single things.
"""

import functools
from pathlib import Path

SIZE = 9


def _read(name):
    drawings = {}
    for band in (Path(__file__).parent / name).read_text().split("\n\n"):
        for title, *rows in zip(*map(str.split, band.splitlines()), strict=True):
            drawings[title] = tuple(rows)
    return drawings


SHAPES, PORTAL_SHAPES = _read("shapes.txt"), _read("portals.txt")
CARPETS, BARRIERS, SPOTS = _read("carpets.txt"), _read("barriers.txt"), _read("spots.txt")


@functools.cache
def fitted(pattern, width, height):
    """A pattern as {cell: depth}, squeezed to a board's size by leaving out rows and columns."""
    def source(index, count):
        return round(index * (SIZE - 1) / (count - 1))

    marks = {(x, y): pattern[source(y, height)][source(min(x, width - 1 - x), width)]
             for y in range(height) for x in range(width)}
    return {cell: int(mark) for cell, mark in marks.items() if mark != "."}
