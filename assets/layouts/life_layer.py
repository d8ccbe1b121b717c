"""The popup that sells lives: a refill, an unlimited hour, or one life for a video."""

from art import icons
from art.kit import CREAM, INK, PINK, RED, ROSE, WHITE, group, heart, lettering, ui
from art.rewards.contents import Drawn, lasting
from layouts.kit import Layout, button, close_button, image, title

PANEL = (600, 860)
ROW = (520, 136)
OPENS = (0, 45)

# What each offer gives, and its price in coins.
FULL_LIVES, FULL_PRICE = 5, 300
ENDLESS_HOURS, ENDLESS_PRICE = 1, 350
VIDEO_LIVES = 1
# Button, what it gives, how much, its description, and the button's colour, words and icon.
OFFERS = (
    ("Button_1", icons.heart(), f"x{FULL_LIVES}", "Full\nlives",
     (ui.GO, str(FULL_PRICE), icons.coin())),
    ("Button_2", icons.unlimited_heart(), lasting(ENDLESS_HOURS), "Endless\nlives",
     (ui.GO, str(ENDLESS_PRICE), icons.coin())),
    ("Button_3", icons.heart(), f"+{VIDEO_LIVES}", "One\nlife", (ui.VIDEO, "Free", icons.video())),
)


def _window():
    """Drawings have y pointing down, nodes up."""
    confetti = group(heart(size).rotated(x / 6).at(x, y).fill(WHITE, 0.55)
                     for x, y, size in ((-220, -70, 15), (-140, -88, 9), (205, -78, 17),
                                        (130, -92, 8), (-228, 76, 10), (226, 72, 12)))
    side_hearts = group(icons.heart().scaled(size).rotated(x / 9).at(x, y)
                        for x, y, size in ((-186, 28, 0.72), (186, 28, 0.72),
                                           (-112, 12, 1), (112, 12, 1)))
    big_heart = icons.heart().scaled(1.75) + ui.sparkles((62, -58, 20), (-74, 40, 13))
    return image("window", ui.showcase(520, 250, PINK, inside=confetti + side_hearts),
                 image("heart", big_heart, enter="pop"), at=(0, 222))


def _offer(index, name, icon, amount, description, look):
    """The game looks for the buttons directly in the panel, so they lie beside their rows."""
    y = -5 - 148 * index
    row = group(ui.card(*ROW, CREAM), ui.glow(70, ROSE.light).at(-190, 0), icon.at(-190, -2),
                lettering(amount, 40, WHITE, RED).at(-160, 34),
                lettering(description, 33, INK, align="left").at(-116, 0))
    return (image(f"row{index}", row, at=(0, y), enter="rise"),
            button(name, ui.button(204, 86, *look), at=(140, y + 3)))


def assets():
    yield Drawn("lives", full_lives=FULL_LIVES, full_price=FULL_PRICE,
                endless_seconds=ENDLESS_HOURS * 3600, endless_price=ENDLESS_PRICE,
                video_lives=VIDEO_LIVES)
    yield Layout("csb/life_layer.csb",
                 image("bg", ui.panel(*PANEL),
                       title("More Lives", PANEL), _window(),
                       (_offer(index, *offer) for index, offer in enumerate(OFFERS)),
                       close_button(PANEL)),
                 opens=OPENS)
