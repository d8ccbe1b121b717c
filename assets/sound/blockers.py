"""Blockers, floors and the things on the board that make others; each sounds like its stuff."""

from .bank import Bank
from .synth.instruments import bell, block, boing, glass, kalimba, marimba, pop
from .synth.mastering import SOFT
from .synth.noises import crunch, drips, puff, shower, slide, sparkle, squelch, thump, whoosh
from .synth.notation import run

bank = Bank()


def assets():
    """The sounds of this file."""
    return bank.sounds


@bank.effect("obstacle_1", SOFT)
def blueberry_burst():
    """Soft, since four may burst at once."""
    return squelch("A4") + 0.5 * pop("E5").at(0.04)


@bank.effect("obstacle_2")
def doughnut_broken():
    """Icing cracks over soft dough; a cage gives way to the same sound."""
    return crunch(1700, 0.16) + 0.7 * thump("E3", 0.04) + 0.4 * marimba("E4")


@bank.effect("soil")
def chocolate_snapped():
    """A thick bar broken in two."""
    return run(block, "G4 D4", 0.05) + 0.7 * crunch(950, 0.2) + 0.6 * thump("G2", 0.05)


@bank.effect("daocao1")
def biscuit_crumbled():
    """A crisp bite and its crumbs."""
    return crunch(2700, 0.24) + 0.6 * crunch(1200, 0.1) + 0.5 * block("A4")


@bank.effect("dan1")
def egg_cracked():
    """Two taps on a thin shell."""
    return run(block, "E6 C6", 0.06) + 0.45 * crunch(3800, 0.09).at(0.06)


@bank.effect("runout")
def egg_hatched():
    """Out it pops, and chirps."""
    chirp = slide("E6", "A6", 0.07)
    chirps = chirp + chirp.at(0.1) + slide("G6", "D7", 0.1).at(0.2)
    return pop("G4") + 0.5 * crunch(3200, 0.1) + 0.5 * chirps.at(0.1)


@bank.effect("ice")
def ice_shattered():
    """A crack and tinkling splinters."""
    return 0.7 * crunch(4200, 0.1) + 0.7 * shower(glass, "G6", 8, 0.26) + 0.4 * block("D5")


@bank.effect("cage_2")
def cage_rattled():
    """Bars clang and fall."""
    return run(glass, "A4+D5 E5 A4", 0.07) + 0.5 * thump("A2", 0.04) + 0.3 * crunch(3000, 0.15)


@bank.effect("niba")
def mud_splatted():
    """A heavy, sticky splat."""
    return squelch("D4") + 0.7 * thump("D3", 0.05) + 0.4 * crunch(700, 0.18)


@bank.effect("yun_1", SOFT)
def cloud_grown():
    """It swells into the next cell."""
    return whoosh(300, 900, 0.4, crest=0.7) + 0.5 * slide("C4", "A4", 0.35) + pop("A4").at(0.3)


@bank.effect("yun_2", SOFT)
def cloud_dispersed():
    """Poof."""
    return puff(900, 0.07, attack=0.015) + 0.5 * whoosh(2600, 900, 0.3, crest=0.2) + pop("G4")


@bank.effect("fruit1", SOFT)
def bubble_burst():
    """A soap bubble, or a drop from a bottle."""
    return pop("A5") + 0.5 * pop("E6").at(0.035) + 0.2 * puff(4000, 0.01)


@bank.effect("fruit2")
def jam_splashed():
    """A quick, bright splash; popcorn pops to it too."""
    return squelch("E5") + 0.7 * run(pop, "C5 G5", 0.05).at(0.04)


@bank.effect("bubbles3", SOFT)
def bubble_blown():
    """Gurgling up from the generator."""
    return run(pop, "C4 G4 E4 A4 G4 D5 E5", 0.055)


@bank.effect("Boost2")
def bottle_filled():
    """A glug inside glass."""
    return run(pop, "E4 G4 C5", 0.06) + 0.5 * glass("C6")


@bank.effect("shuichao")
def pieces_dyed():
    """A dip in the trough."""
    return 0.6 * whoosh(2600, 800, 0.4, crest=0.15) + drips("C5", 9, 0.4) + sparkle(0.2).at(0.25)


@bank.effect("game_ob_hat_popup")
def milk_collected():
    """A bottle hops out of its crate."""
    return pop("D5") + 0.5 * slide("D5", "A5", 0.1) + 0.6 * run(glass, "D6 A6", 0.06).at(0.08)


@bank.effect("game_ob_meet_land", SOFT)
def jumper_landed():
    """A rubbery landing."""
    return thump("C3", 0.04) + 0.8 * boing("E4", 0.2)


@bank.effect("task_1")
def buried_item_freed():
    """Pulled loose and carried off."""
    rise = run(kalimba, "E5 A5 C6", 0.08) + (0.6 * bell("E6") + sparkle(0.3)).at(0.24)
    return pop("E4") + 0.3 * whoosh(600, 2800, 0.4) + rise.at(0.04)
