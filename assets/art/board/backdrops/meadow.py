"""Backdrop 1: a lollipop meadow by day, with a lane up to a gingerbread cottage."""

from art.board.backdrops.scenery import (backdrop, band, cloud, daisy, gumdrop, land, lollipop,
                                         peak, standing, strewn, tuft)
from art.board.lights import glow, rays
from art.board.parts import DOUGH, puffs
from art.kit import (CHOCOLATE, CYAN, GOLD, LIME, ORANGE, PINK, PURPLE, RED, ROSE, SKY, WHITE,
                     YELLOW, arc, circle, group, linear, path, polygon, rect, shaded)

HAZE = "#E4F4FF"


def _sky():
    rainbow = group(arc(200 - 10 * i, -95, 95).stroke(colour, 11)
                    for i, colour in enumerate((ROSE, ORANGE, YELLOW, LIME, SKY, PURPLE)))
    clouds = (cloud().scaled(size).at(x, y) for x, y, size in (
        (-400, 90, 0.9), (-70, 44, 0.5), (150, 84, 0.45), (420, 50, 0.8)))
    return group(band(0, 240, "#3FA9F5", "#9EDCFF", "#FFF6DD"),
                 (rays(420, 14).faded(0.25) + glow(190, YELLOW.light)).at(-280, 40),
                 rainbow.blurred(1.5).faded(0.6).at(50, 225), clouds)


def _cottage():
    eaves = path("M-74 -58 L0 -126 L74 -58")
    window = rect(24, 24, 6).at(-30, -36).fill(GOLD.light, edge=WHITE, width=3)
    return standing(group(
        shaded(rect(20, 40, 3).at(38, -108), RED),
        shaded(polygon((-56, 0), (-56, -68), (0, -120), (56, -68), (56, 0), rounding=4), DOUGH),
        eaves.stroke(CHOCOLATE, 22), eaves.at(0, -6).stroke(WHITE, 13),
        eaves.stroke(WHITE, 13, dash=(0.1, 16)), window,
        circle(11).at(0, -78).fill(PINK, edge=WHITE, width=3),
        path("M6 0 V-34 A16 16 0 0 1 38 -34 V0 Z").fill(ROSE, edge=WHITE, width=3)), 170)


def _lane():
    lane = path("M56 232 C-190 380 170 450 60 620 C-60 780 -330 900 -250 1300 H230 "
                "C-20 960 110 800 180 640 C260 430 -130 390 78 232 Z")
    return (lane.fill(linear("#FFF1CF", "#F7CE8F"), edge="#E2AE6B", width=3)
            + lane.stroke(WHITE, 8, 0.85, dash=(0.1, 24)))


def bush():
    shape = puffs((-44, -20, 30), (0, -40, 42), (46, -22, 30), (0, -14, 26))
    berries = group(shaded(circle(6).at(x, y), ROSE) for x, y in ((-40, -26), (-6, -54), (14, -24),
                                                                  (48, -30)))
    return standing(shaded(shape, LIME._replace(base="#52BE4B", dark="#278F45"), 2) + berries, 170)


def assets():
    peaks = (peak(colour, WHITE, HAZE).scaled(size).at(x, 226) for x, size, colour in (
        (-390, 0.7, "#C9B5F2"), (400, 0.8, "#F9B9D5"), (-60, 0.5, "#F9B9D5"),
        (170, 0.55, "#A9D0F5")))
    plants = [daisy(), daisy(PINK.light), daisy(), *[tuft("#2F9A4A")] * 2]
    trees = (lollipop(colour).scaled(size).at(x, y) for colour, x, y, size in (
        (PURPLE, 134, 240, 0.36), (ORANGE, -34, 242, 0.42), (CYAN, -350, 250, 0.5),
        (ROSE, -315, 540, 0.8), (GOLD, 345, 570, 0.9), (SKY, -420, 760, 1.3), (PINK, 420, 900, 1.5),
        (RED, -340, 1210, 1.25)))
    near = (thing.scaled(size).at(x, y) for thing, x, y, size in (
        (bush(), -230, 620, 0.7), (gumdrop(PURPLE), 270, 700, 0.8), (bush(), 300, 1030, 1),
        (gumdrop(ORANGE), -300, 980, 1), (gumdrop(ROSE), 305, 1190, 1.2),
        (bush(), -400, 1300, 1.7), (bush(), 400, 1310, 1.8)))
    yield backdrop(1, _sky(), peaks, land((200, 185, 210, 200, 190, 206), "#BDEB9A", "#7CCF76"),
                   land((250, 240, 232, 222, 244, 232), "#A2E26E", "#4DB556", depth=700),
                   land((600, 640, 730, 760, 690, 660), "#92DC64", "#35A353", depth=600),
                   strewn(plants, 170, 240, 1280, seed=4), _lane(),
                   _cottage().scaled(0.72).at(52, 234), trees, near)
