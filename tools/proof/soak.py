"""The monkey on a player that is made up from a seed, with the game killed between sittings."""

import random
import tempfile
from pathlib import Path

from .game import NOON, Failure, Game, write_save

LEVELS = (1, 12, 30, 60, 101, 2001, 99, 1999)  # the last two are about to pass a milestone
SCREENS = ("720x1280", "720x1280", "1080x2400", "768x1024")
SITTINGS = 2
SITTING_SECONDS = 600
RUN_SECONDS = SITTINGS * SITTING_SECONDS
DAY = 24 * 3600


def make_player(dice, level):
    """The save document and the keys of someone who has come as far as that level."""
    if level == 1:
        return {}, {}
    save = {
        "_maxlevel": level,
        "_money": dice.choice((0, 400, 20000)),
        "_maxstar": 2 * level,
        "_boxofstar": max(level // 10 - 2, 0),
        "_boxoflevel": max(level // 10 - 2, 0),
        "_hardlevel": dice.choice((1, 7, 50)) if level > 60 else 1,
        "_lobo": dice.choice((0, 30)),
        "_comlevel": dice.randrange(11),
        "_lifelist": "12" * dice.randrange(3),
    }
    keys = {
        "isOneComeOn1Level": False,
        "life": dice.randrange(6),
        "Christmas_Active_EndTime": dice.choice(("20231230", "20260701", "20271230")),
    }
    if level > 36 and dice.random() < 0.5:
        keys |= {"pig_bank": 1, "pig_bank_num": 2000}
    return save, keys


def run(seed, seconds=SITTING_SECONDS):
    """Returns the classes of the screens that were seen. The same seed gives the same run."""
    dice = random.Random(seed)
    save, keys = make_player(dice, LEVELS[seed % len(LEVELS)])
    screen = dice.choice(SCREENS)
    seen = set()
    with tempfile.TemporaryDirectory() as folder:
        data = Path(folder)
        if save:
            write_save(data, save)
        for sitting in range(SITTINGS):
            now = NOON + dice.randrange(-DAY, 3 * DAY)
            with Game(data, "--seed", seed * SITTINGS + sitting, "--now", now,
                      "--size", screen) as game:
                game.set_keys(keys if sitting == 0 else {})
                seen.update(sit(game, seconds))
                if sitting < SITTINGS - 1:
                    game.kill()
    return seen


def sit(game, seconds):
    report = game.do("launch", f"monkey {seconds}")
    faults = report["outOfRange"] + [f"{name} is missing" for name in game.do("stats")["missing"]]
    if report["stuck"]:
        faults.append("stuck")
    if faults:
        raise Failure(f"{', '.join(faults)}: {game.do('state')}")
    return report["seen"]
