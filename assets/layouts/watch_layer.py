"""The popup of the day's five free videos, with the two gifts along its bar."""

from art import icons
from art.flow.props import confetti
from art.fox import portrait
from art.kit import (CARAMEL, CREAM, CYAN, GOLD, INK, NIGHT, PURPLE, RED, ROSE, SILVER, SKY,
                     Picture, circle, glossy, group, line, polygon, rect, shaded, tube, ui)
from art.rewards.contents import Drawn, boosters, coins, lasting
from art.store.catalogue import Goods
from art.store.fittings import prize_grid
from layouts.kit import Layout, bar, button, close_button, image, skeleton, text, title

PANEL = (620, 860)
BAR, BAR_AT = (460, 32), (-18, -150)
OPENS, CLOSES = (0, 40), (60, 80)
FOLDER = "watch a video/"
# What each of the day's videos pays. The second and the last open the two gifts.
VIDEOS = (Goods(15), Goods(15, out_tools=(1, 0, 0)), Goods(15), Goods(15),
          Goods(35, out_tools=(0, 1, 0), hours=0.5))
GIFTS = (2, 5)
# The game anchors a bubble this far along its width.
BUBBLE_TAIL = 0.73


def _television():
    screen = rect(196, 150, 30).at(-22, 0)
    aerial = tube(line((0, -92), (46, -134)), SILVER, 5) + glossy(circle(9), RED).at(46, -134)
    knobs = (glossy(circle(13), GOLD).at(106, y) for y in (-46, -8))
    grille = group(line((94, y), (118, y)).stroke(ROSE.edge, 4) for y in (26, 40, 54))
    picture = group(ui.showcase(210, 170, CYAN), portrait("wink").scaled(0.72).at(0, 22)).at(-22, 0)
    return group(aerial.mirrored(), shaded(rect(26, 36, 9), NIGHT).at(84, 100).mirrored(),
                 shaded(rect(280, 192, 40), ROSE, 3).shadowed(), screen.stroke(CREAM.light, 14),
                 picture.clipped(screen), screen.stroke(ROSE.edge, 3), knobs, grille)


def _window():
    scene = group(confetti(540, 310, 20, seed=4), icons.coin_heap(300, 30).scaled(2).at(0, 182),
                  icons.coins(4).scaled(1.2).at(-204, 84), icons.coins(3).scaled(1.15).at(204, 88))
    return image("window", ui.showcase(540, 310, SKY, inside=scene),
                 image("television", _television(), at=(0, -14), enter="pop"),
                 skeleton("twinkles", "twinkles", "idle"), at=(0, 204))


def _step_x(video):
    return BAR[0] * (video / len(VIDEOS) - 0.5)


def _steps():
    """A notch for each video, with the coins that it pays below."""
    notches = (rect(3, BAR[1]).at(_step_x(video), 0).fill(CARAMEL.light, 0.8)
               for video in range(1, len(VIDEOS)))
    pay = (ui.caption(str(goods.coins), icons.coin(), 28, CARAMEL, 84).at(_step_x(video), 54)
           for video, goods in enumerate(VIDEOS, 1))
    return group(notches, pay)


def _opened_gift(colour):
    box = rect(74, 46, 7).at(0, 20)
    flap = polygon((36, -2), (58, -20), (46, -30), (24, -10), rounding=3)
    return group(ui.glow(40).at(0, -6), shaded(flap, colour, 2).mirrored(),
                 polygon((-37, 0), (-26, -12), (26, -12), (37, 0)).fill(colour.edge),
                 shaded(box, colour, 2.2, rect(17, 60).at(0, 20).fill(GOLD)),
                 icons.tick().scaled(0.5).at(2, -18))


def _bubble(name, video):
    goods = VIDEOS[video - 1]
    lives = [(icons.unlimited_heart(), lasting(goods.hours))] if goods.hours else []
    prizes = [coins(goods.coins), *boosters(goods), *lives]
    width = 60 + 100 * len(prizes)
    tail = (width + 24) * (BUBBLE_TAIL - 0.5)
    return Picture(FOLDER + name, width + 24, 190,
                   ui.bubble(width, 124, (tail, 1)) + prize_grid(prizes, width - 30, 112))


def _gift(name, video, drawing):
    return button(name, drawing, at=(BAR_AT[0] + _step_x(video), BAR_AT[1] + 34), enter="pop")


def assets():
    yield Picture(FOLDER + "xiaohez2.png", 98, 77, _opened_gift(ROSE).scaled(0.8))
    yield Picture(FOLDER + "dahezi2.png", 125, 94, _opened_gift(PURPLE))
    yield _bubble("jiangli1.png", GIFTS[0])
    yield _bubble("jiangl2.png", GIFTS[1])
    yield Drawn("watch", videos=VIDEOS)
    yield Layout("csb/watch_layer.csb",
                 image("bg", ui.panel(*PANEL), _window(), title("Free Coins", PANEL),
                       text("message", f"Watch up to {len(VIDEOS)} videos a day!", 34, INK,
                            at=(0, 0)),
                       image("tray", ui.well(540, 196), at=(0, -140)),
                       image("track", ui.bar_track(*BAR), at=BAR_AT),
                       bar("LoadingBar", Picture(None, *BAR, ui.bar_fill(*BAR)), at=BAR_AT),
                       image("steps", _steps(), at=BAR_AT),
                       _gift("Button_libao1", GIFTS[0], icons.gift(ROSE).scaled(0.84)),
                       _gift("Button_libao2", GIFTS[1], icons.gift(PURPLE)),
                       button("Button_1", ui.button(320, 104, ui.VIDEO, "Watch", icons.video()),
                              at=(0, -322)),
                       close_button(PANEL, "Button_2")),
                 opens=OPENS, closes=CLOSES)
