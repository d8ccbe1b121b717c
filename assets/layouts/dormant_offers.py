"""Three offers that nothing opens yet: no ads, another game, and the fox's hats."""

from art import icons
from art.board.backdrops.scenery import cloud
from art.flow.props import confetti, prize_row
from art.fox import fox, hat_icon, portrait
from art.kit import (GOLD, PINK, PURPLE, SKY, WHITE, Picture, ellipse, group, lettering, linear,
                     path, rect, shaded, ui)
from art.map.emblems import treasure_map
from art.pet.room import rug
from art.rewards.contents import boosters
from art.store.catalogue import HANDFUL, NO_ADS_BUNDLE
from layouts.kit import Layout, button, close_button, image, skeleton, text, title


def _no_ads():
    size = (620, 800)
    goods = [(icons.coins(4), str(NO_ADS_BUNDLE.coins)), *boosters(NO_ADS_BUNDLE)]
    bundle = group(portrait("wink").scaled(0.95).rotated(8).at(110, -118),
                   icons.no_ads().scaled(1.6).at(-104, -130), prize_row(goods, 126).at(0, 26))
    small = ui.rays(300, WHITE, 16).faded(0.45).at(-170, 0)
    coins = group(ui.card(540, 140, SKY, inside=small), icons.coins(1).scaled(1.1).at(-184, -4),
                  lettering(f"x{HANDFUL.coins}", 52, WHITE, SKY).at(-64, 0))
    return Layout("csb/noad_layer.csb",
                  image("kuankuang_1", ui.panel(*size),
                        image("bundle", ui.showcase(540, 490, PURPLE, inside=bundle),
                              skeleton("twinkles", "twinkles", "idle", at=(0, 90)), at=(0, 84)),
                        button("Button_3", ui.button(270, 90, ui.MONEY, "$7.99"), at=(0, -92)),
                        image("coins", coins, at=(0, -270), enter="rise"),
                        button("Button_2", ui.button(200, 82, ui.MONEY, "$0.29"), at=(146, -266)),
                        title("No Ads", size), close_button(size)),
                  opens=(0, 40), closes=(50, 70))


def _treasure_island():
    poster = rect(520, 440, 30)
    waves = group(path("M0 0 q12 -10 24 0 q12 -10 24 0").at(x, y).stroke(WHITE, 4, 0.7)
                  for x, y in ((-230, 70), (180, 60), (-200, 190), (160, 196), (-20, 204)))
    scene = group(poster.fill(linear("#3FA9F5", "#D6F3FF", (0.55, "#FFF6DD"))),
                  ui.rays(380, WHITE, 14).faded(0.5), cloud().at(-170, -130),
                  cloud().scaled(0.7).at(190, -60),
                  rect(520, 200).at(0, 130).fill(linear("#2C8FE0", "#6FE6E0")), waves,
                  shaded(ellipse(226, 52).at(0, 130), "#F7CE8F"),
                  icons.coins(6).scaled(1.25).at(-146, 84), fox("cheer", "1_3").at(20, 150),
                  treasure_map().scaled(0.95).rotated(14).at(184, -140))
    return scene.clipped(poster) + poster.stroke(SKY.edge, 3)


def _other_game():
    size = (600, 760)
    return Layout("csb/AD.csb",
                  image("diban_4", ui.panel(*size),
                        image("ad_6", _treasure_island(),
                              skeleton("twinkles", "twinkles", "idle", at=(0, -40)), at=(0, 90)),
                        text("message", "A new adventure is waiting!", 32, at=(0, -174)),
                        button("Button_1", ui.button(330, 104, ui.GO, "Play Now"), at=(0, -272)),
                        title("New Game", size), close_button(size, "Button_2"), enter="pop"),
                  opens=(0, 30), closes=(52, 67), pops=False)


def _hats():
    size = (600, 780)
    stage = group(confetti(520, 340, 24), rug().scaled(0.75).at(0, 146),
                  fox("wink", "1_0").scaled(0.92).at(0, 150))
    hats = (image(f"hat{index}", ui.card(156, 140, GOLD) + hat_icon(name),
                  at=(174 * (index - 1), -116), enter="pop")
            for index, name in enumerate(("1_3", "1_4", "1_5")))
    return Layout("csb/HatOffer.csb",
                  image("salebg", ui.panel(*size),
                        image("stage", ui.showcase(520, 340, PINK, inside=stage),
                              skeleton("twinkles", "twinkles", "idle"), at=(0, 152)), hats,
                        button("Button_1", ui.button(330, 104, ui.MONEY, "Dress Up"), at=(0, -278)),
                        title("Fancy Hats", size, PURPLE), close_button(size)),
                  opens=(0, 30))


def assets():
    yield from (_no_ads(), _other_game(), _hats())
    yield Picture("spin/tool4.png", 124, 124, icons.coins(2).scaled(1.1))
