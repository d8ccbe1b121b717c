"""The popup that asks for a rating."""

from art import icons
from art.fox import fox
from art.kit import CARAMEL, PINK, WHITE, group, heart, ui
from layouts.kit import Layout, button, close_button, image, skeleton, text, title

PANEL = (600, 820)


def _window():
    hearts = group(heart(size).rotated(x / 8).at(x, y).fill(WHITE, 0.7)
                   for x, y, size in ((-200, -70, 24), (-140, -5, 13), (-212, 44, 16),
                                      (190, -84, 20), (222, -10, 12)))
    return image("window", ui.showcase(520, 300, PINK, inside=hearts + fox("wink").at(-8, 134)),
                 skeleton("twinkles", "twinkles", "idle"), at=(0, 180))


def _star(index):
    step = index - 2
    return image(f"star{index}", icons.star().rotated(step * 7), at=(step * 102, 6 + step**2 * 5),
                 enter="pop")


def assets():
    yield Layout("csb/rate_layer.csb",
                 image("bg_1", ui.panel(*PANEL), title("Having fun?", PANEL), _window(),
                       map(_star, range(5)),
                       text("words", "If you enjoy Pebbly Flash,\nplease give us a rating!", 34,
                            at=(0, -102), lineHeight=42),
                       button("Button_1", ui.button(360, 104, ui.GO, "Rate us"), at=(0, -218)),
                       button("Button_2", ui.button(220, 70, CARAMEL, "Later"), at=(0, -330)),
                       close_button(PANEL, "Button_3")),
                 opens=(0, 40), closes=(60, 80))
