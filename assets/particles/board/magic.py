"""Sparkle for a piece that changes, a booster in hand, and the board's celebrations."""

from art.board.parts import glint, leaf
from art.board.specials import RAINBOW
from art.board.sugar import lump
from art.kit import (CYAN, FOREVER, GOLD, PIECE_HUES, PINK, WHITE, YELLOW, Emitter, Particles,
                     ellipse, glossy, group, heart, path, polygon, shaded, star)
from particles.board.emitters import GLOW, RAINBOW_LIGHTS, confetti, debris, glints, ring

COLLISION = 1.5  # When two colour bombs meet.


def _balloon(colour):
    return group(path("M0 40 q-9 18 0 34 t0 34").stroke(WHITE, 2),
                 shaded(polygon((0, 34), (7, 46), (-7, 46), rounding=2), colour),
                 glossy(ellipse(32, 39), colour, shadow=False), glint(-13, -20, 6))


def _changes():
    yield "change", [ring(210, PINK.light, 0.5), glints(22, (120, 380), (28, 56),
                                                       colors=RAINBOW_LIGHTS)]
    yield "change2", [glints(7, radius=(14, 30), colors=RAINBOW_LIGHTS)]
    yield "caihongt_diban", [ring(110), glints(12, angle=(-40, 40), area=(60, 30),
                                               colors=RAINBOW_LIGHTS)]
    for kind, shades in PIECE_HUES.items():
        yield f"cc{kind}", [ring(110, shades.light), debris(lump(), count=8, size=(7, 14)),
                            glints(6, colors=[shades.light])]


def _ambient():
    yield "snow", [glints(0, (20, 60), (14, 34), rate=22, duration=FOREVER, area=(720, 700), drag=0,
                          angle=(160, 200), life=(1.2, 2.2))]
    yield "particle_selected", [glints(0, (10, 50), (26, 48), rate=26, duration=FOREVER,
                                       radius=(62, 74), gravity=(0, 90))]
    yield "pk_bgxinxin", [Emitter(heart(10).fill(WHITE), rate=1.2, duration=FOREVER, life=1.6,
                                  size=(8, 13), area=(64, 50), angle=0, speed=14,
                                  opacities=[0, 220, 0])]


def _celebrations():
    yield "stat1", [ring(260, GOLD), glints(12, (200, 420), (40, 80)),
                    debris(shaded(star(20), YELLOW), size=(26, 44), speed=(260, 520))]
    yield "winner", [Emitter(GLOW, burst=1, life=0.2, size=200, additive=True),
                     ring(340, GOLD, 0.5), confetti(46, (200, 760)),
                     glints(18, (250, 600), (34, 64))]
    yield "qiqiu", [Emitter(*map(_balloon, RAINBOW), rate=26, duration=0.7, life=2.4,
                            size=(54, 84), at=(0, -520), area=(620, 420), angle=(-12, 12),
                            speed=(160, 300), gravity=(0, 200), rotation=(-12, 12),
                            sizes=[0.2] + [1] * 12, opacities=[255] * 6 + [0]),
                    confetti(50, (200, 800), life=(1.4, 2.2))]


def assets():
    for name, emitters in (*_changes(), *_ambient(), *_celebrations()):
        yield Particles(f"lizi/{name}.plist", *emitters)
    yield Particles("ani/colorcolor/particle_1.plist",
                    glints(0, (0, 30), rate=24, duration=COLLISION, at=(78, 78), area=(680, 680),
                           colors=RAINBOW_LIGHTS),
                    confetti(0, (80, 380), rate=130, delay=COLLISION, duration=0.6, at=(78, 78),
                             area=(600, 600)))
    yield Particles("ani/tool_3/Particle_1.plist",
                    glints(6, (260, 520), rate=50, duration=0.4, life=0.3, colors=[CYAN.light]),
                    debris(leaf(26), count=8, angle=(0, 360), speed=(260, 420), gravity=(0, 0),
                           life=0.6))
