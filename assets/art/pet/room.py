"""The fox's room. The wall stands on the origin and the floor hangs from it."""

from art import icons
from art.board.backdrops.scenery import cloud, lollipop
from art.board.parts import scalloped
from art.board.sweets import sweet
from art.kit import (CARAMEL, CREAM, CYAN, GOLD, GREEN, LIME, PINK, PURPLE, ROSE, SHADOW, SKY,
                     WHITE, WOOD, YELLOW, alpha, circle, ellipse, glossy, ground_shadow, group,
                     heart, line, linear, path, pattern, polygon, rect, shaded, star, tube, ui)

WIDTH, HEIGHT = 720, 720
WAINSCOT = 120


def paw():
    toes = group(ellipse(4.5, 6).at(0, -16).rotated(turn).fill(WHITE)
                 for turn in (-54, -18, 18, 54))
    return toes + heart(11).scaled(1, -0.85).at(0, 1).fill(WHITE)


def _wallpaper():
    sheet = rect(WIDTH, HEIGHT).at(0, -HEIGHT / 2)
    motif = group(rect(45, 150).at(22.5, 0).fill(WHITE, 0.16),
                  paw().scaled(0.7).at(-22, -30).faded(0.4), heart(7).at(22, 36).fill(WHITE, 0.4))
    return group(sheet.fill(linear("#2FA9BE", "#62D0CC", "#A5EBD3")),
                 sheet.fill(pattern(90, 140, motif)),
                 ui.glow(330, "#FFFBD6").at(0, -190).faded(0.55))


def _wainscot():
    boards = group(rect(92, 62, 10).at(x, -60).fill(linear(CREAM.dark, CREAM.base),
                                                    edge="#E2B983", width=2)
                   for x in range(-300, 301, 120))
    rail = rect(WIDTH + 20, 16, 4).fill(linear(CARAMEL.light, CARAMEL.dark), edge=CARAMEL.edge)
    return group(rect(WIDTH, WAINSCOT).at(0, -WAINSCOT / 2).fill(linear(CREAM.light, CREAM.dark)),
                 boards, rail.at(0, -WAINSCOT).shadowed(4, 3, 0.25), rail.at(0, -8))


def window():
    pane = path("M-84 96 V-20 A84 84 0 0 1 84 -20 V96 Z")
    view = group(pane.fill(linear("#4FB2F7", "#D6F3FF")), ui.glow(70).at(40, -48),
                 circle(22).at(40, -48).fill(YELLOW.light), cloud().scaled(0.5).at(-34, -28),
                 ellipse(120, 62).at(60, 100).fill("#B4E88C"),
                 ellipse(130, 60).at(-50, 116).fill("#6FCB5A"),
                 lollipop(ROSE).scaled(0.42).at(36, 78)).clipped(pane)
    drape = path("M-112 -104 H-34 Q-44 -20 -88 26 Q-74 60 -78 104 H-112 Z")
    folds = path("M-60 -100 Q-64 -30 -96 22 M-86 -100 Q-86 -30 -102 22 M-96 36 V100")
    curtain = (shaded(drape, ROSE, 2.2, folds.stroke(ROSE.dark, 4, 0.6))
               + shaded(rect(34, 13, 6).at(-98, 28), GOLD, 1.8))
    return group(view, path("M0 -100 V96 M-84 4 H84").stroke(CREAM.light, 7), tube(pane, CREAM, 13),
                 curtain.mirrored(), tube(line((-122, -108), (122, -107.9)), WOOD, 9),
                 glossy(circle(10).at(124, -108), GOLD, shadow=False).mirrored(),
                 shaded(rect(240, 18, 7).at(0, 106), CARAMEL)).shadowed(6, 5, 0.25)


def sweet_shelf():
    def jar(kind, lid):
        glass = rect(54, 62, 15).at(0, -31)
        filling = group(sweet(kind).scaled(0.33).rotated(x * 2).at(x, y)
                        for x, y in ((-11, -14), (12, -15), (0, -35)))
        return group(glass.fill(WHITE, 0.45), filling, glass.stroke(CYAN.edge, 2.2),
                     line((-18, -46), (-18, -26)).stroke(WHITE, 4, 0.8),
                     shaded(rect(46, 14, 5).at(0, -66), lid))

    bracket = shaded(polygon((52, 0), (76, 0), (76, 36), rounding=5), WOOD).mirrored()
    return group(bracket, jar(3, GOLD).at(-58, 0), jar(1, PURPLE).scaled(0.84).at(2, 0),
                 icons.carrot().scaled(0.62).at(58, -27),
                 shaded(rect(196, 15, 6).at(0, 7), CARAMEL)).shadowed(6, 5, 0.25)


def _bunting():
    colours = (ROSE, GOLD, PURPLE, LIME, SKY)
    flag = polygon((-22, 0), (22, 0), (0, 46), rounding=4)
    flags = (shaded(flag, colours[index % len(colours)], 1.8).rotated(-x / 22)
             .at(x, 44 - x * x / 2950) for index, x in enumerate(range(-330, 331, 55)))
    return group(flags, path("M-360 0 Q0 88 360 0").stroke(WHITE, 4)).shadowed(4, 3, 0.22)


def wall():
    return group(_wallpaper(), _bunting().at(0, -620), _wainscot())


def floor():
    boards = rect(WIDTH, HEIGHT).at(0, HEIGHT / 2)
    seams = group(line((x, 0), (x * 2.6, HEIGHT)).stroke(WOOD.dark, 2.5, 0.5)
                  + line((x + 3, 0), (x * 2.6 + 4, HEIGHT)).stroke(CARAMEL.light, 2, 0.45)
                  for x in range(-385, 386, 70))

    def joint(index, x):
        y = 50 + index * 173 % 420
        spread = 1 + 1.6 * y / HEIGHT
        return line((x * spread, y), ((x + 70) * spread, y)).stroke(WOOD.dark, 2.2, 0.4)

    sunlight = polygon((-300, 14), (-140, 14), (-20, 330), (-290, 330)).fill(YELLOW.light, 0.22)
    return group(boards.fill(linear("#E5A560", "#F2BC78", "#C97F3E")), seams,
                 (joint(*each) for each in enumerate(range(-385, 316, 70))), sunlight.blurred(12),
                 rect(WIDTH, 46).at(0, 23).fill(linear(alpha(SHADOW, 0.3), alpha(SHADOW, 0))))


def rug():
    rings = (circle(radius).fill(colour) for radius, colour in (
        (206, PURPLE.base), (176, PINK.light), (160, PINK.base), (112, PINK.light)))
    fringe = scalloped(28, 216, 26, wide=True).fill(CREAM.light, edge=CREAM.edge, width=3)
    stars = star(11).at(0, -191).around(16).fill(YELLOW.light)
    return group(fringe, rings, stars, circle(136).stroke(WHITE, 5, 0.9, dash=(14, 14))
                 ).scaled(1, 0.34).shadowed(5, 3, 0.3)


def pot_plant():
    leaf = path("M0 0 C-34 -40 -26 -96 0 -124 C26 -96 34 -40 0 0 Z")
    leaves = (shaded(leaf, GREEN, 2.2, line((0, 0), (0, -100)).stroke(GREEN.light, 3, 0.6))
              .scaled(size).rotated(turn).at(0, -64)
              for turn, size in ((-52, 0.72), (52, 0.72), (-26, 0.92), (26, 0.92), (0, 1.05)))
    pot = polygon((-40, -66), (40, -66), (30, 0), (-30, 0), rounding=9)
    return group(ground_shadow(100), leaves, shaded(pot, SKY, inside=paw().at(0, -22)),
                 shaded(rect(94, 20, 8).at(0, -68), SKY))


def food_bowl():
    bowl = path("M-52 -40 H52 L64 -6 Q64 6 0 8 Q-64 6 -64 -6 Z")
    carrots = (icons.carrot().scaled(0.62).rotated(turn).at(x, -54)
               for x, turn in ((-24, -70), (26, -10), (0, -38)))
    return group(ground_shadow(150).at(0, 4), ellipse(52, 12).at(0, -40).fill(ROSE.edge), carrots,
                 shaded(bowl, ROSE, inside=paw().scaled(0.9).at(0, -10)),
                 tube(path("M-52 -40 Q0 -30 52 -40"), ROSE, 7, 1.5))


def toy_ball():
    band = rect(90, 26).fill(WHITE) + star(11).fill(ROSE)
    return ground_shadow(76) + glossy(circle(36), GOLD, inside=band.rotated(-24),
                                      shadow=False).at(0, -34)
