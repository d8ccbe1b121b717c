"""The settings popup and its quit page.

Without its offers the panel is swapped for a shorter one, so the controls are placed from the
bottom left corner, where both pictures agree.
"""

from art import icons
from art.board.sweets import DROP, HEART, STAR, sweet
from art.flow.props import prize_row
from art.kit import (CARAMEL, GREY, INK, PINK, PURPLE, RED, SKY, WHITE, Picture, arc,
                     ellipse, group, hue, lettering, line, path, polygon, ui)
from art.rewards.contents import boosters
from art.store.catalogue import NO_ADS_BUNDLE, SETTINGS_COINS
from layouts.kit import Layout, button, image, node, pages, panel, skeleton, text, title

WIDTH = 620
FOOT = 28  # room for the shadow
FULL, SHORT = 900, 362
QUIT_PANEL = (600, 720)
WARNING = (524, 400)


def _board(name, height):
    size = height + FOOT + 62
    controls = group(ui.well(548, 168), lettering("Music", 26, INK).at(-192, 60),
                     lettering("Sound", 26, INK).at(-62, 60))
    # They fill the place of the consent button, which few players ever see.
    sweets = group(sweet(kind).scaled(0.56).at(x, 0)
                   for kind, x in ((HEART, -50), (STAR, 0), (DROP, 50)))
    drawing = group(ui.panel(WIDTH, height), controls.at(0, height / 2 - 206),
                    sweets.at(0, height / 2 - 68),
                    ui.ribbon(520, "Settings", height=92).at(0, -height / 2 - 6))
    return Picture(name, 720, size, drawing.at(0, size / 2 - FOOT - height / 2))


def _note():
    heads = ellipse(10, 8).at(-15, 17) + ellipse(10, 8).at(13, 12)
    stems = path("M-9 16 V-20 L23 -26 V11 H17 V-12 L-3 -8 V16 Z")
    return (heads + stems).fill(WHITE)


def _speaker():
    cone = polygon((-25, -9), (-14, -9), (2, -23), (2, 23), (-14, 9), (-25, 9), rounding=3)
    return group(cone.fill(WHITE), (arc(radius, 50, 130).stroke(WHITE, 5) for radius in (14, 25)))


def _switch(name, symbol):
    """The switch's pictures, on and off."""
    slash = line((-28, -28), (28, 28))
    crossed = symbol.outlined(GREY.edge, 2.5) + slash.stroke(WHITE, 11) + slash.stroke(RED, 6)
    yield Picture(f"set/{name}.png", 120, 128,
                  ui.round_button(46, ui.GO, symbol.outlined(ui.GO.edge, 2.5)))
    yield Picture(f"set/{name}2.png", 120, 128, ui.round_button(46, GREY, crossed))


def _offers():
    light = ui.rays(340, WHITE, 16).faded(0.45)
    no_ads = icons.no_ads()
    bundle = [(icons.coins(4), str(NO_ADS_BUNDLE.coins)), *boosters(NO_ADS_BUNDLE)]
    big = group(ui.card(548, 330, PURPLE, inside=light), no_ads.scaled(0.72).at(-176, -116),
                lettering("No Ads Bundle", 44, WHITE, PURPLE).at(38, -118),
                prize_row(bundle, 128).at(0, -20))
    small = group(ui.card(548, 150, SKY, inside=light.at(-130, 0)),
                  prize_row([(no_ads, "No Ads", 30), (icons.coins(3), str(SETTINGS_COINS.coins))],
                            140, 0.92)
                  .at(-124, -10))
    return node("paybg", image("bundle", big, at=(0, 86), enter="left"),
                button("Button_7.99", ui.button(240, 80, ui.MONEY, "$7.99"), at=(0, -22)),
                image("coins", small, at=(0, -172), enter="right"),
                button("Button_0.99", ui.button(200, 80, ui.MONEY, "$0.99"), at=(148, -168)),
                skeleton("twinkles", "twinkles", "idle", at=(0, 90), scale=(1, 0.6)),
                corner_at=(360, 606))


def _settings():
    links = (("Button_t", "Terms", 174), ("Button_g", "Consent", 360), ("Button_p", "Privacy", 546))
    return Layout(
        "csb/set_layer_0.csb",
        image("shezhijiem_1", _board("set/panel.png", FULL), _offers(),
              button("Button_m", "set/yinyue.png", corner_at=(168, 256), enter="pop"),
              button("Button_s", "set/yinxiao.png", corner_at=(298, 256), enter="pop"),
              button("Button_x", ui.button(220, 96, RED, "Quit"), corner_at=(498, 238)),
              (button(name, ui.button(172, 60, CARAMEL, words), corner_at=(x, 98))
               for name, words, x in links),
              text("banzi_1", "Pebbly Flash", 20, corner_at=(360, 56)),
              button("Button_5", ui.close_button(), corner_at=(650, FOOT + FULL - 24),
                     enter="pop")),
        opens=(0, 40), closes=(70, 90))


def _warning(name, colour, rig, cost, words, **fields):
    window = ui.showcase(516, 290, colour,
                         inside=lettering(cost, 76, WHITE, RED).rotated(-8).at(170, 60))
    return panel(name, WARNING, image("window", window, skeleton("loss", rig, "idle"), at=(0, 50)),
                 text("words", words, 36, at=(0, -150), fit=500), **fields)


def _quit_page():
    warnings = pages("PageView_1", WARNING,
                     _warning("life", PINK, "broken_heart", "-1", "You will lose a life!"),
                     _warning("streak", hue("#8C9BE0"), "broken_medal", "",
                              "You will lose your win streak!", visible=False),
                     at=(0, 90), touch=False)
    return Layout("csb/quit_layer.csb",
                  image("quitbg", ui.panel(*QUIT_PANEL), title("Quit level?", QUIT_PANEL), warnings,
                        button("Button_1", ui.button(400, 104, ui.GO, "Keep playing"),
                               at=(0, -160)),
                        button("Button_2", ui.button(220, 74, RED, "Quit"), at=(0, -276))),
                  opens=(0, 35))


def assets():
    yield _board("set/wu.png", SHORT)
    yield from _switch("yinyue", _note())
    yield from _switch("yinxiao", _speaker())
    yield _settings()
    yield _quit_page()
