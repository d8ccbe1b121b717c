"""The notation that tunes are written in.

Bars are separated by "|", and the words of a bar share its time equally. A word is a note
("C5"), several notes at once ("C5+E5"), a rest (".") or a tie ("-") that holds the word before.
Chord lines use chord names ("Am") for words. An accompaniment is one bar of chord tones ("1", "3",
"5", "8" for the octave) played on whichever chord is sounding; a drum line is one bar of `DRUMS`.
"""

from dataclasses import dataclass

from .clip import SEMITONES, dice, key_number, together
from .instruments import block
from .noises import puff, thump

DRUMS = {
    "K": thump("A1", 0.07),  # kick
    "T": 0.55 * thump("A2").pan(-0.3),  # tom
    "B": 0.4 * puff(2200, 0.035).pan(-0.1),  # brush
    "W": 0.4 * block("G5").pan(-0.4),  # wood block
    "S": 0.2 * puff(6500, 0.022, attack=0.012).pan(0.4),  # shaker
    "s": 0.1 * puff(7000, 0.014, attack=0.008).pan(0.4),  # the shaker's way back
    "C": 0.25 * puff(6000, 0.3).pan(0.2),  # cymbal
}


def run(instrument, notes, step, held=0.25):
    """Notes `step` seconds apart, for the little figures inside effects."""
    return together(
        instrument(note, held).at(n * step)
        for n, word in enumerate(notes.split())
        if word != "."
        for note in word.split("+")
    )


def chord(instrument, notes, held=0.25):
    """Notes played at once."""
    return run(instrument, notes, 0, held)


def read(line):
    """The (word, start, length) of everything that sounds in a line, measured in bars."""
    events = []
    for number, bar in enumerate(line.split("|")):
        words = bar.split()
        for n, word in enumerate(words):
            if word == "-":
                events[-1][2] += 1 / len(words)
            else:
                events.append([word, number + n / len(words), 1 / len(words)])
    return [tuple(event) for event in events if event[0] != "."]


def count_bars(line):
    """The length of a line."""
    return line.count("|") + 1


def chord_tone(name, degree, lowest):
    """A tone of the chord whose root is the first one at or above the note `lowest`."""
    floor = key_number(lowest)
    root = floor + (SEMITONES[name[0]] - floor) % 12
    return root + {"1": 0, "3": 3 if name.endswith("m") else 4, "5": 7, "8": 12}[degree]


@dataclass(frozen=True)
class Band:
    """Plays lines at one tempo. `swing` delays the off-beats of a 4/4 bar by a share of a beat."""

    bar_seconds: float
    swing: float = 0.0

    def melody(self, instrument, line):
        """A line of notes."""
        return self._perform(read(line), lambda note, _, held: instrument(note, held))

    def accompany(self, instrument, pattern, chords, lowest):
        """A one-bar pattern of chord tones, repeated over a line of chords."""
        changes = read(chords)

        def play(degree, position, held):
            name = [word for word, start, _ in changes if start <= position][-1]
            return instrument(chord_tone(name, degree, lowest), held)

        return self._perform(read("|".join([pattern] * count_bars(chords))), play)

    def sustain(self, instrument, chords, lowest):
        """Each chord held for as long as it lasts, folded into the octave above `lowest`."""
        floor = key_number(lowest)

        def play(name, _, held):
            tones = (chord_tone(name, degree, lowest) for degree in "135")
            return together(instrument(floor + (tone - floor) % 12, held) for tone in tones)

        return self._perform(read(chords), play)

    def drums(self, pattern, bars=1):
        """A drum pattern, repeated."""
        return self._perform(read("|".join([pattern] * bars)), lambda drum, *_: DRUMS[drum])

    def _perform(self, events, play):
        """Leans on the strong beats and varies each note a little, as a player would."""
        touch = dice(events)
        notes = []
        for word, position, length in events:
            accent = 1.0 if position % 0.5 == 0 else 0.85
            off_beat = position * 8 % 2 == 1
            start = (position + off_beat * self.swing / 4) * self.bar_seconds
            for part in word.split("+"):
                note = play(part, position, round(length * self.bar_seconds, 3))
                notes.append(accent * touch.uniform(0.88, 1) * note.at(start))
        return together(notes)
