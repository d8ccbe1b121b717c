"""The slot of a pre-level booster, and the badges on its rim."""

from art import icons
from art.kit import GREY, LIME, YELLOW, Picture, line, ui

SLOT_SIZE = 156
BADGE_SIZE = 64
RADIUS = 63


def assets():
    slots = {"tool_bg1": ui.slot(RADIUS),
             "tool_bg2": ui.slot(RADIUS, LIME).glowing(YELLOW.base, 4),
             "suo1": ui.slot(RADIUS, GREY) + icons.lock().scaled(0.68)}
    tick = ui.stroked_symbol(line((-10, 0), (-3, 8), (10, -8)), LIME, 7)
    badges = {"gou": ui.badge(26), "gouqi": ui.badge(26, LIME) + tick,
              "add": icons.plus().scaled(0.55)}
    for name, drawing in slots.items():
        yield Picture(f"play/{name}.png", SLOT_SIZE, SLOT_SIZE, drawing)
    for name, drawing in badges.items():
        yield Picture(f"play/{name}.png", BADGE_SIZE, BADGE_SIZE, drawing)
