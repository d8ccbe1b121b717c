"""The hard track's screen, the cards of its rewards, and the marker of the next stage."""

from art import icons
from art.flow.props import prize_row
from art.flow.treasure_hunt import island, night_sky
from art.fox import hat_icon
from art.kit import (CARAMEL, CREAM, GOLD, LIME, PURPLE, RED, SHINE, SKY, WHITE, WOOD, YELLOW,
                     Picture, across, alpha, circle, group, hue, lettering, line, pill, rect,
                     through, ui)
from art.rewards.contents import Drawn
from layouts.kit import Layout, bold_text, button, image, list_view, panel, skeleton

SCREEN = (720, 1280)
ROW = (628, 156)
CARD = (226, 128)
COLUMN_X = 186
FRAME, FRAME_Y = (680, 770), -52
HEADS_Y = 258
PASS_PRICE = "$4.99"
FREE, PAID = hue("#8FD0FF"), hue("#FFD65A")

CAP, CROWN = 1, 10  # costumes, by their number
# The stages that give several things, by the name of their card, as the game gives them.
RICH_CARDS = {
    "g1": {"coins": 50, "lives": 5},
    "t1": {"coins": 80, "costume": CAP},
    "g49": {"coins": 200, "colour_bomb": 1},
    "t49": {"coins": 350, "costume": CROWN},
    "g50": {"coins": 100, "colour_bomb": 1, "costume": CAP},
    "t50": {"coins": 200, "colour_bomb": 1, "hammer": 1}}
LOOKS = {"coins": icons.coin, "lives": icons.heart, "colour_bomb": lambda: icons.out_tool(3),
         "hammer": lambda: icons.tool(2)}


def _prize(kind, amount):
    """A costume is one, and is drawn by its hat's name."""
    if kind == "costume":
        return hat_icon(f"{amount // 10}_{amount % 10}").scaled(0.85), "x1"
    return LOOKS[kind](), f"x{amount}"


def _card(name, prizes=()):
    """Its margins put a third of its height, where the game writes the amount, at its foot."""
    colour = PAID if name.startswith("t") else FREE
    light = ui.rays(150, WHITE, 12).faded(0.6) + ui.glow(70, WHITE)
    spacing, scale = (72, 0.68) if len(prizes) > 2 else (100, 0.82)
    goods = prize_row(prizes, spacing, scale).at(0, -6)
    return Picture(f"hard/{name}.png", 246, 228, ui.card(*CARD, colour, inside=light) + goods)


def _reward_button(name, x):
    """The card goes in behind it, so the button itself is only a sheen."""
    sheen = Picture(None, *CARD, pill(CARD[0] - 30, 16).at(0, -48).fill(SHINE, 0.35))
    claim = ui.button(96, 38, ui.GO, "Claim", size=24)
    return button(name, sheen, image("type", "hard/suo1.png", at=(94, 46)),
                  image("claim", claim, at=(72, 54)), at=(x, 0), enter=None)


def _medallion(colour):
    return ui.round_button(40, colour).at(0, -2)


def _row():
    trail = line((0, -ROW[1] / 2), (0, ROW[1] / 2))
    branch = line((-80, 0), (80, 0))
    path = group(branch.stroke(CREAM.edge, 5, dash=(1, 11)),
                 trail.stroke(WOOD.dark, 22, cap="butt"), trail.stroke(WOOD.light, 16, cap="butt"),
                 trail.stroke(WHITE, 4, dash=(7, 12.5)), _medallion(PURPLE))
    return panel("listmode", ROW, image("tiao", Picture(None, 180, ROW[1], path), z=-3),
                 _reward_button("Button_nol", -COLUMN_X), _reward_button("Button_vip", COLUMN_X),
                 bold_text("level", "1", 40, "#4A1238", at=(0, 3)), visible=False)


def _column_head(words, colour, icon, x):
    head = ui.card(262, 74, colour) + ui.caption(words, icon, 36, colour, 240)
    return image("", head, at=(x, HEADS_Y))


def _frame():
    shelf = rect(FRAME[0], 124).at(0, 62 - FRAME[1] / 2).fill(CREAM.dark, edge=CREAM.edge, width=1)
    return image("frame", ui.panel(*FRAME, PURPLE, radius=44, inside=shelf), at=(0, FRAME_Y))


def _screen():
    scenery = image("tiled", island(),
                    skeleton("fox", "petskin", "animation1", at=(-126, -8), scale=0.78),
                    skeleton("twinkles", "twinkles", "idle", at=(0, 110)), at=(0, 432))
    alert = ui.badge(20, RED, "!")
    buy = ui.button(268, 78, ui.MONEY) + group(
        icons.lock(SKY).scaled(0.5).at(-98, -2),
        lettering("Treasure Map", 25, WHITE, GOLD).at(26, -17),
        lettering(PASS_PRICE, 32, WHITE, GOLD).at(26, 13))
    return Layout(
        "csb/HardLayer.csb",
        image("background", Picture("hard/backdrop.png", *SCREEN, night_sky())),
        panel("bg", SCREEN, scenery, _frame(),
              image("biaoti", ui.ribbon(400, "Hard Mode", PURPLE, 84), at=(0, 362)),
              _column_head("Free", SKY, icons.gift(), -COLUMN_X + 8),
              _column_head("Treasure Map", CARAMEL, icons.chest(), COLUMN_X - 8),
              button("Button_pay", buy, at=(COLUMN_X - 8, HEADS_Y + 2)),
              image("claim_1", alert, at=(-56, HEADS_Y + 26)),
              image("claim_2", alert, at=(300, HEADS_Y + 26)),
              list_view("ListView", (ROW[0] + 16, 624), at=(0, -106)),
              button("Button_play", ui.button(360, 112, ui.GO),
                     bold_text("level", "Hard 1", 56, LIME, at=(0, 3)), at=(0, -542)),
              button("Button_x", ui.close_button(), at=(306, 578))),
        _row())


def _marker():
    """Opening, a padlock rattles and bursts off; closing, a tick is stamped on."""
    band = rect(ROW[0], ROW[1] - 4, 26).fill(
        across(alpha(YELLOW.base, 0.35), alpha(YELLOW.base, 0.7), alpha(YELLOW.base, 0.35)))
    lock = {"rotation": through(24, 0, -16, 16, -16, 16, 0),
            "offset": [(24, (0, 0), "out"), (50, (0, 40))],
            "scale": [(24, 1, "out"), (50, 1.6)], "opacity": [(30, 255), (50, 0)]}
    flash = {"scale": [(24, 0.8, "out"), (56, 2), (80, 0.8, "out"), (120, 2)],
             "opacity": [(0, 0, "step"), (24, 255), (56, 0, "step"), (80, 255), (120, 0)]}
    tick = {"scale": [(80, 0, "backOut"), (98, 1), (120, 1, "backIn"), (130, 0)]}
    return Layout(
        "csb/suolayer.csb",
        image("band", band, tracks={"opacity": [(0, 0), (30, 255)]}),
        image("medallion", ui.glow(84, WHITE) + _medallion(CARAMEL),
              tracks={"scale": [(0, 1), (24, 1, "backOut"), (44, 1.2)]}),
        image("flash", circle(46).stroke(WHITE, 6).glowing(YELLOW.base, 3), tracks=flash),
        image("lock", icons.lock().scaled(0.5), at=(34, 34), tracks=lock),
        image("tick", icons.tick().scaled(0.6), at=(34, 38), tracks=tick))


def assets():
    yield Picture("hard/suo1.png", 60, 60, icons.lock().scaled(0.48))
    yield Picture("hard/gou1.png", 72, 72, icons.tick().scaled(0.66))
    yield _card("g11")
    yield _card("t11")
    for name, prizes in RICH_CARDS.items():
        yield _card(name, [_prize(*prize) for prize in prizes.items()])
    yield Drawn("hard", **RICH_CARDS)
    yield _screen()
    yield _marker()
