"""Percussion and the noises of things: thumps, whooshes, crunches, drips and sparkles."""

import numpy as np

from .clip import clip_of, dice, hertz, noise, phase_of, samples, timeline, together
from .instruments import bell, glass, harmonics, pop

# These notes sit well on every chord of the music, whenever an effect happens to play.
PENTATONIC = [f"{letter}{octave}" for octave in range(3, 9) for letter in "CDEGA"]


def puff(centre, decay, attack=0.002):
    """A burst of noise round `centre` hertz."""
    seconds = attack + 5 * decay
    envelope = np.exp(-np.maximum(timeline(seconds) - attack, 0) / decay)
    return clip_of(noise(seconds, centre, 0.9) * envelope, attack, decay)


def thump(note, decay=0.06):
    """A drum skin that drops to its note."""
    t = timeline(5 * decay)
    phase = phase_of(hertz(note) * (1 + 1.4 * np.exp(-t / 0.018)))
    return clip_of(harmonics(phase, (1, 0.25, 0.08)) * np.exp(-t / decay), release=decay)


def boom(decay):
    """A round cartoon explosion."""
    return (
        thump("C2", decay)
        + 0.9 * puff(260, decay)
        + 0.6 * puff(800, decay / 2)
        + 0.25 * puff(2400, decay / 5)
    )


def whoosh(low, high, seconds, crest=0.5):
    """Air sweeping from one frequency to another, loudest `crest` of the way through."""
    progress = timeline(seconds) / seconds
    bands = np.geomspace(low, high, 6).round()
    air = sum(
        noise(seconds, int(centre), 0.5) * np.maximum(1 - abs(progress * (len(bands) - 1) - n), 0)
        for n, centre in enumerate(bands)
    )
    return clip_of(air, attack=crest * seconds, release=(1 - crest) * seconds)


def slide(first, last, seconds):
    """A slide whistle from one note to another."""
    phase = phase_of(np.geomspace(hertz(first), hertz(last), samples(seconds)))
    return clip_of(harmonics(phase, (0.6, 0.1, 0.05)), attack=seconds / 6, release=seconds / 3)


def flutter(centre, slow, fast, seconds):
    """Blades chopping the air, going from `slow` to `fast` beats a second."""
    blades = np.sin(phase_of(np.linspace(slow, fast, samples(seconds))) / 2) ** 6
    body = noise(seconds, centre) + 0.5 * np.sin(2 * np.pi * hertz("G3") * timeline(seconds))
    return clip_of(body * blades, attack=seconds / 6, release=seconds / 2)


def scatter(grain, count, seconds, last_gain=0.25):
    """`grain(chance)` strewn `count` times over a stretch of time, fading to `last_gain`."""
    chance = dice(count, seconds)
    grains = []
    for n in range(count):
        start = (n + chance.uniform(0, 0.7)) * seconds / count if n else 0
        gain = last_gain ** (n / count) * chance.uniform(0.7, 1)
        grains.append(gain * grain(chance).at(start).pan(chance.uniform(-0.5, 0.5)))
    return together(grains)


def shower(instrument, lowest, count, seconds, last_gain=0.25):
    """Random short notes from the octave above `lowest`."""
    notes = PENTATONIC[PENTATONIC.index(lowest):][:6]
    return scatter(lambda c: instrument(str(c.choice(notes)), 0.05), count, seconds, last_gain)


def crunch(centre, seconds):
    """Something brittle breaking into crumbs."""

    def crumb(chance):
        return puff(int(centre * chance.uniform(0.6, 1.5)), 0.007, attack=0.001)

    return scatter(crumb, round(seconds * 70), seconds)


def squelch(note):
    """Something soft and wet being squashed."""
    return 0.6 * whoosh(2200, 500, 0.16, crest=0.1) + pop(note) + 0.35 * drips("G4", 3, 0.14)


def drips(lowest, count, seconds):
    """Bubbles or drops of water."""
    return shower(pop, lowest, count, seconds, last_gain=0.45)


def sparkle(seconds):
    """Fairy dust, already soft enough to lie behind another sound."""
    return 0.22 * shower(bell, "G6", round(seconds * 18), seconds)


def coins(count, seconds):
    """Coins tumbling on one another."""
    return shower(glass, "E6", count, seconds, last_gain=0.5)
