"""pebbly-drive as the scripts that depend on it see it: its lines, its fields, its repeatability."""

import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

DRIVE = Path(os.environ["PEBBLY_BUILD"]) / "pebbly-drive"
RETURNING = ["key isOneComeOn1Level false", "launch"]
PLAY = [*RETURNING, "map", "wait 3", "level 20", "settle", "board", "autoplay", "wait 1", "board",
        "tree", "wait 30", "state", "host", "stats"]


def answers(commands, *options):
    """The answer to each command."""
    result = subprocess.run([DRIVE, *options], input="\n".join(commands), text=True, check=True,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return [json.loads(line) for line in result.stdout.splitlines()]


class DriveTest(unittest.TestCase):
    def setUp(self):
        self.shot = f"shot {self.enterContext(tempfile.TemporaryDirectory())}/shot.png"

    def test_the_seed_decides_the_game_and_drawing_changes_nothing(self):
        unseen = answers(PLAY, "--seed", "7")
        watched = answers([line for command in PLAY for line in (command, self.shot)],
                          "--seed", "7")
        self.assertTrue(all(answer["ok"] for answer in watched))
        self.assertEqual(watched[::2], unseen)

        board = PLAY.index("board")
        self.assertNotEqual(answers(PLAY[:board + 1], "--seed", "8")[board], unseen[board])

    def test_every_command_answers_with_its_fields(self):
        fields = {
            "key some": "value", "launch": "", "settle": "settled", "wait 1": "", "cell 4 4": "",
            "swap 4 4 4 5": "", "tap 1 1": "", "drag 1 1 9 9": "", "away 1": "", "back": "",
            "state": "scene popups money tools life unlimited maxLevel rewarding",
            "hard 1": "", "level 5": "", "settle 30": "settled",
            "board": "cols rows moves score inputOn won remaining cells", "tree": "root",
            "autoplay": "won stuck movesUsed score seconds", "map": "", "console 0 0": "",
            "host": "calls", "host hasVideo false": "", "callback video 0": "",
            "callback buy 0 1": "", "callback social 0 text": "", self.shot: "drawCalls",
            "stats": "nodes missing",
        }
        given = dict(zip(fields, answers(fields), strict=True))
        for command, answer in given.items():
            with self.subTest(command):
                self.assertIs(answer["ok"], True)
                self.assertLessEqual(set(fields[command].split()), answer.keys())
        self.assertEqual(list(given["board"]["cells"][0][0]),
                         "kind grass piece obstacle floor cage bubble".split())
        self.assertEqual(list(given["tree"]["root"]), "name class tag box text children".split())

    def test_what_cannot_be_done_is_an_error_and_the_game_goes_on(self):
        refused = ["fly", "wait", "wait soon", "tap nothing", "board", "cell 0 0", "key k {}",
                   "key k 4294967296", "launch", "shot /no/such/folder/shot.png", "level 99999"]
        early, _, _, *errors, last = answers(["state", *RETURNING, *refused, "state"])
        for command, answer in zip(["state", *refused], [early, *errors], strict=True):
            with self.subTest(command):
                self.assertIs(answer["ok"], False)
                self.assertTrue(answer["error"])
        self.assertIs(last["ok"], True)
