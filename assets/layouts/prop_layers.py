"""The popups that sell a booster, and the video button under them.

The game swaps in the pictures of the booster on sale; a price button is named after its price.
"""

from art import icons
from art.flow.props import coin_price, confetti, counted, prize_row
from art.kit import CARAMEL, INK, PURPLE, ROSE, WHITE, Picture, group, lettering, through, ui
from art.rewards.contents import Drawn, lasting
from layouts.kit import Layout, button, close_button, image, skeleton, title

PANEL = (600, 770)
OPENS, CLOSES = (0, 40), (60, 80)

# Name, what it does, and the coins in its pack.
TOOLS = {1: ("Spoon", "Scoops away\nany one sweet", 1200),
         2: ("Hammer", "Smashes a row\nand a column", 2100),
         3: ("Windmill", "Shuffles the\nwhole board", 1800)}
# A pack also holds as many of its booster and an hour of endless lives.
PACK_TOOLS, PACK_HOURS = 7, 1
# Boosters that one price buys, on its own and in the triple pack.
SINGLE, TRIPLE = 1, 3
VIDEO_COINS = 30
OUT_TOOLS = {1: "Start with three\nextra moves", 2: "Start with a line\nand a bomb",
             3: "Start with a\ncolour bomb"}
COIN_PRICES = (150, 200, 250, 350, 400, 630, 850)
PACK_PRICES = ("6.99", "9.99", "11.99")
DISCOUNTS = (10, 15, 20)


def _single(name, icon, description):
    window = ui.showcase(210, 210, inside=icon.scaled(1.55))
    amount = lettering(f"x{SINGLE}", 44, WHITE, CARAMEL).at(66, 78)
    return Picture(name, 550, 280, group(ui.card(524, 250), (window + amount).at(-138, 0),
                                         lettering(description, 32, INK, fit=256).at(114, -58)))


def _offer_card(name, colour, heading, goods):
    light = group(ui.rays(330, WHITE, 16).faded(0.55), confetti(500, 330, 16, seed=5).faded(0.8))
    return Picture(name, 550, 400, group(ui.card(524, 366, colour, inside=light.at(0, -20)),
                                         lettering(heading, 42, WHITE, colour).at(0, -142),
                                         goods.at(0, -34)))


def _pack(number):
    name, _, coins = TOOLS[number]
    prizes = [(icons.tool(number), f"x{PACK_TOOLS}"), (icons.coins(3), f"x{coins}"),
              (icons.unlimited_heart(), lasting(PACK_HOURS))]
    return _offer_card(f"prop/libao{number}.png", PURPLE, f"{name} Pack",
                       prize_row(prizes, 168, 1.22))


def _bundle(number):
    icon = icons.out_tool(number)
    three = group(ui.glow(130, WHITE), icon.scaled(1.1).at(-122, 10), icon.scaled(1.1).at(122, 10),
                  counted(icon, f"x{TRIPLE}").scaled(1.35))
    return _offer_card(f"prop/out_libao_{number}.png", ROSE, "Triple Pack", three)


def _pictures():
    for number, (name, description, _) in TOOLS.items():
        yield Picture(f"prop/biaoti{number}.png", 660, 190, ui.ribbon(PANEL[0] - 110, name))
        yield _single(f"prop/tool_{number}.png", icons.tool(number), description)
        yield _single(f"prop/out_tool_{number}.png", icons.out_tool(number), OUT_TOOLS[number])
        yield _pack(number)
        yield _bundle(number)
    for price in COIN_PRICES:
        yield Picture(f"prop/{price}.png", 250, 124, coin_price(232, 90, price))
    for price in PACK_PRICES:
        yield Picture(f"prop/{price}.png", 280, 124, ui.button(260, 90, ui.MONEY, f"${price}"))
    for percent in DISCOUNTS:
        yield Picture(f"prop/{percent}off.png", 124, 124, ui.discount_tag(f"{percent}%\nOFF"))


def _layout(name, heading, tool, offer, prices):
    return Layout(name,
                  image("bg", ui.panel(*PANEL), heading,
                        image("tool", tool, at=(0, 182), enter="left"),
                        button("Button_1", f"prop/{prices[0]}.png", at=(114, 128), enter="pop"),
                        offer, skeleton("twinkles", "twinkles", "idle", at=(0, -130)),
                        button("Button_3", f"prop/{prices[1]}.png", at=(0, -268), enter="pop"),
                        close_button(PANEL, "Button_2"), at=(0, 30)),
                  opens=OPENS, closes=CLOSES)


def _video_button():
    face = group(ui.button(320, 96, ui.VIDEO),
                 ui.caption(f"+{VIDEO_COINS}", icons.video(), 50, ui.VIDEO, 220).at(-36, 0),
                 icons.coin().scaled(0.66).at(98, 0))
    return Layout("csb/video_free.csb",
                  button("Button_2", face, skeleton("glitter", "btn_free", "animation2"),
                         at=(0, 18), tracks={"rotation": through(40, 0, -3, 3, -2, 2, 0)}))


def assets():
    yield Drawn("boosters", coin_prices=COIN_PRICES,
                pack_coins=[coins for _, _, coins in TOOLS.values()], pack_tools=PACK_TOOLS,
                pack_seconds=PACK_HOURS * 3600, single=SINGLE, triple=TRIPLE,
                video_coins=VIDEO_COINS)
    yield from _pictures()
    place = {"at": (0, -152), "enter": "right"}
    yield _layout("csb/prop_layer_2.csb",
                  image("biaoti", "prop/biaoti1.png", at=(0, PANEL[1] / 2), enter="drop"),
                  "prop/tool_1.png", image("libao", "prop/libao1.png", **place), (200, "6.99"))
    discount = image("discount", "prop/10off.png", corner_at=(488, 338), enter="pop")
    yield _layout("csb/prop_layer.csb", title("Boosters", PANEL), "prop/out_tool_1.png",
                  image("out_libao", "prop/out_libao_1.png", discount, **place), (150, 400))
    yield _video_button()
