"""The logo, the loading bar and the buttons of the first two screens."""

import math

from art import icons
from art.board.sweets import sweet
from art.kit import (GOLD, GREY, ROSE, SHINE, SKY, WHITE, Hue, Picture, alpha, circle, group,
                     lettering, pill, polar, polygon, shaded, text_width, ui)

from .link import cloud

BAR = (440, 34)
PLUM = "#5B1A6B"
BERRY = Hue("#FFD6E6", "#FF6FA5", "#E62E78", "#8E1450")


def _arched(word, size, colour, radius):
    """A word whose letters bounce along an arch, each a glossy sweet."""
    backs, faces, x = [], [], -text_width(word, size) / 2
    for index, letter in enumerate(word):
        width = text_width(letter, size)
        turn = math.degrees((x + width / 2) / radius)

        def placed(drawing):
            return drawing.at(0, -radius + (-3, 3)[index % 2]).rotated(turn).at(0, radius)

        solid = lettering(letter, size)
        shine = pill(size, size * 0.5).rotated(-10).at(0, -size * 0.33).fill(SHINE, 0.55)
        rim = solid.masked(solid + solid.silhouette("#000").at(2, 4)).faded(0.85)
        backs.append(placed(lettering(letter, size, colour.edge, colour, width=6)))
        faces.append(placed(group(lettering(letter, size, colour), shine.masked(solid), rim)))
        x += width
    return group(backs, faces)


def _logo():
    bolt = polygon((14, -62), (-34, 10), (-4, 10), (-16, 64), (36, -16), (6, -16), (30, -62),
                   rounding=5)
    words = group(sweet(5).rotated(-18).at(-208, 58),
                  sweet(4).scaled(0.8).rotated(-25).at(-196, 110),
                  _arched("Pebbly", 152, BERRY, 900).at(0, -56),
                  _arched("Flash", 136, GOLD, 900).at(-8, 60),
                  shaded(bolt, SKY._replace(light=WHITE), 5).rotated(12).at(200, 92))
    sticker = (pill(380, 150).at(0, 10).fill(WHITE) + words).outlined(WHITE, 9)
    sticker = sticker.outlined(PLUM, 6)
    return group((sticker.silhouette(PLUM).at(0, 9) + sticker).shadowed(8, 7, 0.35),
                 ui.sparkles((-216, -104, 22), (236, -70, 14))).scaled(1.06)


def _spinner():
    return group(circle(5 + i * 0.6).at(*polar(42, i * 36)).fill(alpha(WHITE, 0.25 + i / 12))
                 for i in range(10)).shadowed(0, 2)


def assets():
    yield Picture.fitted("logo.png", _logo())
    yield Picture.fitted("anniu.png", ui.button(420, 144, ui.GO, "Play", size=88))
    yield Picture.fitted("level/mainsetting.png",
                         ui.round_button(40, SKY, icons.gear().scaled(0.52)))
    yield Picture.fitted("loading.png", _spinner())
    yield Picture.fitted("loading_under.png", ui.bar_track(*BAR))
    yield Picture("loading_top.png", *BAR, ui.bar_fill(*BAR, ROSE))
    # This picture is placed on the bar, so its words stand off its middle.
    yield Picture.fitted("loading_txt.png", lettering("Loading...", 44, WHITE, ROSE).at(0, -62))
    for name, words, colour in (("facebookbtn", "Connect", SKY), ("logout", "Log out", GREY)):
        yield Picture.fitted(f"facebook/{name}.png",
                             ui.button(340, 100, colour, words, cloud().scaled(0.62), size=46))
    yield Picture.fitted("facebook/guang111.png", ui.rays(84) + ui.glow(56))
    yield Picture.fitted("facebook/x200.png",
                         icons.coin().scaled(0.66) + lettering("x200", 28, WHITE, GOLD).at(0, 26))
