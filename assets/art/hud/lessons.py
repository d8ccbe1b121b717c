"""The pictures of the guides: a move on a few cells, and what comes of it."""

from art.board.specials import bomb, colour_bomb
from art.board.sweets import striped, sweet
from art.kit import (CARAMEL, GOLD, INK, LIME, NIGHT, WHITE, Picture, group, lettering, line, pill,
                     rect, ui)

# The guide's panel springs the picture in past its size, by up to 1.37 times at the peak; drawn
# this small, it stays on the panel's face even then.
SIZE = (455, 165)
CELLS = (176, 156)  # the room for the cells on the left
PITCH = 52
SWEETS = {"y": 1, "o": 2, "r": 3, "b": 4, "g": 5, "p": 6}
SPECIALS = {"s": striped(4), "x": bomb(3)}
LEFT, DOWN = -90, 180


def comet():
    tail = group(pill(length, 9).at(-length / 2 - 10, y).fill(GOLD.base, 0.8)
                 for y, length in ((-16, 44), (0, 60), (16, 38)))
    return tail.rotated(-35) + striped(1).scaled(0.9)


def cross_blast():
    beams = group(pill(120, 10).at(0, y).fill(GOLD.base, edge=GOLD.dark, width=1.5)
                  for y in (-17, 0, 17))
    return (beams + beams.rotated(90) + ui.sparkle(40)).scaled(0.72)


def three_popping():
    hearts = group(sweet(3).scaled(0.5).at(x, abs(x) / 3).rotated(x / 3) for x in (-34, 34, 0))
    return hearts + ui.sparkles((-34, -26, 14), (30, -30, 18), (4, 36, 11))


# Level: the cells (a capital is the sweet to move), which way, the outcome and its words.
LESSONS = {
    1: (("rroR",), LEFT, three_popping(), "Swap to match 3!"),
    2: (("b.", "oB", "b.", "b."), LEFT, striped(4), "Match 4 for a striped candy!"),
    3: (("..g.", "..g.", "ggoG"), LEFT, bomb(5), "Match an L or a T for a bomb!"),
    4: (("p.", "p.", "oP", "p.", "p."), LEFT, colour_bomb(), "Match 5 for a colour bomb!"),
    7: ((".Y", "yr", "yy"), DOWN, comet(), "Match a square for a comet!"),
    16: (("S", "x"), DOWN, cross_blast(), "Swap two specials for a big blast!"),
}


def arrow(colour, length, width):
    """Pointing up."""
    tip = -length / 2
    shape = line((0, -tip), (0, tip)) + line((-width * 1.4, tip + width * 1.4), (0, tip),
                                            (width * 1.4, tip + width * 1.4))
    return ui.stroked_symbol(shape, colour, width)


def cells(rows, direction):
    tiles, pieces, move = [], [], ""
    for row, letters in enumerate(rows):
        for column, letter in enumerate(letters):
            if letter == ".":
                continue
            place = ((column - (len(letters) - 1) / 2) * PITCH, (row - (len(rows) - 1) / 2) * PITCH)
            tiles.append(rect(PITCH - 2, PITCH - 2, 9).at(*place).fill(NIGHT.base, edge=NIGHT.dark))
            piece = SPECIALS.get(letter.lower()) or sweet(SWEETS[letter.lower()])
            pieces.append(piece.scaled(0.62).at(*place))
            if letter.isupper():
                move = arrow(LIME, 24, 6).at(0, -PITCH / 2).rotated(direction).at(*place)
    columns = max(len(letters) for letters in rows)
    return group(tiles, pieces, move).scaled(
        min(1.1, CELLS[1] / (len(rows) * PITCH), CELLS[0] / (columns * PITCH)))


def lesson(rows, direction, outcome, words):
    """Its cells stand on the left; the outcome and the words share the right."""
    first, rest = words.split(" for ") if " for " in words else (words, "")
    text = f"{first}\nfor {rest}" if rest else first
    return group(cells(rows, direction).at(-132, 0),
                 arrow(CARAMEL, 36, 9).rotated(90).at(-18, -24),
                 (ui.glow(44, WHITE) + outcome.scaled(0.95)).at(112, -38),
                 lettering(text, 25, INK, fit=244).at(100, 44))


def assets():
    for level, parts in LESSONS.items():
        yield Picture(f"grade/yindao_l{level}.png", *SIZE, lesson(*parts))
    yield Picture.fitted("skip2.png", ui.button(150, 58, CARAMEL, "Skip"))
