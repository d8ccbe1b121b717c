"""Measures a tuned level as it is shipped, on seeds that tuning never uses."""

from typing import NamedTuple

from levels import curve

from . import rates

FEWEST_PLAYS, FEWEST_PLAYS_OF_NOTE = 40, 200
SURE = 2
SCORED_SHARE = 0.2


class Check(NamedTuple):
    """`stars` has the stars of those wins whose bonus phase was played."""

    rate: float
    plays: int
    wins_rank_mode: bool
    stars: list


def check(player, level, numbers):
    player.load(level, numbers)
    slot, band = level.slot, curve.band(level.slot)
    fewest = FEWEST_PLAYS if band is curve.MAIN else FEWEST_PLAYS_OF_NOTE
    plays = []
    while True:
        seed = rates.seed(rates.FIRST_CHECK_SEED, slot, len(plays))
        scored_moves = numbers.moves if len(plays) < SCORED_SHARE * fewest else 0
        plays.append(player.play(seed, scored_moves))
        rate = rates.win_rate(plays, numbers.moves)
        wins_rank_mode = rates.win_rate(plays, numbers.moves - curve.RANK_MOVES_FEWER) > 0
        is_sure = wins_rank_mode and rates.is_settled(rate, len(plays), band, SURE)
        if len(plays) >= rates.MOST_PLAYS or (len(plays) >= fewest and is_sure):
            stars = [sum(play.score >= threshold for threshold in numbers.stars)
                     for play in plays if play.won and play.scored_moves]
            return Check(rate, len(plays), wins_rank_mode, stars)


def summary(checks):
    """Yields a Markdown table of the checks, which are given by their slots."""
    yield "| levels | band | mean | lowest | highest | outside | one star or more | three stars |"
    yield "|---|---|---|---|---|---|---|---|"
    for band in curve.BANDS:
        found = [check for slot, check in checks.items() if curve.band(slot) is band]
        if not found:
            continue
        measured = [check.rate for check in found]
        stars = [count for check in found for count in check.stars] or [0]
        outside = sum(not band.low <= rate <= band.high for rate in measured)
        yield (f"| {band.name} | {band.low}-{band.high} % | {sum(measured) / len(found):.0f} % "
               f"| {min(measured):.0f} % | {max(measured):.0f} % | {outside} of {len(found)} "
               f"| {1 - stars.count(0) / len(stars):.1%} | {stars.count(3) / len(stars):.0%} |")
