"""The bar below the board: booster buttons, the pause button and the propeller's gauge."""

from art import icons
from art.board.propeller import propeller
from art.kit import (GOLD, GREY, LIME, NIGHT, PURPLE, ROSE, SKY, WHITE, Picture, circle,
                     group, lettering, line, linear, rect, ui)

UNLOCK_LEVELS = {1: 8, 2: 13, 3: 25}
BUTTON_SIZE = (120, 124)
BUTTON_RADIUS = 50


def locked(level):
    return group(ui.slot(BUTTON_RADIUS, GREY), icons.lock().scaled(0.5).at(0, -6),
                 lettering(f"Lv.{level}", 24, WHITE, NIGHT).at(0, 34))


def pause_symbol():
    bar = rect(12, 36, 5).at(-11, 0).mirrored()
    return bar.at(0, 2).fill(ROSE.edge, edge=ROSE.edge) + bar.fill(WHITE, edge=ROSE.edge)


def gauge():
    """The propeller's button, with the groove that its charge runs round."""
    return ui.slot(58, PURPLE) + circle(50).at(0, 2).stroke(PURPLE.edge, 10)


def charge():
    ring = circle(50)
    return ring.stroke(linear(GOLD.light, GOLD.dark), 9) + ring.stroke(WHITE, 2, 0.7)


def assets():
    plus = ui.stroked_symbol(line((-8, 0), (8, 0)).around(4), LIME, 5)
    yield Picture("game/diban.png", 560, 150, ui.panel(548, 104, radius=46).at(0, 2))
    yield Picture("game/tool_dizuo.png", *BUTTON_SIZE, ui.slot(BUTTON_RADIUS, SKY))
    for tool, level in UNLOCK_LEVELS.items():
        yield Picture(f"game/tool_suo{tool}.png", *BUTTON_SIZE, locked(level))
    yield Picture("game/shuzi.png", 48, 48, ui.badge(19))
    yield Picture("game/tool_add.png", 48, 48, ui.badge(19, LIME) + plus)
    yield Picture("game/btn_set.png", 104, 108, ui.round_button(42, ROSE))
    yield Picture("game/btn_set1.png", 48, 50, pause_symbol())
    yield Picture("game/btn_fj.png", 132, 144, gauge())
    yield Picture("game/fly_bar.png", 112, 112, charge())
    yield Picture("game/fly.png", 76, 76, propeller().scaled(0.31))
