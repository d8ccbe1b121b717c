"""The two offers to a player who is out of moves: three more moves, and the revive gift."""

from art import icons
from art.fox import fox
from art.kit import (CARAMEL, CREAM, GOLD, INK, NIGHT, PURPLE, RED, SKY, WHITE, Picture, group,
                     lettering, rect, ui)
from art.rewards.contents import Drawn, boosters
from art.store.catalogue import Goods
from layouts.kit import (POP_FRAMES, Layout, bold_text, button, close_button, image, pages, panel,
                         title)

OPENS = (0, 40)
OFFER_PANEL = (620, 780)
PAGE = (560, 440)
WINDOW = (530, 300)
PAGES_Y = 96
WINDOW_Y, WORDS_Y, LINE = 60, -158, 42  # on a page
GIFT_PANEL = (600, 820)

# Number in the pictures' names: what it gives, the coins' heap, price, discount and colour.
PACKS = {1: (Goods(100, (1, 1, 0), ends_ads=True), 1, "0.99", "50%", SKY),
         2: (Goods(2500, (5, 5, 0), ends_ads=True), 4, "9.99", "70%", PURPLE)}

GLINTS = ui.sparkles((-190, -80, 20), (200, -96, 15), (170, 90, 22), (-215, 84, 13))
# Each page hides the panel behind the pages, which shows the first offer too: so the popup stays
# whole when that page is hidden as the player gives up.
FIRST_OFFER = (SKY, GLINTS + icons.extra_moves(3).scaled(2.2),
               "So close! Play on\nwith 3 more moves.")


def _offer(colour, drawing, words):
    """A page's window and words, in the page's drawing space."""
    rows = words.split("\n")
    lines = (lettering(row, 34, INK, fit=PAGE[0] - 30).at(0, LINE * (i - (len(rows) - 1) / 2))
             for i, row in enumerate(rows))
    return group(ui.showcase(*WINDOW, colour, inside=drawing).at(0, -WINDOW_Y),
                 group(lines).at(0, -WORDS_Y))


def _page(offer, **fields):
    backdrop = ui.panel(*OFFER_PANEL).at(0, PAGES_Y).clipped(rect(*PAGE))
    return panel("", PAGE, image("offer", backdrop + _offer(*offer)), **fields)


def _pages():
    moves = icons.extra_moves(3)
    with_bomb = group(moves.scaled(1.7).at(-130, 0), icons.plus().scaled(0.6),
                      icons.out_tool(3).scaled(1.7).at(130, 0))
    streak = group(fox("sad").scaled(0.95).at(-150, 140), icons.out_tool(2).at(80, -34),
                   icons.out_tool(3).at(190, -34), icons.cross().scaled(0.9).at(135, 62))
    return pages(
        "PageView_1", PAGE, _page(FIRST_OFFER),
        _page((NIGHT, streak, "If you give up, you lose\nyour win streak!"), visible=False),
        _page((PURPLE, GLINTS + with_bomb, "Play on with 3 more moves\nand a colour bomb!")),
        at=(0, PAGES_Y), touch=False)


def _out_of_moves():
    behind = ui.panel(*OFFER_PANEL) + _offer(*FIRST_OFFER).at(0, -PAGES_Y)
    return Layout(
        "csb/fuhuo_layer.csb",
        image("bg", behind, title("Out of Moves!", OFFER_PANEL)), _pages(),
        button("Button_2", ui.button(256, 98, ui.VIDEO, "Free", icons.video()), at=(-138, -186)),
        button("Button_3", ui.button(256, 98, ui.GO) + icons.coin().scaled(0.62).at(-62, 0),
               bold_text("price", "300", 52, ui.GO, at=(34, 2)), at=(138, -186)),
        button("Button_1", ui.button(220, 68, RED, "Give up"), at=(0, -306)),
        opens=OPENS)


def _gift_panel(goods, heap, colour):
    hero = group(fox("cheer").scaled(0.9).at(-150, 132),
                 icons.extra_moves(5).scaled(1.9).at(120, 0),
                 ui.sparkles((220, -84, 20), (20, -90, 14), (214, 86, 13)))
    prizes = (*boosters(goods), (icons.coins(heap), str(goods.coins)), (icons.no_ads(), "No ads"))
    cards = [group(ui.card(120, 156, CREAM), ui.glow(54, GOLD.light).at(0, -18),
                   icon.scaled(0.9).at(0, -20), lettering(amount, 34, WHITE, CARAMEL, fit=100)
                   .at(0, 50)).at(133 * (index - 1.5), 118)
             for index, (icon, amount) in enumerate(prizes)]
    return group(ui.panel(*GIFT_PANEL), ui.showcase(520, 280, colour, inside=hero).at(0, -190),
                 lettering("5 more moves, and all this:", 32, INK, fit=510).at(0, -6), cards)


def _pack_pictures(number):
    goods, heap, price, discount, colour = PACKS[number]
    return (Picture(f"fuhuo/bg{number}.png", 640, 890, _gift_panel(goods, heap, colour)),
            Picture(f"fuhuo/btn_{price}.png", 340, 146, ui.button(320, 108, ui.MONEY, f"${price}")),
            Picture(f"fuhuo/zhe{number}.png", 124, 124, ui.discount_tag(f"{discount}\nOFF")))


def _revive_gift():
    """The gift is not popped in: its opening swells the panel, then brings its parts in."""
    background, price, tag = _pack_pictures(1)
    swell = {"scale": [(0, 0.5, "backOut"), (POP_FRAMES, 1)],
             "opacity": [(0, 0), (POP_FRAMES * 0.4, 255)]}
    return Layout(
        "csb/fuhuo_gift.csb",
        image("bg", background, title("Revive Gift", GIFT_PANEL),
              button("Button_pay", price, at=(0, -300)),
              image("zhe", tag, at=(176, -268), enter="pop"), close_button(GIFT_PANEL),
              tracks=swell),
        opens=OPENS, pops=False)


def assets():
    yield Drawn("continues", packs=[pack[0] for pack in PACKS.values()])
    yield from (_out_of_moves(), _revive_gift(), *_pack_pictures(2))
