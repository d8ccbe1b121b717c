"""Damage to a real game folder, as a disk does it, and what the next start makes of it."""

import random
import re
import shutil
import sqlite3
import tempfile
from contextlib import closing
from dataclasses import dataclass
from pathlib import Path

from .game import NOON, Failure, Game, read_stored, write_save
from .soak import make_player

FILES = ("keys.db", "keys.db-wal", "data.dat")
KINDS = ("flipped bit", "cut", "zeroed run", "copied block", "deleted")
BLOCKS = (64, 512, 4096)
SITTING = ["launch", "monkey 300"]
# Keys set a frame apart, each in a frame of the log of its own.
LAST_KEYS = [command for i in range(4) for command in (f"key last_sitting_{i} {i + 1}", "wait 0.02")]
# Entering a level saves the document whole, so that it shows what the start read.
PROBE = ["launch", "level 2", "wait 1"]
RESTART_AT = NOON + 3600
ASIDE = re.compile(r"\.damaged\d*")
# A line that tells of the player's files names one, or the store.
TELLS = re.compile(r"keys\.db|data\.dat|key store")


def make_folder(folder, seed):
    """A player who has come some way: a sitting that exited, so that the store holds its keys, and
    one that was ended by a kill, so that its log does."""
    dice = random.Random(seed)
    save, keys = make_player(dice, dice.choice((12, 30, 60, 101)))
    write_save(folder, save)
    with Game(folder, "--seed", seed) as game:
        game.set_keys(keys)
        game.do(*SITTING)
    with Game(folder, "--seed", seed + 1, "--now", NOON + 600) as game:
        game.do(*SITTING, *LAST_KEYS)
        game.kill()
    if not (folder / "keys.db-wal").exists():
        raise Failure("the sitting left no log")


@dataclass
class Damage:
    file: str
    kind: str
    where: str = ""

    def apply(self, folder, dice):
        path = folder / self.file
        if self.kind == "deleted":
            path.unlink()
            return
        content = bytearray(path.read_bytes())
        at = dice.randrange(len(content))
        if self.kind == "flipped bit":
            bit = dice.randrange(8)
            content[at] ^= 1 << bit
            self.where = f"bit {bit} of byte {at}"
        elif self.kind == "cut":
            del content[at:]
            self.where = f"at byte {at}"
        elif self.kind == "zeroed run":
            length = dice.randint(1, 4096)
            content[at:at + length] = bytes(len(content[at:at + length]))
            self.where = f"{length} bytes from {at}"
        else:
            length = min(dice.choice(BLOCKS), len(content))
            source, at = (dice.randrange(len(content) - length + 1) for _ in range(2))
            content[at:at + length] = content[source:source + length]
            self.where = f"{length} bytes from {source} to {at}"
        path.write_bytes(content)


def probe(folder):
    """What a start read, as the game stored it again, and the lines it logged of its files."""
    with Game(folder, "--seed", 1, "--now", RESTART_AT) as game:
        game.do(*PROBE)
        told = [line for line in game.logged().splitlines() if TELLS.search(line)]
    try:
        return read_stored(folder), told
    except (sqlite3.Error, OSError, ValueError) as error:
        return {"unreadable": str(error)}, told


def kept_as_they_were(folder, damaged):
    """Whether every file set aside holds what the damaged file held."""
    return all(path.read_bytes() == damaged.get(ASIDE.sub("", path.name))
               for path in folder.iterdir() if ASIDE.search(path.name))


class Sweep:
    """Damaged starts of one folder, each on a copy of its own."""

    def __init__(self, seed, files=FILES):
        self.seed = seed
        self.files = files
        self.origin = Path(tempfile.mkdtemp(prefix="pebbly-sweep-"))
        make_folder(self.origin, seed)
        self.whole, told = self.start(None)
        if told or self.start(None)[0] != self.whole:
            raise Failure(f"an undamaged start is not the same each time: {told}")

    def close(self):
        shutil.rmtree(self.origin, ignore_errors=True)

    def start(self, damage, dice=None):
        with tempfile.TemporaryDirectory(prefix="pebbly-start-") as copy:
            folder = Path(copy)
            for path in self.origin.iterdir():
                shutil.copy(path, folder)
            if damage:
                damage.apply(folder, dice)
            damaged = {path.name: path.read_bytes() for path in folder.iterdir()}
            stored, told = probe(folder)
            if not kept_as_they_were(folder, damaged):
                raise Failure(f"{damage}: a file set aside is not as it was")
            return stored, told

    def damaged_start(self, index):
        """The kind of start that the damage numbered `index` gives, and the damage."""
        dice = random.Random(f"{self.seed} {index}")
        present = [name for name in self.files if (self.origin / name).exists()]
        damage = Damage(dice.choice(present), dice.choice(KINDS))
        stored, told = self.start(damage, dice)
        if told:
            return "kept aside and salvaged", damage, told
        if stored == self.whole:
            return "read whole", damage, []
        changed = sorted(name for name in stored.keys() | self.whole.keys()
                         if stored.get(name) != self.whole.get(name))
        return "read otherwise in silence", damage, changed
