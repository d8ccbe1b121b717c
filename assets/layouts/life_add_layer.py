"""The map's offer of two lives for one video."""

from art import icons
from art.kit import PINK, RED, WHITE, lettering, ui
from art.rewards.contents import Drawn
from layouts.kit import Layout, button, close_button, image, text, title

PANEL = (600, 680)
OPENS = (0, 30)
LIVES = 2  # for the video
WORDS = ("no", "one", "two", "three", "four", "five")


def _window():
    pair = (icons.heart().scaled(1.6).rotated(-14).at(-70, 0)
            + icons.heart().scaled(1.9).rotated(12).at(56, -4)
            + ui.sparkles((150, -80, 22), (-160, 56, 15), (-128, -84, 11)))
    return image("window", ui.showcase(520, 280, PINK),
                 image("hearts", pair, enter="pop"),
                 image("amount", lettering(f"+{LIVES}", 76, WHITE, RED), at=(150, -76),
                       enter="pop"),
                 at=(0, 116))


def assets():
    yield Drawn("lives_video", lives=LIVES)
    yield Layout("csb/LifeAddLayer.csb",
                 image("bg", ui.panel(*PANEL),
                       title("Free Lives", PANEL), _window(),
                       text("message", f"Watch a short video\nand get {WORDS[LIVES]} lives!",
                            at=(0, -88)),
                       button("btn_free", ui.button(340, 112, ui.VIDEO, "Free", icons.video()),
                              at=(0, -226)),
                       close_button(PANEL, "btn_x")),
                 opens=OPENS)
