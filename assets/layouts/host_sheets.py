"""What the desktop player shows where a phone would play a video or open its store."""

from art import icons
from art.kit import CREAM, GOLD, RED, SKY, group, ui
from layouts.kit import Layout, button, image, text, title

PANEL = (590, 640)


def _sheet(file, heading, colour, icon, words):
    show = group(ui.showcase(510, 220, colour), icon.scaled(1.6),
                 ui.sparkles((118, -56, 18), (-124, 44, 13), (-168, -52, 9), (176, 50, 10)))
    return Layout(file, image(
        "bg", ui.panel(*PANEL), title(heading, PANEL),
        image("window", show, at=(0, 132)),
        image("note", ui.well(510, 140, CREAM), text("words", words, 30), at=(0, -70)),
        button("host_cancel", ui.button(220, 92, RED, "Cancel", size=40), at=(-145, -218),
               enter=None),
        button("host_complete", ui.button(270, 92, ui.GO, "Complete", size=40), at=(120, -218),
               enter=None)))


def assets():
    yield _sheet("host/video_sheet.csb", "Pretend Video", SKY, icons.video(),
                 "This video is simulated.\nIt costs nothing.")
    yield _sheet("host/purchase_sheet.csb", "Pretend Purchase", GOLD, icons.gift(),
                 "This purchase is simulated.\nIt costs nothing.")
