"""The map's guides, and the panels that introduce the hard track and rank mode."""

from art import icons
from art.fox import fox
from art.kit import GOLD, INK, PURPLE, RED, SKY, Picture, glossy, group, lettering, polygon, ui
from art.map import emblems


def _arrow():
    return glossy(polygon((0, -62), (54, 2), (23, 2), (23, 60), (-23, 60), (-23, 2), (-54, 2),
                          rounding=11), GOLD, 3.4)


def _pet_bubble():
    """The game sets its words at (450, 100) from the bottom left corner."""
    return group(ui.bubble(440, 160, tail=None).at(100, 30),
                 fox("cheer").scaled(0.98).at(-240, 128))


def _intro(title, colour, exhibit, words):
    return group(ui.panel(580, 660).at(0, 10),
                 ui.showcase(500, 260, colour, inside=exhibit).at(0, -112),
                 ui.sparkles((-120, -190, 18), (136, -176, 14), (190, -50, 11)),
                 lettering(words, 32, INK, fit=500).at(0, 84),
                 ui.ribbon(480, title, colour, 92).at(0, -322))


def assets():
    yield Picture("level/jiantou.png", 124, 144, _arrow())
    yield Picture("pet/tishi.png", 700, 280, _pet_bubble())
    yield Picture.fitted("level/btn_close.png", ui.close_button())
    for name, words in (("baoxiang/btn_Continue", "Continue"), ("hard/btn_Continue", "Continue"),
                        ("champion/btn_play", "Play")):
        yield Picture.fitted(f"{name}.png", ui.button(320, 104, ui.GO, words))

    loot = group(icons.coins(3).scaled(1.2).at(-165, 50), emblems.treasure_map().scaled(2.1),
                 icons.chest(RED).scaled(1.2).rotated(6).at(165, 48))
    yield Picture("hard/kuang.png", 680, 820, _intro(
        "Hard Mode", PURPLE, loot, "50 tough stages are open,\nwith a prize for every one!"))
    stars = group(icons.star().scaled(size).rotated(x / 9).at(x, y).mirrored()
                  for x, y, size in ((200, 60, 0.55), (145, 10, 0.8)))
    yield Picture("champion/kuang1.png", 680, 750, _intro(
        "Champion", SKY, stars + emblems.trophy().scaled(2.2),
        "You have won every level!\nNow climb the ranks!"))
