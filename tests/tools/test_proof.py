"""Short runs of the soak and the kill test, and data folders that are of no use."""

import os
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools"
sys.path.insert(0, str(TOOLS))

from proof.deals import KEYS, SAVE  # noqa: E402
from proof.game import Game, read_stored, write_save  # noqa: E402
from proof.kills import RESTART_AT, reach_bare_map  # noqa: E402

# The log goes through a pipe, or it would be full too.
FULL_DISK = ["bash", "-c", 'exec 2> >(cat >&2); trap "" XFSZ; ulimit -f 0; exec "$@"', "-"]
# Root may write anywhere, until it gives that up.
ORDINARY_USER = ["setpriv", "--bounding-set=-dac_override"] if os.geteuid() == 0 else []
BUY_BUNDLE = ("tap shopbtn", "wait 1", "tap Super_Sale/Button_pay", "callback buy 1 6", "wait 6")


class ShortRuns(unittest.TestCase):
    def check(self, tool, *options):
        self.assertEqual(subprocess.run([TOOLS / tool, *options], check=False).returncode, 0)

    def test_soak(self):
        self.check("soak", "--hours", "2.6", "--jobs", "2")

    def test_kills(self):
        self.check("kill-test", "--kills", "30")

    def test_damaged_saves(self):
        self.check("damage-sweep", "--files", "data.dat", "--starts", "60", "--jobs", "2")


class UselessFolders(unittest.TestCase):
    def setUp(self):
        """The last run was killed, as phones do, so its keys are still in SQLite's log."""
        self.data = Path(self.enterContext(tempfile.TemporaryDirectory()))
        write_save(self.data, SAVE)
        with Game(self.data) as game:
            game.set_keys(KEYS | {"life": 2})
            reach_bare_map(game)
            game.kill()
        self.document = (self.data / "data.dat").read_text()

    def check_game_goes_on(self, runner):
        with Game(self.data, "--now", RESTART_AT, runner=runner) as game:
            self.assertEqual(game.do("key life")["value"], 2)
            reach_bare_map(game)
            self.assertGreater(game.do(*BUY_BUNDLE, "state")["money"], SAVE["_money"])
            for _ in range(100):
                if "cannot write" not in game.logged():
                    time.sleep(0.1)
            self.assertEqual(game.logged().count("cannot write"), 1)
        self.set_modes(0o700, 0o600)
        self.assertEqual((self.data / "data.dat").read_text(), self.document)
        stored = read_stored(self.data)
        self.assertEqual(stored["life"], 2)
        self.assertNotIn("super_offer", stored)

    def set_modes(self, of_folder, of_files):
        self.data.chmod(of_folder)
        for file in self.data.iterdir():
            file.chmod(of_files)

    def test_full(self):
        self.check_game_goes_on(FULL_DISK)

    def test_read_only(self):
        self.set_modes(0o500, 0o400)
        self.check_game_goes_on(ORDINARY_USER)

    def test_read_only_with_files_that_can_be_written(self):
        self.set_modes(0o500, 0o600)
        self.check_game_goes_on(ORDINARY_USER)

    def test_read_only_without_the_index_of_the_log(self):
        """SQLite cannot read its log without the index beside it, which it cannot make here."""
        (self.data / "keys.db-shm").unlink()
        self.set_modes(0o500, 0o400)
        with Game(self.data, runner=ORDINARY_USER) as game:
            game.do("launch")
            logged = game.logged()
        self.set_modes(0o700, 0o600)
        self.assertIn("the keys are as of an older state; nothing will be saved", logged)

    def test_a_damaged_store_is_set_aside_and_the_progress_stays(self):
        for file in self.data.glob("keys.db*"):
            file.write_bytes(b"x" * file.stat().st_size)
        with Game(self.data) as game:
            self.assertEqual(game.do("launch", "state")["maxLevel"], SAVE["_maxlevel"])
            game.set_keys({"life": 4})
        self.assertTrue((self.data / "keys.db.damaged").exists())
        self.assertEqual((self.data / "keys.db.damaged-wal").read_bytes().strip(b"x"), b"")
        self.assertEqual(read_stored(self.data)["life"], 4)


class CutStore(unittest.TestCase):
    def start_after_cut(self, cut):
        """A store that the game folded back as it exited, cut short, and the next start."""
        data = Path(self.enterContext(tempfile.TemporaryDirectory()))
        write_save(data, {"_maxlevel": 57})
        with Game(data) as game:
            game.set_keys({"isOneComeOn1Level": False, "FirstBuyNoadSell": True})
            game.do("launch")
        os.truncate(data / "keys.db", cut)
        damaged = (data / "keys.db").read_bytes()
        with Game(data) as game:
            scene = game.do("launch", "state")["scene"]
            game.do("key life 3")
            logged = game.logged()
        return data, damaged, logged, scene

    def test_a_store_cut_anywhere_is_kept_aside_as_it_is(self):
        for cut in (5000, 4096):  # inside the second page, and at its start
            with self.subTest(cut=cut):
                data, damaged, logged, scene = self.start_after_cut(cut)
                self.assertEqual(logged.count(" is damaged"), 1)
                # Every key lay past the cut, but the save still knows that level 57 is reached.
                self.assertEqual(scene, "StartScene")
                self.assertEqual((data / "keys.db.damaged").read_bytes(), damaged)
                self.assertEqual(read_stored(data)["life"], 3)


class LostStore(unittest.TestCase):
    def test_a_save_that_shows_progress_beside_a_store_without_keys_is_told(self):
        for store, save, told in ((None, True, True), (b"", True, True), (None, False, False)):
            with self.subTest(store=store, save=save):
                data = Path(self.enterContext(tempfile.TemporaryDirectory()))
                if save:
                    write_save(data, {"_maxlevel": 57})
                if store is not None:
                    (data / "keys.db").write_bytes(store)
                with Game(data) as game:
                    game.do("launch")
                    logged = game.logged()
                self.assertEqual("data.dat has level 57 reached" in logged, told)
