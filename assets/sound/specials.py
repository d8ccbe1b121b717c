"""Special pieces and boosters: their making and their firing."""

from .bank import Bank
from .synth.instruments import bell, block, boing, glass, kalimba, marimba, pad, pluck, pop
from .synth.mastering import BIG, SOFT
from .synth.noises import boom, crunch, flutter, puff, shower, slide, sparkle, thump, whoosh
from .synth.notation import chord, run

# Moments in the animations that these sounds must meet.
SPOON_LANDS = 0.2
HAMMER_LANDS = 0.6
COLOUR_BOMBS_BURST = 1.5

bank = Bank()


def assets():
    """The sounds of this file."""
    return bank.sounds


def sweep(first, last):
    """A streak of light along a row or column."""
    return whoosh(4500, 900, 0.38, crest=0.12) + 0.6 * slide(first, last, 0.22)


@bank.effect("build")
def special_made():
    """Pieces gather into one that shines."""
    return 0.4 * whoosh(900, 4000, 0.16, crest=0.8) + run(bell, "G5 C6 G6", 0.05, held=0.1).at(0.04)


@bank.effect("game_rainbow_create1")
def colour_bomb_made():
    """A harp runs through every colour."""
    return run(pluck, "C5 D5 E5 G5 A5 C6 D6 E6", 0.035) + (bell("G6") + sparkle(0.45)).at(0.28)


@bank.effect("shengcheng", SOFT)
def comet_landed():
    """A spare move turns a piece special; short, as ten come in a second."""
    return 0.6 * slide("C6", "C7", 0.06) + glass("C7").at(0.04) + 0.5 * pop("G5")


@bank.effect("freeboots")
def booster_placed():
    """A starting booster springs onto the board."""
    return boing("G4", 0.22) + 0.6 * run(bell, "D6 G6", 0.06, held=0.1).at(0.05)


@bank.effect("hengshu")
def line_fired():
    """One streak."""
    return sweep("G6", "G4") + 0.5 * thump("G3", 0.03) + sparkle(0.2).at(0.08)


@bank.effect("hengshu2")
def cross_fired():
    """Two streaks, one to each side."""
    streaks = sweep("G6", "G4").pan(-0.5) + sweep("C7", "C5").at(0.09).pan(0.5)
    return streaks + 0.8 * thump("C3") + sparkle(0.3).at(0.12)


@bank.effect("bomb", BIG)
def bomb_fired():
    """A thud and a spray of sugar."""
    return boom(0.11) + 0.4 * pop("C4") + 0.2 * crunch(2800, 0.25).at(0.05)


@bank.effect("bigbomb", BIG)
def two_bombs_fired():
    """A double blast that rolls away."""
    return 0.7 * boom(0.08) + boom(0.22).at(0.1) + 0.25 * crunch(2200, 0.55).at(0.16)


@bank.effect("matchbonus1", BIG)
def line_and_bomb_fired():
    """A blast that throws three streaks."""
    streaks = sweep("C6", "C4").pan(-0.5) + sweep("E6", "E4").at(0.08)
    return boom(0.14) + 0.6 * (streaks + sweep("G6", "G4").at(0.16).pan(0.5))


@bank.effect("matchbonus2", BIG)
def specials_merged():
    """A charge drawn in and let go."""
    return 0.6 * slide("C4", "C6", 0.25) + (boom(0.1) + 2 * sparkle(0.5)).at(0.22)


@bank.effect("butterfly")
def colour_bomb_fired():
    """Beams leap from piece to piece over a hum."""
    beams = run(bell, "C5 G5 E5 A5 G5 C6 A5 D6 C6 E6 D6 G6 E6 A6 G6 C7", 0.06, held=0.05)
    return beams + chord(pad, "C4 G4", held=0.9) + 0.25 * whoosh(1200, 5000, 1.2, crest=0.7)


@bank.effect("game_rainbow_double", BIG)
def two_colour_bombs_fired():
    """A long wind-up, then the whole board bursts."""
    climb = run(marimba, "C4 E4 G4 D4 G4 A4 E4 A4 C5 G4 C5 E5 A4 D5 G5 C5 E5 A5 G5 C6", 0.072)
    wind = whoosh(300, 4000, COLOUR_BOMBS_BURST, crest=0.92)
    burst = 1.3 * boom(0.25) + 0.5 * chord(bell, "C5 G5 C6 E6", held=0.7) + 1.5 * sparkle(1.0)
    return 0.4 * climb + 0.5 * wind + burst.at(COLOUR_BOMBS_BURST)


@bank.effect("tool_0")
def spoon_used():
    """A swing and the tap of a teaspoon."""
    tap = glass("A6") + 0.7 * block("A5") + 0.4 * crunch(2500, 0.08)
    return 0.4 * whoosh(800, 2400, SPOON_LANDS, crest=0.7) + tap.at(SPOON_LANDS)


@bank.effect("tool_1", BIG)
def hammer_used():
    """Raised, swung, and brought down."""
    swing = 0.3 * slide("C4", "G4", 0.35) + 0.6 * whoosh(2200, 500, 0.25, crest=0.8).at(0.35)
    return swing + (boom(0.09) + block("C4") + 0.5 * boing("C4", 0.35)).at(HAMMER_LANDS)


@bank.effect("tool_2")
def windmill_used():
    """Paper sails catch a gust."""
    return flutter(1300, 10, 30, 0.8) + 0.6 * whoosh(400, 2200, 0.8) + sparkle(0.3).at(0.4)


@bank.effect("daoju_1", SOFT)
def booster_chosen():
    """Picked up."""
    return pop("G5") + 0.7 * run(kalimba, "G5 D6", 0.06)


@bank.effect("daoju_2", SOFT)
def booster_put_back():
    """Put down."""
    return block("D5") + 0.7 * run(marimba, "D5 G4", 0.07)


@bank.effect("propeller_creation")
def propeller_charged():
    """A wind-up toy, fully wound."""
    winding = run(block, "C5 D5 E5 G5 A5 C6", 0.045)
    return winding + (chord(bell, "C6 G6") + 0.5 * flutter(900, 18, 30, 0.4)).at(0.28)


@bank.effect("propeller_fly", SOFT)
def propeller_flying():
    """Take-off."""
    return flutter(700, 16, 34, 1.1) + 0.12 * slide("G4", "G5", 1.0)


@bank.effect("fly_boy")
def plucked_away():
    """A cork pulled: the propeller lifts its catch, or a honey jar opens."""
    return pop("C5") + 0.4 * puff(1400, 0.015) + 0.45 * slide("G5", "G6", 0.22).at(0.05)


@bank.effect("add5move")
def moves_added():
    """A banner flies by and counts five moves in."""
    count = run(kalimba, "C5 E5 G5 A5 C6", 0.08) + sparkle(0.4).at(0.32)
    return 0.5 * whoosh(500, 2600, 0.45) + count.at(0.15)


@bank.effect("fuhuo_1")
def revived():
    """A second wind."""
    glow = chord(pad, "C4 G4 E5", held=0.6)
    return glow + 0.4 * slide("G4", "G5", 0.35) + 0.7 * shower(bell, "C6", 7, 0.5).at(0.3)
