"""The music of the title and the map: a stroll in 6/8 for flute and harp."""

from .bank import loop
from .synth.instruments import bass, bell, flute, kalimba, pad, pluck
from .synth.notation import Band, count_bars

BAND = Band(bar_seconds=1.8)

SETTING_OUT_CHORDS = "C | Em | F | C | Dm | Am | F | G"
SETTING_OUT = """E5 - G5 C6 - G5 | B5 - G5 E5 - - | F5 - A5 C6 - A5 | G5 - - E5 - . |
                 D5 - F5 A5 - F5 | E5 - A5 C5 - E5 | F5 E5 F5 A5 - C5 | D5 - - - - ."""

COMING_HOME_CHORDS = "C | Em | F | C | Dm | G | C F | C"
COMING_HOME = """E5 - G5 C6 - G5 | B5 - C6 B5 - G5 | A5 - C6 F5 - A5 | G5 - - E5 - . |
                 F5 - A5 D5 - F5 | B4 - D5 G5 - F5 | E5 - C5 A4 C5 D5 | C5 - - - - ."""

HILLTOP_CHORDS = "F | G | Em | Am | Dm | Em | F | G"
HILLTOP = """A5 - - - G5 A5 | B5 - - D6 - - | G5 - - - E5 G5 | A5 - - C6 - - |
             F5 - - A5 G5 F5 | E5 - - G5 - B5 | C6 - A5 F5 G5 A5 | G5 - - D5 - ."""
HILLTOP_DESCANT = "C5 A4 | D5 B4 | B4 G4 | C5 E5 | D5 A4 | B4 G4 | A4 C5 | B4 -"


def section(chords, lead, drums):
    """A lead over the harp, strings and bass."""
    backing = (
        0.42 * BAND.accompany(pluck, "1 5 8 3 8 5", chords, "F3").pan(-0.4)
        + 0.16 * BAND.sustain(pad, chords, "G3").pan(0.35)
        + 0.5 * BAND.accompany(bass, "1 - - 1 - 5", chords, "D2")
        + 0.5 * BAND.drums(drums, count_bars(chords))
    )
    return count_bars(chords), lead + backing


def stroll():
    """The tune on kalimba, then on flute; a view from the hilltop; and everyone home."""
    duet = 0.45 * BAND.melody(bell, HILLTOP) + 0.45 * BAND.melody(flute, HILLTOP_DESCANT).pan(0.3)
    tutti = 0.6 * BAND.melody(flute, COMING_HOME) + 0.25 * BAND.melody(bell, COMING_HOME).pan(0.3)
    return [
        section(SETTING_OUT_CHORDS, 0.65 * BAND.melody(kalimba, SETTING_OUT), "S . s S . s"),
        section(COMING_HOME_CHORDS, 0.7 * BAND.melody(flute, COMING_HOME), "K . s W . s"),
        section(HILLTOP_CHORDS, duet, "S s s B s s"),
        section(COMING_HOME_CHORDS, tutti, "K s s W+S s s"),
    ]


def assets():
    """The loop."""
    yield loop("level_bg", BAND, stroll)
