"""The popup that shows how full the piggy bank is, and sells it."""

from art import icons
from art.kit import GOLD, GREEN, INK, SKY, Picture, group, lettering, ui
from art.store.catalogue import PIGGY_BANK
from art.rewards.contents import Drawn
from layouts.kit import Layout, bar, bold_text, button, close_button, image, skeleton, title

PANEL = (600, 860)
BAR, BAR_AT = (420, 44), (24, -84)
OPENS, CLOSES = (0, 40), (60, 80)
COINS_PER_WIN = 200


def _window():
    savings = group(icons.coin_heap(300, 36).scaled(2).at(0, 214),
                    icons.coins(2).scaled(1.1).at(-204, 116))
    return image("window", ui.showcase(520, 380, SKY, inside=savings),
                 skeleton("piggy", "piggy_bank", "idle", at=(0, -156), enter="pop"),
                 skeleton("twinkles", "twinkles", "idle", at=(0, 40)), at=(0, 166))


def _notice(name, words, colour):
    return Picture(name, 540, 100, lettering(words, 34, colour, fit=520))


def assets():
    yield Drawn("piggy_bank", coins_per_win=COINS_PER_WIN)
    yield _notice("pigbank/zi2.png", "Your piggy bank is full!\nOpen it and keep every coin.",
                  GREEN.dark)
    yield Picture("pigbank/tick.png", 120, 120, icons.tick())
    filling = _notice("pigbank/zi1.png",
                      f"Every level you win\nsaves up {COINS_PER_WIN} more coins!", INK)
    yield Layout("csb/pigbanklayer.csb",
                 image("bg", Picture(None, 640, 930, ui.panel(*PANEL)),
                       _window(), title(PIGGY_BANK.title, PANEL),
                       image("track", ui.bar_track(*BAR), at=BAR_AT),
                       bar("LoadingBar", Picture(None, *BAR, ui.bar_fill(*BAR, GOLD)), at=BAR_AT),
                       image("coin", icons.coin().scaled(0.86), at=(-208, -84), enter="pop"),
                       bold_text("Text_2", "", 34, at=(24, -82)),
                       image("wenzi", filling, at=(0, -186), enter="fade"),
                       button("Button_1", ui.button(320, 104, ui.MONEY, PIGGY_BANK.price),
                              at=(0, -316)),
                       close_button(PANEL)),
                 opens=OPENS, closes=CLOSES, pops=False)
