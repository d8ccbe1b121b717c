"""Sounds as assets: a name under music/, a way to render it, and the MP3 encoding."""

import subprocess
import tempfile
import wave
from pathlib import Path

from .synth.clip import RATE, together
from .synth.mastering import NORMAL, master_effect, master_loop

LAME = ["lame", "--silent", "--noreplaygain", "-V", "3", "-q", "7"]


class Sound:
    """The MP3 music/NAME.mp3 of the stereo samples that `render` returns."""

    def __init__(self, name, render):
        self.name, self.render = f"music/{name}.mp3", render

    def files(self):
        """The encoded file."""
        with tempfile.TemporaryDirectory() as folder:
            source, encoded = f"{folder}/sound.wav", f"{folder}/sound.mp3"
            with wave.open(source, "wb") as file:
                file.setparams((2, 2, RATE, 0, "NONE", ""))
                file.writeframes((self.render().T * 32767).round().astype("=i2").tobytes())
            # Only in a real file, not a pipe, does LAME note the padding that a loop must skip.
            subprocess.run([*LAME, source, encoded], check=True)
            return {self.name: Path(encoded).read_bytes()}


class Bank:
    """Collects a file's effects. Its decorators go on functions that return a clip."""

    def __init__(self):
        self.sounds = []

    def effect(self, name, loudness=NORMAL):
        """One effect."""

        def add(compose):
            self.sounds.append(Sound(name, lambda: master_effect(compose(), loudness)))
            return compose

        return add

    def series(self, pattern, variants, loudness=NORMAL):
        """An effect for each variant, numbered from 1."""

        def add(compose):
            for number, variant in enumerate(variants, 1):
                self.effect(pattern.format(number), loudness)(lambda v=variant: compose(v))
            return compose

        return add


def loop(name, band, arrange):
    """Music that repeats without a seam; `arrange` returns its sections as (bars, clip)."""

    def render():
        placed, seconds = [], 0
        for bars, clip in arrange():
            placed.append(clip.at(seconds))
            seconds += bars * band.bar_seconds
        return master_loop(together(placed), seconds)

    return Sound(name, render)
