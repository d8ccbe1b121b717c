"""The music of an ordinary level: an easy shuffle that leaves room to think, and for effects."""

from .bank import loop
from .synth.instruments import bass, flute, kalimba, marimba, pad, pluck
from .synth.notation import Band, count_bars

BAND = Band(bar_seconds=2.3, swing=0.12)

THEME_CHORDS = "C | Am | Dm | G | C | Am | F G | C"
THEME = """G4 C5 . E5 . D5 C5 . | E5 - . A4 - . . C5 | D5 F5 . A5 . G5 F5 . | D5 - . G4 - . . . |
           G4 C5 . E5 . G5 E5 . | A5 - . E5 - . C5 D5 | F5 . A5 F5 D5 . B4 D5 | C5 - - . . . . ."""
ANSWERS = """. | . . . . E4 G4 A4 - | - . . . | . . . . B4 A4 G4 - |
             E4 - - . | C5 - A4 - | A4 G4 | E4 - - . G4 A4 C5 ."""

BRIDGE_CHORDS = "F | Em | Dm | C | F | Em Am | Dm | G"
BRIDGE = """A5 - - G5 A5 - C6 - | G5 - - E5 B4 - - . | F5 - - E5 F5 - A5 - | E5 - - D5 C5 - - . |
            A5 - - G5 A5 - C6 - | B5 - G5 - E5 - C6 - | A5 - F5 - D5 - E5 F5 | G5 - - ."""

LULL_CHORDS = "Am | Em | F | C | Am | Em | Dm | G"
LULL = """C6 . . A5 . . E5 . | B5 . . G5 . . E5 . | A5 . . F5 . . C5 D5 | E5 . G5 . |
          C6 . . A5 . . E5 . | G5 . . E5 . . B4 . | D5 . F5 A5 . F5 E5 . | D5 . B4 ."""


def section(chords, lead, drums, strum=". 1+3+5 . 1+3+5"):
    """A lead over ukulele, strings and a walking bass."""
    backing = (
        0.24 * BAND.accompany(pluck, strum, chords, "F3").pan(-0.45)
        + 0.12 * BAND.sustain(pad, chords, "G3").pan(0.4)
        + 0.55 * BAND.accompany(bass, "1 - . 5 1 - 5 .", chords, "D2")
        + 0.5 * BAND.drums(drums, count_bars(chords))
    )
    return count_bars(chords), lead + backing


def shuffle():
    """The theme, a bridge, the theme with answers, and a lull before it all comes round."""
    theme = 0.75 * BAND.melody(marimba, THEME).pan(0.1)
    answered = theme + 0.4 * BAND.melody(flute, ANSWERS).pan(-0.25)
    lull = 0.55 * BAND.melody(kalimba, LULL)
    return [
        section(THEME_CHORDS, theme, "K s W s K s W s"),
        section(BRIDGE_CHORDS, 0.55 * BAND.melody(flute, BRIDGE), "K s B s S K B s"),
        section(THEME_CHORDS, answered, "K s B+W s K s B W", ". . 1+3+5 . . 3+5 1+3+5 ."),
        section(LULL_CHORDS, lull, "S s S s S s S s", "1 5 8 5 3 5 8 5"),
    ]


def assets():
    """The loop."""
    yield loop("game_bg", BAND, shuffle)
