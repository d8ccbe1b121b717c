"""The gift for every hundredth level. The game fills its six slots."""

from art import icons
from art.flow.props import confetti
from art.kit import (GOLD, PURPLE, RED, SKY, WHITE, circle, glossy, group, polygon, rect, regular,
                     shaded, ui)
from layouts.kit import Layout, bold_text, button, image, node, skeleton, title

PANEL = (600, 920)
SLOTS = [(x, y) for y in (76, -76) for x in (-168, 0, 168)]


def _crown():
    tips = ((-118, -56), (-60, -74), (0, -98), (60, -74), (118, -56))
    body = polygon((-98, 50), tips[0], (-72, -12), tips[1], (-28, -22), tips[2], (28, -22), tips[3],
                   (72, -12), tips[4], (98, 50), rounding=6)
    return group(glossy(body, GOLD, 3, shine=0.5),
                 (glossy(circle(13), GOLD, shadow=False).at(*tip) for tip in tips),
                 glossy(regular(6, 22, 4), RED, shadow=False).at(0, 2),
                 glossy(circle(11), SKY, shadow=False).at(60, 12).mirrored(),
                 shaded(rect(236, 68, 24), GOLD, 3).at(0, 68),
                 ui.plate(212, 50, RED).at(0, 68))


def _window():
    scene = group(confetti(520, 280, 26, seed=100), ui.glow(150, WHITE),
                  icons.gift(SKY).scaled(1.1).rotated(10).at(196, 76),
                  icons.gift().scaled(1.1).rotated(-10).at(-196, 76))
    return image("window", ui.showcase(520, 280, PURPLE, inside=scene), at=(0, 246))


def _slots():
    return node("rewardlist",
                (image(f"Sprite_{index}", "level/jinbi.png",
                       bold_text("Text", "", 36, corner_at=(50, 0), fit=140), at=place,
                       size=(100, 100), visible=False)
                 for index, place in enumerate(SLOTS)), at=(0, -82))


def assets():
    dishes = group(ui.slot(64, SKY).at(x, -y) for x, y in SLOTS)
    yield Layout("csb/LevelReward.csb",
                 image("bg", ui.panel(*PANEL), _window(), title("Milestone!", PANEL),
                       image("king", _crown(), bold_text("levelText", "", 40, RED, at=(0, -66),
                                                         fit=190), at=(0, 240)),
                       skeleton("twinkles", "twinkles", "idle", at=(0, 260)),
                       image("tray", ui.well(520, 330) + dishes.at(0, -6), at=(0, -88)), _slots(),
                       button("Button_claim", ui.button(320, 104, ui.GO, "Claim"), at=(0, -346))))
