"""The win streak: a gauge beside three steps, each with its medal and the sweets it brings."""

from art.board.specials import bomb, colour_bomb
from art.board.sweets import DROP, HEART, striped
from art.flow.props import confetti, medal
from art.fox import portrait
from art.kit import (CREAM, GOLD, INK, ORANGE, PURPLE, WHITE, Picture, circle, group, lettering,
                     line, polygon, shaded, ui)
from layouts.kit import Layout, bar, button, close_button, image, skeleton, text, title

PANEL = (630, 930)
STEP = (390, 166)
STEP_X, FIRST_STEP_Y = 72, -160
RISE = 190  # from step to step, as the game moves the marker
GAUGE = (2 * RISE, 26)
GAUGE_AT = (-158, FIRST_STEP_Y + RISE)
OPENS, CLOSES = (0, 50), (60, 80)


def _step(wins):
    """The game looks for a step's parts directly in the panel."""
    y = FIRST_STEP_Y + RISE * (wins - 1)
    sweets = (striped(HEART, vertical=True), bomb(DROP), colour_bomb())[:wins]
    prizes = group((sweet.scaled(0.92).at(76 * index - 38 * (wins - 1), 22)
                    for index, sweet in enumerate(sweets)),
                   lettering(f"{wins} win{'s' * (wins > 1)}", 32, INK).at(0, -48))
    lit = ui.card(*STEP, GOLD, inside=ui.rays(330, WHITE, 16).at(-122, 0)).glowing(GOLD.light, 7)
    return (image(f"step{wins}", ui.card(*STEP, CREAM), at=(STEP_X, y), enter="right"),
            image(f"light_{wins - 1}", lit, at=(STEP_X, y), visible=False, enter="fade"),
            image(f"sweets{wins}", prizes, at=(STEP_X + 66, y), enter="right"),
            image(f"jiangpai{wins}", medal(wins).at(0, -6), at=(STEP_X - 122, y), enter="pop"))


def _marker():
    pin = circle(46) + polygon((30, -26), (68, 0), (30, 26), rounding=5)
    face = circle(38).fill(CREAM.light) + portrait("cheer").scaled(0.4).at(0, 8)
    return shaded(pin, ORANGE).shadowed(4) + face


def assets():
    trail = group(line((0, -RISE), (0.1, RISE)).stroke(WHITE, 6, 0.7, dash=(1, 16)),
                  (ui.gold_star(15).at(0, y) for y in (-RISE, 0, RISE)))
    stage = ui.showcase(566, 610, PURPLE, inside=confetti(560, 600, 50))
    yield Layout("csb/LiansLayer.csb", image(
        "bg", ui.panel(*PANEL), image("stage", stage, at=(0, GAUGE_AT[1])),
        title("Win Streak", PANEL),
        text("rule", "Keep winning to start with free candies!", 27, at=(0, 372), fit=550),
        image("trail", trail, at=GAUGE_AT),
        image("jingdu", ui.bar_track(*GAUGE, GOLD).rotated(-90), at=GAUGE_AT),
        bar("LoadingBar", Picture(None, *GAUGE, ui.bar_fill(*GAUGE)), at=GAUGE_AT, rotation=-90,
            percent=0),
        (_step(wins) for wins in (1, 2, 3)),
        image("jiantou", _marker(), at=(GAUGE_AT[0] - 76, FIRST_STEP_Y)),
        skeleton("glints", "twinkles", "idle", at=(STEP_X - 30, 200)),
        button("Button_get", ui.button(320, 108, ui.GO, "Continue"), at=(0, -360)),
        close_button(PANEL)), opens=OPENS, closes=CLOSES)
