"""What stands above the board: the moves panel with its score bar, and the targets' baskets."""

from art import icons
from art.kit import (CARAMEL, CREAM, GOLD, NIGHT, ROSE, SKY, SNOW, WHITE, WOOD, YELLOW, Picture,
                     ellipse, glossy, ground_shadow, group, lettering, line, linear, path, pill,
                     rect, shaded, star, tube, ui)

PANEL_SIZE = (200, 190)
BAR_SIZE = (150, 18)


def on_panel(drawing, x, y):
    """Placed as the game places the panel's labels: from its bottom left corner, y up."""
    return drawing.at(x - PANEL_SIZE[0] / 2, PANEL_SIZE[1] / 2 - y)


def swap_arrows():
    arrow = line((-14, 0), (14, 0)) + line((6, -7), (14, 0), (6, 7))
    return group(ui.stroked_symbol(arrow.at(3, -8).rotated(turn), ROSE, 5) for turn in (0, 180))


def moves_panel():
    board = ui.panel(186, 164, face=ROSE._replace(light=ROSE.base, base=ROSE.dark), radius=34)
    name_plate = pill(104, 28).fill(linear(CREAM.light, CREAM.dark), edge=CARAMEL.edge, width=2)
    return group(on_panel(board, 100, 104), on_panel(swap_arrows(), 54, 104),
                 on_panel(lettering("Moves", 21, WHITE, ROSE, fit=62), 56, 68),
                 on_panel(name_plate.shadowed(3), 100, 24))


def basket_back():
    mouth = ellipse(52, 15).at(-2, 2)
    return group(ground_shadow(124).at(-2, 44), mouth.fill(linear(WOOD.edge, WOOD.dark)),
                 tube(mouth, WOOD, 6))


def basket_front():
    """Its middle lies 20 below that of the back."""
    rim = path("M-52 -18 C-46 -4 46 -4 52 -18")
    body = path("M-52 -18 C-46 -4 46 -4 52 -18 C52 8 44 24 30 24 L-30 24 C-44 24 -52 8 -52 -18 Z")
    weave = group([line((x, -20), (x * 0.8, 26)).stroke(WOOD.dark, 2, 0.55)
                   for x in range(-42, 43, 14)],
                  [rim.at(0, y).stroke(WOOD.light, 2.5, 0.6) for y in (12, 22)])
    return shaded(body, CARAMEL, edge=2, inside=weave) + tube(rim, WOOD, 6)


def ledge():
    """The counter that the mascot and the baskets stand on. Its top edge is the picture's."""
    cloth = [rect(40, 30).at(x, 15) + ellipse(20, 15).at(x, 30) for x in range(-340, 341, 40)]
    awning = group(shaded(flap, ROSE if index % 2 else SNOW, edge=1.5)
                   for index, flap in enumerate(cloth))
    grain = [line((x, y), (x + length, y)).stroke(WOOD.base, 2, 0.35)
             for x, y, length in ((-330, 14, 120), (-150, 40, 90), (-280, 50, 70), (60, 12, 60),
                                  (250, 24, 90), (190, 52, 130))]
    top = rect(760, 62).at(0, 33).fill(linear(CARAMEL.base, WOOD.light, CARAMEL.light),
                                       edge=WOOD.edge, width=2)
    front = rect(760, 12).at(0, 68).fill(linear(WOOD.base, WOOD.dark), edge=WOOD.edge, width=2)
    return group(awning.scaled(1, 0.72).at(0, 70).shadowed(5, 3, 0.3), top, grain, front)


def cushion():
    """The mascot's feet are at the picture's middle."""
    pillow = path("M-92 -12 Q0 -24 92 -12 Q104 10 98 36 Q0 48 -98 36 Q-104 10 -92 -12 Z")
    piping = path("M-101 14 Q0 30 101 14").stroke(GOLD.base, 3, dash=(7, 6))
    seat = ground_shadow(220).at(0, 36) + shaded(pillow, SKY, edge=2, inside=piping)
    return seat.scaled(1, 0.74).at(0, -10)


def assets():
    yield Picture("game/cushion.png", 260, 150, cushion())
    yield Picture("game/bg.png", 720, 120, ledge().at(360, 0), corner=True)
    yield Picture("game/move.png", *PANEL_SIZE, moves_panel())
    yield Picture("game/jindutiao_.png", 176, 46, ui.bar_track(*BAR_SIZE))
    yield Picture("game/jindutiao.png", *BAR_SIZE, ui.bar_fill(*BAR_SIZE))
    yield Picture("game/xx1_1.png", 60, 60, glossy(star(24), YELLOW).outlined(WHITE, 2))
    yield Picture("game/xx1_2.png", 60, 60, glossy(star(22), NIGHT, shine=0.4).outlined(WHITE, 2))
    yield Picture("game/target2.png", 140, 124, basket_back())
    yield Picture("game/target1.png", 120, 60, basket_front())
    yield Picture("game/xuanze.png", 64, 64, icons.tick().scaled(0.56))
