"""A generated level in the making, and the ways in which recipes find room on its board."""

from .board import block
from .stencils import BARRIERS, CARPETS, SPOTS, fitted
from .things import LASTING, layered

FLOOR, GROUND, BODY, COVER = "floor", "ground", "body", "cover"  # one of each fits in a cell
WHOLE_ENOUGH = 0.75  # of a pattern, for it to be recognised
FIRST_BLOCK_ROW = 2  # the rows above stay open for play


class Unfit(Exception):
    """The draft can't become a good level."""


class Draft:
    """`luck` is changed for each recipe. `known` are the mechanics that the player has met."""

    def __init__(self, level, luck, known, barrier_count):
        self.level, self.board, self.luck, self.known = level, level.board, luck, known
        self.taken = {layer: set() for layer in (FLOOR, GROUND, BODY, COVER)}
        self._barrier_count, self._barriers = barrier_count, None

    def put(self, layer, word, cells):
        for cell in cells:
            self.board.cells[cell].append(word)
        self.taken[layer].update(cells)

    def put_layered(self, layer, word, depths, most):
        """Puts more layers where the pattern is deeper."""
        extra = self.luck.between("extra layers", 0, 1 if most < 5 else 2)
        for cell, depth in depths.items():
            self.put(layer, layered(word, min(most, depth + extra)), [cell])

    def want(self, target, per_move=None):
        """Makes something a target: all there is of it, or about so many for each move."""
        amount = per_move and max(1, round(per_move * self.level.moves))
        if target in self.level.targets or len(self.level.targets) == 2:
            raise Unfit
        self.level.targets[target] = amount

    def free(self, *layers):
        """The cells that have nothing in those layers, and nothing that stays for good."""
        cells = self.board.cells.keys() - self.board.holding(*LASTING)
        return cells.difference(*(self.taken[layer] for layer in layers))

    def carpet(self, room, counts):
        return self.pattern(CARPETS, room, counts)

    def barrier(self, fewest):
        """Two barriers share one pattern: the first takes its rim and the second its core."""
        if self._barriers is None:
            depths = self.pattern(BARRIERS, self.free(BODY), range(fewest, 31))
            rim = {cell: depth for cell, depth in depths.items() if depth == 1}
            core = {cell: depth - 1 for cell, depth in depths.items() if depth > 1}
            self._barriers = [depths] if self._barrier_count == 1 else [rim, core]
        if not self._barriers or len(self._barriers[0]) < 5:
            raise Unfit
        return self._barriers.pop(0)

    def spots(self, room, counts, apart=False):
        """A few single cells; `apart` when no two may touch."""
        def fits(cells):
            return not apart or not any((x + 1, y) in cells or (x, y + 1) in cells
                                        for x, y in cells)

        return self.pattern(SPOTS, room, counts, fits)

    def pattern(self, patterns, room, counts, fits=bool):
        """The depths of a pattern that lies in `room`, with a number of cells in `counts`."""
        for name in self.luck.ranked(patterns):
            whole = fitted(patterns[name], self.board.width, self.board.height)
            if patterns is SPOTS:
                whole = {self._on_board(cell): 1 for cell in whole}
            depths = {cell: depth for cell, depth in whole.items() if cell in room}
            if len(depths) in counts and len(depths) >= WHOLE_ENOUGH * len(whole) and fits(depths):
                return depths
        raise Unfit

    def blocks(self, size, room, count):
        """About `count` rectangles of cells, each in the middle or with its mirror image."""
        last = self.board.width - size[0]
        corners = [(x, y) for x in range(last // 2 + 1) if x == last - x or 2 * x + size[0] <= last
                   for y in range(FIRST_BLOCK_ROW, self.board.height - size[1] + 1)]
        room, found = set(room), []
        for x, y in self.luck.ranked(corners, lambda corner: 1 if corner[0] else 0.3):
            twins = [block((left, y), size) for left in sorted({x, last - x})]
            if len(found) < count and all(map(room.issuperset, twins)):
                found += twins
                room -= around([cell for twin in twins for cell in twin])
        if len(found) < 2:
            raise Unfit
        return found

    def _on_board(self, cell):
        """A spot in the bottom row stands on the lowest cell of its column."""
        x, y = cell
        column = [other for other in self.board.cells if other[0] == x]
        return max(column, default=cell) if y == self.board.height - 1 else cell


def beside(cell):
    x, y = cell
    return {(x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)}


def around(cells):
    """The cells and their neighbours."""
    return set(cells).union(*map(beside, cells))
