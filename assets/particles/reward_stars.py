"""The stars that greet a reward or a medal."""

from art.kit import GOLD, WHITE, YELLOW, Emitter, Particles, star, ui


def assets():
    little_star = star(22).fill(YELLOW.light, edge=GOLD.base, width=2.5)
    glint = ui.sparkle(24)
    yield Particles(
        "lizi/effectstar.plist",
        Emitter(ui.glow(48, WHITE), burst=1, life=0.35, size=190, sizes=[0.4, 1], additive=True),
        Emitter(little_star, burst=14, life=(0.6, 1), size=(16, 32), radius=20, speed=(180, 340),
                drag=3, gravity=(0, -140), spin=(-260, 260), opacities=[255, 255, 0]),
        Emitter(glint, rate=22, duration=0.8, life=0.5, size=(20, 40), radius=(30, 85),
                sizes=[0, 1, 0], opacities=[255], additive=True))
    yield Particles(
        "lizi/jinbi_star.plist",
        Emitter(little_star, burst=8, rate=14, duration=1, life=(0.6, 0.9), size=(12, 24),
                radius=(10, 30), angle=(-70, 70), speed=(130, 230), gravity=(0, -380),
                spin=(-200, 200), opacities=[255, 255, 0]),
        Emitter(glint, rate=12, duration=1.3, life=0.55, size=(22, 42), area=(100, 100),
                sizes=[0, 1, 0], opacities=[255], spin=90, additive=True))
