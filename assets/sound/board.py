"""The sounds of an ordinary move: picking, swapping, clearing, landing and collecting."""

from .bank import Bank
from .synth.instruments import bell, block, glass, kalimba, marimba, pluck, pop
from .synth.mastering import FAINT, SOFT
from .synth.noises import flutter, puff, scatter, slide, sparkle, thump, whoosh
from .synth.notation import run

CASCADE_SCALE = "C5 D5 E5 F5 G5 A5 B5 C6 D6 E6 F6 G6 A6 B6"

bank = Bank()


def assets():
    """The sounds of this file."""
    return bank.sounds


@bank.series("game_fall_candy{}", CASCADE_SCALE.split())
def match_cleared(note):
    """A juicy pop, one step up the scale for each cascade."""
    return 0.7 * pop(note) + marimba(note) + 0.25 * bell(note, 0.05) + 0.2 * puff(3000, 0.012)


@bank.effect("ElementFall", FAINT)
def piece_picked():
    """A tiny bubble under the finger."""
    return pop("E5")


@bank.effect("swap", SOFT)
def pieces_swapped():
    """Two sweets brushing past each other."""
    return whoosh(700, 2400, 0.16) + 0.3 * slide("G4", "D5", 0.12)


@bank.effect("item_fall", FAINT)
def piece_landed():
    """A padded tap, heard many times a move."""
    return thump("G3", 0.02) + 0.5 * block("C5")


@bank.effect("CollectTarget", SOFT)
def target_collected():
    """A piece chiming into the target panel."""
    return 0.6 * pop("C6") + bell("G6", 0.05).at(0.02)


@bank.effect("collect_complete")
def target_completed():
    """A bright tick of approval."""
    return run(bell, "G5 C6 E6+G6", 0.07) + sparkle(0.3).at(0.15)


@bank.effect("exchange")
def board_shuffled():
    """Sweets rattling round in a jar."""
    rattle = scatter(lambda c: block(str(c.choice(["C5", "E5", "G5", "A5"]))), 16, 0.7, 0.7)
    return rattle + 0.5 * whoosh(500, 2000, 0.45) + 0.5 * whoosh(2000, 600, 0.45).at(0.35)


@bank.effect("move_broad", SOFT)
def board_moved():
    """A conveyor ratcheting along and stopping."""
    ratchet = run(block, "G4 C5 G4 C5 G4 C5", 0.07)
    return 0.6 * ratchet + 0.6 * flutter(400, 22, 28, 0.55) + thump("C3", 0.04).at(0.48)


@bank.effect("game_car_in")
def targets_announced():
    """The level's targets roll in, ring for attention, and roll away."""
    arrival = whoosh(400, 1800, 0.5, crest=0.7) + 0.5 * flutter(500, 26, 12, 0.6)
    chime = run(kalimba, "G5 C6+E6", 0.13) + 0.4 * glass("G6").at(0.13)
    return 0.6 * arrival + chime.at(0.45) + 0.4 * whoosh(1600, 500, 0.45).at(1.7)


@bank.effect("panzijinchang", SOFT)
def board_entered():
    """The board slides on and settles."""
    return whoosh(300, 1400, 0.4, crest=0.7) + (thump("G2") + 0.5 * marimba("C4")).at(0.36)


@bank.effect("5left")
def few_moves_left():
    """A friendly clock: mind the moves."""
    return run(block, "A5 E5 A5 E5", 0.14) + 0.6 * run(kalimba, "A5 . E5", 0.14)


@bank.effect("outofmove")
def out_of_moves():
    """A sigh that leaves the question open."""
    return run(marimba, "A5 G5 E5 . D5+G4", 0.12) + 0.5 * slide("D5", "G4", 0.45).at(0.48)


@bank.effect("good")
def praise():
    """Three notes for a good cascade."""
    return run(pluck, "C5 E5 G5+C5", 0.08) + 0.5 * bell("G6").at(0.16)


@bank.effect("nice")
def high_praise():
    """A longer flourish for a better one."""
    return run(pluck, "E5 G5 A5 C6+E5", 0.07) + (0.5 * bell("C7") + sparkle(0.35)).at(0.21)
