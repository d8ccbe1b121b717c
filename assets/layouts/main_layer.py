"""The map's pager and its home page. The home page is laid out on a 720 x 1280 panel."""

from art import icons
from art.kit import (CARAMEL, CYAN, GOLD, INK, LIME, ORANGE, PINK, PURPLE, RED, ROSE, SKY, WHITE,
                     YELLOW, Picture, group, lettering, rect, ui)
from art.map import emblems
from art.rewards.chests import LEVEL_CHEST, STAR_CHEST
from layouts.kit import Layout, bar, bold_text, button, image, node, pages, panel, text

SCREEN = (720, 1280)

# Heights are measured from the bottom of the screen.
CHEST_X, CHEST_Y = 180, 1065
COLUMN_X, FIRST_Y, PITCH = 72, 935, 136
PLAY_Y = 300

CHEST_BUTTON = (228, 112)
SIDE_BUTTON = (128, 128)
TAG = (112, 32)
TAG_AT = (0, -43)
PLAY_BUTTON = (390, 150)


def _tag(colour, words="", name=None):
    """The small banner across the foot of a side button."""
    shades = colour._replace(light=colour.base, base=colour.dark, dark=colour.edge)
    caption = words and lettering(words, 23, WHITE, colour, fit=98).at(0, -1)
    return Picture(name, 122, 50, group(ui.card(*TAG, shades, 15), caption).at(0, -3))


def _side_button(name, colour, emblem, *children, words=""):
    face = ui.slot(52, colour).at(0, -6) + emblem.scaled(0.82).at(0, -12)
    return button(name, Picture(None, *SIDE_BUTTON, face),
                  image("tag", _tag(colour, words), at=TAG_AT) if words else (), *children)


def _tag_text(name, words, colour, **fields):
    return bold_text(name, words, 23, colour, fit=98, **fields)


def _column(name, side, chest, buttons):
    """`side` is -1 on the left. Every button has a place; the game closes the gaps."""
    middle = SCREEN[0] / 2
    chest.corner_at = (middle + side * (middle - CHEST_X), CHEST_Y)
    for index, each in enumerate(buttons):
        each.corner_at = (middle + side * (middle - COLUMN_X), FIRST_Y - PITCH * index)
    return node(name, chest, buttons, corner_at=(0, 0))


def _chest_face(name, *hues):
    return Picture(name, *CHEST_BUTTON, ui.panel(212, 84, *hues, radius=34).at(0, -5))


def _chest_button(name, picture_name, colour, caption_name, caption, progress):
    return button(name, "level/anniu.png",
                  image(picture_name, icons.chest(colour).scaled(0.8), at=(-66, 10)),
                  text(caption_name, caption, 20, INK, at=(34, 22), fit=116), progress,
                  bold_text("Open", "Open", 38, GOLD, at=(42, 7), visible=False), size=CHEST_BUTTON)


def _left_column():
    goal = bold_text("text", "Level 10", 26, at=(34, -5), fit=112)
    savings = image("saving", _tag(PINK, name="level/saving1.png"),
                    _tag_text("coinnum", "0", PINK, at=(0, 4)), at=TAG_AT)
    return _column(
        "node_left", -1,
        _chest_button("Button_level", "baoxiang2", LEVEL_CHEST, "LevelChest", "Level Chest", goal),
        (_side_button("Button_freereward", LIME, emblems.free_gift(), words="Gifts"),
         _side_button("Button_saving", PINK, emblems.piggy(), savings),
         _side_button("Button_video", SKY, icons.video(), words="Free"),
         _side_button("Button_daily", ROSE, emblems.calendar(), words="Daily"),
         _side_button("Button_rate", SKY, emblems.thumbs_up(), words="Like"),
         _side_button("Button_ls", ORANGE, emblems.flame(), words="Streak")))


def _right_column():
    progress = node("jingdutia", image("track", ui.plate(110, 26)),
                    bar("LoadingBar", Picture(None, 106, 22, ui.bar_fill(106, 22, YELLOW))),
                    bold_text("text", "0/20", 21, at=(0, 1)), at=(34, -6))
    ad_slot = rect(104, 104, 26).fill(WHITE, 0.25) + rect(104, 104, 26).stroke(WHITE, 3, 0.6)
    return _column(
        "node_right", 1,
        _chest_button("Button_star", "baoxiang1", STAR_CHEST, "StarChest", "Star Chest", progress),
        (button("Button_mi", Picture(None, *SIDE_BUTTON, ad_slot)),
         _side_button("Button_task", CYAN, emblems.checklist(), words="Quests"),
         _side_button("Button_pay", RED, emblems.timed_gift(), image("tag", _tag(RED), at=TAG_AT),
                      _tag_text("time", "59:59", RED, at=(0, -39))),
         _side_button("Button_pay2", GOLD, emblems.bargain(), words="Sale"),
         _side_button("Button_hard", PURPLE, emblems.treasure_map(), words="Hard")))


def _event_button():
    face = group(ui.slot(46, RED).at(0, -24), ui.plate(108, 26, RED).at(0, 24),
                 ui.plate(92, 24, CARAMEL).at(0, 54))
    return button("Button_christmas", Picture(None, 132, 150, face),
                  image("box1", "christmas/box_1.png", at=(0, 30), scale=0.66),
                  bar("lodingbar", Picture(None, 104, 22, ui.bar_fill(104, 22)), at=(0, -24)),
                  image("bell", emblems.bell().scaled(0.38), at=(-50, -22)),
                  text("Text_num", "", at=(6, -23)),
                  text("Text_time", "1d23h", 19, WHITE, at=(0, -53), fit=80),
                  corner_at=(SCREEN[0] / 2, CHEST_Y))


def _play_face(name, colour, ornament=""):
    frame = ui.panel(374, 124, CARAMEL, radius=58).at(0, -5)
    return Picture(name, *PLAY_BUTTON, frame + ui.button(346, 92, colour).at(0, -9) + ornament)


def assets():
    yield Layout("csb/LevelPage.csb",
                 pages("PageView_1", SCREEN, (panel(f"Panel_{i}", SCREEN) for i in (1, 2, 3, 4)),
                       corner_at=(0, 0)))
    yield Layout("csb/MainLayer.csb",
                 image("background", "level/bg1.png"),
                 panel("bg1", SCREEN, node("pingchang_1", at=(-100, 0)), _left_column(),
                       _right_column(), _event_button(),
                       button("Button_play", _play_face("level/playbtn.png", ui.GO),
                              bold_text("level", "Level 1", 54, ui.GO, at=(0, 11), fit=270),
                              corner_at=(SCREEN[0] / 2, PLAY_Y))))
    yield _play_face("level/rankbtn.png", PURPLE,
                     emblems.trophy().scaled(0.62).rotated(14).at(158, -38))
    yield _chest_face("level/anniu.png")
    yield _chest_face("level/anniu2.png", GOLD, YELLOW)
    yield Picture("level/faguang.png", 300, 190,
                  rect(232, 108, 48).fill(YELLOW.light).blurred(10).at(0, -2))
    yield _tag(LIME, "Open", "level/Open.png")
    yield Picture("christmas/shendans.png", 108, 108, emblems.bell())
    for number in emblems.EVENT_WRAPPINGS:
        yield Picture(f"christmas/box_{number}.png", 108, 112, emblems.event_box(number))
