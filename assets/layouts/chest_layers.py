"""The opening of a chest, and the two popups that tell how far away the next one is."""

from art import icons
from art.flow.props import confetti
from art.kit import (GOLD, INK, PINK, PURPLE, ROSE, SKY, Picture, alpha, ellipse, group,
                     lettering, linear, radial, rect, shaded, ui)
from layouts.kit import (Layout, bold_text, button, close_button, image, node, panel, skeleton,
                         text, title)

SCREEN = (720, 1280)
BUTTON = (330, 112)
BUTTON_AT = (0, -390)
CHEST_FEET = -200
CHEST_BELOW_MARK = 250
PANEL = (590, 800)


def _vault():
    """The game shows it at twice its size."""
    walls = rect(*SCREEN).fill(radial(alpha("#8B45D9", 0.96), alpha("#3C1A86", 0.95),
                                      alpha("#170B40", 0.95), centre=(0.5, 0.54), radius=0.72))
    stars = ui.sparkles((-290, -480, 12), (270, -420, 9), (-230, -90, 8), (310, 20, 13),
                        (-310, 170, 10), (250, 470, 8), (-200, 520, 11), (120, -590, 7))
    return image("beijin", Picture(None, *SCREEN, walls + stars), size=(360, 640), scale=2)


def _dais():
    side = rect(540, 44).at(0, 22) + ellipse(270, 62).at(0, 44)
    return group(shaded(side, PURPLE).shadowed(14, 10), shaded(ellipse(270, 62), GOLD, 3),
                 ellipse(248, 51).fill(linear(ROSE.dark, ROSE.base), edge=GOLD.dark),
                 icons.coin_heap(70, 22).scaled(1.6).at(206, 16).mirrored())


def _opening():
    go_on = Picture.fitted("baoxiang/btn_con.png", ui.button(*BUTTON, ui.GO, "Continue"))
    yield go_on
    yield Layout(
        "csb/LevelChestOpen.csb", _vault(),
        panel("layer", SCREEN,
              skeleton("rays", "sunburst", "idle", at=(0, -50), scale=1.7, opacity=150),
              skeleton("glints", "twinkles", "idle", at=(0, 0), scale=1.3),
              image("dais", _dais(), at=(0, CHEST_FEET + 10)),
              node("xxbaoxiang", at=(0, CHEST_FEET + CHEST_BELOW_MARK)),
              image("title", ui.ribbon(440, "Treasure!"), at=(0, 520), enter="drop"),
              button("Button_claim", ui.button(*BUTTON, ui.GO, "Claim"), at=BUTTON_AT),
              button("Button_video", ui.button(380, 112, ui.VIDEO, "Open again", icons.video()),
                     at=BUTTON_AT, enter=None, visible=False),
              button("Button_x", ui.close_button(), at=(306, 592), enter=None),
              anchor=(0.5, 0.5)),
        opens=(0, 40))


def _progress(name, heading, colour, sky, rig, token, rule, prizes, *extras):
    tokens = group(token.scaled(size).rotated(x / 12).at(x, y) for x, y, size in (
        (-190, -60, 0.62), (-200, 60, 0.44), (194, -70, 0.5), (200, 50, 0.66)))
    window = ui.showcase(510, 300, sky, inside=confetti(500, 290, 22, len(name)) + tokens)
    holds = group((ui.slot(42, GOLD) + prize.scaled(0.58)).at(96 * (index - 1), 0)
                  for index, prize in enumerate(prizes))
    return Layout(name, image(
        "bg", ui.panel(*PANEL),
        image("window", window, skeleton("chest", rig, "animation1", at=(0, -104), scale=0.62),
              skeleton("glints", "twinkles", "idle"), at=(0, 178)),
        title(heading, PANEL, colour),
        image("holds", holds, at=(0, 16)),
        image("well", ui.well(510, 140) + lettering("Next chest", 30, INK).at(0, -42),
              at=(0, -122)),
        bold_text("Text_1", "", 64, colour, at=(0, -140)), extras,
        text("rule", rule, 27, at=(0, -222)),
        button("Button_get", ui.button(300, 100, ui.GO, "OK"), at=(0, -306)), close_button(PANEL)))


def assets():
    yield from _opening()
    yield _progress("csb/LevelChestLayer.csb", "Level Chest", ROSE, SKY, "kaixiang1", icons.coin(),
                    "Win one every 10 levels!", (icons.coin(), icons.out_tool(2), icons.tool(2)),
                    text("Text_1_0", "", 30, ROSE.dark, at=(0, -142), fit=480))
    yield _progress("csb/StarChestLayer.csb", "Star Chest", PURPLE, PINK, "kaixiang2", icons.star(),
                    "Win one every 20 stars!", (icons.coin(), icons.heart(), icons.out_tool(1)))
