"""The three tunes that play once: a win, a loss, and the bonus phase."""

from .bank import Bank
from .synth.instruments import bass, bell, flute, horn, marimba, pluck
from .synth.mastering import BIG
from .synth.noises import sparkle
from .synth.notation import Band, count_bars

bank = Bank()


def assets():
    """The sounds of this file."""
    return bank.sounds


@bank.effect("win_bg", BIG)
def level_won():
    """A fanfare that reaches its last chord as the stars begin to land."""
    band = Band(bar_seconds=1.0)
    tune = "G4 C5 E5 G5 - E5 A5 - G5 A5 - D6 | C6"
    return (
        band.melody(horn, tune)
        + 0.5 * band.melody(marimba, tune)
        + 0.45 * band.melody(horn, ". C4+E4 F4+C5 G4+D5 | G4+E5").pan(-0.3)
        + 0.7 * band.melody(bass, ". C3 F2 G2 | C3")
        + band.drums("s s s K . s B . s B B B | K+C")
        + sparkle(1.0).at(band.bar_seconds)
    )


@bank.effect("lose_bg")
def level_lost():
    """A gentle stumble downhill that ends on its feet: try again."""
    band = Band(bar_seconds=1.5)
    return (
        band.melody(flute, "A5 - E5 F5 - C5 | D5 C5 B4 C5 - -")
        + 0.5 * band.melody(pluck, "A3+C4+E4 A3+C4+F4 | G3+D4+F4 G3+C4+E4").pan(-0.3)
        + 0.5 * band.melody(bass, "A2 F2 | G2 C2")
    )


@bank.effect("GameWin_Bg")
def bonus_phase():
    """A galop for the fireworks, long enough to see the spare moves out."""
    band = Band(bar_seconds=1.5)
    chords = "C | F | G | C | C | F | Dm G | C G"
    tune = """G4 C5 E5 G5 - E5 G5 - | A5 - F5 A5 C6 - A5 - | B5 A5 G5 D5 - G5 F5 D5 |
              E5 - G5 - C5 - . . | E5 G5 C6 E6 - D6 C6 - | A5 C6 A5 F5 - G5 A5 - |
              F5 A5 D6 - B5 G5 A5 B5 | C6 - G5 E5 D5 G5 A5 B5"""
    bars = count_bars(chords)
    galop = (
        0.7 * band.melody(horn, tune)
        + 0.5 * band.melody(marimba, tune).pan(0.3)
        + 0.3 * band.accompany(pluck, ". 1+3+5 " * 4, chords, "G3").pan(-0.4)
        + 0.7 * band.accompany(bass, "1 . 5 . 1 . 5 .", chords, "E2")
        + 0.7 * band.drums("K s B s K s B S", bars)
    )
    ending = (
        0.45 * band.melody(horn, "E5+G5+C6 .")
        + 0.4 * band.melody(bell, "C6+C7")
        + 0.7 * band.melody(bass, "C3 .")
        + 0.7 * band.drums("K+C")
    )
    return galop + ending.at(bars * band.bar_seconds)
