"""Kills the game in the middle of a deal. What the next start finds has to be exactly what the
player had before the deal, or exactly what an undisturbed game has after it; and the latter as
soon as the input that closes the deal has been handled."""

import os
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path

from .deals import KEYS, SAVE
from .game import NOON, Failure, Game, read_stored, write_save

AFTERMATH = ["wait 0.1"] * 70
# These go with the time, and not with the deal.
CLOCKS = {"year", "month", "day", "hour", "min", "second", "timenow", "sec_toback", "Spin_Times",
          "last_unit"}
RESTART_AT = NOON + 120


def reach_bare_map(game):
    game.do("launch", "map", "wait 2")
    for _ in range(10):
        popups = game.do("state")["popups"]
        if not popups:
            return
        game.do("tap Button_x" if popups[0] == "DailyLayer" else "back", "wait 1.5")
    raise Failure(f"cannot close {popups}")


def holdings(data):
    """All that is stored once the next start has reached the map, which pays what it owes."""
    with Game(data, "--now", RESTART_AT) as game:
        game.do("launch", "map", "wait 2")
        # A kill may tear the frame that the store's log was writing; that log is kept aside.
        damaged = [line for line in game.logged().splitlines()
                   if "damaged" in line and "torn frame" not in line]
        if damaged:
            raise Failure(f"the save does not load: {damaged[0]}")
    return {name: value for name, value in read_stored(data).items()
            if name not in CLOCKS and value != 0}


def changes(before, after):
    return {name: (before.get(name, 0), after.get(name, 0))
            for name in before | after if before.get(name) != after.get(name)}


def file_sizes(folder):
    try:
        return {file.name: file.stat().st_size for file in os.scandir(folder)}
    except FileNotFoundError:
        return None


def spin(seconds):
    """Sleeping is too coarse."""
    end = time.perf_counter() + seconds
    while time.perf_counter() < end:
        pass


class Trial:
    """One deal, with the two outcomes that are allowed and the moments at which it saves."""

    def __init__(self, deal):
        self.deal = deal
        self.steps = [deal.close, *AFTERMATH]
        with self.approached() as (game, data):
            game.kill()
            self.before = holdings(data)
        with self.approached() as (game, data):
            self.saves = self.find_saves(game, data / "data.dat")
            game.kill()
            self.after = holdings(data)
        for name, gain in deal.gain.items():
            if self.after.get(name, 0) - self.before.get(name, 0) != gain:
                raise Failure(f"{deal.name} changes {changes(self.before, self.after)}")

    @contextmanager
    def approached(self):
        with tempfile.TemporaryDirectory() as folder:
            data = Path(folder)
            write_save(data, SAVE | self.deal.save)
            with Game(data) as game:
                game.set_keys(KEYS | self.deal.keys)
                reach_bare_map(game)
                game.do(*self.deal.approach)
                yield game, data

    def find_saves(self, game, document):
        """The steps that change the save document."""
        saves = []
        for index, step in enumerate(self.steps):
            written = document.read_text()
            game.do(step)
            if document.read_text() != written:
                saves.append(index)
        return saves

    def kill_once(self, dice):
        """Returns where the kill fell. Most are aimed at a save, which is over in no time."""
        aimed = dice.random() < 0.7
        step = dice.choice(self.saves if aimed else (0, dice.randrange(len(self.steps))))
        delay = 10 ** dice.uniform(-6, -2)
        with self.approached() as (game, data):
            game.do(*self.steps[:step])
            untouched = file_sizes(data)
            game.send(self.steps[step])
            while aimed and file_sizes(data) == untouched and not game.has_answered():
                pass
            spin(delay)
            game.kill()
            handled = step > 0 or game.process.stdout.readline()
            in_the_write = any(data.glob("*.staged"))
            found = holdings(data)
        if found != self.after and (handled or found != self.before):
            raise Failure(f"{self.deal.name}, killed in step {step}: "
                          f"(due, found) {changes(self.after, found)}")
        if in_the_write:
            return "in the middle of a write"
        return "after the deal" if found == self.after else "before the deal"
