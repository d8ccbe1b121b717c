"""The music of a hard stage: a chase in A minor, on the same white keys as everything else."""

from .bank import loop
from .synth.instruments import bass, bell, flute, horn, marimba, pad, pluck
from .synth.notation import Band, count_bars

BAND = Band(bar_seconds=1.9)

CHASE_CHORDS = "Am | F | C | G | Am | F | Dm | Em"
CHASE = """
    A4 . E5 . E5 D5 E5 . | F5 . E5 . C5 - A4 . | G4 . C5 . E5 D5 E5 G5 | D5 - - B4 - . G4 . |
    A4 . E5 . A5 G5 A5 . | C6 . A5 . F5 - E5 . | D5 E5 F5 A5 - F5 D5 . | E5 - - B4 - . G4 B4"""

SUMMIT_CHORDS = "F | G | Am | Am | Dm | Em | F G | Am"
SUMMIT = """C5 - - F5 - - A5 - | B5 - - G5 - - D5 - | E5 - - A5 - - B5 - | C6 - B5 - A5 - - . |
            F5 - - A5 - - D6 - | B5 - - G5 - - E5 - | F5 - A5 - G5 - B5 - | A5 - - ."""

TIPTOE_CHORDS = "Dm | Am | Dm | Am | F | C | Dm | Em"
TIPTOE = """A5 . F5 D5 | E5 - - . | A5 . F5 D6 | C6 - - . |
            C6 . A5 F5 | G5 - E5 . | F5 E5 D5 F5 | E5 - B4 ."""


def section(chords, lead, drums):
    """A lead over a restless marimba and a bass in threes against the beat."""
    backing = (
        0.26 * BAND.accompany(marimba, "1 5 8 5 3 5 8 5", chords, "E3").pan(-0.45)
        + 0.15 * BAND.sustain(pad, chords, "A3").pan(0.4)
        + 0.6 * BAND.accompany(bass, "1 - . 1 - . 8 5", chords, "D2")
        + 0.55 * BAND.drums(drums, count_bars(chords))
    )
    return count_bars(chords), lead + backing


def chase():
    """The chase on strings, then on horn; the summit; and a stretch on tiptoe."""
    summit = 0.6 * BAND.melody(flute, SUMMIT) + 0.22 * BAND.melody(bell, SUMMIT).pan(0.3)
    return [
        section(CHASE_CHORDS, 0.9 * BAND.melody(pluck, CHASE), "K s S T S s W s"),
        section(CHASE_CHORDS, 0.65 * BAND.melody(horn, CHASE), "K s B K S s B T"),
        section(SUMMIT_CHORDS, summit, "K+S s B s K+S K B s"),
        section(TIPTOE_CHORDS, 0.56 * BAND.melody(bell, TIPTOE), "T s W s S T W s"),
    ]


def assets():
    """The loop."""
    yield loop("bg_jnh", BAND, chase)
