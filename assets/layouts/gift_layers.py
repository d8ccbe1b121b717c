"""The popups in which the fox hands over a small gift: a scene, the prizes, and a button."""

from art import icons
from art.flow.props import confetti, counted
from art.kit import (CYAN, GOLD, LIME, PINK, PURPLE, ROSE, SKY, WHITE, group, lettering, line, ui)
from art.map.emblems import thumbs_up
from art.rewards.contents import Drawn, boosters
from art.store.catalogue import Goods
from layouts.kit import Layout, button, close_button, image, skeleton, text, title

WIDTH = 600
SCENE = (520, 280)
# What each gift holds, as the game gives it.
COMEBACK, COMEBACK_CARROTS = Goods(150, hours=0.25), 2
UPDATE = Goods(0, hours=0.5)
LIKE = Goods(200, out_tools=(1, 1, 0))
SIGN_UP = Goods(150, (1, 1, 0))


def _gift_panel(height, heading, colour, props, prizes, message, *parts, motion="animation"):
    """`props` stand round the fox; `prizes` are (icon, amount)."""
    size, top = (WIDTH, height), height / 2
    scene = ui.showcase(*SCENE, colour, inside=confetti(*SCENE, 22, seed=height) + props)
    tiles = (image(f"prize{index}",
                   group(ui.card(156, 150, GOLD), ui.glow(72, WHITE), counted(*prize).at(0, -10)),
                   at=((index - (len(prizes) - 1) / 2) * 174, top - 500), enter="pop")
             for index, prize in enumerate(prizes))
    return image("bg", ui.panel(*size),
                 image("scene", scene, skeleton("fox", "petskin", motion, at=(-6, -128)),
                       skeleton("twinkles", "twinkles", "idle"), at=(0, top - 208)),
                 title(heading, size), text("message", message, 31, at=(0, top - 386), fit=520),
                 tiles, parts)


def _presents(left, right):
    return group(icons.gift(left).scaled(1.3).rotated(-9).at(-172, 66),
                 icons.gift(right, ROSE).scaled(0.8).rotated(8).at(-104, 100),
                 icons.coins(3).scaled(1.25).at(188, 76))


def _comeback():
    prizes = ((icons.carrot(), f"x{COMEBACK_CARROTS}"),
              (icons.unlimited_heart(), f"{round(COMEBACK.hours * 60)}:00"),
              (icons.coin(), f"x{COMEBACK.coins}"))
    double = button("Button_double", ui.button(350, 108, ui.VIDEO, "Claim", icons.video()),
                    image("tag", ui.discount_tag("x2", 44), at=(164, 34)), at=(0, -226))
    free = button("Button_free", ui.button(240, 74, ui.GO, "Claim"), at=(0, -346))
    return Layout("csb/offlinelayer.csb",
                  _gift_panel(860, "Welcome Back!", CYAN, _presents(ROSE, LIME), prizes,
                              "I saved these for you!", double, free,
                              close_button((WIDTH, 860))),
                  opens=(0, 30))


def _update():
    arrow = ui.stroked_symbol(line((0, 24), (0, -22)) + line((-21, -3), (0, -25), (21, -3)), LIME,
                              13)
    props = group(ui.round_button(58, LIME, arrow).rotated(-10).at(-178, 20),
                  ui.discount_tag("NEW", 60).rotated(24).at(186, -56),
                  icons.gift(ROSE).at(198, 86))
    prize = group(ui.card(504, 150, GOLD), ui.glow(72, WHITE).at(-160, 0),
                  icons.unlimited_heart().scaled(1.2).at(-160, 0),
                  lettering(f"{round(UPDATE.hours * 60)} minutes of\nendless lives", 42, WHITE,
                            GOLD).at(70, -2))
    return Layout("csb/UpdateLayer.csb",
                  _gift_panel(770, "New Version", PURPLE, props, [], "Update now and get a gift!",
                              image("prize", prize, at=(0, -115), enter="pop"),
                              button("Button_1", ui.button(330, 104, ui.GO, "Update"),
                                     at=(0, -278)),
                              close_button((WIDTH, 770))),
                  opens=(0, 30))


def _like_page():
    props = group(thumbs_up().scaled(1.45).rotated(-10).at(-176, 16),
                  ui.bubble(112, 84, (-22, 1), PINK).at(178, -62),
                  icons.heart().scaled(0.6).at(178, -60))
    prizes = *boosters(LIKE), (icons.coin(), f"x{LIKE.coins}")
    return Layout("csb/tup_layer.csb",
                  _gift_panel(770, "Like Us!", SKY, props, prizes,
                              "Visit our page for a free gift!",
                              button("Button_ok", ui.button(330, 104, ui.GO, "Like", thumbs_up()),
                                     at=(0, -278)),
                              close_button((WIDTH, 770)), motion="animation2"),
                  opens=(0, 35), closes=(50, 70))


def _preregistration():
    prizes = (icons.coin(), f"x{SIGN_UP.coins}"), *boosters(SIGN_UP)
    return Layout("csb/Preregistrant.csb",
                  _gift_panel(770, "Thank You!", PINK, _presents(PURPLE, SKY), prizes,
                              "A gift for signing up early!",
                              button("Button_claim", ui.button(330, 104, ui.GO, "Claim"),
                                     at=(0, -278))),
                  opens=(0, 30))


def assets():
    yield from (_comeback(), _update(), _like_page(), _preregistration())
    yield Drawn("gifts", comeback=COMEBACK, comeback_carrots=COMEBACK_CARROTS, update=UPDATE,
                like=LIKE, sign_up=SIGN_UP)
