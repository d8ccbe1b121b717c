"""The automatic player, in a pebbly-drive process of its own."""

import json
import subprocess
from pathlib import Path
from typing import NamedTuple

from levels.tmx import tmx


class Play(NamedTuple):
    """`met_at` has the move that completed each target, or 0."""

    won: bool
    moves: int
    met_at: list
    remaining: list
    shuffles: int
    score: int
    scored_moves: int  # the move limit for which the score has the bonus; 0 for no bonus


class Fault(Exception):
    """The game went wrong; the text has the command that shows it."""


class Player:
    """Plays levels that it writes into `folder`, in front of the built ones."""

    def __init__(self, program, folder):
        self._folder, self._slot = Path(folder), None
        self._game = subprocess.Popen([program, "--overlay", folder, "--data", folder], text=True,
                                      stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                      stderr=subprocess.DEVNULL)
        self._ask("launch")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._game.kill()
        self._game.communicate()

    def load(self, level, numbers):
        file = self._folder / level.slot.file
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(tmx(level, numbers))
        self._slot = level.slot

    def play(self, seed, scored_moves=0):
        track = "hard" if self._slot.hard else "level"
        command = f"trial {track} {self._slot.number} {seed} {scored_moves}"
        answer = self._ask(command)
        if answer["stuck"]:
            raise Fault(f"stuck in: {command}")
        return Play(answer["won"], answer["movesUsed"], answer["metAt"], answer["remaining"],
                    answer["shuffles"], answer["score"], scored_moves)

    def _ask(self, command):
        print(command, file=self._game.stdin, flush=True)
        answer = json.loads(self._game.stdout.readline() or '{"error": "the game crashed"}')
        if "error" in answer:
            raise Fault(f"{answer['error']} in: {command}")
        return answer
