"""Takes a player with a lived-in save to one view, and checks what is on the screen."""

import tempfile
from contextlib import contextmanager
from dataclasses import dataclass, field
from pathlib import Path
from typing import NamedTuple

from proof.game import NOON, TODAY, Failure, Game, write_save

PATIENCE_SECONDS = 120
GLANCE_SECONDS = 0.25

GUIDED_LEVELS = (1, 2, 3, 4, 7, 8, 13, 16, 25, 31, 41, 51)
SAVE = {"_money": 2480, "_hardlevel": 4, "_boxofstar": 7, "_maxstar": 153, "_comlevel": 4,
        "_usetoolnum": 5, "_watchvideo": 2, "_lobo": 12, "_maxintimacy": 25, "_lifelist": "0110",
        "_tool1": 3, "_tool2": 12, "_tool3": 0, "_outtool1": 4, "_outtool2": 2, "_outtool3": 0}
# Every guide, first gift and first offer is behind the player.
KEYS = dict.fromkeys(
    ("first-levelchest", "first-starchest", "first-hard_model", "first-rank_model", "Hatunlock",
     "petguide", "out_tool_grade_1", "freeouttool", "freetool1", "freetool2", "freetool3",
     "On_Line_Game", "Frist_Task", "pig_bank_show", "frist_hot_show", "frist_noad_show",
     "frist_lim_show", "frist_daily", *(f"grade_{level}" for level in GUIDED_LEVELS)), True)
KEYS |= {"isOneComeOn1Level": False, "Task_Last_Date": TODAY, "Daily_Get_Times": NOON - 5000,
         "Daily_Reward_Serial_Day": 3, "life": 4, "pig_bank": 1, "pig_bank_num": 1240,
         "today_pet_video": 3, "intimacylevel": 2, "isFirstPlayGame": False}
TOOL_LEVELS = (8, 13, 25)


class Screen(NamedTuple):
    name: str
    size: str
    banner: int = 0


SCREENS = (Screen("phone", "720x1280"), Screen("narrow", "576x1280"),
           Screen("tablet", "960x1280"), Screen("banner", "720x1280", banner=160))


@dataclass
class View:
    """`steps` are commands of pebbly-drive, parted by semicolons, or "until SIGHT".

    A sight, like `shows`, is the class, the name or the text of a shown node.
    """

    name: str
    shows: str
    steps: str
    level: int = 64
    save: dict = field(default_factory=dict)
    keys: dict = field(default_factory=dict)


def sights(node):
    yield from (node["class"], node["name"], node["text"])
    for child in node["children"]:
        yield from sights(child)


def is_shown(game, sight):
    return sight in sights(game.do("tree")["root"])


def take_step(game, step):
    command, _, sight = step.partition(" ")
    if command != "until":
        game.do(step)
        return
    for _ in range(round(PATIENCE_SECONDS / GLANCE_SECONDS)):
        if is_shown(game, sight):
            return
        game.do(f"wait {GLANCE_SECONDS}")
    raise Failure(f"{sight} never came")


@contextmanager
def visit(view, screen):
    """Yields the game once it has taken the view's steps."""
    with tempfile.TemporaryDirectory() as data, Game(data, "--size", screen.size) as game:
        progress = {"_maxlevel": view.level, "_boxoflevel": view.level // 10}
        write_save(Path(data), SAVE | progress | view.save)
        tools = {f"grade_tool_{i}": view.level > level for i, level in enumerate(TOOL_LEVELS)}
        game.set_keys(KEYS | tools | view.keys)
        game.do(f"host showBanner {screen.banner}")
        for step in view.steps.split(";"):
            take_step(game, step.strip())
        yield game


def photograph(view, screen, path):
    with visit(view, screen) as game:
        game.do(f"shot {path}")
        if not is_shown(game, view.shows):
            raise Failure(f"does not show {view.shows}")
        if missing := game.do("stats")["missing"]:
            raise Failure(f"missing {', '.join(missing)}")
