"""The arrows between the folders go one way, and the game itself sees no platform."""

import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
INCLUDE = re.compile(r'^#include [<"](.+)[>"]', re.MULTILINE)
PLATFORM = re.compile(r"SDL|GLES|EGL|sqlite|jni|pugixml|ft2build|unistd")
# The library's entry point is how every host starts the game.
MAY_INCLUDE = {
    "engine": ("engine/",),
    "Classes": ("Classes/", "engine/"),
    "android": ("android/", "Classes/", "engine/"),
    "desktop": ("desktop/", "android/AppInit.h", "Classes/", "engine/"),
    "tools": ("tools/", "android/AppInit.h", "Classes/", "engine/"),
}


def includes_of(path):
    return INCLUDE.findall(path.read_text())


def sources_in(folder):
    return [path for path in (ROOT / folder).rglob("*") if path.suffix in (".h", ".cpp")]


class LayersTest(unittest.TestCase):
    def test_a_folder_includes_only_what_lies_below_it(self):
        strays = [f"{source}: {name}" for folder, allowed in MAY_INCLUDE.items()
                  for source in sources_in(folder) for name in includes_of(source)
                  if (ROOT / name).is_file() and not name.startswith(allowed)]
        self.assertEqual(strays, [])

    def test_no_platform_header_reaches_the_game_even_through_the_engine(self):
        waiting, seen = sources_in("Classes"), set()
        while waiting:
            source = waiting.pop()
            for name in set(includes_of(source)) - seen:
                seen.add(name)
                if (ROOT / name).is_file():
                    waiting.append(ROOT / name)
                else:
                    self.assertNotRegex(name, PLATFORM, source)
        self.assertIn("engine/scene/Node.h", seen)
