"""The daily quests: the fox in its carrot patch, the bonus, and a row for each quest."""

from art import icons
from art.flow.props import cloud, counted
from art.kit import (CHOCOLATE, CREAM, GOLD, GREEN, INK, LIME, ORANGE, PURPLE, ROSE, SKY, WHITE,
                     Picture, ellipse, group, lettering, linear, rect, shaded, ui)
from layouts.kit import Layout, bar, bold_text, button, close_button, image, skeleton, title

PANEL = (630, 920)
WINDOW = (560, 250)
ROW = (560, 146)
BAR = (196, 28)
BUTTON = (128, 72)
OPENS, CLOSES = (0, 40), (90, 110)

# What to do, its picture and that picture's ring, the carrots it pays, and its button's look.
QUESTS = (
    ("Win 10 levels", icons.star(), SKY, 1, (ORANGE, "Go")),
    ("Use 5 boosters", icons.tool(2), PURPLE, 2, (ORANGE, "Go")),
    ("Watch 8 videos", icons.video(), ROSE, 2, (ui.VIDEO, "Go", icons.video())),
)


def _carrot_patch():
    planted = group(icons.carrot().rotated(-38).scaled(0.62).at(x, 92)
                    for x in (-252, -48, 8, 64, 120, 176, 232))
    return ui.well(*WINDOW, SKY, inside=group(
        rect(*WINDOW).fill(linear(SKY.base, SKY.light, WHITE)), ui.glow(130).at(-270, -120),
        cloud().scaled(0.5).at(-40, -80), cloud().scaled(0.4).at(240, -92),
        ellipse(300, 100).at(170, 120).fill(linear(LIME.light, LIME.dark)),
        ellipse(280, 90).at(-170, 130).fill(linear(LIME.base, GREEN.dark)), planted,
        shaded(ellipse(420, 34).at(0, 136), CHOCOLATE)))


def _bonus():
    bunch = group(icons.carrot().rotated(turn).scaled(0.8).at(turn * 0.5, 0)
                  for turn in (-44, 10, -18))
    promise = lettering("Finish all\nfor a bonus!", 28, INK)
    sign = ui.bubble(316, 124, None, GOLD) + promise.at(-58, 0)
    return image("glod", sign,
                 image("btn_luobo", counted(bunch.at(8, -4), "x5").scaled(0.9), at=(92, 8)),
                 image("gou", icons.tick(), at=(92, 0), opacity=0), at=(104, 300), enter="pop")


def _quest(index, words, icon, ring, carrots, look):
    card = group(ui.card(*ROW, CREAM), (ui.slot(50, ring) + icon.scaled(0.66)).at(-218, -3),
                 lettering(words, 29, INK, align="left", fit=212).at(-154, -30),
                 ui.bar_track(*BAR).at(-50, 24),
                 counted(icons.carrot(), f"x{carrots}", 44).scaled(0.66).at(98, -6))
    face = Picture.fitted(None, ui.button(*BUTTON, *look))
    return image(f"kuang{index + 1}", card,
                 bar("LoadingBar", Picture(None, *BAR, ui.bar_fill(*BAR)), at=(-50, -24)),
                 bold_text("Text_1", "", 26, at=(-50, -23)),
                 button("Button_get", Picture(None, *face.size, group()), image("get", face),
                        at=(204, 2), enter=None),
                 image("gou", icons.tick().scaled(0.9), at=(204, 0), visible=False),
                 at=(0, 50 - 164 * index), enter="rise")


def assets():
    yield Picture.fitted("pet/dailyquests/btn_get.png", ui.button(*BUTTON, ui.GO, "Claim"))
    yield Layout("csb/task_layer.csb", image(
        "bg", ui.panel(*PANEL),
        image("patch", _carrot_patch(),
              skeleton("fox", "petskin", "animation1", at=(-176, -108), scale=0.88), at=(0, 270)),
        title("Daily Quests", PANEL), _bonus(),
        (_quest(index, *quest) for index, quest in enumerate(QUESTS)),
        image("plate", ui.plate(370, 44) + icons.clock().scaled(0.56).at(-180, -2), at=(0, -402)),
        bold_text("time", "", 28, at=(12, -401), fit=310),
        close_button(PANEL, "Button_1")), opens=OPENS, closes=CLOSES)
