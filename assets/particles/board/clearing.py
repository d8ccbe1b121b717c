"""The pooled effect of a cleared piece, and the pictures that the board swaps into it."""

from art.board.jelly import JELLY
from art.board.parts import JAM
from art.board.sweets import SHAPES, candy
from art.kit import PIECE_HUES, SNOW, WHITE, Particles, Picture, polygon
from particles.board.emitters import debris, droplet

SIZE = 36
_SHARD = polygon((-13, -6), (3, -15), (14, 3), (-3, 14), rounding=3)
_DYES = {**PIECE_HUES, 9: JAM, 11: SNOW}


def assets():
    for kind, shades in PIECE_HUES.items():
        facet = polygon((-13, -6), (3, -15), (0, -1)).fill(WHITE, 0.6)
        yield Picture(f"ani/danxiao/s1_box{kind}.png", SIZE, SIZE,
                      candy(_SHARD, shades, facet, edge=1.2, shadow=False))
        yield Picture(f"ani/danxiao/s2_box{kind}.png", SIZE, SIZE,
                      SHAPES[kind].scaled(0.27).fill(shades.light).glowing(shades, 2))
    for code, shades in _DYES.items():
        yield Picture(f"lizi/{code}.png", SIZE, SIZE, droplet(shades))
    yield Picture("lizi/jelly111.png", SIZE, SIZE, candy(SHAPES[5].scaled(0.45), JELLY, edge=1.4))
    yield Particles("lizi/jichuxiao.plist",
                    debris("ani/danxiao/s1_box1.png", count=5, size=(16, 30), delay=0.08))
