"""Coins, stars, chests and gifts."""

from .bank import Bank
from .synth.clip import together
from .synth.instruments import bell, block, glass, horn, kalimba, marimba, pad, pluck, pop
from .synth.mastering import BIG, SOFT
from .synth.noises import coins, crunch, puff, scatter, slide, sparkle, thump, whoosh
from .synth.notation import chord, run

STAR_NOTES = ("C6", "E6", "G6")
STAR_SECONDS = 0.35

bank = Bank()


def assets():
    """The sounds of this file."""
    return bank.sounds


def party_popper():
    """A pop and falling confetti."""
    return pop("G4") + 0.7 * puff(1600, 0.02) + 0.15 * crunch(5000, 0.3).at(0.04)


@bank.effect("loop_coin", SOFT)
def coin_landed():
    """One coin on the pile."""
    return glass("G6") + 0.6 * glass("C7").at(0.03)


@bank.effect("fly_coin")
def coins_flying():
    """A handful thrown to the counter."""
    return coins(22, 1.0) + 0.25 * whoosh(900, 3500, 0.6)


@bank.effect("get_coin")
def coins_won():
    """A purse emptied over a warm chord."""
    return run(kalimba, "G4 C5+E5 G5+C6", 0.09) + 0.9 * coins(11, 0.55).at(0.12)


@bank.effect("get_prop")
def booster_won():
    """A prize held up in rays of light."""
    glow = 0.6 * chord(pad, "C5 E5 G5", held=0.4)
    return run(marimba, "G4 C5 E5 G5", 0.06) + glow + (bell("C6", 0.5) + sparkle(0.6)).at(0.24)


@bank.effect("get_life")
def lives_refilled():
    """Two heartbeats and a glow."""
    beats = thump("C3", 0.05) + thump("G3", 0.05).at(0.15)
    return beats + 0.7 * run(kalimba, "E5+G5 G5+C6 C6+E6", 0.11).at(0.15)


@bank.effect("daily_open")
def daily_gift_opened():
    """A lid comes off a music box."""
    return pop("C5") + run(bell, "C6 G5 A5 C6 E6+G6", 0.09).at(0.08) + sparkle(0.5).at(0.44)


@bank.effect("endless_reward")
def stage_rewarded():
    """A short bugle call."""
    call = run(horn, "E5 G5", 0.09, held=0.07) + horn("C6", 0.25).at(0.18)
    return call + 0.5 * chord(pluck, "C4 G4 E5").at(0.18) + sparkle(0.45).at(0.18)


@bank.effect("spill")
def gift_showered():
    """Confetti and balloons."""
    return party_popper() + 0.3 * slide("C5", "C6", 0.3) + 2.5 * sparkle(0.7).at(0.1)


@bank.effect("paoshuiguo")
def bonus_announced():
    """A rocket, then four fireworks in time with their bursts."""
    bursts = together(party_popper().at(0.2 * n).pan(0.5 * (-1) ** n) for n in range(1, 5))
    return 0.3 * slide("G5", "G6", 0.22) + bursts + sparkle(0.9).at(0.4)


@bank.effect("star1")
def star_reached():
    """The score passes a star."""
    return run(bell, "D6 G6", 0.06, held=0.3) + sparkle(0.25).at(0.08)


@bank.series("ui_star_{}", STAR_NOTES)
def star_banked(note):
    """A star drops into the chest, each higher than the last."""
    return bell(note, 0.15) + 0.5 * block("G4") + 0.3 * glass(note).at(0.04)


@bank.series("popup_star{}", (1, 2, 3), BIG)
def stars_awarded(count):
    """The stars are stamped on the win panel one by one."""
    stamps = together(
        (0.7 * thump("C3", 0.04) + bell(note, 0.4) + 0.4 * marimba(note)).at(n * STAR_SECONDS)
        for n, note in enumerate(STAR_NOTES[:count])
    )
    return stamps + sparkle(0.25 * count).at((count - 1) * STAR_SECONDS)


@bank.effect("sfx_chest_land")
def chest_landed():
    """Heavy wood, with treasure shifting inside."""
    bounce = thump("G2", 0.07) + block("C4")
    landing = bounce + 0.4 * bounce.at(0.16) + 0.3 * coins(5, 0.25).at(0.03)
    return 0.4 * whoosh(1800, 500, 0.2, crest=0.8) + landing.at(0.18)


@bank.effect("sfx_chest_open")
def chest_opened():
    """A latch, a creak, and light spilling out."""
    creak = scatter(lambda _: block("E4"), 9, 0.16, last_gain=0.8)
    light = run(pluck, "G4 C5 E5 G5 C6", 0.04) + sparkle(0.45).at(0.1)
    return block("A5") + 0.4 * creak.at(0.04) + light.at(0.18)


@bank.series("sfx_chest_card{}", ("G5 C6", "A5 D6", "C6 G6"))
def card_turned(notes):
    """A flick of card, each prize higher than the last."""
    return 0.6 * whoosh(1500, 4000, 0.1) + run(kalimba, notes, 0.07).at(0.06)
