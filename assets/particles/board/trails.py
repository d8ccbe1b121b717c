"""What burns or streams behind something on the move: comets, sweeps and the bomb's fuse."""

from art.kit import (CYAN, FOREVER, GOLD, ORANGE, PINK, WHITE, YELLOW, Emitter, Particles, glossy,
                     star)
from particles.board.emitters import GLINT, GLOW, RAINBOW_LIGHTS, glints


def _stardust(rate, duration, colours, **changes):
    return glints(0, (10, 90), rate=rate, duration=duration, trail=True, colors=colours, **changes)


def _comet(tail_colours, head):
    tail = Emitter(GLOW, rate=260, duration=FOREVER, life=0.26, size=58, sizes=[1, 0.15],
                   opacities=[200, 0], colors=tail_colours, additive=True, trail=True)
    nucleus = Emitter(glossy(star(24), head, shadow=False).glowing(WHITE, 4), burst=1, rate=12,
                      duration=FOREVER, life=0.12, size=66, opacities=[255])
    return tail, _stardust(60, FOREVER, tail_colours, life=(0.25, 0.5)), nucleus


def _fuse():
    """The game shows it at half size."""
    flame = Emitter(GLOW, rate=18, duration=FOREVER, life=0.2, size=(44, 64), additive=True,
                    colors=[ORANGE, GOLD], sizes=[0.7, 1, 0.6])
    core = Emitter(GLINT, rate=14, duration=FOREVER, life=0.14, size=(40, 62), rotation=(0, 90),
                   colors=[YELLOW.light], opacities=[255, 200])
    return flame, core, glints(0, (70, 150), (12, 22), rate=16, duration=FOREVER, life=(0.25, 0.4))


def assets():
    yield Particles("lizi/FX_Hero_Comet.plist", *_comet([GOLD, ORANGE, YELLOW.light], YELLOW))
    yield Particles("lizi/FX_Hero_Comet2.plist", *_comet(RAINBOW_LIGHTS, PINK))
    yield Particles("lizi/tuoweilizi.plist", _stardust(45, 1.5, [WHITE, CYAN.light], size=(40, 70)))
    yield Particles("lizi/shan_2.plist", _stardust(40, 0.7, [WHITE], area=(30, 30)))
    yield Particles("ani/hengshuxiao/hengshuxiao.plist",
                    _stardust(44, 0.45, [YELLOW.light, PINK.light, WHITE], area=(44, 44)))
    yield Particles("ani/boom/huohua_1.plist", *_fuse())
