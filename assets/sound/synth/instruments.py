"""Pitched instruments. Each is called with a note and, if it matters, how long it is held."""

import functools

import numpy as np

from .clip import clip_of, hertz, noise, phase_of, timeline

# Partials above this only make a phone's speaker shrill.
HIGHEST_PARTIAL = 9000


def instrument(play):
    """Turns a function of (frequency, held) into one of a note, and remembers what it played."""

    @functools.lru_cache(maxsize=None)
    def note(name, held=0.25):
        return play(hertz(name), held)

    return note


def struck(frequency, seconds, partials):
    """Sine partials that die away, each given as (ratio, strength, decay time)."""
    t = timeline(seconds)
    return sum(
        strength * np.exp(-t / decay) * np.sin(2 * np.pi * frequency * ratio * t)
        for ratio, strength, decay in partials
        if frequency * ratio < HIGHEST_PARTIAL
    )


def harmonics(phase, strengths):
    """A steady tone with the given strength for each harmonic."""
    return sum(strength * np.sin(n * phase) for n, strength in enumerate(strengths, 1))


def vibrato(frequency, t, depth):
    """The phase of a note that starts straight and then begins to sing."""
    return phase_of(frequency * (1 + depth * np.minimum(t / 0.4, 1) * np.sin(2 * np.pi * 5.2 * t)))


@instrument
def marimba(frequency, _held):
    """A round wooden bar under a soft mallet."""
    ring = 0.15 * (523 / frequency) ** 0.5
    partials = ((1, 1, ring), (2, 0.08, ring / 2), (4, 0.35, ring / 4), (9.9, 0.12, 0.008))
    return clip_of(struck(frequency, 5 * ring, partials), release=0.1)


@instrument
def kalimba(frequency, _held):
    """A thumbed metal tine: sweeter and longer than the marimba."""
    partials = ((1, 0.9, 0.24), (2, 0.18, 0.14), (3, 0.07, 0.08), (6.27, 0.16, 0.02))
    return clip_of(struck(frequency, 1.1, partials), release=0.2)


@instrument
def bell(frequency, held):
    """A small bell that rings longer the longer it is held."""
    ring = min(0.1 + 0.5 * held, 0.5)
    partials = (
        (1, 0.6, ring), (1.003, 0.2, ring), (2, 0.22, ring / 2),
        (3, 0.1, ring / 3), (4.17, 0.1, ring / 6), (5.43, 0.06, 0.02),
    )
    return clip_of(struck(frequency, 4.5 * ring, partials), attack=0.001, release=ring)


@instrument
def glass(frequency, _held):
    """A short, hard clink of glass, ice or a coin."""
    partials = ((1, 0.7, 0.06), (1.51, 0.15, 0.03), (2.32, 0.35, 0.035), (3.9, 0.2, 0.015))
    return clip_of(struck(frequency, 0.3, partials), attack=0.001, release=0.06)


@instrument
def block(frequency, _held):
    """A knock on hollow wood."""
    partials = ((1, 1, 0.018), (1.83, 0.4, 0.01), (3.1, 0.25, 0.005))
    return clip_of(struck(frequency, 0.1, partials), attack=0.001)


@instrument
def pluck(frequency, held):
    """A nylon string, damped when the note ends."""
    partials = [(n, 0.8 * np.sin(0.22 * np.pi * n) / n**1.3, 0.55 / n**0.8) for n in range(1, 11)]
    return clip_of(struck(frequency, held + 0.2, partials), attack=0.003, release=0.2)


@instrument
def bass(frequency, held):
    """A plucked bass, with enough overtones to be heard on a phone."""
    partials = ((1, 0.8, 0.6), (2, 0.5, 0.35), (3, 0.28, 0.2), (4, 0.14, 0.12), (6, 0.05, 0.06))
    return clip_of(struck(frequency, held + 0.05, partials), attack=0.006, release=0.08)


@instrument
def flute(frequency, held):
    """A breathy wooden flute."""
    t = timeline(held + 0.06)
    tone = harmonics(vibrato(frequency, t, 0.005), (1, 0.22, 0.11, 0.03))
    breath = 0.1 * noise(held + 0.06, 2 * frequency) * (0.15 + np.exp(-t / 0.05))
    return clip_of(0.5 * (tone + breath) * (0.7 + 0.3 * np.exp(-t / 0.3)), 0.035, 0.11)


@instrument
def horn(frequency, held):
    """A mellow toy trumpet, brightest just after the attack."""
    t = timeline(held + 0.04)
    phase = vibrato(frequency, t, 0.004)
    brightness = (1 - np.exp(-t / 0.025)) * (0.5 + 0.2 * np.exp(-t / 0.2))
    tone = harmonics(phase, [brightness**n for n in range(8)])
    return clip_of(0.42 * tone * (0.7 + 0.3 * np.exp(-t / 0.25)), 0.015, 0.08)


@instrument
def pad(frequency, held):
    """Soft strings: three slightly detuned voices that swell and linger."""
    phase = 2 * np.pi * frequency * timeline(held + 0.4)
    tone = sum(
        harmonics(phase * detune + 2 * player, (1, 0.4, 0.2, 0.08))
        for player, detune in enumerate((0.9965, 1, 1.0028))
    )
    return clip_of(0.2 * tone, attack=0.25, release=0.5)


@instrument
def pop(frequency, _held):
    """A bubble that flicks up to its note."""
    t = timeline(0.16)
    phase = phase_of(frequency * (1 - 0.55 * np.exp(-t / 0.011)))
    return clip_of(harmonics(phase, (1, 0.12)) * np.exp(-t / 0.03))


@instrument
def boing(frequency, held):
    """A spring that wobbles round its note."""
    t = timeline(held)
    wobble = 0.22 * np.exp(-2.5 * t / held) * np.cos(2 * np.pi * 19 * t)
    tone = harmonics(phase_of(frequency * (1 - wobble)), (0.8, 0.3, 0.12))
    return clip_of(tone * np.exp(-3 * t / held), attack=0.004, release=held / 3)
