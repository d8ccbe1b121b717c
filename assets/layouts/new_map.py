"""The unveiling of a new area: its picture in a frame, its name, and a button to share it."""

from art.flow.props import confetti
from art.fox import fox
from art.kit import (GOLD, NIGHT, PURPLE, ROSE, WHITE, Picture, group, lettering, radial, rect,
                     shaded, ui)
from art.map.emblems import trophy
from layouts.kit import Layout, bar, button, image, node

VIEW = (540, 620)
# In the order of the home page's backdrops.
AREAS = ("Cupcake Cottage", "Soda Bay", "Toadstool Glade", "Cake Canyon", "Sugar Igloo",
         "Sky Castle")


def _podium():
    """Its outline also cuts out the picture of an area."""
    shape = rect(*VIEW, 40)
    steps = (shaded(rect(170, 240, 14).at(x, y + 120), colour)
             + lettering(rank, 64, WHITE, colour).at(x, y + 50)
             for x, y, colour, rank in ((-170, 150, ROSE, "2"), (170, 175, ROSE, "3"),
                                        (0, 100, GOLD, "1")))
    return group(shape.fill(radial(PURPLE.light, PURPLE.dark, radius=0.8)),
                 ui.rays(460, WHITE, 14).faded(0.5), confetti(*VIEW, 50), steps,
                 trophy().scaled(1.3).at(-172, 86),
                 fox("cheer", "1_0").scaled(1.1).at(0, 106)).clipped(shape)


def _name(file, words):
    return Picture(f"xuanguan/biaoti{file}.png", 660, 170, ui.ribbon(500, words))


def assets():
    yield from (_name(number, words) for number, words in enumerate(AREAS, start=1))
    unveil = {"scale": [(0, 0, "backOut"), (35, 1)]}
    arrive = {"opacity": [(35, 0), (70, 255)], "offset": [(35, (0, -90), "backOut"), (110, (0, 0))]}
    dusk = radial(PURPLE.dark, NIGHT.edge, radius=0.8)
    night = Picture(None, 480, 640, rect(480, 640).fill(dusk))
    yield Layout(
        "csb/Newmap.csb", image("background", night),
        node("bg",
             image("guangquan", ui.rays(320, PURPLE.light, 14), scale=2, at=(0, 60)),
             image("frame", ui.panel(VIEW[0] + 44, VIEW[1] + 44, GOLD), at=(0, 60), tracks=unveil),
             image("bgsprite", Picture("xuanguan/chambg.png", *VIEW, _podium()), at=(0, 60),
                   tracks=unveil),
             image("heading", lettering("New Area!", 88, WHITE, ROSE), at=(0, 480), tracks=unveil),
             bar("biaoti", _name("cham", "Champions"), at=(0, -256)),
             node("di",
                  button("Button_fenxiang", ui.button(330, 104, ui.GO, "Share"), at=(0, -420)),
                  button("Button_x", ui.close_button(), at=(274, 374)), tracks=arrive)))
