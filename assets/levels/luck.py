"""Chance that depends on names alone, so that changing one thing leaves the rest as it was."""

import hashlib
import math


class Luck:
    """Every question has a name, and the same answer each time it is asked."""

    def __init__(self, *names):
        self._seed = "/".join(map(str, names))

    def of(self, name):
        """A luck of its own for a part of the whole."""
        return Luck(self._seed, name)

    def fraction(self, question):
        """A number between 0 and 1."""
        digest = hashlib.blake2b(f"{self._seed}/{question}".encode(), digest_size=6).digest()
        return (int.from_bytes(digest, "big") + 0.5) / 2 ** 48

    def says(self, question, odds=0.5):
        return self.fraction(question) < odds

    def between(self, question, low, high):
        """A whole number from `low` to `high`."""
        return low + int(self.fraction(question) * (high - low + 1))

    def ranked(self, options, weight=lambda option: 1):
        """The options in a random order, which another option would join without upsetting it."""
        return sorted(options, key=lambda each: -math.log(self.fraction(each)) / weight(each))

    def pick(self, *options):
        return self.ranked(options)[0]
