"""Tracks of keys, (time, value) or (time, value, ease), for skeletons and layout timelines."""

import math

from .colour import channels

EASES = {"linear", "step", "in", "out", "inOut", "sineIn", "sineOut", "sineInOut", "backIn",
         "backOut", "backInOut", "elasticOut", "bounceOut"}
_KEYS_PER_WAVE = 12


def through(duration, *values, ease="sineInOut", start=0):
    """Keys that pass through the values at even steps: through(2, 0, 10, 0) goes and returns."""
    step = duration / (len(values) - 1)
    return [(start + i * step, value, ease) for i, value in enumerate(values)]


def wave(duration, low, high, cycles=1, phase=0):
    """A seamless swing that starts at `low`, or `phase` of a cycle later. Values may be pairs."""
    def value(share):
        amount = (1 - math.cos((share * cycles + phase) * math.tau)) / 2
        if isinstance(low, (tuple, list)):
            return [a + (b - a) * amount for a, b in zip(low, high)]
        return low + (high - low) * amount

    count = round(_KEYS_PER_WAVE * cycles)
    return [(duration * i / count, value(i / count)) for i in range(count + 1)]


def checked_keys(quality, keys):
    """Keys as the engine reads them. One number may stand for a scale, "#RRGGBB" for a colour."""
    result = []
    for time, value, *ease in keys:
        if ease and ease[0] not in EASES:
            raise ValueError(f"there is no ease '{ease[0]}'")
        if result and time < result[-1][0] - 1e-6:
            raise ValueError(f"the {quality} key at {time} is out of order")
        if quality == "scale":
            value = pair(value)
        elif quality == "color":
            value = channels(value)
        elif quality == "visible":
            value = int(value)
        elif quality == "offset" and not isinstance(value, (tuple, list)):
            raise ValueError(f"the offset {value} is not (x, y)")
        result.append([time, value, *ease])
    return result


def pair(value):
    return list(value) if isinstance(value, (tuple, list)) else [value, value]
