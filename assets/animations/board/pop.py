"""The burst of a cleared sweet, in its own colour and outline."""

from animations.board.motion import blink_on, held, light, scatter, swell
from art.board.lights import flare, glow, shock_ring
from art.board.sweets import KINDS, SHAPES
from art.kit import PIECE_HUES, WHITE, Skeleton, drop, lighter

BURST = 0.08  # The sweet swells for this long before it gives way.
DROPLETS = 7


def assets():
    rig = Skeleton("danxiao")
    light(rig, "glow", glow(62))
    light(rig, "ring", shock_ring(60))
    rig.part("outline", {str(kind): SHAPES[kind].stroke(WHITE, 4).glowing(PIECE_HUES[kind], 3)
                         for kind in KINDS}, opacity=0)
    splash = scatter(rig, "droplet", [drop(8).rotated(180).fill(WHITE)] * DROPLETS, BURST, 0.38, 74)
    light(rig, "glint", flare(32, WHITE))
    for kind, shades in PIECE_HUES.items():
        tinted = ["glow", "ring", *(f"droplet{index}" for index in range(DROPLETS))]
        rig.animate(f"animation{kind}", 0.5, splash, swell("glow", 0, 0.34, 0.6, 1.2, 150),
                    swell("ring", BURST, 0.32, 0.45, 1, 180), swell("outline", BURST, 0.24, 1, 1.4),
                    blink_on("glint", BURST + 0.08, 0.28), {"outline.shows": held(str(kind))},
                    {f"{slot}.color": held(lighter(shades.base, 0.2)) for slot in tinted})
    yield rig
