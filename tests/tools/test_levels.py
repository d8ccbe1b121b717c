"""The rules that the set of levels keeps, and the tools that make and tune it."""

import importlib.machinery
import importlib.util
import itertools
import os
import re
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parents[2]
ASSETS = Path(os.environ.get("PEBBLY_ASSETS", ROOT / "build/assets"))
DRIVE = Path(os.environ.get("PEBBLY_BUILD", ROOT / "build")) / "pebbly-drive"
sys.path += [str(ROOT / "assets"), str(ROOT / "tools")]

from levels import curve, generator, stencils, table, text  # noqa: E402
from levels.board import Board  # noqa: E402
from levels.level import SLOTS, Slot  # noqa: E402
from levels.things import TARGETS  # noqa: E402
from tuning import scoring  # noqa: E402
from tuning.checker import check  # noqa: E402
from tuning.player import Player  # noqa: E402
from tuning.tuner import Tuner, Untunable  # noqa: E402

LAST_DEBUT = 300
MECHANICS = r"""
    10\d floor_1. floor_2. floor_3. floor_4. floor_5. obstacle_1. obstacle_2. obstacle_3.
    obstacle_4. obstacle_5. obstacle_6. cage_.* move_.* task_1.* task_2.* task_3.* pk_. tp_.*
    bigobj_.* luobo_.* sugar_bg paopao_1. ranse_. ranse_10 ranse_1[1-3] sugar_box popcorn_.
    sugar_bottle bottle_[1-8] bottle_9 gift_box_.* pp_bg only_.* nut_. milk_ jelly_. double_bg car_
    grass_bg grass_box_.""".split()
OTHER_OBJECTS = r"0 -1 -2 -3 [1-8] 9 10 [1-8]1 [1-8]2 [1-8]3 paopao_2. grade_.* tp_up_.*".split()


def tool(name):
    """A script of tools/ as a module."""
    loader = importlib.machinery.SourceFileLoader(name.replace("-", "_"),
                                                  str(ROOT / "tools" / name))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    sys.modules[loader.name] = module  # so that its jobs reach its pool of players
    loader.exec_module(module)
    return module


class BuiltFile:
    """What a level file says, read back from the build."""

    def __init__(self, slot):
        root = ElementTree.parse(ASSETS / slot.file).getroot()
        self.properties = {each.get("name"): each.get("value") for each in root.iter("property")}
        self.targets = {int(part.split(":")[0]) for part in self.properties["condition"].split(",")}
        self.ground = root.find("layer/data").text
        self.objects = frozenset((each.get("name"), each.get("x"), each.get("y"))
                                 for each in root.iter("object"))
        self.names = {name for name, _, _ in self.objects}

    def has(self, pattern):
        return any(re.fullmatch(pattern, name) for name in self.names)


class TheSet(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rows = table.read()
        cls.files = {slot: BuiltFile(slot) for slot in SLOTS}

    def test_every_level_is_tuned_as_it_is_now_and_has_no_dead_cell(self):
        stale, dead = [], []
        for slot in SLOTS:
            level, numbers = table.tuned(slot, self.rows)
            stale += [] if numbers else [str(slot)]
            dead += [(str(slot), cell) for cell in level.board.dead_cells()]
        self.assertEqual(stale, [], "run tools/tune-levels")
        self.assertEqual(dead, [])

    def test_every_levels_star_scores_were_set_under_the_points_of_the_game(self):
        stale = [slot for slot, row in self.rows.items() if row.scoring != scoring.FINGERPRINT]
        if stale:
            self.fail(f"the star scores of {len(stale)} levels, from level {stale[0]} on, were set "
                      "under other points: run tools/tune-levels --stars-only")

    def test_the_numbers_keep_their_limits(self):
        for slot, file in self.files.items():
            with self.subTest(str(slot)):
                band = curve.band(slot)
                self.assertIn(self.rows[slot].checked, range(band.low, band.high + 1),
                              "run tools/tune-levels --check")
                self.assertIn(int(file.properties["move"]), range(15, 41))
                self.assertIn(len(file.targets), (1, 2))
                self.assertEqual(len(file.properties["show"].split(":")), 10)
                one, two, three = map(int, file.properties["star"].split(":"))
                self.assertTrue(0 < one < two < three)

    def test_no_two_are_the_same_and_neighbours_differ_in_shape_or_target(self):
        seen = {}
        for slot, file in self.files.items():
            design = file.ground, file.objects, frozenset(file.targets)
            self.assertEqual(seen.setdefault(design, slot), slot)
        for (slot, file), (_, after) in itertools.pairwise(self.files.items()):
            self.assertTrue(file.ground != after.ground or file.targets != after.targets, slot)

    def test_each_mechanic_first_comes_alone_in_an_easy_early_level(self):
        for pattern in MECHANICS:
            with self.subTest(pattern):
                first = next(slot for slot, file in self.files.items() if file.has(pattern))
                self.assertLessEqual(first, Slot(False, LAST_DEBUT))
                self.assertGreaterEqual(curve.aim(first), curve.DEBUT_RATE)
                others = set(filter(self.files[first].has, MECHANICS)) - {pattern}
                comes_with = {"task": {"floor_5."}, "only": {r"10\d"}, "car_": {r"10\d"},
                              "bott": {"floor_1."}}
                self.assertLessEqual(others, comes_with.get(pattern[:4], set()))

    def test_every_kind_of_object_and_target_is_used(self):
        for pattern in OTHER_OBJECTS:
            self.assertTrue(any(file.has(pattern) for file in self.files.values()), pattern)
        self.assertEqual({code for file in self.files.values() for code in file.targets},
                         set(TARGETS.values()))


class Boards(unittest.TestCase):
    def test_holes_belts_and_things_of_several_cells_become_the_right_objects(self):
        board = Board(["#PPPP",
                       ".PPPP",
                       "#<<<.",
                       ".#..."], {"P": "pizza"})
        objects = dict(board.objects())
        self.assertEqual([objects[cell] for cell in [(0, 0), (0, 2), (1, 3)]], ["-2", "-1", "-3"])
        self.assertEqual([objects[x, 1] for x in (1, 2, 3, 4)],
                         ["bigobj_11", "bigobj_11", "bigobj_21", "bigobj_21"])
        self.assertEqual([objects[x, 2] for x in (3, 2, 1)], ["move_1_1", "move_1_2", "move_1_3"])
        self.assertEqual(board.supply("pizza"), 2)

    def test_cells_that_never_fill_or_never_match_are_found(self):
        cases = {
            "fed from the side": (["...", "...", ".C.", "...", "...", "..."], set()),
            "under a roof": (["......."] * 2 + ["..CCC..", "......."], {(3, 3)}),
            "fed by a portal": ([".#X", ".#O", ".#.", "I#."], set()),
            "out of any run": (["...#", "...#", "###."], {(3, 2)}),
        }
        for name, (rows, dead) in cases.items():
            self.assertEqual(Board(rows, {"C": "carrot"}).dead_cells(), dead, name)

    def test_a_new_shape_changes_few_levels_but_those_that_take_it(self):
        slots = SLOTS[300:700]
        before = {slot: generator.design(slot).digest() for slot in slots}
        with mock.patch.dict(stencils.SHAPES, notched=("...#...", *["......."] * 7)):
            changed = [slot for slot in slots if generator.design(slot).digest() != before[slot]]
        self.assertIn(len(changed), range(1, 20))


class Tuning(unittest.TestCase):
    def setUp(self):
        folder = self.enterContext(tempfile.TemporaryDirectory())
        self.player = self.enterContext(Player(DRIVE, folder))

    @staticmethod
    def level(collect):
        return text.parse(f"503\ncollect: {collect}\nmoves: 18\n" + ". . . . . .\n" * 6)

    def test_a_poor_guess_is_tuned_to_a_rate_that_holds_on_other_seeds(self):
        level = self.level("red 5")
        row = Tuner(self.player, level).run()
        self.assertGreater(row.numbers.amounts[0], 15)
        self.assertAlmostEqual(check(self.player, level, row.numbers).rate, curve.aim(level.slot),
                               delta=25)

    def test_a_target_that_the_board_never_gives_is_found_out(self):
        with self.assertRaises(Untunable):
            Tuner(self.player, self.level("milk 5")).run()


class StarsOnly(unittest.TestCase):
    def test_only_the_stars_set_under_other_points_are_set_again_and_nothing_else(self):
        rows = table.read()
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.object(table, "PATH", folder / "tuning.tsv"))
        stale, changed = Slot(False, 63), Slot(False, 64)
        rows[stale] = rows[stale]._replace(scoring="0ld0ne")
        rows[changed] = rows[changed]._replace(digest="0ld0ne", scoring="0ld0ne")
        table.write(rows)
        command = ["tune-levels", "--stars-only", "--jobs", "2", "--drive", str(DRIVE)]
        with mock.patch.object(sys, "argv", command):
            self.assertEqual(tool("tune-levels").main(), "level 64: not tuned")

        after = table.read()
        self.assertEqual(after[stale].scoring, scoring.FINGERPRINT)
        old, new = rows[stale].numbers, after[stale].numbers
        self.assertEqual(new._replace(stars=None), old._replace(stars=None))
        for got, was in zip(new.stars, old.stars):
            self.assertAlmostEqual(got, was, delta=0.2 * was)
        self.assertEqual({slot: row for slot, row in after.items() if slot != stale},
                         {slot: row for slot, row in rows.items() if slot != stale})

    def test_a_point_that_is_not_a_plain_number_is_refused(self):
        header = """inline constexpr int kPieceScore = 20;  // a piece
                    inline constexpr StarScores kEarlyStarScores{5000, 11000, 15000};"""
        self.assertEqual(scoring.read(header), {"kPieceScore": 20})
        for line in ["inline constexpr int kLayerScore = 2 * kPieceScore;",
                     "static constexpr int kLayerScore = 50;"]:
            with self.assertRaises(ValueError, msg=line):
                scoring.read(line)
