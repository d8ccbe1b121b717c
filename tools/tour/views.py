"""The views of the tour: every scene, page, popup, guide and board mechanic."""

import re

from proof.game import NOON, ROOT, TODAY

from .visit import GUIDED_LEVELS, TOOL_LEVELS, View

ARRIVE = "launch; map; wait 2.5"
MAP = f"{ARRIVE}; dismiss"
EVENT = {"Christmas_Active_EndTime": "20260630"}
RANK = {"is_rank_model": True}
HATS = {"_hatlist": "0110000000010000".ljust(50, "0"), "_usehat": 2}


def taps(*names, start=MAP):
    """Leaves time for whatever each tap opens."""
    return "; ".join([start, *(f"tap {name}; wait 2" for name in names)])


def opened(name, popup, start=MAP, seconds=2, **state):
    return View(name, popup, f"{start}; open {popup}; wait {seconds}", **state)


def playing(level, track="level"):
    return f"launch; {track} {level}; settle"


def played_a_little(level, track="level"):
    """Waits until the targets have flown, but not until the hint comes."""
    return f"{playing(level, track)}; moves 2; wait 0.5; settle; wait 2.5"


def winning(level, track="level"):
    return f"{playing(level, track)}; limit 200; autoplay; limit 15"


def losing(level):
    return f"{playing(level)}; limit 1; moves 1; until fuhuo_layer; wait 1.5"


def scenes():
    yield View("loading", "LoadingScene", "key isStopLoad true; start; wait 2")
    yield View("title", "StartScene", "launch; wait 2")
    yield View("title-leaving", "scene_cover", "launch; wait 1; tap play; wait 0.9")
    yield View("title-settings", "SetLayer", taps("settings", start="launch; wait 1"))
    yield opened("title-login", "FBLoginLink", "launch")
    yield View("title-login-done", "FBLoginLink",
               "launch; open FBLoginLink; wait 1; callback social 10086 {}; wait 1")
    yield View("title-login-failed", "FBLoginLink",
               "launch; open FBLoginLink; wait 1; callback social 10087; wait 2")


def map_pages():
    yield View("home-newcomer", "MainLayer", MAP, 5, {"_maxstar": 11, "_boxofstar": 0})
    for level in (24, 44, 64, 84, 104):
        yield View(f"home-{level}", "MainLayer", MAP, level)
    yield View("home-busiest", "Button_christmas", f"host hasIconAd true; {MAP}", 1888,
               HATS | {"_money": 128450, "_boxoflevel": 0, "_boxofstar": 0},
               EVENT | {"pig_bank_num": 2000, "pig_bank_fullget": 1, "istimeone": False})
    yield View("home-rank", "MainLayer", MAP, 2001, {"_ranklevel": 37}, RANK)
    store = taps("shopbtn")
    yield View("page-store", "ShopLayer", store)
    yield View("page-store-coins", "ShopLayer", store + "; drag 300 450 300 1100; wait 2" * 3)
    yield View("page-lives", "TiLiLayer", taps("lifebtn"))
    yield View("page-lives-empty", "TiLiLayer", taps("lifebtn"), save={"_lifelist": ""})
    yield View("page-pet", "pet", taps("petbtn"), save=HATS)
    yield View("page-pet-locked", "PetLayer", taps("petbtn"), 12)
    yield View("page-pet-hats", "HatLayer", taps("petbtn", "Button_hat"), save=HATS)
    yield View("page-pet-prizes", "HatLayer", taps("petbtn", "Button_hat", "Button_2"), save=HATS)
    yield View("page-hard", "Hard", taps("Button_hard"))


def map_guides():
    for name, shows, level, flag in (("star-chest", "grade_clip", 5, "first-starchest"),
                                     ("level-chest", "grade_clip", 10, "first-levelchest"),
                                     ("pet", "grade_clip_pet", 26, "Hatunlock"),
                                     ("hard", "btn_Continue", 60, "first-hard_model"),
                                     ("boosters", "grade_node", 20, "out_tool_grade_1")):
        yield View(f"guide-{name}", shows, ARRIVE, level, {"_boxoflevel": 0},
                   {flag: False, "Map_Video_Num": 0, "Map_Video_Last_Date": TODAY})
    yield View("guide-rank", "btn_play", ARRIVE, 2001, keys=RANK | {"first-rank_model": False})
    yield View("guide-pet-feeding", "grade_clip_style", taps("petbtn", start=ARRIVE), 26,
               keys={"Hatunlock": False})


def map_popups():
    for name, shows, *buttons in (("start", "PlayLayer", "Button_play"),
                                  ("buy-starter", "PropLayer", "Button_play", "Button_tool3"),
                                  ("settings", "SetLayer", "settings"),
                                  ("lives", "LifeLayer", "lives"),
                                  ("daily-waiting", "DailyLayer", "Button_daily"),
                                  ("videos", "WatchVideo", "Button_video"),
                                  ("videos-gift", "bubble", "Button_video", "Button_libao2"),
                                  ("tasks", "TaskLayer", "Button_task"),
                                  ("piggy", "PigBankLayer", "Button_saving"),
                                  ("level-chest", "LevelChestLayer", "Button_level"),
                                  ("star-chest", "StarChestLayer", "Button_star"),
                                  ("offer-hot", "CountDownSale", "Button_pay"),
                                  ("sale", "SaleLayer", "Button_pay2"),
                                  ("hard-start", "PlayLayer", "Button_hard", "Button_play")):
        yield View(f"popup-{name}", shows, taps(*buttons))
    yield View("popup-lives-no-video", "toast",
               f"host hasVideo false; {taps('lives')}; tap Button_3; wait 0.5")
    yield View("popup-start-early", "PlayLayer", taps("Button_play"), 6)
    yield View("popup-start-streak", "PlayLayer", taps("Button_play", "Button_tool1"), 1888,
               keys={"liansheng_level": 3, "liansheng_now_level": 3})
    yield View("popup-settings-no-ads", "SetLayer", "host isLoadCMP true; " + taps("settings"),
               keys={"FirstBuyNoadSell": True, "music": False})
    yield View("popup-daily", "Button_get", taps("Button_daily") + "; wait 2",
               keys={"Daily_Get_Times": 0})
    yield View("popup-piggy-full", "PigBankLayer", taps("Button_saving"),
               keys={"pig_bank_num": 2000, "pig_bank_fullget": 1})
    yield View("popup-streak", "LianShengLyaer", taps("Button_ls"),
               keys={"liansheng_level": 2, "liansheng_now_level": 2})
    long_ago = NOON - 9000
    yield View("popup-offer-no-ads", "CountDownSale", taps("Button_pay"),
               keys={"Frist_Show_Hot": long_ago})
    yield View("popup-offer-limited", "CountDownSale", taps("Button_pay"),
               keys={"Frist_Show_Hot": long_ago, "Frist_Show_NoAD": long_ago})
    yield View("popup-sale-mega", "SaleLayer", taps("Button_pay2"), 210)
    yield View("popup-comeback", "OffLineLayer", ARRIVE, keys={"On_Line_Game": False})
    yield View("popup-update", "UpdateGift", f"host isUpDate true; {ARRIVE}")
    yield opened("popup-coins", "ShopLayer2")
    yield opened("popup-two-lives", "LifeAddTwoLayer", keys={"life": 1})
    yield opened("popup-milestone", "LevelReward", level=101)
    yield opened("popup-like", "TupLayer")


def rewards():
    for chest, field in (("level", "_boxoflevel"), ("star", "_boxofstar")):
        closed = taps(f"Button_{chest}")
        yield View(f"chest-{chest}", "ChestOpenLayer", closed, save={field: 0})
        yield View(f"chest-{chest}-open", "ChestOpenLayer",
                   f"{closed}; tap Button_claim; wait 5", save={field: 0})
    yield View("event-start", "ChristmasLayer", ARRIVE, keys=EVENT)
    cycle = EVENT | {"Christmas_Active": TODAY + 1}
    for name, bells in (("bells", 12), ("claim", 20)):
        yield View(f"event-{name}", "ChristmasLayer", taps("Button_christmas"), keys=cycle,
                   save={"_christmastargetnum": bells, "_christmasgetnum": 2})
    yield View("event-gifts", "FreeRewardLayer", taps("Button_freereward"),
               keys=cycle | {"christmas_free_gift": TODAY}, save={"_freerewardindex": 2})
    yield View("reward-purchase", "watch_rew1",
               taps("Button_pay2", "bg/Button_1") + "; callback buy 1 7; wait 1")


def dormant():
    for name, popup in (("hats", "HatOfferLayer"), ("new-game", "NewGame"), ("no-ads", "NoadLayer"),
                        ("early-bird", "PreregistrantLayer"), ("dressing", "SkinLayer"),
                        ("tree", "TreeLayer")):
        yield opened(f"dormant-{name}", popup)
    yield opened("dormant-new-area", "NewMap", seconds=6, level=61)  # the first of an area
    yield opened("dormant-hard-lost", "HardLoseLayer", playing(4, "hard"))


def level_flow():
    board = playing(64)
    yield View("level-intro", "GameKernel", "launch; level 64; wait 1.6")
    yield View("level-hint", "GameKernel", f"{board}; wait 4.6")
    yield View("level-booster", "GameKernel", taps("tool_2", start=board))
    yield View("level-buy-booster", "PropLayer", taps("tool_3", start=board))
    yield View("level-paused", "SetLayer", taps("pause", start=board))
    yield View("level-quit", "quitbg", taps("pause", "Button_x", start=board))
    yield View("level-last-moves", "GameKernel", f"{board}; limit 6; moves 1; settle; wait 1")
    yield View("level-propeller", "GameKernel", played_a_little(1400), 1400, HATS)
    yield View("level-revive", "Button_pay", losing(64))
    out_of_moves = taps("Button_x", start=losing(64))
    yield View("level-out-of-moves", "Button_3", out_of_moves)
    yield View("level-out-of-moves-again", "400", f"{out_of_moves}; tap Button_3; settle; "
               "limit 1; moves 1; wait 1; until fuhuo_layer; wait 2")
    yield View("level-streak-warning", "Button_3", taps("Button_1", start=out_of_moves),
               keys={"liansheng_level": 2})
    yield View("level-lost", "LoseLayer", taps("Button_1", start=out_of_moves) + "; wait 1")
    yield View("level-bonus", "tap_skip", f"{winning(11)}; until tap_skip; wait 1", 11)
    yield View("level-won", "WinLayer", f"{winning(11)}; until WinLayer; wait 3.5", 11)
    yield View("level-rate", "RateLayer", f"{winning(20)}; until RateLayer; wait 2", 20)
    yield View("hard-board", "HardGame", played_a_little(4, "hard"))
    yield View("hard-won", "HardWinLayer", f"{winning(1, 'hard')}; until HardWinLayer; wait 3.5")


def level_guides():
    for level in GUIDED_LEVELS:
        start = f"launch; level {level}; until grade_bg; wait 1.2"
        unseen = {f"grade_{level}": False} | {f"freetool{tool}": False for tool in (1, 2, 3)}
        yield View(f"lesson-{level}", "grade_bg", start, level, keys=unseen)
        if level in TOOL_LEVELS:
            button = f"tool_{TOOL_LEVELS.index(level) + 1}"
            yield View(f"lesson-{level}-aim", "grade_bg", taps(button, start=start), level,
                       keys=unseen)


def mechanics():
    """Each a few moves into the level that introduces it."""
    for file in sorted((ROOT / "assets/levels/handmade").glob("*.txt")):
        for level, name in re.findall(r"^level (\d+) .*\n +introduces: (\w+)", file.read_text(),
                                      re.MULTILINE):
            if int(level) > 1:
                yield View(f"board-{name.replace('_', '-')}", "GameKernel",
                           played_a_little(level), int(level))
    for level in (777, 1999):
        yield View(f"board-{level}", "GameKernel", played_a_little(level), level)


VIEWS = [view for family in (scenes, map_pages, map_guides, map_popups, rewards, dormant,
                             level_flow, level_guides, mechanics) for view in family()]
