"""What offers or brings more moves during a level."""

from art import icons
from art.kit import (GOLD, RED, ROSE, SKY, WHITE, Picture, across, alpha, group, lettering, pill,
                     ui)


def streak():
    """A rush of light that flies to the right, behind the icon of the moves."""
    trail = across(alpha(GOLD.base, 0), GOLD.base, GOLD.light, WHITE)
    lanes = ((-52, 330, -40, 16), (-26, 470, 0, 30), (0, 560, 10, 44), (28, 440, 10, 28),
             (54, 300, -70, 14))
    return group([pill(length, width).at(x, y).fill(trail, 0.85) for y, length, x, width in lanes],
                 ui.sparkles((210, -48, 24), (60, 56, 18), (-90, -58, 14), (-180, 34, 12)))


def warning():
    return group(ui.card(184, 92, ROSE), lettering("5", 76, GOLD, ROSE).at(-54, -2),
                 lettering("moves\nleft!", 30, WHITE, ROSE, fit=100).at(30, -3))


def video_button():
    """It hangs low in its picture, clear of the score above it."""
    button = ui.round_button(38, SKY, icons.video().scaled(0.5).at(0, -4))
    return (button + ui.badge(19, RED, "+3").at(-28, 24)).at(4, 32)


def assets():
    yield Picture("game/add5fly.png", 600, 170, streak())
    yield Picture("game/5moves.png", 196, 120, warning())
    yield Picture("game/video3.png", 100, 168, video_button())
