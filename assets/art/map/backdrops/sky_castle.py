"""Place 6: a castle on an island that floats above candy-floss clouds."""

from art.board.backdrops.meadow import bush
from art.board.backdrops.peaks import castle
from art.board.backdrops.scenery import band, lollipop, strewn
from art.board.parts import puffs
from art.fox import fox
from art.kit import (CARAMEL, CYAN, GOLD, LIME, ORANGE, PURPLE, ROSE, SKY, WHITE, YELLOW, arc,
                     ellipse, group, linear, path, pattern, rect, shaded, ui)
from art.map.backdrops.parts import balloon, clouds, pennant, place, placed


def _island():
    """A scoop of lawn in a waffle cone."""
    waffle = pattern(34, 34, rect(25, 25, 5).fill(CARAMEL.dark, 0.45), angle=45)
    cone = path("M-186 10 H186 Q120 110 14 196 Q0 206 -14 196 Q-120 110 -186 10 Z")
    lawn = ellipse(200, 40) + puffs(*((x, 40 - x * x / 1300 + i % 2 * 7, 25)
                                      for i, x in enumerate(range(-168, 169, 42))))
    overhang = lawn.at(0, 14).fill(CARAMEL.edge, 0.35)
    return shaded(cone, CARAMEL, 3, cone.fill(waffle) + overhang) + shaded(lawn, LIME, 3)


def _bank(y, size, light, shade):
    """Clouds from edge to edge."""
    tops = puffs(*((x, y + i * 37 % 50 - abs(x) * 0.16, size + i * 23 % 30)
                   for i, x in enumerate(range(-400, 401, round(size * 1.3)))))
    return (tops + rect(900, 420).at(0, y + 230)).fill(linear(light, (0.5, shade))).shadowed(
        -4, 8, 0.12)


def assets():
    rainbow = group(arc(370 - 20 * i, -100, 100).stroke(colour, 21)
                    for i, colour in enumerate((ROSE, ORANGE, YELLOW, LIME, SKY, PURPLE)))
    sky = group(band(0, 1000, "#6C7DF2", "#A9B8FF", "#FFD0EC", "#FFF0D2"),
                (ui.rays(640, WHITE, 16).faded(0.3) + ui.glow(300, WHITE)).at(0, 520),
                rainbow.blurred(2).faded(0.7).at(0, 670),
                strewn([ui.sparkle(20)], 36, 120, 700, seed=6),
                clouds((-260, 250, 1), (270, 330, 0.9), shade="#F3D9FF"))
    steps = group(ellipse(34 + i * 5, 8 + i).at(0, 622 + i * 17).fill("#FFF1CF") for i in range(2))
    grounds = group(_island().at(0, 620), steps,
                    pennant(GOLD, 34).at(0, 318),
                    lollipop(CYAN).scaled(0.5).at(-178, 622),
                    lollipop(GOLD).scaled(0.46).at(180, 620),
                    castle().scaled(1.6).at(0, 610),
                    placed(bush(), (-110, 640, 0.36), (112, 640, 0.36)))
    yield place(6, sky, _bank(760, 56, "#FFF4FB", "#E6C8F7"),
                placed(_island() + lollipop(ROSE), (-270, 470, 0.22), (280, 540, 0.18)),
                balloon(ORANGE).scaled(0.5).at(-176, 380), balloon(SKY).scaled(0.38).at(184, 400),
                grounds, _bank(900, 70, WHITE, "#F7C4E8"),
                clouds((116, 846, 1.25), shade="#FBD6F0").shadowed(6, 6, 0.2),
                fox("wink", shadow=False).scaled(0.58).at(112, 826),
                _bank(1110, 86, "#FFEAF7", "#D9A5EE"))
