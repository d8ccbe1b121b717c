"""The boards on which a level starts and ends, with a ribbon in the colour of each track."""

from art.kit import CARAMEL, GOLD, PURPLE, ROSE, SKY, Picture, group, ui

ATTEMPT_PANEL = (610, 840)
WIN_PANEL = (600, 830)
# Ribbon and rim.
TRACKS = {"normal": (ROSE, CARAMEL), "hard": (PURPLE, PURPLE), "rank": (SKY, GOLD)}


def _board(folder, track, size):
    (width, height), (ribbon, rim) = size, TRACKS[track]
    drawing = group(ui.panel(width, height, rim),
                    ui.ribbon(width - 100, colour=ribbon).at(0, -height / 2))
    return Picture(f"{folder}/kuang_{track}.png", 720, height + 130, drawing)


def attempt_board(track="normal"):
    return _board("play", track, ATTEMPT_PANEL)


def win_board(track="normal"):
    return _board("win", track, WIN_PANEL)


def assets():
    """The layouts make the normal ones."""
    for track in ("hard", "rank"):
        yield attempt_board(track)
        yield win_board(track)
