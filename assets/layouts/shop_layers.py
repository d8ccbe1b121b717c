"""The store page, and the coin shop that opens over any scene."""

from art import icons
from art.kit import (CARAMEL, CREAM, GOLD, GREEN, ORANGE, PURPLE, ROSE, SHADOW, SKY, WHITE,
                     Picture, group, lettering, rect, ui)
from art.store.catalogue import BUNDLES, COIN_PACKS
from art.store.fittings import awning, coin_count, counter, hoard, prize_grid
from art.rewards.contents import Drawn
from layouts.kit import Layout, button, image, node, scroll, skeleton

ROW_WIDTH = 664
BUNDLE_PITCH, COIN_PITCH = 300, 150
# The list reaches a little way under the map's two bars.
LIST, LIST_TOP = (720, 1130), 568
HEAD_ROOM, FOOT_ROOM = 56, 100
COUNTER = (1000, 560)  # most of it shows only in a tall window
SHOP_OPENS, SHOP_CLOSES = (0, 45), (100, 115)
VIDEO_COINS = 30  # in the coin shop

# The colour of each bundle's row, and what its seal says.
BUNDLE_LOOKS = {"removead": (SKY, ""), "Super_Sale": (GREEN, "ONLY\nONCE"),
                "Special_Sale": (ROSE, ""), "Luxury_Sale": (ORANGE, ""),
                "Mega_Sale": (PURPLE, "MEGA\nDEAL")}


def _price_button(price, at):
    return button("Button_pay", ui.button(196, 76, ui.MONEY, price), at=at)


def _bundle_row(name, **fields):
    title, price, goods = BUNDLES[name]
    colour, seal = BUNDLE_LOOKS[name]
    light = group(ui.rays(260, WHITE, 14).faded(0.6), ui.glow(130, WHITE).faded(0.8)).at(-214, -40)
    footer = rect(ROW_WIDTH, 100).at(0, 102).fill(colour.edge, 0.4)
    card = group(ui.card(ROW_WIDTH, 280, colour, 32, light + footer),
                 hoard(goods.coins).scaled(1.45).at(-216, -58),
                 coin_count(goods.coins, 46).at(-216, 18),
                 ui.card(420, 170, CREAM).at(108, -44),
                 prize_grid(goods.extras(), 400, 164).at(108, -45),
                 lettering(title, 42, WHITE, colour, fit=390, align="left").at(-304, 94),
                 seal and ui.discount_tag(seal, 42).at(-306, -106))
    return image(name, Picture(None, 720, 320, card),
                 skeleton("twinkles", "twinkles", "idle", at=(-214, 50), scale=(0.45, 0.6)),
                 _price_button(price, (216, -92)), **fields)


def _plain_row(colour, icon, amount):
    light = ui.rays(150, colour.base, 12).faded(0.5) + ui.glow(84, colour.light)
    return group(ui.card(ROW_WIDTH, 132, CREAM, 30, light.at(-236, 0)),
                 icon.scaled(1.16).at(-236, -2), icons.coin().scaled(0.46).at(-122, 0),
                 lettering(amount, 52, WHITE, CARAMEL, align="left").at(-90, -2))


def _coin_row(index, coins, **fields):
    card = _plain_row(GOLD, icons.coins(index + 1 + (index > 1)), str(coins))
    seal = coins == max(COIN_PACKS) and ui.discount_tag("BEST\nDEAL", 38).at(-312, -38)
    return image(f"diban_{coins}", Picture(None, 720, 170, group(card, seal)),
                 _price_button(COIN_PACKS[coins], (216, 3)), **fields)


def _store_page():
    """The game shortens the list from the top, so the rows that sell only once come first."""
    bundles_height = BUNDLE_PITCH * len(BUNDLES)
    height = HEAD_ROOM + bundles_height + COIN_PITCH * len(COIN_PACKS) + FOOT_ROOM
    top = height / 2 - HEAD_ROOM
    rows = [_bundle_row(name, at=(0, top - BUNDLE_PITCH * (index + 0.5)))
            for index, name in enumerate(BUNDLES)]
    rows += [_coin_row(index, coins, at=(0, top - bundles_height - COIN_PITCH * (index + 0.5)))
             for index, coins in enumerate(COIN_PACKS)]
    recess = Picture(None, 360, 800, rect(348, 820).fill(SHADOW, 0.22).blurred(2))
    return Layout("csb/shop_layer_0.csb",
                  image("bg1", "shop/bg.png", scale=2), image("bg2", recess, scale=2),
                  scroll("ScrollView", LIST, (LIST[0], height), rows, anchor=(0.5, 1),
                         at=(0, LIST_TOP)))


def _slide(order, rest):
    """Comes in from `rest` away, `order` places after the first, and leaves the same way."""
    start = SHOP_OPENS[0] + 3 * order
    return {"offset": [(start, rest, "backOut"), (start + 22, (0, 0)),
                       (SHOP_CLOSES[0], (0, 0), "in"), (SHOP_CLOSES[1], rest)],
            "opacity": [(start, 0), (start + 8, 255), (SHOP_CLOSES[0], 255), (SHOP_CLOSES[1], 0)]}


def _coin_shop():
    def row_place(index):
        return {"at": (0, 290 - 139 * index), "tracks": _slide(index + 2, (260, 0))}

    sign = group(icons.coins(3).scaled(1.5).at(170, -78).mirrored(),
                 icons.coins(6).scaled(1.5).at(0, -106), ui.ribbon(440, "Coin Shop", SKY, 92))
    free = button("Button_free", ui.button(196, 76, ui.VIDEO, "Free", icons.video()),
                  skeleton("glitter", "btn_free", "animation2", scale=0.65), at=(216, 3))
    return Layout("csb/shop_layer.csb",
                  image("bg_5", "shop/bg.png", scale=2, tracks={"opacity": [(0, 0), (10, 255)]}),
                  node("front", image("awning", awning(180), at=(0, 500)),
                       image("sign", sign, at=(0, 420)),
                       skeleton("twinkles", "twinkles", "idle", at=(0, 510), scale=0.9),
                       tracks=_slide(0, (0, 90))),
                  image("counter", Picture(None, *COUNTER, counter(*COUNTER)), at=(0, -810),
                        tracks=_slide(0, (0, -60))),
                  (_coin_row(index, coins, **row_place(index + 1))
                   for index, coins in enumerate(COIN_PACKS)),
                  image("freead", _plain_row(SKY, icons.gift(SKY), str(VIDEO_COINS)), free,
                        **row_place(0)),
                  button("Button_x", ui.close_button(), at=(306, 580)))


def assets():
    yield Drawn("coin_shop", video_coins=VIDEO_COINS)
    yield _store_page()
    yield _coin_shop()
