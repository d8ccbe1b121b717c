"""The signs of pages that are not open yet, and the post between two pages."""

from art import icons
from art.fox import fox, hat_icon
from art.kit import (CARAMEL, CYAN, INK, PURPLE, ROSE, WHITE, WOOD, Picture, across, group,
                     lettering, line, pattern, rect, tube, ui)
from art.pet.room import food_bowl, rug, toy_ball


def _pet_locked():
    room = group(rug().scaled(0.85).at(0, 150), fox("wink", "0_0").scaled(1.08).at(-6, 158),
                 food_bowl().scaled(0.85).at(-180, 178), toy_ball().at(196, 186),
                 hat_icon("1_0").scaled(0.8).rotated(-16).at(-186, -96),
                 hat_icon("1_3").scaled(0.8).rotated(14).at(186, -90),
                 ui.sparkles((-130, -150, 16), (140, -10, 14), (-210, 20, 12)))
    return group(ui.panel(620, 800), ui.showcase(540, 440, CYAN, inside=room).at(0, -110),
                 ui.ribbon(480, "Your Pet").at(0, -400),
                 lettering("Feed it, dress it up\nand collect its gifts!", 38, INK).at(0, 184),
                 ui.well(500, 104).at(0, 306), icons.lock().scaled(0.86).at(-190, 302),
                 lettering("Unlocks at level 26", 38, WHITE, CARAMEL, fit=360).at(46, 304))


def _coming_soon():
    rail = tube(line((-240, -150), (240, -149.9)), WOOD, 10)
    hats = (line((x, -150), (x, -110)).stroke(WHITE, 3) + hat_icon(name).scaled(0.72).at(x, -92)
            for x, name in ((-176, "1_4"), (176, "0_5")))
    room = group(rail, hats, rug().scaled(0.8).at(0, 160), fox("smile", "1_1").at(0, 166))
    return group(ui.panel(540, 600), ui.showcase(470, 420, PURPLE, inside=room).at(0, -56),
                 icons.clock().scaled(0.8).at(-176, 216),
                 lettering("Coming soon!", 50, WHITE, ROSE).at(44, 218))


def _post():
    pole = rect(20, 1280)
    return group(pole.fill(WHITE), pole.fill(pattern(40, 40, rect(20, 42).fill(ROSE), angle=55)),
                 pole.fill(across("#1A0D3A77", "#FFFFFF44", "#FFFFFF44", "#1A0D3A77")))


def assets():
    yield Picture.fitted("pet/unlock.png", _pet_locked().at(0, -70))  # clear of a banner
    yield Picture.fitted("level/wait.png", _coming_soon())
    yield Picture.fitted("level/Dressing.png", ui.ribbon(440, "Dressing"))
    yield Picture("level/tiao11.png", 20, 1280, _post())
