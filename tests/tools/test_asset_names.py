"""Checks that every picture, layout, effect and skeleton that the code names has been built.

The gallery finds what is missing on its way; this finds it on the ways that nobody takes.
"""

import os
import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = Path(os.environ.get("PEBBLY_ASSETS", ROOT / "build/assets"))
CODE = "".join(re.sub(r"^ *//.*", "", path.read_text(), flags=re.MULTILINE)
               for path in ROOT.glob("Classes/**/*.[ch]*"))
NAMES = set(re.findall(r'"(\w[^"\n]*\.(?:png|csb|plist|fnt|ttf|xml|ExportJson))"', CODE))


def upto(last):
    return range(1, last + 1)


COLOURS = upto(8)
# The numbers that the game puts into each formatted name; a pair of digits is one number.
NUMBERS = {
    "ani/danxiao/s1_box%d.png": COLOURS, "ani/danxiao/s2_box%d.png": COLOURS,
    "ani/hand/hand00%d.png": upto(3),
    "box/bottle_%d%d.png": range(91, 95), "box/bottle_%d1.png": [9], "box/bottle_%d4.png": [9],
    "box/box%d%d.png": (101, 102, 103), "box/box%d.png": upto(9), "box/box%d1.png": [10],
    "box/box_heng%d.png": COLOURS, "box/box_shu%d.png": COLOURS, "box/cage_%d%d.png": (11, 12),
    "box/cookie%d.png": upto(4), "box/dan%d.png": upto(4),
    "box/floor_%d%d.png": (11, 12, 21, 22, 31, 32, 33, 41, 42, 51, 52, 53),
    "box/floor_%d1.png": upto(5), "box/gift_box%d.png": upto(4), "box/grass_box_%d.png": upto(2),
    "box/obstacle_%d%d.png": (21, 22, 23, 41, 42, 43, 51, 61), "box/obstacle_%d1.png": upto(6),
    "box/obstacle_1%d.png": upto(4), "box/obstacle_3%d.png": upto(5),
    "box/obstacle_61_%d.png": range(3), "box/paopao_%d%d.png": (11, 12, 13, 21, 22),
    "box/popcorn_%d.png": upto(4), "box/sugar_%d.png": COLOURS, "box/sugar_bottle_%d.png": upto(4),
    "box/task_%d.png": (*range(11, 17), 21, 22, 25, 26, 31, 32, 35, 36),
    "box/task_%d0.png": upto(3), "box/yingzi%d.png": COLOURS,
    "christmas/box_%d.png": upto(3), "christmas/libao_0%d.png": upto(3),
    "freereward/wp_0%d.png": upto(6), "game/bg%d.png": upto(3), "game/tool_suo%d.png": upto(3),
    "grade/yindao_l%d.png": (1, 2, 3, 4, 7, 16),
    "hard/g%d.png": (1, 11, 49, 50), "hard/t%d.png": (1, 11, 49, 50),
    "level/bg%d.png": upto(6), "level/icon_%d_1.png": upto(4), "level/icon_%d_2.png": upto(4),
    "lizi/%d.png": (*upto(9), 11), "lizi/cc%d.plist": COLOURS,
    "pet/xuanzhuang/pian%d_0.png": upto(2), "pet/xuanzhuang/pian%d_1.png": upto(2),
    "play/tool_%d.png": upto(3), "prop/%doff.png": (10, 15, 20), "prop/biaoti%d.png": upto(3),
    "prop/libao%d.png": upto(3), "prop/out_libao_%d.png": upto(3), "prop/out_tool_%d.png": upto(3),
    "prop/tool_%d.png": upto(3), "xuanguan/biaoti%d.png": upto(6),
}


def missing(names):
    return sorted(name for name in names if not (ASSETS / name).is_file())


class AssetNamesTest(unittest.TestCase):
    def test_every_plain_name_exists(self):
        self.assertEqual(missing(name for name in NAMES if "%" not in name), [])

    def test_every_formatted_name_exists_for_all_its_numbers(self):
        self.assertEqual({name for name in NAMES if "%d" in name} - set(NUMBERS), set())
        self.assertEqual(missing(re.sub("(%d)+", str(number), name)
                                 for name, numbers in NUMBERS.items() for number in numbers), [])

    def test_every_skeleton_exists(self):
        names = re.findall(r'SpinAnimation::create\(\s*"(\w+)"', CODE)
        self.assertTrue(names)
        self.assertEqual(missing(f"ani/{name}/skeleton.json" for name in names), [])


if __name__ == "__main__":
    unittest.main()
