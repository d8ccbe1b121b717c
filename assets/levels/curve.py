"""The difficulty curve: how often the automatic player should win each level."""

from typing import NamedTuple

from .text import handmade

FEWEST_MOVES, MOST_MOVES = 15, 40
RANK_MOVES_FEWER = 3


class Band(NamedTuple):
    """Levels whose win rates, in percent, lie from `low` to `high`. They aim at `wave` in turn."""

    name: str
    low: int
    high: int
    wave: tuple


# The waves keep clear of the limits by more than the error of measuring a rate.
FIRST_STEPS = Band("1-10", 90, 100, (99, 99, 99, 99, 98, 98, 98, 97, 97, 96))
LEARNING = Band("11-60", 60, 95, (87, 84, 80, 76, 72, 87, 83, 79, 74, 70))
MAIN = Band("61-2000", 30, 85, (70, 65, 59, 53, 47, 70, 63, 56, 50, 44))
HARD_TRACK = Band("hard", 15, 45, (35, 33, 31, 29, 26))
BANDS = FIRST_STEPS, LEARNING, MAIN, HARD_TRACK
DEBUT_RATE = 76  # at least, where a mechanic is new


def band(slot):
    if slot.hard:
        return HARD_TRACK
    return FIRST_STEPS if slot.number <= 10 else LEARNING if slot.number <= 60 else MAIN


def aim(slot):
    """The win rate that the level is tuned for, in percent."""
    wave = band(slot).wave
    rate = wave[(slot.number - 1) % len(wave)]
    is_debut = slot in handmade() and handmade()[slot].introduces
    return max(rate, DEBUT_RATE) if is_debut else rate


def is_hard(slot):
    """A hard stage, or the crest of a wave."""
    return slot.hard or aim(slot) == min(MAIN.wave)
