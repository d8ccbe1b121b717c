"""Clips, the unit every sound is put together from, and the signal helpers behind them.

    pop("G5") + 0.5 * bell("C6").at(0.1).pan(-0.3)

is a pop followed a tenth of a second later by a softer bell, a little to the left.
"""

import zlib
from typing import NamedTuple

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class Voice(NamedTuple):
    """One mono waveform and its place in a clip."""

    wave: np.ndarray
    start: float = 0.0
    gain: float = 1.0
    side: float = 0.0


class Clip:
    """Voices laid out in time. Nothing is mixed until `render`, so combining clips is cheap."""

    def __init__(self, voices):
        self.voices = tuple(voices)

    def __add__(self, other):
        return Clip(self.voices + other.voices)

    def __rmul__(self, gain):
        return Clip(voice._replace(gain=voice.gain * gain) for voice in self.voices)

    def at(self, seconds):
        """The same clip, starting later."""
        return Clip(voice._replace(start=voice.start + seconds) for voice in self.voices)

    def pan(self, side):
        """The same clip, placed between left (-1) and right (1)."""
        return Clip(voice._replace(side=side) for voice in self.voices)

    def render(self):
        """The mix, as two rows of samples."""
        length = max(samples(voice.start) + len(voice.wave) for voice in self.voices)
        stereo = np.zeros((2, length), np.float32)
        for wave, start, gain, side in self.voices:
            angle = (side + 1) * np.pi / 4
            span = slice(samples(start), samples(start) + len(wave))
            stereo[0, span] += wave * (gain * np.cos(angle))
            stereo[1, span] += wave * (gain * np.sin(angle))
        return stereo


def clip_of(wave, attack=0.002, release=0.01):
    """A clip of one waveform, eased in and out so that it cannot click."""
    return Clip([Voice(faded(wave, attack, release).astype(np.float32))])


def together(clips):
    """All the clips at once."""
    return Clip(voice for clip in clips for voice in clip.voices)


def samples(seconds):
    """How many samples last that long."""
    return round(seconds * RATE)


def timeline(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def key_number(note):
    """The MIDI number of a note such as "C5". Everything is in C, so there are no sharps."""
    if isinstance(note, str):
        return SEMITONES[note[0]] + 12 * (int(note[1:]) + 1)
    return note


def hertz(note):
    """The frequency of a note name or MIDI number."""
    return 440 * 2 ** ((key_number(note) - 69) / 12)


def phase_of(frequencies):
    """The phase of an oscillator whose frequency changes from sample to sample."""
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def faded(wave, attack, release):
    """The waveform with a smooth start and end."""
    wave = wave.copy()
    for edge, seconds in ((wave, attack), (wave[..., ::-1], release)):
        count = min(samples(seconds), wave.shape[-1])
        edge[..., :count] *= np.sin(np.linspace(0, np.pi / 2, count)) ** 2
    return wave


def dice(*seed):
    """Random numbers that depend on the arguments alone, so every build sounds the same."""
    return np.random.default_rng(zlib.crc32(repr(seed).encode()))


def fft_size(length):
    """A size of at least `length` that transforms quickly."""
    return 1 << (length - 1).bit_length()


def filtered(wave, response):
    """The waveform with each frequency scaled by `response(hertz)`."""
    length = wave.shape[-1]
    size = fft_size(length)
    frequencies = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1)
    return np.fft.irfft(np.fft.rfft(wave, size) * response(frequencies))[..., :length]


def noise(seconds, centre, octaves=0.7, seed=0):
    """A band of noise round `centre` hertz, about as strong as a sine wave."""
    white = dice(seconds, centre, seed).standard_normal(samples(seconds))
    band = filtered(white, lambda f: np.exp(-((np.log2(f / centre) / octaves) ** 2)))
    return 0.5 * band / band.std()
