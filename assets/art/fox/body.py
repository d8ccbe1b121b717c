"""The fox's parts, each drawn round its joint, and how they fit together."""

from typing import NamedTuple

from art import icons
from art.kit import (BLACK, ROSE, WHITE, Hue, circle, ellipse, ground_shadow, group, linear, path,
                     radial, rect, shaded)

from .hats import HATS

FUR = Hue("#FFBB63", "#FF8F2B", "#E9621A", "#7C2F0E")
BIB = Hue("#FFFFFF", "#FFF6E6", "#F4D3B0", "#7C2F0E")
SOCK = Hue("#9A5B3C", "#6F3A24", "#4E2415", "#3A170B")
SCARF = Hue("#8DF0E0", "#25C2B8", "#128F9B", "#0A5563")
LINE = "#47190A"
EDGE = 2.6


def _furred(shape, *markings):
    return shaded(shape, FUR, EDGE, group(markings))


def _white(shape):
    return shape.fill(linear(BIB.light, (0.5, BIB.base), BIB.dark))


def _head():
    skull = path("M0 -58 C38 -58 64 -40 70 -8 Q76 4 91 7 Q88 17 79 21 Q83 25 86 31 "
                 "C66 50 34 58 0 58 Z").mirrored()
    tuft = path("M-16 -54 Q-16 -66 -6 -72 Q-6 -65 -1 -62 Q3 -71 14 -72 Q9 -64 16 -54 Z")
    cheeks = path("M0 15 C9 15 12 6 22 6 C42 8 58 12 73 -2 H96 V62 H0 Z").mirrored()
    sheen = ellipse(30, 10).rotated(-10).at(-16, -43).fill(WHITE, 0.3).blurred(4)
    return group(
        _furred(skull + tuft, sheen), _white(cheeks).clipped(skull),
        ellipse(12, 7.5).at(51, 25).mirrored().fill(ROSE.base, 0.42).blurred(2.5),
        path("M0 25 C-5 25 -10 19 -9 15 C-7 11 7 11 9 15 C10 19 5 25 0 25 Z")
        .fill(linear("#6B3520", LINE)), ellipse(3.6, 1.7).at(-2, 15).fill(WHITE, 0.8))


def _ear():
    ear = path("M-27 14 C-29 -20 -12 -50 3 -65 Q8 -69 12 -63 C28 -42 33 -12 25 18 Z")
    hollow = path("M-15 14 C-17 -12 -6 -34 6 -47 C17 -30 20 -8 15 16 Z")
    fluff = path("M-16 16 L-13 -8 L-6 -3 L-1 -19 L4 -5 L13 -12 L15 16 Z")
    tip = path("M-30 -30 Q-10 -42 4 -40 Q18 -40 34 -28 V-72 H-30 Z")
    return _furred(ear, tip.fill(linear(SOCK.dark, SOCK.base)),
                   hollow.fill(linear("#D9605A", "#FFB3A0"), edge=FUR.dark, width=1),
                   fluff.fill(BIB.base, edge=BIB.base, width=1.2))


def _open_eye():
    ball = ellipse(12.5, 15.5)
    iris = ellipse(10.3, 13).at(0, 0.8).fill(radial("#F2A444", "#8A4214", LINE, centre=(0.5, 1),
                                                    radius=0.8))
    return group(ellipse(14, 16.6).at(0, 0.6).fill(WHITE), ball.fill(LINE), iris,
                 ellipse(6.6, 8.6).at(0, -1).fill("#2A0E05"), circle(4.9).at(-4, -6.5).fill(WHITE),
                 circle(2.2).at(5, 5.5).fill(WHITE, 0.9))


def _eyes(left, right=None, brows="M22 -26 Q30 -32 39 -27"):
    return group(left.at(-31, 0), (right or left).at(31, 0),
                 path(brows).mirrored().stroke(FUR.edge, 3.2, 0.85))


def _open_mouth(depth):
    mouth = path(f"M-14 4 Q-6 8 0 3 Q6 8 14 4 C13 {depth} -13 {depth} -14 4 Z")
    tongue = ellipse(8.5, 7).at(0, depth * 0.76).fill("#FF7F8E")
    return group(mouth.fill("#8E1F2B", edge=LINE, width=1.6), tongue.clipped(mouth), _SMILE)


def _body():
    body = path("M0 -112 C26 -112 42 -86 47 -52 C52 -16 36 -2 0 -2 Z").mirrored()
    haunches = ellipse(24, 28).rotated(18).at(42, -31)
    bib = path("M0 -108 C30 -104 33 -60 29 -38 C26 -16 14 -9 0 -9 Z").mirrored()
    foot = group(shaded(ellipse(19, 12.5), SOCK, EDGE),
                 path("M-4 11 q-1 -5 0 -8 M7 10 q1 -4 0 -7").stroke(SOCK.edge, 1.8)).at(39, -11)
    return group(_furred(haunches), _furred(haunches.flipped()), _furred(body, _white(bib)),
                 foot.mirrored())


def _arm():
    """The right arm, hanging from the shoulder."""
    arm = path("M-11 0 C-11 -14 12 -14 12 0 C13 14 13 26 13 36 C13 54 -13 54 -13 36 Z")
    sock = path("M-16 26 l8 4 l6 -6 l7 6 l11 -5 V56 H-16 Z")
    toes = path("M-4 49 v-7 M4 49 v-7").stroke(SOCK.edge, 1.7)
    into_shoulder = rect(40, 70).at(0, 22).fill(linear((0.08, BLACK), (0.28, WHITE)))
    return _furred(arm, sock.fill(linear(SOCK.light, SOCK.base)), toes).masked(into_shoulder)


def _tail():
    tail = path("M-6 8 C30 30 92 12 98 -44 C101 -76 88 -100 66 -118 Q68 -106 62 -98 "
                "Q58 -104 52 -106 C54 -90 30 -76 26 -52 C23 -32 12 -22 -6 -18 Z")
    tip = path("M20 -72 L44 -62 L48 -74 L62 -54 L70 -68 L84 -48 L88 -60 L106 -50 V-124 H20 Z")
    return _furred(tail, _white(tip), path("M52 -4 Q72 -12 80 -30").stroke(FUR.dark, 2.4, 0.6))


def _scarf():
    cloth = path("M-37 -6 Q0 6 37 -6 Q40 0 35 6 Q20 22 0 33 Q-20 22 -35 6 Q-40 0 -37 -6 Z")
    dots = group(circle(2.3).at(x, y).fill(WHITE, 0.9)
                 for x, y in ((-20, 11), (-7, 15), (7, 15), (20, 11), (0, 24)))
    chin_shadow = ellipse(44, 10).at(0, -2).fill(SCARF.edge, 0.45).blurred(2)
    return shaded(cloth, SCARF, 2.2, dots + chin_shadow)


_SMILE = path("M0 -2 V2 C2 8 12 9 16 1").mirrored().stroke(LINE, 2.6)
_GLAD_EYE = path("M-12 4 Q0 -14 12 4").stroke(LINE, 4.6)
_SHUT_EYE = path("M-12 2 Q0 11 12 2").stroke(LINE, 4.2)
_WET_EYE = _open_eye() + path("M-11 12 Q0 19 11 12").stroke("#9FE3FF", 4.5)

EYES = {"open": _eyes(_open_eye()), "shut": _eyes(_SHUT_EYE), "glad": _eyes(_GLAD_EYE),
        "wink": _eyes(_open_eye(), _GLAD_EYE),
        "sad": _eyes(_WET_EYE, brows="M19 -30 Q28 -22 41 -21")}
MOUTHS = {"smile": _SMILE, "grin": _open_mouth(24), "laugh": _open_mouth(32),
          "sad": path("M0 -2 V5 M-10 12 Q0 1 10 12").stroke(LINE, 2.6)}


class Part(NamedTuple):
    """A drawing, or a choice of them, and where its joint lies on its parent (y down)."""

    art: object
    parent: str
    at: tuple
    rotation: float = 0


# From the back to the front.
PARTS = {
    "tail": Part(_tail(), "body", (36, -28), 7),
    "body": Part(_body(), "root", (0, 0)),
    "left_ear": Part(_ear().flipped(), "head", (-43, -90), -17),
    "right_ear": Part(_ear(), "head", (43, -90), 17),
    "left_arm": Part(_arm().flipped(), "body", (-35, -84), -20),
    "right_arm": Part(_arm(), "body", (35, -84), 20),
    "scarf": Part(_scarf(), "body", (0, -101)),
    "head": Part(_head().at(0, -50), "body", (0, -106)),
    "eyes": Part(EYES, "head", (0, -53)),
    "mouth": Part(MOUTHS, "head", (0, -24)),
    "hat": Part(HATS, "head", (0, -100)),
    "carrot": Part({"carrot": icons.carrot().rotated(140).scaled(0.72)}, "body", (0, -84)),
}

# A mood picks the face and turns some joints further.
MOODS = {
    "smile": ("open", "grin", {"head": -4}),
    "cheer": ("glad", "laugh", {"head": 5, "left_arm": 132, "right_arm": -132, "tail": -6}),
    "wink": ("wink", "grin", {"head": 7, "left_arm": 128}),
    "sad": ("sad", "sad", {"head": -6, "left_ear": -38, "right_ear": 38, "tail": 14,
                           "left_arm": -14, "right_arm": 14}),
}


def _posed(names, mood, hat):
    eyes, mouth, turns = MOODS[mood]
    chosen = {"eyes": eyes, "mouth": mouth, "hat": hat}
    for name in names:
        art = PARTS[name].art
        drawing = group(art.get(chosen.get(name)) if isinstance(art, dict) else art)
        while name != "root":
            part = PARTS[name]
            drawing = drawing.rotated(part.rotation + turns.get(name, 0)).at(*part.at)
            name = part.parent
        yield drawing


def fox(mood="smile", hat=None, shadow=True):
    """The whole fox, 260 tall, sitting on the origin."""
    return group(shadow and ground_shadow(170).at(8, -2), _posed(PARTS, mood, hat))


def portrait(mood="smile", hat=None):
    """Its head alone, 180 wide, with the face on the origin."""
    head = [name for name, part in PARTS.items() if "head" in (name, part.parent)]
    return group(_posed(head, mood, hat)).at(0, 156)
