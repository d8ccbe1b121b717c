"""The twelve hats, each drawn round the point where it sits on the fox's head."""

from art.kit import (BLUE, CHOCOLATE, CYAN, GOLD, GREEN, NIGHT, PINK, PURPLE, RED, ROSE, SKY, SNOW,
                     WHITE, WOOD, YELLOW, Hue, Picture, circle, cropped, ellipse, glossy, group,
                     line, path, pill, rect, shaded, star, tube)

STRAW = Hue("#FFF3BC", "#F7D571", "#D9A23A", "#8A5A16")
FELT = Hue("#77739B", "#45405F", "#2B2740", "#161325")
ICON_SIZE = 130


def _cloth(shape, colour, *inside):
    return shaded(shape, colour, 2.3, group(inside))


def _band(width, y, thickness, sag=10):
    """A strip that curves round a crown."""
    x = width / 2
    return path(f"M{-x} {y} Q0 {y + sag} {x} {y} v{thickness} Q0 {y + sag + thickness} {-x} "
                f"{y + thickness} Z")


def _pompom(radius, colour):
    tufts = circle(radius * 0.42).at(0, radius * 0.66).around(8)
    return _cloth(tufts + circle(radius * 0.8), colour)


def _flower(colour, radius=13):
    petals = circle(radius * 0.46).at(0, -radius * 0.6).around(5) + circle(radius * 0.5)
    return shaded(petals, colour, 1.6) + shaded(circle(radius * 0.34), GOLD, 1)


def _party_cone():
    cone = path("M-32 2 L-3 -62 H3 L32 2 Q0 16 -32 2 Z")
    stripes = [path(f"M-40 {y + 12} Q0 {y + 8} 40 {y - 14}").stroke(YELLOW, 8) for y in (-14, -38)]
    frill = [shaded(circle(7).at(x, 8 - x * x / 150), PINK, 1.6) for x in (-30, 30, -18, 18, -6, 6)]
    return group(_cloth(cone, SKY, stripes), frill, _pompom(11, ROSE).at(0, -62)).rotated(8)


def _cap():
    dome = path("M-46 10 C-50 -52 50 -52 46 10 Q0 0 -46 10 Z")
    peak = path("M-46 8 Q0 -8 46 6 Q70 10 74 20 Q50 28 24 18 Q-10 8 -46 14 Z")
    front = path("M-26 8 C-28 -44 30 -44 30 8 Z").fill(SNOW.base)
    return group(_cloth(pill(14, 10).at(0, -37), BLUE), _cloth(dome, RED, front),
                 shaded(star(14).at(2, -13), GOLD, 1.4), _cloth(peak, BLUE)).rotated(-5)


def _wreath():
    leaf = shaded(path("M0 0 Q4 -13 20 -13 Q17 2 0 0 Z"), GREEN, 1.5)
    leaves = group(leaf.rotated(turn).at(x, y) for x, y, turn in ((8, -4, -40), (32, 0, -25),
                                                                  (52, 12, 15)))
    blossoms = ((-47, 12, CYAN, 13), (47, 12, PURPLE, 13), (-26, 3, SNOW, 16), (26, 3, SNOW, 16),
                (0, -1, PINK, 19))
    return group(leaves.mirrored(),
                 (_flower(colour, size).rotated(x).at(x, y) for x, y, colour, size in blossoms))


def _bow():
    loop = path("M4 -6 C20 -34 52 -40 52 -14 C54 0 52 22 38 20 C24 18 12 12 4 6 Z")
    dots = [circle(4).at(x, y).fill(WHITE) for x, y in ((38, -18), (44, 2), (28, 8), (24, -14))]
    wing = _cloth(loop, ROSE, dots, path("M8 0 Q18 -4 28 -3").stroke(ROSE.edge, 2.6, 0.6))
    return group(wing.mirrored(), glossy(rect(21, 24, 9), ROSE, 2.3)).rotated(10).at(4, -8)


def _bobble_hat():
    dome = path("M-45 2 C-48 -60 48 -60 45 2 Z")
    zigzag = line(*((x, -17 - 8 * (x // 10 % 2)) for x in range(-50, 51, 10))).stroke(WHITE, 4)
    cuff = path("M-48 -2 Q0 -14 48 -2 Q54 8 49 18 Q0 6 -49 18 Q-54 8 -48 -2 Z")
    ribs = [line((x, -12), (x * 1.04, 20)).stroke(SNOW.dark, 2.2) for x in range(-40, 41, 10)]
    return group(_pompom(15, SNOW).at(0, -50), _cloth(dome, GREEN, zigzag),
                 _cloth(cuff, SNOW, ribs))


def _straw_hat():
    weave = [ellipse(r, r * 0.25).at(0, 3).stroke(STRAW.dark, 1.3, dash=(5, 3)) for r in (52, 64)]
    crown = path("M-37 2 C-40 -52 40 -52 37 2 Q0 14 -37 2 Z")
    return group(_cloth(ellipse(74, 19).at(0, 3), STRAW, weave),
                 _cloth(crown, STRAW, _band(80, -12, 16).fill(RED),
                        _band(80, -30, 9).stroke(STRAW.dark, 1.3, dash=(5, 3))),
                 _flower(SNOW, 14).at(26, -4)).rotated(-6)


def _crown():
    points = path("M0 12 Q22 12 38 6 L48 -36 L23 -17 L0 -48 Z").mirrored()
    pearls = [glossy(circle(6.5).at(x, y), SNOW, 1.6, shadow=False)
              for x, y in ((-48, -38), (0, -50), (48, -38))]
    return group(_cloth(ellipse(35, 28).at(0, -12), RED), _cloth(points, GOLD), pearls,
                 _cloth(_band(82, 0, 10, 12), GOLD), glossy(ellipse(8, 10).at(0, -13), RED, 1.6),
                 [glossy(circle(5).at(x, -7), SKY, 1.4) for x in (-27, 27)]).rotated(6)


def _chefs_hat():
    puff = circle(22).at(29, -34).mirrored() + circle(27).at(0, -42) + rect(64, 30).at(0, -16)
    pleats = path("M14 -12 Q20 -28 17 -44").mirrored().stroke(SNOW.dark, 2.6)
    return group(_cloth(puff, SNOW, pleats),
                 _cloth(_band(72, -12, 20, 6), SNOW, _band(76, -4, 5, 6).fill(RED))).rotated(-7)


def _cowboy_hat():
    crown = path("M0 -38 C10 -38 14 -50 25 -46 C34 -40 37 -16 38 6 H0 Z").mirrored()
    brim = path("M0 4 C34 4 54 0 68 -22 C84 -10 66 22 0 21 Z").mirrored()
    stitches = brim.scaled(0.93, 0.7).at(0, 2).stroke(WOOD.light, 1.3, dash=(4, 4))
    return group(_cloth(crown, WOOD, _band(80, -13, 14).fill(CHOCOLATE.dark)),
                 _cloth(brim, WOOD, stitches),
                 shaded(star(13).at(0, -10), GOLD, 1.4)).rotated(5)


def _pirate_hat():
    hat = path("M0 -50 C34 -50 36 -14 70 -12 Q76 6 56 14 Q28 6 0 10 Z").mirrored()
    trim = path("M-70 -12 C-36 -14 -34 -50 0 -50 C34 -50 36 -14 70 -12")
    skull = group(line((-17, -4), (17, -24)).mirrored().stroke(WHITE, 4.5),
                  (circle(11).at(0, -22) + rect(12, 10, 3).at(0, -11))
                  .fill(WHITE, edge=FELT.base, width=1.6),
                  circle(3).at(4.4, -21).mirrored().fill(FELT.dark))
    return group(_cloth(_band(96, 4, 12, -6), RED), _cloth(hat, FELT),
                 tube(trim, GOLD, 5, 1.5), skull)


def _top_hat():
    crown = path("M-30 2 L-36 -52 Q0 -66 36 -52 L30 2 Q0 12 -30 2 Z")
    return group(_cloth(ellipse(56, 14).at(0, 4), FELT),
                 _cloth(crown, FELT, _band(72, -15, 16).fill(ROSE),
                        line((-23, -44), (-20, -20)).stroke(WHITE, 5, 0.3)),
                 ellipse(34, 6.5).at(0, -52).fill(FELT.light),
                 rect(15, 14, 3).at(0, -2).stroke(GOLD, 3.4)).rotated(9)


def _wizards_hat():
    robe = PURPLE._replace(edge=NIGHT.edge)
    cone = path("M-38 3 C-26 -24 -20 -62 8 -68 C26 -71 42 -58 48 -44 C38 -50 28 -52 23 -46 "
                "C24 -28 32 -12 38 3 Q0 16 -38 3 Z")
    stars = [star(size).at(x, y).fill(YELLOW.light) for x, y, size in ((-7, -26, 9), (14, -18, 5),
                                                                       (5, -49, 6))]
    return group(_cloth(ellipse(68, 16).at(0, 5), robe),
                 _cloth(cone, robe, stars, _band(80, -8, 12, 12).fill(GOLD)),
                 shaded(star(11).at(50, -37), GOLD, 1.5)).rotated(-5)


# The first row is unlocked by videos, the second bought for coins.
_ROWS = ((_party_cone, _cap, _wreath, _bow, _bobble_hat, _straw_hat),
         (_crown, _chefs_hat, _cowboy_hat, _pirate_hat, _top_hat, _wizards_hat))
HATS = {f"{row}_{column}": draw() for row, hats in enumerate(_ROWS)
        for column, draw in enumerate(hats)}


def hat_icon(name):
    """A hat on its own, centred and ICON_SIZE across."""
    pixels, (x, y) = cropped(HATS[name])
    zoom = min(1.2, (ICON_SIZE - 14) / max(pixels.size))
    return HATS[name].at(-x, -y).scaled(zoom).shadowed(3, 1.6, 0.3)


def assets():
    for name in HATS:
        yield Picture(f"pet/xuanzhuang/{name}.png", ICON_SIZE, ICON_SIZE, hat_icon(name))
