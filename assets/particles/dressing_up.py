"""The puff in which the fox changes its hat, and the confetti of a new area."""

from art.kit import (PIECE_HUES, PINK, ROSE, WHITE, Emitter, Particles, circle, heart, rect, star,
                     ui)


def assets():
    little_heart = heart(18).fill(PINK.base, edge=ROSE.edge, width=1.5)
    yield Particles(
        "lizi/huanzhuang.plist",
        Emitter(little_heart, burst=9, life=(0.6, 1), size=(18, 32), speed=(180, 380), drag=3,
                gravity=(0, 140), rotation=(-25, 25), opacities=[255, 255, 0]),
        Emitter(ui.sparkle(24), burst=14, life=(0.4, 0.9), size=(28, 58), speed=(120, 520), drag=3,
                sizes=[0.3, 1, 0], opacities=[255]))
    scraps = rect(20, 11, 3).fill(WHITE), star(12).fill(WHITE), circle(9).fill(WHITE)
    yield Particles(
        "lizi/newlevel.plist",
        Emitter(*scraps, rate=60, duration=2.5, life=(2.6, 3.6), size=(14, 28), area=(960, 20),
                angle=(160, 200), speed=(160, 360), gravity=(0, -70), rotation=(0, 360),
                spin=(-300, 300), colors=[colour.base for colour in PIECE_HUES.values()],
                opacities=[255, 255, 255, 0]))
