"""The gilt foot that a colour bottle's glass ball rests on."""

from art.kit import GOLD, WOOD, Picture, circle, group, polygon, rect, shaded


def assets():
    foot = shaded(polygon((-20, -12), (20, -12), (29, 3), (-29, 3), rounding=4), WOOD, edge=1.5)
    studs = [circle(1.8).at(x, -3).fill(GOLD.light) for x in (-14, 0, 14)]
    trim = shaded(rect(62, 6, 3).at(0, 2), GOLD, edge=1.3)
    yield Picture("grade/dizuo_1.png", 72, 30, group(foot, studs, trim))
