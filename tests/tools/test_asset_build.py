"""The asset build, run as a command on small projects of its own."""

import json
import os
import re
import shutil
import signal
import subprocess
import tempfile
import textwrap
import unittest
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
PREAMBLE = "from pathlib import Path\nfrom art.kit import *\nfrom layouts.kit import *\n"


class ProjectTest(unittest.TestCase):
    """A project with the real kit and no sources."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.sources, self.out = self.folder / "project/assets", self.folder / "out"
        shutil.copytree(ROOT / "assets/art/kit", self.sources / "art/kit")
        self.write("layouts/kit.py", (ROOT / "assets/layouts/kit.py").read_text())

    def write(self, name, text):
        (self.sources / name).parent.mkdir(parents=True, exist_ok=True)
        (self.sources / name).write_text(text)

    def source(self, name, body):
        self.write(name, f"{PREAMBLE}def assets():\n{textwrap.indent(body, '    ')}\n")

    def run_build(self, *arguments):
        command = [ROOT / "tools/build-assets", "--sources", self.sources, "--out", self.out]
        return subprocess.run([*command, *arguments], capture_output=True, text=True,
                              env={**os.environ, "XDG_CACHE_HOME": self.folder / "cache"})

    def build(self, *arguments):
        """Returns the sources that ran."""
        result = self.run_build(*arguments)
        self.assertEqual(result.returncode, 0, result.stderr)
        return sorted(re.findall(r"assets: (\S+)", result.stdout))

    def output(self):
        return {str(path.relative_to(self.out)): path.read_bytes()
                for path in self.out.rglob("*") if path.is_file()}


class BuildTest(ProjectTest):
    def test_runs_only_the_sources_that_a_change_reaches(self):
        self.write("words.py", "from deeper import WORD")
        self.write("deeper.py", "WORD = 'one'")
        self.write("data/a.txt", "a")
        self.source("imports.py", "import words\nyield File('word', words.WORD)")
        self.source("reads.py", "for each in Path(__file__).with_name('data').glob('*.txt'):\n"
                                "    yield File(each.name, each.read_text())")
        self.assertEqual(self.build(), ["imports.py", "reads.py"])

        for change, expected in (
                (lambda: None, []),
                (lambda: self.write("words.py", "from deeper import WORD"), []),
                (lambda: self.write("unrelated.py", ""), []),
                (lambda: self.write("deeper.py", "WORD = 'two'"), ["imports.py"]),
                (lambda: self.write("data/a.txt", "A"), ["reads.py"]),
                (lambda: self.write("data/b.txt", "B"), ["reads.py"]),
                ((self.out / "word").unlink, ["imports.py"])):
            change()
            self.assertEqual(self.build(), expected)
        self.assertEqual(self.output(), {"word": b"two", "a.txt": b"A", "b.txt": b"B"})

    def test_removes_what_nobody_makes_any_more(self):
        self.source("a.py", "yield File('renamed', '')\nyield File('moved', 'a')")
        self.source("b.py", "yield File('deleted', '')")
        self.build()
        (self.out / "not ours").write_text("")
        self.source("a.py", "yield File('new', '')")
        (self.sources / "b.py").unlink()
        self.source("c.py", "yield File('moved', 'c')")
        self.build()
        self.assertEqual(self.output(), {"new": b"", "moved": b"c", "not ours": b""})

    def test_a_filter_leaves_the_other_sources_for_later(self):
        self.source("a.py", "yield File('a', '', needs=['b'])")
        self.source("b.py", "yield File('b', '')")
        self.assertEqual(self.build("a.py"), ["a.py"])
        self.assertEqual(self.build(), ["b.py"])

    def test_a_broken_source_fails_with_file_and_reason_until_it_is_mended(self):
        self.source("good.py", "yield File('taken', 'good')")
        for body, reason in (
                ("yield 1 / 0", r"ZeroDivisionError(?s:.*)broken.py\", line 5"),
                ("yield (", "SyntaxError"),
                ("import os\nos._exit(0)", "its process died"),
                ("yield Picture('a.png', 8, 8, '<g>')", "a.png: bad SVG"),
                ("yield File('../a', '')", "outside the assets"),
                ("yield Layout('a.csb', image('', 'gone.png'))", "needs gone.png"),
                ("yield Layout('a.csb', node('', colour=1))", "has no .'colour'"),
                ("Skeleton('a').animate('b', 1, {'leg.scale': []})", "no bone 'leg'"),
                ("yield File('taken', 'broken')", "taken is also made by broken.py")):
            with self.subTest(reason):
                self.source("broken.py", body)
                for _ in range(2):
                    result = self.run_build()
                    self.assertEqual(result.returncode, 1)
                    self.assertIn("broken.py", result.stderr)
                    self.assertRegex(result.stderr, reason)
        self.source("broken.py", "yield File('mended', '')")
        self.build()
        self.assertEqual(self.output(), {"taken": b"good", "mended": b""})

    def test_a_killed_build_leaves_nothing_that_passes_for_current(self):
        self.source("a.py", "yield File('a', 'first')")
        self.build()
        self.source("a.py", "yield File('a', 'second')\nyield File('extra', '')")
        self.source("z.py", "import os\nos.kill(os.getppid(), 9)\nos._exit(0)")
        self.assertEqual(self.run_build("--jobs", "1").returncode, -signal.SIGKILL)
        self.source("a.py", "yield File('a', 'first')")
        (self.sources / "z.py").unlink()
        self.build()
        self.assertEqual(self.output(), {"a": b"first"})

    def test_two_builds_from_nothing_give_the_same_bytes(self):
        for name in "ab":
            self.source(f"{name}.py", textwrap.dedent(f"""\
                yield Layout('{name}.csb', close_button((99, 99)), opens=(0, 9), closes=(10, 20))
                yield BitmapFont('{name}.fnt', '0123', 20, lambda glyph: lettering(glyph, 20))
                rig = Skeleton('{name}')
                rig.flip_book('pop', [glossy(star(size), RED) for size in (8, 9)], 1)
                yield rig"""))
        self.build()
        first = self.output()
        shutil.rmtree(self.out)
        shutil.rmtree(self.folder / "cache")
        self.build("--jobs", "1")
        self.assertEqual(self.output(), first)


class KitTest(ProjectTest):
    def test_a_cropped_part_stays_where_it_was_drawn(self):
        self.source("a.py", "rig = Skeleton('a')\n"
                            "rig.part('dot', path('M20 -50 a10 10 0 1 0 20 0 a10 10 0 1 0 -20 0')"
                            ".fill(RED).rotated(90))\nyield rig")
        self.build()
        dot = json.loads(self.output()["ani/a/skeleton.json"])["slots"][0]["attachments"]["dot"]
        self.assertEqual(dot["at"], [50, -30])
        x, y, width, height = json.loads(self.output()["ani/a/skeleton.atlas"])["frames"]["0"]
        with Image.open(self.out / "ani/a/skeleton.png") as sheet:
            self.assertEqual(sheet.getpixel((x + width // 2, y + height // 2)), (245, 48, 63, 255))
        self.assertEqual((width, height), (22, 22))

    def test_layouts_place_from_the_middle_and_come_to_rest_when_open(self):
        # A popup that pops in has its parts in by the end of the pop; one that does not, by the
        # end of its opening.
        for pops, rest in ((True, 12), (False, 40)):
            with self.subTest(pops=pops):
                self.source("a.py", textwrap.dedent(f"""\
                    yield Layout('a.csb', image('bg', Picture(None, 200, 100, ''),
                                                node('dot', at=(10, 20), scale=0.5, enter='pop'),
                                                panel('box', (40, 20))), opens=(0, 40),
                                 pops={pops})"""))
                self.build()
                layout = json.loads(self.output()["a.csb"])
                background = layout["root"]["children"][0]
                self.assertIn(background["picture"], self.output())
                self.assertEqual([child["at"] for child in background["children"]],
                                 [[110, 70], [80, 40]])
                (track,) = layout["tracks"]
                self.assertEqual((track["node"], track["keys"][-1]), ("bg/dot", [rest, [0.5, 0.5]]))

if __name__ == "__main__":
    unittest.main()
