"""The popup shown while the player's progress is fetched from the cloud."""

from art import icons
from art.kit import group, ui
from art.shell.link import cloud, phone
from layouts.kit import Layout, close_button, image, text, title

PANEL = (580, 560)
SIGN_HEIGHT = 100  # where the game puts the animated sign, over the root
PANEL_HEIGHT = 30


def assets():
    ends = group(phone().rotated(-6).at(-158, 0), cloud().scaled(0.92).at(158, 0),
                 icons.star().scaled(0.46).at(158, 6))
    yield Layout("csb/facebook_link.csb",
                 image("bg", ui.panel(*PANEL), title("Cloud Save", PANEL),
                       image("window", ui.showcase(500, 250, inside=ends),
                             at=(0, SIGN_HEIGHT - PANEL_HEIGHT)),
                       text("message", "Keep your progress safe\nand play on any device!", 36,
                            at=(0, -155)),
                       at=(0, PANEL_HEIGHT)),
                 close_button((PANEL[0], PANEL[1] + 2 * PANEL_HEIGHT), "Button_1"))
