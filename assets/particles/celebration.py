"""Confetti for a win, and the bursts on a play button."""

from art.kit import GOLD, PIECE_HUES, WHITE, YELLOW, Emitter, Particles, circle, rect, star, ui

COLOURS = [colour.base for colour in PIECE_HUES.values()]


def _confetti_cannon(side):
    scraps = rect(20, 11, 3).fill(WHITE), star(12).fill(WHITE), circle(9).fill(WHITE)
    return Emitter(*scraps, burst=45, rate=40, duration=0.6, delay=0.25, at=(side * 300, 0),
                   life=(1.8, 2.8), size=(14, 26), angle=sorted((-side * 2, -side * 50)),
                   speed=(500, 1350), drag=2.2, gravity=(0, -520), rotation=(0, 360),
                   spin=(-400, 400), colors=COLOURS, opacities=[255, 255, 255, 255, 0])


def assets():
    little_star = star(20).fill(YELLOW.light, edge=GOLD.dark, width=2)
    glint = ui.sparkle(24)
    yield Particles("lizi/win_confetti.plist", _confetti_cannon(-1), _confetti_cannon(1))
    yield Particles(
        "lizi/xingxing02.plist",
        Emitter(ui.glow(48), burst=1, life=0.3, size=240, sizes=[0.3, 1], additive=True),
        Emitter(little_star, burst=16, life=(0.5, 0.9), size=(16, 34), area=(90, 20),
                speed=(220, 440), drag=3.2, gravity=(0, -220), spin=(-300, 300),
                opacities=[255, 255, 0]),
        Emitter(glint, burst=8, life=(0.4, 0.7), size=(26, 48), area=(220, 90), sizes=[0, 1, 0],
                opacities=[255], additive=True))
    yield Particles(
        "lizi/mainplaybtn.plist",
        Emitter(little_star, burst=24, life=(0.7, 1.1), size=(16, 36), area=(260, 50),
                angle=(-55, 55), speed=(240, 520), gravity=(0, -760), spin=(-300, 300),
                opacities=[255, 255, 0]),
        Emitter(glint, burst=5, rate=24, duration=0.5, life=0.5, size=(28, 54), area=(320, 110),
                sizes=[0, 1, 0], opacities=[255], additive=True))
