"""The pictures that the costume shop swaps in as the player picks and buys."""

from art import icons
from art.fox import hat_icon
from art.kit import (CARAMEL, CREAM, GOLD, ROSE, SKY, WHITE, YELLOW, Picture, group, lettering,
                     linear, polygon, rect, shaded, star, ui)

CARD = (146, 214)
BUY_BUTTON = (134, 74)
TAB_WIDTH = 135
TABS = ("Free", "Fancy", "Scarves", "Silks")


def _card(name, colour):
    halo = ui.glow(74, WHITE).at(0, -28)
    return Picture(f"pet/xuanzhuang/{name}.png", *CARD,
                   ui.card(CARD[0] - 10, CARD[1] - 22, colour, 22, inside=halo).at(0, -4))


def _tab(words, height, chosen):
    shades = ROSE if chosen else CARAMEL
    tongue = rect(TAB_WIDTH - 6, height + 40, 22).at(0, 23)
    return group(tongue.fill(linear(shades.light, shades.base, shades.dark), edge=shades.edge,
                             width=2.5),
                 lettering(words, 34 if chosen else 29, WHITE if chosen else CREAM.base, shades,
                           fit=108).at(0, -1))


def _owned_corner():
    flap = polygon((-25, -25), (27, -25), (-25, 27), rounding=9)
    return shaded(flap, ROSE, 1.8) + star(10).at(-9, -9).fill(YELLOW.light)


def buy_button(colour, words="", icon=None):
    return ui.button(BUY_BUTTON[0] - 12, 50, colour, words, icon)


def style_button():
    return group(ui.slot(64, ROSE), hat_icon("1_5").scaled(0.82).at(0, -8),
                 lettering("Style", 34, WHITE, ROSE).at(0, 52))


def photo_button():
    camera = group(shaded(rect(34, 20, 6).at(0, -30), ROSE), shaded(rect(84, 58, 14), ROSE),
                   ui.slot(20, SKY))
    return group(ui.slot(64, SKY), camera.at(0, -6),
                 lettering("Photo", 34, WHITE, SKY).at(0, 52))


def assets():
    yield _card("kuang1", SKY._replace(light="#E6F6FF", base="#B5E0FF"))
    yield _card("xuanzekuang", GOLD)
    yield Picture("pet/xuanzhuang/xuanzegou.png", 54, 54, icons.tick().scaled(0.46))
    yield Picture("pet/xuanzhuang/suo.png", 54, 54, icons.lock().scaled(0.4))
    yield Picture("pet/xuanzhuang/ads.png", 54, 54, icons.video().scaled(0.42))
    yield Picture("pet/xuanzhuang/btn_video.png", *BUY_BUTTON,
                  buy_button(ui.VIDEO, "Free", icons.video()))
    yield Picture("pet/biaoqian.png", 56, 56, _owned_corner())
    for category, words in enumerate(TABS):
        for state, height in enumerate((75, 63)):
            yield Picture(f"pet/xuanzhuang/pian{category}_{state}.png", TAB_WIDTH, height,
                          _tab(words, height, chosen=state == 0))
