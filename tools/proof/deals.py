"""The ways in which a player gains or spends something, each from the bare level map."""

import plistlib
from dataclasses import dataclass, field

from .game import ASSETS, NOON, TODAY

SAVE = {"_maxlevel": 62, "_money": 1000, "_boxoflevel": 6, "_tool1": 3, "_tool2": 3, "_tool3": 3,
        "_outtool1": 0, "_outtool2": 0, "_outtool3": 0}
# With every guide, first gift and first offer behind them.
KEYS = dict.fromkeys(
    ("first-levelchest", "first-starchest", "first-hard_model", "Hatunlock", "petguide",
     "out_tool_grade_1", "freeouttool", "freetool1", "freetool2", "freetool3", "On_Line_Game",
     "Frist_Task", "pig_bank_show", "frist_hot_show", "frist_noad_show", "frist_lim_show"), True)
KEYS |= {"isOneComeOn1Level": False, "Task_Last_Date": TODAY, "Daily_Get_Times": NOON}


@dataclass
class Deal:
    """`approach` leads up to it, `close` is the input that makes it, and it changes `gain`."""

    name: str
    approach: list
    close: str
    gain: dict
    save: dict = field(default_factory=dict)
    keys: dict = field(default_factory=dict)


def drawn(source):
    """The amounts that the pictures of `source` show, as the asset build wrote them down."""
    return plistlib.loads((ASSETS / "amounts" / f"{source}.plist").read_bytes())


LIVES, DAYS = drawn("lives"), drawn("daily")["days"]
DAILY_COINS, DAILY_BOOSTERS = DAYS["6"], DAYS["4"]  # the steps after the fifth and the third
PIGGY_FULL = drawn("store")["piggy_bank"]["r_coin"]
MOST_LIVES = 5  # beyond them, lives go to the spare ones


def taps(*names):
    """Leaves time for whatever each tap opens."""
    return [command for name in names for command in (f"tap {name}", "wait 3.5")]


VIDEO_WATCHED = "callback video 1"

DEALS = [
    Deal("store bundle", taps("shopbtn", "Super_Sale/Button_pay"), "callback buy 1 6",
         {"super_offer": 1}),
    Deal("sale", taps("Button_pay2", "bg/Button_1"), "callback buy 1 7",
         {"frist_special_offer": 1, "FirstBuyNoadSell": 1}),
    Deal("piggy bank", taps("Button_saving", "bg/Button_1"), "callback buy 1 16",
         {"_money": PIGGY_FULL, "pig_bank_num": -PIGGY_FULL},
         keys={"pig_bank": 1, "pig_bank_num": PIGGY_FULL, "pig_bank_fullget": 1}),
    Deal("lives for coins", taps("lives"), "tap bg/Button_1",
         {"_money": -LIVES["full_price"], "life": min(1 + LIVES["full_lives"], MOST_LIVES) - 1},
         keys={"life": 1}),
    Deal("unlimited lives", taps("lives"), "tap bg/Button_2",
         {"_money": -LIVES["endless_price"], "istimeone": -1}, keys={"life": 1}),
    Deal("daily coins", taps("Button_daily"), "tap Button_get",
         {"_money": DAILY_COINS["r_coin"], "Daily_Reward_Serial_Day": 1},
         keys={"Daily_Get_Times": 0, "frist_daily": True, "Daily_Reward_Serial_Day": 5}),
    Deal("daily boosters", taps("Button_daily", "Button_free"), VIDEO_WATCHED,
         {"_outtool1": 2 * DAILY_BOOSTERS["r_out_tool1"],
          "_outtool2": 2 * DAILY_BOOSTERS["r_out_tool2"], "Daily_Reward_Serial_Day": 1},
         keys={"Daily_Get_Times": 0, "frist_daily": True, "Daily_Reward_Serial_Day": 3}),
    Deal("free video", taps("Button_video", "bg/Button_1"), VIDEO_WATCHED, {"Map_Video_Num": -1}),
    Deal("quest", taps("Button_task"), "tap kuang1/Button_get", {"_lobo": 1, "_comlevel": 989},
         save={"_comlevel": 10}),
    Deal("chest", taps("Button_level"), "tap Button_claim", {"_boxoflevel": 1},
         save={"_boxoflevel": 4}),
    Deal("spare life", taps("lifebtn"), "tap Image_0/Button_1", {"life": 1},
         save={"_lifelist": "12"}, keys={"life": 1}),
    Deal("pet's gift", taps("petbtn"), "tap Button_luobo", {"_money": 200, "_lobo": -1},
         save={"_lobo": 1, "_maxintimacy": 9, "_usehat": 10}),
    Deal("costume", taps("petbtn", "Button_hat", "bg/Button_2"), "tap hat_11/Button_get",
         {"_money": -1000, "_usehat": 11}),
    Deal("event's gift", taps("Button_freereward"), "tap ban1/Button_claim",
         {"_freerewardindex": 1}, keys={"Christmas_Active_EndTime": "20260701"}),
    Deal("booster before a level", taps("Button_play", "Button_tool3"), "tap Button_3",
         {"_money": -850, "_outtool3": 3}),
    Deal("hard track's pass", taps("Button_hard", "Button_pay"), "callback buy 1 20",
         {"FirstBuyNoadSell": 1}),
]
