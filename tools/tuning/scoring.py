"""The game's points, as Classes/game/Scores.h sets them, and a fingerprint of them.

Star scores hold for the points they were set under; the fingerprint beside them in tuning.tsv
tells which those were.
"""

import hashlib
import re
from pathlib import Path

HEADER = Path(__file__).resolve().parents[2] / "Classes/game/Scores.h"
POINT = re.compile(r"inline constexpr int (k\w+) = (\d+);.*")


def read(text):
    """Each point by its name. One that is not given as a plain number is refused, not missed."""
    points = {}
    for line in text.splitlines():
        if "constexpr int" in line:
            if not (match := POINT.fullmatch(line)):
                raise ValueError(f"{HEADER.name}: a point that is not a plain number: {line}")
            points[match[1]] = int(match[2])
    return points


def fingerprint(points):
    text = "\n".join(f"{name} {value}" for name, value in sorted(points.items()))
    return hashlib.sha256(text.encode()).hexdigest()[:6]


POINTS = read(HEADER.read_text())
FINGERPRINT = fingerprint(POINTS)
