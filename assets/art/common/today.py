"""The frame of today's prize, which the loading screen fetches ahead."""

from art.kit import GOLD, WHITE, Picture, ui


def assets():
    yield Picture("daily/kuang2.png", 164, 210,
                  ui.card(150, 180, GOLD, inside=ui.rays(130, WHITE).faded(0.7)))
