"""Place 1: the fox's cupcake cottage, on a spring morning."""

from art.board.backdrops.meadow import bush
from art.board.backdrops.scenery import (band, daisy, gumdrop, land, lollipop, peak, standing,
                                         strewn, tuft)
from art.fox import fox
from art.kit import (CARAMEL, CYAN, GOLD, GREEN, LIME, ORANGE, PINK, PURPLE, RED, ROSE, SKY, SNOW,
                     WHITE, YELLOW, circle, glossy, group, line, path, pill, polygon, rect, shaded,
                     tube, ui)
from art.map.backdrops.parts import balloon, clouds, door, lane, place, placed, porthole

SPRINKLES = ((-110, -196, 30, SKY), (-50, -182, -40, YELLOW), (20, -200, 70, WHITE),
             (84, -186, -20, LIME), (126, -204, 50, YELLOW), (-70, -252, -60, WHITE),
             (-6, -246, 20, SKY), (62, -258, 80, YELLOW), (-24, -300, 50, LIME))


def _cottage():
    case = polygon((-146, -170), (146, -170), (120, 0), (-120, 0), rounding=14)
    pleats = group(line((x * 1.2, -170), (x, 0)).stroke(CARAMEL.dark, 9, 0.35)
                   for x in range(-100, 101, 40))
    brim = path("M-160 -180 C-176 -250 176 -250 160 -180 C160 -140 124 -134 112 -156 "
                "C100 -120 62 -126 56 -154 C40 -128 4 -130 -4 -152 C-16 -116 -56 -120 -62 -154 "
                "C-76 -132 -104 -134 -112 -156 C-128 -132 -162 -146 -160 -180 Z")
    whip = (brim, path("M-120 -232 C-130 -300 130 -300 120 -232 Q0 -196 -120 -232 Z"),
            path("M-72 -282 C-76 -330 -10 -322 6 -350 C30 -326 80 -324 72 -282 Q0 -256 -72 -282 Z"))
    return standing(group(
        shaded(case, CARAMEL, 3, pleats + brim.at(0, 12).fill(CARAMEL.edge, 0.3)),
        door(64, 96, SKY), porthole(20).at(84, -76).mirrored(),
        shaded(rect(34, 80, 6).rotated(8).at(104, -282), RED, 2.5,
               line((70, -290), (140, -310)).stroke(WHITE, 12)),
        [glossy(layer, PINK, 3, shine=0.5) for layer in whip],
        [pill(22, 8).rotated(turn).at(x, y).fill(colour) for x, y, turn, colour in SPRINKLES],
        tube(path("M4 -380 q2 -26 22 -32"), GREEN, 5), glossy(circle(27).at(4, -360), RED)), 340)


def _fence():
    picket = polygon((-8, 0), (-8, -44), (0, -54), (8, -44), (8, 0), rounding=3)
    return group(shaded(rect(170, 8, 3).at(72, -26), SNOW, 1.5),
                 [shaded(picket.at(x, 0), SNOW, 1.5) for x in range(0, 150, 29)])


def assets():
    sky = group(band(0, 660, "#2F9BF0", "#8FD8FF", "#FFF6DD"),
                (ui.rays(620, WHITE, 16).faded(0.35) + ui.glow(300, WHITE)).at(0, 500),
                clouds((-250, 330, 1.2), (290, 420, 1), (-90, 160, 0.8), (250, 190, 0.9)),
                balloon(PURPLE).scaled(0.55).at(178, 336))
    peaks = (peak(colour, WHITE, "#E4F4FF").scaled(size).at(x, 640) for x, size, colour in (
        (-330, 1.1, "#C9B5F2"), (320, 1, "#F9B9D5"), (-170, 0.7, "#F9B9D5"), (190, 0.6, "#A9D0F5")))
    trees = (lollipop(colour).scaled(size).at(x, y) for colour, x, y, size in (
        (CYAN, -280, 640, 0.5), (GOLD, 270, 634, 0.45), (PURPLE, -196, 700, 0.85),
        (ORANGE, 204, 704, 0.8), (ROSE, 330, 1010, 1.5), (SKY, -330, 1060, 1.4)))
    yield place(1, sky, peaks, land((600, 585, 630, 620, 590, 610), "#C4EE9E", "#7CCF76"),
                land((730, 690, 660, 662, 690, 740), "#A2E26E", "#3FA853", depth=640),
                strewn([daisy(), daisy(PINK.light), tuft("#2F9A4A")], 150, 740, 1280, seed=4),
                lane(712, 70, "#FFF1CF", "#F0C283"), trees, _fence().at(150, 732).mirrored(),
                _cottage().at(0, 718), placed(bush(), (-138, 742, 0.55), (142, 742, 0.5)),
                gumdrop(PURPLE).scaled(0.7).at(-160, 850),
                gumdrop(YELLOW).scaled(0.5).at(-120, 866),
                fox("smile").scaled(0.6).at(96, 830),
                placed(bush(), (-300, 1190, 1.6), (310, 1200, 1.7)))
