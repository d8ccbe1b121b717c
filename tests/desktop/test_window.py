"""The desktop player, in a real window on a virtual display, under a real mouse."""

import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageGrab

BUILD = Path(os.environ["PEBBLY_BUILD"])
PATIENCE = 60
STAGE = (360, 640)
SETTINGS_BUTTON = (40, 552)


class PlayerTest(unittest.TestCase):
    """Runs with a home folder of its own, no display and no sound card."""

    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.home / ".local/share/pebblyflash"
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(self.home),
                            "SDL_AUDIODRIVER": "none", "ASAN_OPTIONS": "detect_leaks=0"}

    def run_program(self, *command, script=None):
        return subprocess.run(command, env=self.environment, input=script, text=True,
                              capture_output=True, timeout=PATIENCE, check=False)


class RefusalTest(PlayerTest):
    def test_help_needs_no_display(self):
        result = self.run_program(BUILD / "pebblyflash", "--help")
        self.assertEqual(result.returncode, 0)
        self.assertIn("--data DIR", result.stdout)

    def test_says_in_one_line_why_it_cannot_start(self):
        for arguments, reason in [([], "no display"), (["--size", "5x"], "no window size"),
                                  (["--data"], "needs a value"), (["--fast"], "no option")]:
            with self.subTest(reason):
                result = self.run_program(BUILD / "pebblyflash", *arguments)
                self.assertGreater(result.returncode, 0)
                self.assertRegex(result.stderr, rf"\Apebblyflash: .*{reason}.*\n\Z")
                self.assertFalse(self.data.exists())


class OneGameToAFolderTest(PlayerTest):
    """A game that holds the folder, whether it is still playing or was killed."""

    def hold(self):
        game = self.enterContext(subprocess.Popen(
            [BUILD / "pebbly-drive", "--data", self.data], text=True, env=self.environment,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL))
        self.addCleanup(game.kill)
        game.stdin.write("launch\n")
        game.stdin.flush()
        self.assertIn('"ok":true', game.stdout.readline())
        return game

    def test_a_second_game_is_refused_until_the_first_is_gone(self):
        holder = self.hold()
        second = [[BUILD / "pebbly-drive", "--data", self.data], [BUILD / "pebblyflash"]]
        for command in second:
            with self.subTest(command[0].name):
                result = self.run_program(*command, script="launch\n")
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stdout, "")
                self.assertRegex(result.stderr, rf"\A{command[0].name}: another game is playing "
                                 rf"from {self.data}/?; close it first\n\Z")
        holder.kill()
        holder.wait()
        self.assertTrue((self.data / "lock").exists())
        self.assertIn("no display", self.run_program(BUILD / "pebblyflash").stderr)
        self.hold()


class WindowTest(PlayerTest):
    def setUp(self):
        super().setUp()
        self.title = self.prepare_title_screen()
        server = self.start("Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1000x800x24",
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()
        self.log = self.home / "log"
        self.game = self.start(BUILD / "pebblyflash", "--size", "{}x{}".format(*STAGE),
                               stderr=self.enterContext(self.log.open("w")))
        self.wait_for("launch", lambda: "LoadingScene" in self.log.read_text())
        self.window = self.xdotool("search", "--name", "Pebbly Flash").strip()
        self.xdotool("windowmove", self.window, 0, 0, "windowfocus", self.window)

    def prepare_title_screen(self):
        """Makes the player a returning one; the picture of the screen that greets them."""
        shot = self.home / "title.png"
        self.run_program(BUILD / "pebbly-drive", "--data", self.data,
                         script=f"key isOneComeOn1Level false\nlaunch\nwait 2\nshot {shot}\n")
        with Image.open(shot) as picture:
            return picture.convert("RGB")

    def start(self, *command, **streams):
        process = self.enterContext(
            subprocess.Popen(command, env=self.environment, text=True, **streams))
        self.addCleanup(process.terminate)
        return process

    def xdotool(self, *words):
        result = self.run_program("xdotool", *map(str, words))
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def wait_for(self, what, condition):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            self.assertLess(time.monotonic(), deadline, f"no {what}:\n{self.log.read_text()}")
            time.sleep(0.1)

    def shows_title(self, left=0):
        """Whether the stage looks like the title screen, give or take what moves on it."""
        stage = ImageGrab.grab((left, 0, left + STAGE[0], STAGE[1]),
                               xdisplay=self.environment["DISPLAY"])
        rough = [picture.resize((18, 32)) for picture in (stage, self.title)]
        return ImageChops.difference(*rough).convert("L").getextrema()[1] < 40

    def test_mouse_and_escape_work_in_a_resized_window(self):
        self.wait_for("title screen", self.shows_title)
        bar = 200
        self.xdotool("windowsize", self.window, STAGE[0] + 2 * bar, STAGE[1])
        self.wait_for("title screen between bars", lambda: self.shows_title(bar))

        self.xdotool("mousemove", bar + SETTINGS_BUTTON[0], SETTINGS_BUTTON[1], "click", 1)
        self.wait_for("settings", lambda: not self.shows_title(bar))
        self.xdotool("key", "Escape")
        self.wait_for("way back", lambda: self.shows_title(bar))

    def test_a_display_without_a_graphics_driver_is_explained(self):
        self.environment["LIBGL_DRIVERS_PATH"] = str(self.home)
        result = self.run_program(BUILD / "pebblyflash", "--data", self.home / "other")
        self.assertGreater(result.returncode, 0)
        self.assertRegex(result.stderr, r"\npebblyflash: no OpenGL ES 2 .*\n\Z")

    def test_a_second_game_on_the_folder_says_why_in_a_box(self):
        second = self.start(BUILD / "pebblyflash", stderr=subprocess.PIPE)
        boxes = []

        def found():
            tree = self.run_program("xwininfo", "-root", "-tree").stdout
            boxes[:] = [int(line.split()[0], 16) for line in tree.splitlines()
                        if '"Pebbly Flash"' in line]
            return int(self.window) in boxes and len(boxes) == 2

        self.wait_for("the box", found)
        boxes.remove(int(self.window))
        self.xdotool("windowfocus", boxes[0], "key", "Return")
        self.assertEqual(second.wait(PATIENCE), 1)
        self.assertIn("another game is playing from", second.stderr.read())
        self.assertIsNone(self.game.poll())

    def test_progress_is_kept_in_the_xdg_folder_or_the_one_given(self):
        self.environment["XDG_DATA_HOME"] = str(self.home / "xdg")
        given = self.home / "given"
        for arguments, folder in [([], self.home / "xdg/pebblyflash"), (["--data", given], given)]:
            with self.subTest(folder=folder):
                game = self.start(BUILD / "pebblyflash", *arguments, stderr=subprocess.DEVNULL)
                self.wait_for("progress in " + str(folder), (folder / "keys.db").exists)
                game.terminate()
                self.assertEqual(game.wait(PATIENCE), 0)

    def test_without_a_size_the_window_stands_upright_within_the_desktop(self):
        game = self.start(BUILD / "pebblyflash", "--data", self.home / "other",
                          stderr=subprocess.DEVNULL)
        windows = []

        def found():
            windows[:] = self.run_program("xdotool", "search", "--all", "--pid", str(game.pid),
                                          "--name", "Pebbly Flash").stdout.split()
            return windows

        self.wait_for("a second window", found)
        geometry = self.xdotool("getwindowgeometry", windows[0])
        width, height = map(int, geometry.split("Geometry: ")[1].split()[0].split("x"))
        self.assertLessEqual(height, 800)
        self.assertGreater(height, 700)
        self.assertAlmostEqual(width / height, 9 / 16, places=2)

    def test_minimising_is_the_background_and_closing_is_clean(self):
        self.xdotool("windowunmap", self.window)
        self.wait_for("background", lambda: "Background" in self.log.read_text())
        self.xdotool("windowmap", self.window)
        self.wait_for("foreground", lambda: "Foreground" in self.log.read_text())
        self.wait_for("title screen", self.shows_title)

        self.game.terminate()
        self.assertEqual(self.game.wait(PATIENCE), 0)
