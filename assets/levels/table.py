"""tuning.tsv: the numbers that tools/tune-levels has found for each level."""

from pathlib import Path
from typing import NamedTuple

from .generator import design
from .level import Numbers, Slot

PATH = Path(__file__).with_name("tuning.tsv")
HEADING = "level\tdraft\tdigest\tcolours\tmoves\tamounts\tstars\tscoring\twins\tchecked"


class Row(NamedTuple):
    """`scoring` is the fingerprint of the points that the star scores were set under. `wins` is the
    win rate in tuning, and `checked` that on other seeds; both in percent."""

    draft: int
    digest: str
    numbers: Numbers
    scoring: str
    wins: int
    checked: int = None


def read():
    rows = {}
    for line in PATH.read_text().splitlines()[1:]:
        slot, draft, digest, colours, moves, amounts, stars, scoring, wins, checked = (
            line.split("\t"))
        numbers = Numbers(float(colours), int(moves), _split(amounts), _split(stars))
        rows[Slot.parse(slot)] = Row(int(draft), digest, numbers, scoring, int(wins),
                                     None if checked == "-" else int(checked))
    return rows


def write(rows):
    lines = [HEADING]
    for slot, (draft, digest, numbers, scoring, wins, checked) in sorted(rows.items()):
        fields = (slot, draft, digest, f"{numbers.colours:g}", numbers.moves,
                  _join(numbers.amounts), _join(numbers.stars), scoring, wins,
                  "-" if checked is None else checked)
        lines.append("\t".join(map(str, fields)))
    unfinished = PATH.with_suffix(".new")
    unfinished.write_text("\n".join(lines) + "\n")
    unfinished.replace(PATH)


def tuned(slot, rows):
    """The slot's level and its numbers, which are None if it has changed since it was tuned."""
    row = rows.get(slot)
    level = design(slot, row.draft if row else 0)
    return level, row.numbers if row and row.digest == level.digest() else None


def _split(text):
    return tuple(map(int, text.split(":")))


def _join(values):
    return ":".join(map(str, values))
