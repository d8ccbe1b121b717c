"""Tunes one level: a few plays settle its colours and amounts, and more of them its moves."""

import math
import statistics

from levels import curve
from levels.curve import FEWEST_MOVES, MOST_MOVES, RANK_MOVES_FEWER
from levels.generator import design
from levels.table import Row
from levels.text import handmade

from . import rates, scoring

BATCH = 8
FEWEST_PLAYS, FEWEST_PLAYS_OF_NOTE = 48, 200  # of note: hand-made levels and hard stages
ROUGH_ROUNDS, MOST_ROUNDS, MOST_DRAFTS = 4, 8, 40

SPREAD = 0.27  # of the logarithm of the moves that a level takes, typically
SHORTEST, LONGEST = 17, 37  # kept clear of the limits while there are only a few plays
SHORTEST_SIDE_GOAL = 9
FEWEST_COLOURS, MOST_COLOURS = 4, 6
FEWEST_AMOUNT, MOST_AMOUNT = 5, 150
MOST_SHUFFLES = 0.7  # in a play, on average
FLUKE_MOVES, MOST_FLUKES = 5, 10  # percent of the plays may be won in so few moves
RATE_TOLERANCE = 7

SCORES_WANTED = 32
BONUS_PER_MOVE = scoring.POINTS["kUnusedMoveScore"]
ONE_STAR_SHARE = 0.6  # of the lowest score that was seen
TWO_STAR_QUANTILE, THREE_STAR_QUANTILE = 0.3, 0.74


class Untunable(Exception):
    """No numbers make the level what it should be; the text says why."""


def tune(player, slot, first_draft=0, fewest_plays=0):
    """Returns the slot's row, and a note on each draft that was thrown away."""
    notes, draft = [], first_draft
    while len(notes) < MOST_DRAFTS:
        level = design(slot, draft)
        try:
            return Tuner(player, level, fewest_plays).run(), notes
        except Untunable as reason:
            if slot in handmade():
                raise
            notes.append(f"draft {level.draft} ({' '.join(level.recipes)}) is {reason}")
            draft = level.draft + 1
    raise Untunable("without a good draft")


def restar(player, level, numbers):
    """The numbers with their star scores set anew; the moves, amounts and colours stay."""
    player.load(level, numbers._replace(moves=MOST_MOVES))
    plays = []
    while len(_scores(plays, numbers.moves)) < SCORES_WANTED and len(plays) < rates.MOST_PLAYS:
        for _ in range(BATCH):
            seed = rates.seed(rates.FIRST_TUNING_SEED, level.slot, len(plays))
            plays.append(player.play(seed, numbers.moves))
    if not (scores := _scores(plays, numbers.moves)):
        raise Untunable(f"never won in {numbers.moves} moves")
    return numbers._replace(stars=_stars(scores))


class Tuner:
    """Every play is given the most moves, so that it counts for any limit."""

    def __init__(self, player, level, fewest_plays=0):
        self.player, self.level = player, level
        is_of_note = level.slot.hard or level.slot in handmade()
        self.fewest_plays = max(fewest_plays, FEWEST_PLAYS_OF_NOTE if is_of_note else FEWEST_PLAYS)
        self.aim, self.band = curve.aim(level.slot), curve.band(level.slot)
        self.numbers = level.first_guess()._replace(moves=MOST_MOVES)
        # A beginner's level keeps the amounts and at least the moves that it was designed with.
        self.is_generous = self.band is curve.FIRST_STEPS
        self.plays = []
        self.colours_tried = {level.colours}

    def run(self):
        for attempt in range(MOST_ROUNDS):
            self.player.load(self.level, self.numbers)
            self.plays = []
            better = self._measure(is_rough=attempt < ROUGH_ROUNDS and not self.is_generous)
            if not better:
                return self._row()
            self.numbers = better
        raise Untunable("too erratic")

    def _measure(self, is_rough):
        """Plays until the limit is sure, or returns better numbers as soon as these prove bad."""
        self._play_batch()
        if better := is_rough and self._rough_correction():
            return better
        while True:
            self._play_batch()
            rate = rates.win_rate(self.plays, self._limit())
            if len(self.plays) < FEWEST_PLAYS:
                continue
            if better := self._fine_correction(rate):
                return better
            count = len(self.plays)
            if count >= self.fewest_plays and rates.is_settled(rate, count, self.band):
                return None

    def _play_batch(self):
        wants_scores = self.plays and len(_scores(self.plays, self._limit())) < SCORES_WANTED
        scored_moves = self._limit() if wants_scores else 0
        for _ in range(BATCH):
            seed = rates.seed(rates.FIRST_TUNING_SEED, self.level.slot, len(self.plays))
            self.plays.append(self.player.play(seed, scored_moves))

    def _limit(self):
        """The moves that come nearest to the aim; in doubt, nearer to the middle of the band."""
        middle = (self.band.low + self.band.high) / 2

        def miss(moves):
            rate = rates.win_rate(self.plays, moves)
            return abs(rate - self.aim) + abs(rate - middle) / 3

        fewest = self.level.moves if self.is_generous else FEWEST_MOVES
        return min(range(fewest, MOST_MOVES + 1), key=miss)

    def _pace(self, target):
        """The moves that one target alone would have to be given."""
        amount = self.numbers.amounts[target]
        moves = (play.met_at[target]
                 or MOST_MOVES * amount / max(amount - play.remaining[target], amount / 4)
                 for play in self.plays)
        margin = statistics.NormalDist(0, SPREAD).inv_cdf(min(self.aim, 95) / 100)
        return statistics.median(moves) * math.exp(margin)

    def _rough_correction(self):
        """Colours set the pace of "all there are", and amounts that of the other targets."""
        wishes = self.level.targets.values()
        paces = [self._pace(target) for target in range(len(wishes))]
        fixed = [pace for pace, wish in zip(paces, wishes) if wish is None]
        shortest = SHORTEST if len(fixed) == len(paces) else SHORTEST_SIDE_GOAL
        if fixed and max(fixed) > LONGEST + self._benefit_of_doubt(-0.5):
            return self._recoloured(-1 if max(fixed) > 1.5 * LONGEST else -0.5, "too hard")
        if fixed and max(fixed) < shortest - self._benefit_of_doubt(0.5):
            return self._recoloured(1 if max(fixed) < shortest / 1.4 else 0.5, "too easy")

        # Two targets take longer than either of them.
        length = max([self.level.moves, *fixed]) * (0.9 if len(paces) > 1 else 1)
        factors = [length / pace if wish else 1 for pace, wish in zip(paces, wishes)]
        if all(0.8 < factor < 1.25 for factor in factors):
            return None
        better = self._with_amounts(factors)
        return better if better != self.numbers else None

    def _benefit_of_doubt(self, step):
        """Moves by which a few plays may miss when the colours can't go that way any more."""
        return 0 if self._can_recolour(step) else 5

    def _fine_correction(self, rate):
        limit = self._limit()
        if statistics.mean(play.shuffles for play in self.plays) > MOST_SHUFFLES:
            return self._recoloured(-0.5, "too often without a move")
        if rates.win_rate(self.plays, FLUKE_MOVES) > MOST_FLUKES and not self.is_generous:
            return self._eased(1.25, 0.5, "too often won by a fluke")
        is_off = (abs(rate - self.aim) > RATE_TOLERANCE
                  or not self.band.low + 3 <= rate <= max(self.band.high - 3, self.aim + 3))
        too_hard = rate < self.aim and rates.win_rate(self.plays, MOST_MOVES) == rate
        if is_off and too_hard or not rates.win_rate(self.plays, limit - RANK_MOVES_FEWER):
            return self._eased(0.8, -0.5, "too hard")
        if is_off and rate > self.aim and limit == FEWEST_MOVES and not self.is_generous:
            return self._eased(1.25, 0.5, "too easy")
        return None

    def _eased(self, factor, colour_step, verdict):
        wishes = self.level.targets.values()
        slowest = list(wishes)[max(range(len(wishes)), key=self._pace)]
        if slowest or (factor > 1 and any(wishes)):
            return self._with_amounts([factor if wish else 1 for wish in wishes])
        return self._recoloured(colour_step, verdict)

    def _can_recolour(self, step):
        # Treats that fall in take the place of a colour.
        fewest = min(FEWEST_COLOURS, self.level.colours - 0.5)
        colours = self.numbers.colours + step
        return fewest <= colours <= MOST_COLOURS and colours not in self.colours_tried

    def _recoloured(self, step, verdict):
        if not self._can_recolour(step):
            step = math.copysign(0.5, step)
        if not self._can_recolour(step):
            raise Untunable(verdict)
        self.colours_tried.add(self.numbers.colours + step)
        return self.numbers._replace(colours=self.numbers.colours + step)

    def _with_amounts(self, factors):
        amounts = [amount if factor == 1 else _rounded(amount * factor)
                   for amount, factor in zip(self.numbers.amounts, factors)]
        if any(amount < FEWEST_AMOUNT and factor < 1 for amount, factor in zip(amounts, factors)):
            return self._recoloured(-0.5, "too slow to give its target")
        if max(amounts) > MOST_AMOUNT:
            return self._recoloured(0.5, "too quick to give its target")
        return self.numbers._replace(amounts=tuple(amounts))

    def _row(self):
        limit = self._limit()
        numbers = self.numbers._replace(moves=limit, stars=_stars(_scores(self.plays, limit)))
        return Row(self.level.draft, self.level.digest(), numbers, scoring.FINGERPRINT,
                   round(rates.win_rate(self.plays, limit)))


def _scores(plays, limit):
    """The wins' final scores, corrected where their bonus was for another limit."""
    return [play.score + BONUS_PER_MOVE * (limit - max(play.scored_moves, play.moves))
            for play in plays if play.won and play.scored_moves and play.moves <= limit]


def _stars(scores):
    one = _hundreds(ONE_STAR_SHARE * min(scores))
    three = _hundreds(rates.quantile(scores, THREE_STAR_QUANTILE))
    # The marks on the score bar must not cover each other.
    two = _hundreds(min(rates.quantile(scores, TWO_STAR_QUANTILE), 0.78 * three))
    one = min(one, _hundreds(0.6 * two))
    return one, two, three


def _rounded(amount):
    return round(amount) if amount < 20 else 5 * round(amount / 5)


def _hundreds(score):
    return max(100, int(round(score, -2)))
