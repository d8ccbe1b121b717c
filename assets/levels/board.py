"""A level's board: the words in each of its cells. A cell is (x, y), with y from the top."""

import itertools

from .things import BELTS, LASTING, PORTALS, THINGS, WORDS

HOLE = "#"
GAP, SPAWNER, WALL = "-1", "-2", "-3"
SYMBOLS = {
    ".": "", "X": "wall", "_": "empty", "I": "portal_in", "O": "portal_out",
    "<": "left", ">": "right", "^": "up", "v": "down",
    "y": "yellow", "o": "orange", "r": "red", "b": "blue", "g": "green", "p": "purple",
}


def block(corner, size):
    """The cells of a rectangle, by rows from its top left corner."""
    return [(corner[0] + dx, corner[1] + dy) for dy in range(size[1]) for dx in range(size[0])]


class Board:
    """`cells` has a list of words for every cell that is played on, in reading order."""

    def __init__(self, rows, key=None):
        """Reads rows of symbols; `key` gives further symbols their words, joined by "+"."""
        symbols = SYMBOLS | (key or {})
        self.width, self.height = len(rows[0]), len(rows)
        if any(len(row) != self.width for row in rows):
            raise ValueError("the rows differ in length")
        self.cells, self.walls = {}, set()
        for x, y in block((0, 0), (self.width, self.height)):
            if rows[y][x] == HOLE:
                continue
            words = symbols[rows[y][x]].replace("+", " ").split()
            if unknown := set(words) - WORDS:
                raise ValueError(f"no such thing: {' '.join(unknown)}")
            if "wall" in words:
                self.walls.add((x, y))
            else:
                self.cells[x, y] = words

    def holding(self, *words):
        wanted = set(words)
        return [cell for cell, held in self.cells.items() if not wanted.isdisjoint(held)]

    def supply(self, target):
        """How many of a target there are to be had at the start."""
        if target == "honey":
            return len(self.cells) - len(self.holding("honey"))
        return sum(THINGS[word].counts_as == target for word, _ in self._things())

    def objects(self):
        """Yields (cell, name) for each object of the level file."""
        for cell in block((0, 0), (self.width, self.height)):
            if cell not in self.cells:
                yield cell, self._hole_kind(cell)
        pizzas, items = itertools.count(1), itertools.count(1)
        for word, cells in self._things():
            name = THINGS[word].name
            if "{}" in name:
                name = name.format(next(pizzas if "pizza" in word else items))
            yield from ((cell, name) for cell in cells)
        for word, name in PORTALS.items():
            for number, cell in enumerate(self.holding(word), start=1):
                yield cell, name.format(number)
        for number, belt in enumerate(self._belts(), start=1):
            for step, cell in enumerate(belt, start=1):
                yield cell, f"move_{number}_{step}"

    def dead_cells(self):
        """The cells that pieces never reach or never match in, even with every blocker gone."""
        lanes = self.cells.keys() - self.holding(*LASTING)
        fed = self._fed(lanes)
        matched = set()
        for (x, y) in fed:
            for shape in (((x, y), (x + 1, y), (x + 2, y)), ((x, y), (x, y + 1), (x, y + 2)),
                          ((x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1))):
                if fed.issuperset(shape):
                    matched.update(shape)
        return lanes - matched

    def _fed(self, lanes):
        portals = dict(zip(self.holding("portal_in"), self.holding("portal_out")))
        reached = {(x, y) for x, y in lanes if y == 0 or self._is_spawner((x, y - 1))}
        waiting = list(reached)
        while waiting:
            cell = waiting.pop()
            for onward in [portals[cell]] if cell in portals else self._falls(cell, lanes):
                if onward in lanes and onward not in reached:
                    reached.add(onward)
                    waiting.append(onward)
        return reached

    def _falls(self, cell, lanes):
        """Where a piece can go: straight down through gaps, or aside into a sheltered cell."""
        x, y = cell
        below = y + 1
        while below < self.height and self._hole_kind((x, below)) == GAP:
            below += 1
        yield x, below
        if below == y + 1:
            for side in (x - 1, x + 1):
                if (side, y) in self.walls or ((side, y) in self.cells and (side, y) not in lanes):
                    yield side, below

    def _is_spawner(self, cell):
        return self._hole_kind(cell) == SPAWNER

    def _hole_kind(self, cell):
        """Pieces enter under the sky and fall through the holes inside; None for no hole."""
        if cell in self.cells:
            return None
        if cell in self.walls:
            return WALL
        x, y = cell
        if not any((x, above) in self.cells for above in range(y)):
            return SPAWNER if (x, y + 1) in self.cells else GAP
        return GAP if any((x, below) in self.cells for below in range(y, self.height)) else WALL

    def _things(self):
        """Yields (word, cells) for each thing; one of several cells starts at its top left."""
        taken = set()
        for cell, words in self.cells.items():
            for word in words:
                if word not in THINGS or (word, cell) in taken:
                    continue
                cells = block(cell, THINGS[word].size)
                if any(word not in self.cells.get(part, ()) for part in cells):
                    raise ValueError(f"the {word} at {cell} is not whole")
                taken.update((word, part) for part in cells)
                yield word, cells

    def _belts(self):
        """Yields each belt's cells, following its arrows. An open belt starts at its tail."""
        ahead = {(x, y): (x + dx, y + dy)
                 for word, (dx, dy) in BELTS.items() for x, y in self.holding(word)}
        heads = set(ahead.values())
        for cell in sorted(ahead, key=lambda cell: (cell in heads, cell)):
            belt = []
            while cell in ahead:
                belt.append(cell)
                cell = ahead.pop(cell)
            if belt:
                yield belt
