"""The pet's page, and the costume shop that opens at its foot."""

from art import icons
from art.kit import (GREEN, INK, LIME, PINK, RED, ROSE, SKY, WHITE, Picture, glossy, group,
                     lettering, polygon, ui)
from art.pet import room, wardrobe
from layouts.kit import (Layout, bar, bold_text, button, close_button, image, list_view, node,
                         panel, skeleton, text)

FLOOR_Y = -40
TRAY = (700, 290)
ITEM_GAP = 2


def _room_half(name, drawing, foot):
    """The game doubles these and more, so they are laid out at half their size."""
    picture = Picture(None, room.WIDTH, room.HEIGHT, drawing.at(0, room.HEIGHT * (0.5 - foot)))
    return image(name, picture, size=(room.WIDTH / 2, room.HEIGHT / 2), anchor=(0.5, foot),
                 at=(0, FLOOR_Y))


def _meter():
    board = Picture("pet/haogandu1_1.png", 580, 116, ui.panel(548, 78, radius=38).at(0, -6))
    return image("haogandu", board,
                 image("track", ui.bar_track(350, 28), at=(0, 6)),
                 bar("LoadingBar", Picture(None, 350, 28, ui.bar_fill(350, 28, PINK)), at=(0, 6)),
                 bold_text("Text_2", "0/10", 28, ROSE, at=(0, 7)),
                 image("haogan", icons.heart(ROSE).scaled(1.15),
                       bold_text("Text_1", "0", 46, ROSE, at=(0, 6)), at=(-232, 4)),
                 panel("baoxiang", (110, 104), anchor=(0.5, 0.5), at=(236, 12)), at=(0, 452))


def _red_dot(at):
    return image("hongdian", ui.badge(22, RED, "!"), at=at, visible=False)


def _feed_button():
    face = group(ui.button(340, 112), ui.plate(124, 58, GREEN).at(-84, 0),
                 icons.carrot().scaled(0.95).at(-142, -6),
                 lettering("Feed", 56, WHITE, LIME).at(66, -3))
    offer = ui.button(124, 52, ui.VIDEO) + icons.video().scaled(0.5).at(-26, -2)
    return button("Button_luobo", face, bold_text("Text_3", "0", 38, GREEN, at=(-70, 1), fit=70),
                  _red_dot((154, 46)),
                  image("btn_free", offer, bold_text("num", "0", 32, SKY, at=(28, 2)),
                        at=(140, 62), visible=False),
                  at=(0, -288))


def _page():
    style = Picture("pet/btn_1.png", 156, 164, wardrobe.style_button())
    return Layout("csb/PetLayer.csb",
                  _room_half("background1", room.wall(), 0),
                  _room_half("background2", room.floor(), 1),
                  panel("bg", (720, 1280),
                        image("window", room.window(), at=(-212, 252)),
                        image("shelf", room.sweet_shelf(), at=(226, 272)),
                        image("plant", room.pot_plant(), at=(-292, -84)),
                        image("rug", room.rug(), at=(0, -146)),
                        image("bowl", room.food_bowl(), at=(252, -186)),
                        image("ball", room.toy_ball(), at=(-276, -236)),
                        skeleton("butterfly", "butterfly", "idle", at=(-220, 130)),
                        node("body"), _meter(), _feed_button(),
                        button("Button_hat", style, _red_dot((50, 54)), at=(264, 130)),
                        button("Button_photo", wardrobe.photo_button(), at=(264, -30))))


def _costume_card():
    price = Picture(None, *wardrobe.BUY_BUTTON,
                    wardrobe.buy_button(ui.GO) + icons.coin().scaled(0.34).at(-38, 0))
    return button("btnhat", "pet/xuanzhuang/kuang1.png",
                  image("sp_hat", "pet/xuanzhuang/0_0.png", at=(0, 28), scale=0.95),
                  text("owned", "Owned", 28, INK, at=(0, -56)),
                  image("biaoqian", "pet/biaoqian.png", at=(-42, 74)),
                  image("tips", "pet/xuanzhuang/suo.png", at=(46, 78)),
                  button("Button_get", price, bold_text("Text_1", "", 27, LIME, at=(17, 2), fit=70),
                         at=(0, -56), enter=None),
                  size=wardrobe.CARD, visible=False, enter=None)


def _shop():
    arrow = glossy(polygon((-13, -28), (19, 0), (-13, 28), rounding=8), ROSE)
    tabs = (button(f"Button_{index + 1}", f"pet/xuanzhuang/pian{index}_1.png", anchor=(0.5, 0),
                   at=(-240 + 140 * index, TRAY[1] / 2 - 4), z=-1)
            for index in range(len(wardrobe.TABS)))
    view = (4 * wardrobe.CARD[0] + 3 * ITEM_GAP, 240)
    return Layout("csb/hatLayer.csb",
                  image("bg", ui.panel(*TRAY, radius=44), tabs,
                        list_view("ListView_1", view, direction="horizontal", gap=ITEM_GAP,
                                  at=(0, -2)),
                        image("jaintouzuo", Picture(None, 50, 120, arrow.flipped()), at=(-314, 0)),
                        image("jiantouyou", Picture(None, 50, 120, arrow), at=(314, 0)),
                        close_button((TRAY[0] - 40, TRAY[1] + 50)), at=(0, 88)),
                  _costume_card(), opens=(0, 30), closes=(80, 95))


def assets():
    yield _page()
    yield _shop()
