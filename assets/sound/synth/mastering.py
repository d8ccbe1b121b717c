"""The last steps for every sound: a little room, an even loudness, and clean ends."""

import functools

import numpy as np

from .clip import faded, fft_size, filtered, noise, samples, timeline

# Loudness in LUFS: of an effect's loudest moment, and of a whole piece of music.
FAINT = -28
SOFT = -23
NORMAL = -19
BIG = -17
MUSIC = -25

MOMENT_SECONDS = 0.2
# The mixer simply adds what plays at once, so every sound leaves room for the others.
PEAK = 10 ** (-5 / 20)
INAUDIBLE = 10 ** (-48 / 20)


@functools.lru_cache(maxsize=None)
def room_spectrum(seconds, size):
    """The echo of a room that falls silent in that time, its highs first."""
    t = timeline(seconds)
    sides = [
        sum(
            strength * noise(seconds, centre, 1.3, seed=side) * np.exp(-6.9 * t / (seconds * life))
            for centre, strength, life in ((500, 0.6, 1), (1600, 1, 0.85), (4500, 0.8, 0.5))
        )
        for side in range(2)
    ]
    response = faded(np.array(sides), attack=0.03, release=0.05)
    return np.fft.rfft(response / np.sqrt((response**2).sum(axis=1, keepdims=True)), size)


def in_room(stereo, seconds, wet):
    """The sound with its echo, longer by the echo's tail."""
    result = np.pad(stereo, ((0, 0), (0, samples(seconds))))
    size = fft_size(samples(seconds) + min(stereo.shape[1], samples(seconds)))
    step = size - samples(seconds)
    room = wet * room_spectrum(seconds, size)
    for start in range(0, stereo.shape[1], step):
        dry = stereo[:, start : start + step].mean(axis=0)
        span = result[:, start : start + size]
        span += np.fft.irfft(np.fft.rfft(dry, size) * room)[:, : span.shape[1]]
    return result


def heard_power(stereo):
    """The power of each sample as the ear weighs it, close to the K curve of ITU-R BS.1770."""

    def curve(f):
        return f**2 / (f**2 + 38**2) * np.sqrt(1 + 1.51 * f**4 / (f**4 + 1680**4))

    return (filtered(stereo, curve) ** 2).sum(axis=0)


def levelled(stereo, power, loudness):
    """The sound brought from `power` to `loudness`, or as near as its peak allows."""
    gain = np.sqrt(10 ** ((loudness + 0.691) / 10) / power)
    return stereo * min(gain, PEAK / abs(stereo).max())


def master_effect(clip, loudness):
    """A one-shot sound, ending as soon as it can no longer be heard."""
    stereo = in_room(clip.render(), seconds=0.6, wet=0.1)
    level = abs(stereo).max(axis=0)
    end = np.flatnonzero(level > INAUDIBLE * level.max())[-1]
    energy = np.cumsum(heard_power(stereo))
    moment = samples(MOMENT_SECONDS)
    loudest = (energy[moment:] - np.pad(energy, (1, 0))[: -moment - 1]).max() / moment
    stereo = faded(levelled(stereo, loudest, loudness)[:, :end], attack=0, release=0.04)
    # The encoder smears a sharp attack backwards; without a lead-in the file would start on it.
    return np.pad(stereo, ((0, 0), (samples(0.008), 0)))


def master_loop(clip, seconds):
    """Music of exactly that length, with what rings past its end laid over its beginning."""
    stereo = in_room(clip.render(), seconds=1.5, wet=0.16)
    loop, tail = np.split(stereo, [samples(seconds)], axis=1)
    loop[:, : tail.shape[1]] += tail
    power = np.mean([heard_power(part).mean() for part in np.array_split(loop, 50, axis=1)])
    return levelled(loop, power, MUSIC)
