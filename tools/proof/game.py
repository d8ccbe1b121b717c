"""The game in a process of its own, under pebbly-drive."""

import json
import os
import select
import sqlite3
import subprocess
import tempfile
from contextlib import closing
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILD = Path(os.environ.get("PEBBLY_BUILD", ROOT / "build"))
ASSETS = Path(os.environ.get("PEBBLY_ASSETS", ROOT / "build/assets"))
NOON = 1781524800  # UTC, on 15 June 2026
TODAY = 2026166  # the same day as the game stores it
LOG_LINES = 120


class Failure(Exception):
    """The game did something that it must not."""


class Game:
    """Runs from the start of a `with` block, and exits in good order at its end."""

    def __init__(self, data, *options, runner=()):
        self.log = tempfile.TemporaryFile("w+", errors="replace")
        self.process = subprocess.Popen(
            [*runner, BUILD / "pebbly-drive", "--data", data, *map(str, options)], text=True,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log,
            env=os.environ | {"TZ": "UTC"})
        self.killed = False

    def __enter__(self):
        return self

    def __exit__(self, error_class, *_):
        if error_class:
            self.kill()
        with self.log:
            self.process.communicate()
            if self.process.returncode and not self.killed:
                raise self.crash("exit")

    def send(self, command):
        """Starts a command without waiting for its answer."""
        print(command, file=self.process.stdin, flush=True)

    def has_answered(self):
        return bool(select.select([self.process.stdout], [], [], 0)[0])

    def do(self, *commands):
        """Runs the commands, and returns the last one's answer."""
        answer = None
        for command in commands:
            self.send(command)
            line = self.process.stdout.readline()
            if not line:
                raise self.crash(command)
            answer = json.loads(line)
            if not answer["ok"]:
                raise Failure(f"{command}: {answer['error']}")
        return answer

    def set_keys(self, keys):
        self.do(*(f"key {name} {json.dumps(value)}" for name, value in keys.items()))

    def kill(self):
        self.killed = True
        self.process.kill()
        self.process.wait()

    def logged(self):
        """All that the game has logged so far."""
        size = os.fstat(self.log.fileno()).st_size
        return os.pread(self.log.fileno(), size, 0).decode(errors="replace")

    def crash(self, command):
        status = self.process.wait()
        tail = "\n".join(self.logged().splitlines()[-LOG_LINES:])
        return Failure(f"crashed with status {status} in '{command}':\n{tail}")


def write_save(data, fields):
    (data / "data.dat").write_text(json.dumps(fields))


def read_stored(data):
    """The fields of the save document and the keys, of a game that has exited."""
    with closing(sqlite3.connect(data / "keys.db")) as store:
        keys = dict(store.execute("SELECT name, value FROM keys"))
    fields = json.loads((data / "data.dat").read_text())
    fields.pop("_sum", None)  # not a field, but the document's check of itself
    return fields | keys
