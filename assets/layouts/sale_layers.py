"""The popups of the three timed offers and the two one-time sales."""

from art import icons
from art.flow.props import confetti
from art.fox import fox
from art.kit import (CARAMEL, CYAN, GOLD, GREEN, ORANGE, PINK, PURPLE, RED, ROSE, SKY, WHITE, group,
                     ui)
from art.store.catalogue import BUNDLES, HOT_OFFER, LIMITED_OFFER, NO_ADS_OFFER
from art.store.fittings import MOST_IN_A_ROW, coin_count, hoard, prize_grid
from layouts.kit import Layout, bold_text, button, close_button, image, skeleton, title

WIDTH = 620
WINDOW = (540, 360)
OPENS, CLOSES = (0, 40), (70, 90)

# Layout, product, the colours of its ribbon and its window, the fox's hat and the seal's words.
SALES = (
    ("hot_sale", HOT_OFFER, RED, ORANGE, "0_1", "HOT"),
    ("noad_sale", NO_ADS_OFFER, SKY, CYAN, "0_2", "NO\nADS"),
    ("limited_sale", LIMITED_OFFER, GREEN, SKY, "1_0", "SALE"),
    ("special_sale", BUNDLES["Special_Sale"], ROSE, PINK, "0_3", "SALE"),
    ("mega_sale", BUNDLES["Mega_Sale"], PURPLE, PURPLE, "1_1", "MEGA\nDEAL"),
)


def _window(coins, colour, hat, seal, y):
    floor = icons.coin_heap(300, 40).scaled(2).at(0, 206)
    scene = group(confetti(*WINDOW, 26, seed=coins), ui.glow(170, WHITE).at(96, -20), floor,
                  fox("cheer", hat=hat).scaled(0.98).at(-158, 160))
    return image("window", ui.showcase(*WINDOW, colour, inside=scene),
                 image("hoard", hoard(coins).scaled(2.35), at=(104, 14), enter="pop"),
                 image("coins", coin_count(coins, 76), at=(104, -116), enter="pop"),
                 skeleton("twinkles", "twinkles", "idle", at=(20, 30)),
                 image("seal", ui.discount_tag(seal, 52).rotated(24), at=(222, 112), enter="pop"),
                 at=(0, y))


def _clock(y):
    """On the panel's lower rim, where a sale without one misses nothing."""
    face = ui.plate(230, 62) + icons.clock().scaled(0.8).at(-104, -4)
    return image("time", face, bold_text("text", "", 40, CARAMEL, GOLD.light, at=(20, 2), fit=150),
                 at=(0, y), enter="pop")


def _sale(name, product, ribbon, colour, hat, seal):
    extras = product.goods.extras()
    tray_height = 160 if len(extras) <= MOST_IN_A_ROW else 250
    panel = (WIDTH, 640 + tray_height)
    top = panel[1] / 2
    tray = ui.well(WINDOW[0], tray_height) + prize_grid(extras, 510, tray_height - 14)
    return Layout(f"csb/{name}.csb",
                  image("bg", ui.panel(*panel),
                        _window(product.goods.coins, colour, hat, seal, top - 256),
                        title(product.title, panel, ribbon),
                        image("tray", tray, at=(0, top - 456 - tray_height / 2), enter="rise"),
                        button("Button_1", ui.button(320, 104, ui.MONEY, product.price),
                               skeleton("glitter", "btn_free", "animation2"), at=(0, 110 - top)),
                        _clock(-top - 4), close_button(panel, "Button_close")),
                  opens=OPENS, closes=CLOSES)


def assets():
    for sale in SALES:
        yield _sale(*sale)
