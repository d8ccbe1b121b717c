"""The popups before a level and after a lost one. They differ in what their window shows."""

from art import icons
from art.board.specials import bomb
from art.board.sweets import DROP, HEART, striped
from art.flow.boards import ATTEMPT_PANEL, attempt_board
from art.flow.slots import BADGE_SIZE, SLOT_SIZE
from art.kit import (CARAMEL, CREAM, GOLD, INK, NIGHT, ROSE, WHITE, ellipse, group, hue,
                     lettering, line, linear, star, ui)
from layouts.kit import Layout, bold_text, button, image, node, skeleton

TOP = ATTEMPT_PANEL[1] / 2
WINDOW_Y = 238
SLOTS_Y = 2
SLOT_SPACING = 168
CLOSES = (70, 90)


def _slot(number):
    x = (number - 2) * SLOT_SPACING
    booster = image(f"diban_{number}", f"play/out_tool{number}.png")
    count = bold_text("Text", "3", 30, ROSE, at=(0, 1), fit=52)
    return (button(f"Button_tool{number}", "play/tool_bg1.png", booster, at=(x, SLOTS_Y),
                   size=(SLOT_SIZE, SLOT_SIZE), enter="pop"),
            image(f"lan_{number}", "play/gou.png", count, at=(x + 48, SLOTS_Y - 44),
                  size=(BADGE_SIZE, BADGE_SIZE), enter="pop"))


def _slots():
    rule = line((150, 2), (240, 2)).stroke(CREAM.dark, 4) + star(9).at(138, 2).fill(CREAM.dark)
    heading = lettering("Select boosters", 30, INK) + rule.mirrored()
    return image("heading", heading, at=(0, 92), enter="fade"), map(_slot, (1, 2, 3))


def _free_button(words):
    """A video button with a dish in which the free boosters take turns."""
    dish = image("quan", ui.slot(52, GOLD), image("j1", striped(HEART, vertical=True)),
                 image("j2", bomb(DROP), visible=False),
                 image("tag", lettering("FREE", 24, WHITE, ROSE).rotated(-8), at=(0, -44)),
                 at=(160, 6))
    face = (ui.button(340, 104, ui.VIDEO)
            + ui.caption(words, icons.video(), 48, ui.VIDEO, 240).at(-26, 0))
    return button("Button_free", face, dish, at=(0, -316))


def _layout(name, opens, words, *window):
    return Layout(
        name,
        image("bg_1", attempt_board(), *window,
              bold_text("level", "Level 1", 58, "#4A1238", at=(0, TOP + 2), fit=400),
              _slots(),
              button("Button_play", ui.button(380, 116, ui.GO, words), at=(0, -178)),
              _free_button(words),
              button("Button_x", ui.close_button(), at=(290, TOP - 8), enter="pop")),
        opens=opens, closes=CLOSES)


def _targets():
    tab = ui.plate(170, 46) + lettering("Target", 30, WHITE, CARAMEL).at(0, -1)
    light = ui.rays(330, WHITE, 18).faded(0.7) + ellipse(200, 60).fill(WHITE, 0.7).blurred(22)
    well = ui.well(520, 170, inside=light)
    return (skeleton("fox", "petskin", "animation2", at=(-150, TOP - 28), z=-1, enter="rise"),
            image("well", well + tab.at(0, -85), at=(0, WINDOW_Y - 12), enter="fade"),
            node("boxpos", at=(0, WINDOW_Y - 8)))


def _rainy_window():
    dusk = hue("#8C9BE0")
    hill = ellipse(330, 60).at(90, 128).fill(linear(dusk.dark, NIGHT.base))
    words = lettering("Level\nfailed!", 50, WHITE, NIGHT).at(-160, 0)
    return image("window", ui.showcase(520, 216, dusk, inside=group(hill, words)),
                 skeleton("fox", "sad_fox", "idle", at=(72, -102)), at=(0, WINDOW_Y), enter="fade")


def assets():
    yield _layout("csb/play_layer.csb", (0, 50), "Play", _targets())
    yield _layout("csb/lose_layer.csb", (0, 45), "Retry", _rainy_window())
