"""The popup of a won level, and the badge that a hard stage pins on its video button."""

from animations.win_stars import STARS
from art import icons
from art.flow.boards import WIN_PANEL, win_board
from art.flow.props import confetti
from art.kit import INK, LIME, SKY, WHITE, ellipse, group, lettering, linear, star, ui
from layouts.kit import (Layout, bitmap_text, bold_text, button, image, node, particles, skeleton,
                         text)

TOP = WIN_PANEL[1] / 2
WINDOW_Y = 160
STARS_Y = 255
STAR_SCALE = 0.9
REWARD_Y = -98


def _window():
    socket = star(53, 29, rounding=11).at(0, 2)
    sockets = group(socket.scaled(size).rotated(tilt).at(x, -y)
                    .fill(linear(SKY.edge, SKY.dark), 0.6, edge=WHITE, width=3)
                    for (x, y), tilt, size in STARS).scaled(STAR_SCALE).at(0, WINDOW_Y - STARS_Y)
    grass = linear(LIME.light, LIME.dark)
    meadow = group(ellipse(200, 70).at(190, 190).mirrored().fill(LIME.dark),
                   ellipse(250, 66).at(0, 200).fill(grass, edge=LIME.edge, width=1.5))
    gifts = (icons.gift().scaled(0.85).rotated(-8).at(-170, 118)
             + icons.coins(3).scaled(1.05).at(180, 120))
    scene = group(confetti(500, 300, 34, seed=3), meadow, gifts, sockets)
    return image("window", ui.showcase(520, 370, inside=scene),
                 skeleton("fox", "petskin", "animation", at=(-6, -170), scale=0.74),
                 skeleton("twinkles", "twinkles", "idle"), at=(0, WINDOW_Y))


def _reward():
    """The coin covers a tick, which shows once it has been collected."""
    well = ui.well(520, 104) + lettering("Reward", 38, INK).at(-150, 0) + icons.tick().scaled(0.62)
    return (image("well", well, at=(0, REWARD_Y)),
            image("coinImage", "level/jinbi.png", at=(0, REWARD_Y), scale=0.9),
            bitmap_text("textnum", "x30", at=(125, REWARD_Y), scale=1.3))


def assets():
    yield Layout(
        "csb/win_layer.csb",
        image("bg_win", win_board(), _window(), _reward(),
              bold_text("level", "Level  5", 58, "#4A1238", at=(0, TOP + 2), fit=390),
              text("score", "Score:0", at=(0, -30), visible=False),
              node("winstar", at=(0, STARS_Y)),
              button("Button_free", ui.button(340, 104, ui.VIDEO, "Double", icons.video()),
                     at=(0, -222)),
              button("Button_next", ui.button(250, 76, ui.GO, "Collect"), at=(0, -336),
                     visible=False, enter=None),
              button("Button_x", ui.close_button(), at=(286, TOP - 8), enter="pop"),
              particles("Particle_5", "lizi/win_confetti.plist"), enter="pop"),
        opens=(0, 40), closes=(100, 120), pops=False)
    yield Layout("csb/x2.csb", image("badge", ui.discount_tag("x2", 40), at=(-26, -30)))
