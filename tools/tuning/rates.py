"""What a handful of plays says about a level."""

import math

SURE = 3  # standard errors between a rate and its band's limits
MOST_PLAYS = 400
SEEDS_PER_LEVEL = 1000
FIRST_TUNING_SEED, FIRST_CHECK_SEED = 10_000_000, 20_000_000


def seed(first, slot, play):
    """No two plays share a seed, so that the levels' errors of measurement are their own."""
    return first + (2 * slot.number + slot.hard) * SEEDS_PER_LEVEL + play


def win_rate(plays, moves):
    """In percent. Plays that were given more moves tell it for every lower limit too."""
    return 100 * sum(play.won and play.moves <= moves for play in plays) / len(plays)


def is_settled(rate, count, band, sure=SURE):
    """Whether so many plays tell on which side of the band's limits the rate lies."""
    def is_clear_of(limit):
        return abs(rate - limit) >= sure * math.sqrt(limit * (100 - limit) / count)

    return count >= MOST_PLAYS or (is_clear_of(band.low) and is_clear_of(band.high))


def quantile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]
