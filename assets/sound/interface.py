"""Buttons, popups, changes of scene and the pet."""

from .bank import Bank
from .synth.instruments import bell, block, boing, horn, kalimba, marimba, pluck, pop
from .synth.mastering import FAINT, SOFT
from .synth.noises import crunch, slide, sparkle, whoosh
from .synth.notation import chord, run

bank = Bank()


def assets():
    """The sounds of this file."""
    return bank.sounds


@bank.effect("click", SOFT)
def button_pressed():
    """A plump little tock."""
    return pop("G5") + 0.6 * block("C5")


@bank.effect("keyborad", FAINT)
def key_pressed():
    """A dry tick."""
    return block("D6") + 0.4 * block("G5").at(0.025)


@bank.effect("popup", SOFT)
def popup_opened():
    """A panel bounces into view."""
    bounce = pop("C5") + run(marimba, "C5 G5", 0.07)
    return 0.4 * whoosh(600, 2200, 0.15, crest=0.7) + bounce.at(0.06)


@bank.effect("pack_open")
def offer_opened():
    """Wrapping paper, and something shiny inside."""
    shine = run(bell, "E5 G5 D6+G6", 0.08) + sparkle(0.4).at(0.16)
    return 0.3 * crunch(3600, 0.14) + pop("G4") + shine.at(0.1)


@bank.effect("guochang", SOFT)
def scene_changed():
    """A breeze over harp strings."""
    return 0.6 * whoosh(400, 2400, 0.65) + run(pluck, "G4 A4 C5 D5 E5 G5", 0.06).at(0.05)


@bank.effect("spin_1", FAINT)
def wheel_ticked():
    """A peg flicks past the pointer."""
    return block("A5") + 0.3 * marimba("A6")


@bank.effect("ui_win_streak_grow")
def streak_grown():
    """The bar climbs for half a second and its badge lights."""
    climb = 0.5 * run(marimba, "C5 D5 E5 F5 G5 A5 B5", 0.07) + 0.25 * slide("C4", "C5", 0.5)
    return climb + (chord(bell, "C6 E6", held=0.4) + sparkle(0.3)).at(0.5)


@bank.effect("pet_carrot", SOFT)
def pet_fed():
    """One happy nibble; the carrots come in quick succession."""
    return crunch(2100, 0.06) + 0.6 * pop("D5").at(0.02)


@bank.effect("pet_hat")
def hat_put_on():
    """A swish of cloth and a jaunty landing."""
    landing = boing("C5", 0.25) + 0.6 * run(kalimba, "A5 C6", 0.09)
    return 0.5 * whoosh(2400, 900, 0.16) + landing.at(0.12)


@bank.effect("pet_task_finish")
def quest_claimed():
    """Ta-da."""
    flourish = chord(horn, "C5 E5 G5", held=0.35) + sparkle(0.5)
    return chord(horn, "G4 C5", held=0.07) + flourish.at(0.13)
