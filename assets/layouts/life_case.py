"""The lives page: a header with the fox, and a row for each spare life."""

from art import icons
from art.kit import (CARAMEL, CREAM, GOLD, GREY, INK, PINK, PURPLE, RED, ROSE, SKY, WHITE, Picture,
                     group, heart, lettering, ui)
from layouts.kit import Layout, bold_text, button, image, list_view, skeleton

WIDTH = 640
ROW_PITCH = 180
LIST_TOP = 176


def _header():
    hoard = group(icons.heart().scaled(size).rotated(x).at(x, y)
                  for x, y, size in ((-24, -8, 0.4), (25, -9, 0.42), (0, -22, 0.5)))
    scene = icons.chest(PURPLE, opened=True, inside=hoard).scaled(1.7).at(-10, 22)
    board = ui.panel(WIDTH, 290) + ui.showcase(WIDTH - 50, 240, PINK, 36, inside=scene)
    return image("header", board, skeleton("hearts", "rising_hearts", "idle"),
                 skeleton("fox", "petskin", "animation1", at=(-200, -108), scale=0.8),
                 image("tally", icons.heart().scaled(1.45), at=(190, -14)),
                 bold_text("count", "0", 58, RED, at=(190, -6), fit=96),
                 image("title", ui.ribbon(400, "Spare Lives", height=84), at=(0, 140)),
                 at=(0, 336))


def _row():
    trim = group(heart(size).rotated(x / 5).at(x, y).fill(PINK.base, 0.22)
                 for x, y, size in ((40, -52, 16), (78, 54, 12), (-130, 58, 10), (290, -56, 18)))
    face = group(ui.card(WIDTH - 16, 152, CREAM, 34, inside=trim), ui.slot(60, SKY).at(-228, -4),
                 icons.heart().scaled(0.8).at(-228, -1),
                 lettering("+1 Life", 48, WHITE, ROSE, align="left").at(-148, -22),
                 lettering("Saved for you", 28, INK, align="left").at(-148, 30))
    return image("Image_0", Picture("lifecase/diban.png", WIDTH, ROW_PITCH, face),
                 button("Button_1", ui.button(196, 86, ui.GO, "Claim"), at=(194, 4)),
                 visible=False)


def _empty():
    places = group(icons.heart(GREY).scaled(0.8).faded(0.45).at(x, 0) for x in (-180, -60, 60, 180))
    sources = (ui.glow(80, GOLD.light).at(x, 84) + icon.at(x, 80)
               + lettering(words, 28, INK).at(x, 160)
               for x, icon, words in ((-130, icons.chest(), "Open chests"),
                                      (130, icons.carrot(), "Feed your pet")))
    return image("empty",
                 group(ui.panel(WIDTH, 450), ui.well(540, 120, inside=places).at(0, -124), sources,
                       lettering("No spare lives yet", 42, WHITE, CARAMEL).at(0, -16)),
                 at=(0, -76))


def assets():
    yield Layout("csb/LifeCase.csb", _empty(),
                 list_view("ListView", (WIDTH + 20, 730), anchor=(0.5, 1), at=(0, LIST_TOP)),
                 _header(), _row())
