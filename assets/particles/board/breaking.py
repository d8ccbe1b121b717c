"""What flies off a floor or a blocker when it is hit."""

from art.board.biscuits import COCOA
from art.board.blueberries import BERRY, blueberry
from art.board.covers import bubble
from art.board.floors import MINT
from art.board.parts import DOUGH, JAM, leaf, scalloped
from art.kit import CREAM, CYAN, PINK, SNOW, Emitter, Particles, shaded
from particles.board.emitters import chip, confetti, debris, glints, ring, splash


def _billows():
    return Emitter(shaded(scalloped(6, 20, 12), SNOW, edge=0), burst=9, life=(0.4, 0.65),
                   size=(14, 22), radius=(4, 10), speed=(40, 85), drag=3, spin=(-90, 90),
                   sizes=[0.7, 1.1, 0.9, 0], opacities=[255, 230, 150])


def _suds():
    return Emitter(bubble(CYAN, 16, 0.4), burst=11, life=(0.4, 0.85), size=(10, 26),
                   radius=(18, 32), speed=(50, 130), drag=3, gravity=(0, 130),
                   opacities=[255, 255, 255, 0])


def assets():
    effects = {
        "guojiang": [splash(JAM, 9, angle=(-40, 40), radius=0)],
        "guojiang2": [ring(110, JAM), splash(JAM, 12)],
        "binggan1_0": [debris(chip(DOUGH)), debris(chip(DOUGH), size=(5, 9))],
        "lanmeilizi": [splash(BERRY, 7), debris(blueberry(), leaf(30), count=2, size=(16, 22))],
        "tiantianquan_xuegao": [splash(MINT, 12), debris(chip(COCOA), count=5, size=(6, 10))],
        "tiantianquan_fense": [debris(chip(PINK), chip(DOUGH)), confetti(8, (150, 300), life=0.7)],
        "yun": [_billows()],
        "luoboye": [debris(leaf(30), count=7, gravity=(0, -420), drag=2)],
        "paopao": [ring(120, CYAN.light), _suds(), glints(3)],
        "aoliaobinggan": [debris(chip(COCOA), size=(14, 26)), debris(chip(COCOA), size=(5, 9))],
        "binggan_naiyou_1": [splash(CREAM, 12), debris(chip(COCOA), count=4, size=(5, 9))],
    }
    for name, emitters in effects.items():
        yield Particles(f"lizi/{name}.plist", *emitters)
