"""Measures the built sounds, decoded by the same library that plays them in the game."""

import ctypes
import ctypes.util
import os
import re
import unittest
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
MUSIC = Path(os.environ.get("PEBBLY_ASSETS", ROOT / "build/assets")) / "music"
RATE = 44100
SIGNED_16_BIT = 0x8010

# The length of each loop as composed: 32 bars.
LOOP_SECONDS = {"level_bg": 32 * 1.8, "game_bg": 32 * 2.3, "bg_jnh": 32 * 1.9}
# How many files the game numbers into each formatted name.
SERIES = {"game_fall_candy": 14, "sfx_chest_card": 3, "ui_star_": 3, "popup_star": 3, "tool_": 3}
FIRST_NUMBER = {"tool_": 0}


class Chunk(ctypes.Structure):
    """SDL_mixer's Mix_Chunk."""

    _fields_ = [("allocated", ctypes.c_int), ("data", ctypes.c_void_p), ("size", ctypes.c_uint32)]


def decode_all():
    """Every sound by name, as rows of (left, right) between -1 and 1."""
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    mixer = ctypes.CDLL(ctypes.util.find_library("SDL2_mixer"))
    mixer.SDL_RWFromFile.restype = ctypes.c_void_p
    mixer.Mix_LoadWAV_RW.restype = ctypes.POINTER(Chunk)
    if mixer.Mix_OpenAudio(RATE, SIGNED_16_BIT, 2, 1024) != 0:
        raise OSError("the mixer does not open")
    sounds = {}
    for path in sorted(MUSIC.glob("*.mp3")):
        chunk = mixer.Mix_LoadWAV_RW(ctypes.c_void_p(mixer.SDL_RWFromFile(bytes(path), b"rb")), 1)
        if not chunk:
            raise OSError(f"{path} does not decode")
        pcm = np.frombuffer(ctypes.string_at(chunk.contents.data, chunk.contents.size), "<i2")
        sounds[path.stem] = pcm.reshape(-1, 2) / np.float32(32768)
        mixer.Mix_FreeChunk(chunk)
    mixer.Mix_CloseAudio()
    return sounds


def decibels(amplitude):
    """An amplitude relative to full scale."""
    return 20 * np.log10(np.maximum(amplitude, 1e-6))


def levels(sound, seconds):
    """The RMS level in decibels of each stretch of that length."""
    size = min(round(seconds * RATE), len(sound))
    stretches = sound[: len(sound) // size * size].reshape(-1, 2 * size)
    return decibels(np.sqrt((stretches**2).mean(axis=1)))


def pitch(sound):
    """The strongest frequency."""
    return abs(np.fft.rfft(sound.mean(axis=1), RATE)).argmax()


class SoundTest(unittest.TestCase):
    """Nothing is missing, clips, clicks or is silent."""

    @classmethod
    def setUpClass(cls):
        cls.sounds = decode_all()

    def test_every_sound_the_game_names_exists(self):
        code = "".join(path.read_text() for path in ROOT.glob("Classes/**/*.[ch]*"))
        names = set(re.findall(r'"music/(\w+)\.mp3"', code))
        formatted = set(re.findall(r'"music/(\w+)(?:%d|\{\}|")', code))
        self.assertEqual(formatted - set(SERIES), set())
        for stem, count in SERIES.items():
            names |= {f"{stem}{FIRST_NUMBER.get(stem, 1) + n}" for n in range(count)}
        self.assertEqual(names - set(self.sounds), set())

    def test_every_sound_is_audible_and_leaves_headroom(self):
        for name, sound in self.sounds.items():
            with self.subTest(name):
                self.assertLess(decibels(abs(sound).max()), -4)
                self.assertTrue(-34 < levels(sound, 0.2).max() < -15, levels(sound, 0.2).max())
                self.assertLess(abs(sound.mean()), 0.002)

    def test_effects_start_promptly_and_have_clean_ends(self):
        for name in sorted(set(self.sounds) - set(LOOP_SECONDS)):
            with self.subTest(name):
                sound = self.sounds[name]
                self.assertLess(decibels(abs(sound[[0, -1]]).max()), -50)
                self.assertGreater(levels(sound, 0.05)[:6].max(), -50)

    def test_music_is_even_and_loops_without_a_seam(self):
        for name, seconds in LOOP_SECONDS.items():
            with self.subTest(name):
                sound = self.sounds[name]
                self.assertEqual(len(sound), round(seconds * RATE))
                self.assertLess(abs(levels(sound, 4) + 27.5).max(), 3.5)
                joined = np.roll(sound, RATE // 10, axis=0)
                self.assertGreater(levels(joined, 0.02).min(), -55)
                steps = abs(np.diff(joined[: RATE // 5], axis=0)).max(axis=1)
                self.assertLess(steps[RATE // 10 - 1], np.percentile(steps, 99))

    def test_clear_sounds_climb_a_major_scale_at_one_loudness(self):
        sounds = [self.sounds[f"game_fall_candy{n}"] for n in range(1, 15)]
        steps = np.diff([12 * np.log2(pitch(sound)) for sound in sounds]).round()
        self.assertEqual(list(steps), [2, 2, 1, 2, 2, 2, 1, 2, 2, 1, 2, 2, 2])
        self.assertLess(np.ptp([levels(sound, 0.2).max() for sound in sounds]), 4)
