"""The seasonal event's two popups: the bells on their way past three boxes, and the free gifts."""

from art import icons
from art.flow.props import prize_row
from art.kit import (CREAM, GOLD, LIME, ORANGE, PINK, PURPLE, RED, ROSE, SKY, SNOW, WHITE, Picture,
                     group, lettering, ui)
from art.map.emblems import bell, event_box
from art.store.catalogue import Goods
from art.rewards.contents import Drawn, gift_tip, listed
from art.rewards.winter import FIR, festive_ribbon, fir, holly, snow_cap, snowy_night
from layouts.kit import Layout, bar, bold_text, button, close_button, image, skeleton, text

EVENT_PANEL = (630, 880)
BAR = (450, 32)
START = (320, 108)
START_LIVES = Goods(0, hours=0.5)  # given when the event starts
# The bells that open a box, what it holds, and where its tip has its tail.
BOXES = ((5, Goods(50, out_tools=(1, 0, 0), hours=0.5), 0.5),
         (20, Goods(100, out_tools=(1, 1, 0), hours=1), 0.5),
         (50, Goods(200, (1, 1, 1)), 0.81))

LADDER_PANEL = (630, 1010)
LADDER_RISE = 32  # clear of the banner ad
RUNG = (560, 102)
RUNG_PITCH = 116
# A gift's wrapping, what it holds, and where its tip has its tail.
GIFTS = (((LIME, RED), Goods(50, hours=0.25), 0.69),
         ((SKY, SNOW), Goods(50, (1, 0, 0)), 0.63),
         ((PINK, GOLD), Goods(100, hours=0.5), 0.57),
         ((ORANGE, LIME), Goods(150, (1, 0, 0), hours=1), 0.51),
         ((PURPLE, GOLD), Goods(200, (1, 1, 0), hours=1), 0.45),
         ((RED, GOLD), Goods(300, (1, 1, 1), hours=2), 0.39))


def _board(size, heading, *children, rise=0):
    trimmings = holly().rotated(35).at(30 - size[0] / 2, size[1] / 2 - 26).mirrored()
    return image("bg", ui.panel(*size, FIR) + trimmings, children,
                 image("title", festive_ribbon(size[0] - 130, heading), at=(0, size[1] / 2)),
                 close_button(size, "Button_close"), at=(0, rise))


def _timer(name, label, width, y):
    plate = ui.plate(width, 46, RED) + icons.clock(RED).scaled(0.58).at(6 - width / 2, -3)
    return image(name, plate, bold_text(label, "", 28, RED, at=(14, 1), fit=width - 64), at=(0, y))


def _box(number, bells):
    x = BAR[0] * (number / 3 - 0.5)
    price = ui.badge(28, RED, str(bells))
    return (image(f"bells{number}", price, at=(x, 0)),
            image(f"gou{number}", icons.tick().scaled(0.8), at=(x, 80), visible=False),
            button(f"Button_{number}", event_box(number).scaled(0.85 + 0.09 * number),
                   at=(x, 76 + 4 * number), z=1))


def _event():
    presents = group(icons.gift(ROSE).scaled(0.62).at(176, 112),
                     icons.gift(SKY).scaled(0.46).at(226, 122))
    night = snowy_night(560, 310, fir(decorated=True).scaled(1.3).at(-196, 136), presents)
    track = ui.bar_track(*BAR, RED)
    doubled = (ui.button(262, 104, ui.VIDEO, "Claim", icons.video())
               + ui.discount_tag("x2", 36).at(120, -42))
    return Layout("csb/ChristmasLayer.csb", _board(
        EVENT_PANEL, "Jingle Bells",
        image("night", night, skeleton("fox", "winter_fox", "idle", at=(0, -122)),
              skeleton("snow", "snowfall", "idle", scale=(1.05, 1.4)), at=(0, 226)),
        _timer("timebg", "timetext", 200, 68),
        image("shelf", ui.well(560, 190, SKY._replace(dark="#BFE2FB", base=WHITE)), at=(0, -64)),
        image("barbg", track, bar("LoadingBar", Picture(None, *BAR, ui.bar_fill(*BAR, GOLD))),
              image("bell", bell().scaled(0.8), at=(-BAR[0] / 2, 8)),
              (_box(number, box[0]) for number, box in enumerate(BOXES, start=1)), at=(-8, -114),
              z=1),
        text("Text", "Every level you win rings a Bell!\nStart with "
             f"{round(START_LIVES.hours * 60)} min of endless lives.", 31, at=(0, -222), fit=550),
        button("Button_start", ui.button(*START, ui.GO, "Start"), at=(0, -338)),
        button("Button_claim", ui.button(230, 104, ui.GO, "Claim"), at=(-146, -338), visible=False),
        button("Button_double", doubled, at=(126, -338), visible=False)))


def _rung(index, wrapping, goods):
    prizes = listed(goods)
    look = (ui.VIDEO, "Get", icons.video()) if index else (ui.GO, "Free")
    number = ui.badge(25, RED, str(index + 1)).at(-240, 0)
    highlights = prize_row(prizes[:2], 74, 0.58).at(12, -8)
    if len(prizes) > 2:
        highlights += lettering("+", 36, WHITE, LIME).at(96, -6)
    card = ui.card(*RUNG, CREAM) + snow_cap(120).scaled(0.7).at(-228, -50) + number + highlights
    return image(f"ban{index + 1}", card,
                 button("Button_claim", ui.button(146, 70, *look),
                        image("clock", icons.lock().scaled(0.42), at=(68, 30)), at=(194, 3)),
                 image("gou", icons.tick().scaled(0.8), at=(194, 0), visible=False),
                 button("Button_box", icons.gift(*wrapping).scaled(0.78 + 0.03 * index),
                        at=(-132, 2)),
                 at=(0, 162 - RUNG_PITCH * index))


def _ladder():
    trees = fir(decorated=True).scaled(0.9).at(-206, 88).mirrored()
    return Layout("csb/FreeRewardLayer.csb", _board(
        LADDER_PANEL, "Free Gifts",
        image("night", snowy_night(560, 200, trees),
              skeleton("fox", "winter_fox", "idle", at=(0, -80), scale=0.76),
              skeleton("snow", "snowfall", "idle", scale=(1.05, 0.9)), at=(0, 352)),
        _timer("time", "Text", 300, 250),
        (_rung(index, *gift[:2]) for index, gift in enumerate(GIFTS)), rise=LADDER_RISE))


def assets():
    yield _event()
    yield _ladder()
    yield Picture.fitted("christmas/btn_play.png", ui.button(*START, ui.GO, "Play"))
    for number, (_, goods, anchor) in enumerate(BOXES, start=1):
        yield gift_tip(f"christmas/libao_0{number}.png", listed(goods), anchor)
    for number, (_, goods, anchor) in enumerate(GIFTS, start=1):
        yield gift_tip(f"freereward/wp_0{number}.png", listed(goods), anchor)
    yield Drawn("event", claims=[START_LIVES, *(box[1] for box in BOXES)],
                bells=[box[0] for box in BOXES], gifts=[gift[1] for gift in GIFTS])
