"""Draws the difficulty curve as SVG."""

from levels import curve
from levels.level import SLOTS

WIDTH, PANEL_HEIGHT, LEFT, TOP, GAP = 960, 170, 52, 30, 62
CLOSE_UP = 150
BAND_COLOUR, AIM_COLOUR, RATE_COLOUR, TEXT_COLOUR = "#E4F5D8", "#F5A348", "#2F6BF2", "#444"


def plot(rows):
    levels = [slot for slot in SLOTS if not slot.hard]
    panels = [(f"Levels 1 to {CLOSE_UP}", levels[:CLOSE_UP], 10),
              ("All levels", levels, 200),
              ("Hard stages", [slot for slot in SLOTS if slot.hard], 5)]
    height = len(panels) * (PANEL_HEIGHT + GAP)
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{height}" '
             f'font-family="sans-serif" font-size="12" fill="{TEXT_COLOUR}">',
             '<rect width="100%" height="100%" fill="#fff"/>']
    for index, (title, slots, tick) in enumerate(panels):
        lines += _panel(title, slots, tick, rows, TOP + index * (PANEL_HEIGHT + GAP))
    return "\n".join([*lines, "</svg>", ""])


def _panel(title, slots, tick, rows, top):
    step = (WIDTH - LEFT - 24) / len(slots)
    is_close = len(slots) <= CLOSE_UP

    def x(number):
        return round(LEFT + (number - 0.5) * step, 1)

    def y(rate):
        return round(top + PANEL_HEIGHT * (1 - rate / 100))

    yield (f'<text x="{LEFT}" y="{top - 10}"><tspan font-weight="bold">{title}:</tspan> '
           f'<tspan fill="{RATE_COLOUR}">win rate on unseen seeds</tspan>'
           + (f' and <tspan fill="{AIM_COLOUR}">its aim</tspan>' if is_close else "") + "</text>")
    for band in curve.BANDS:
        if numbers := [slot.number for slot in slots if curve.band(slot) is band]:
            yield (f'<path d="M{x(numbers[0] - 0.5)} {y(band.low)}H{x(numbers[-1] + 0.5)}'
                   f'V{y(band.high)}H{x(numbers[0] - 0.5)}Z" fill="{BAND_COLOUR}"/>')
    for rate in range(0, 101, 25):
        yield f'<path d="M{LEFT} {y(rate)}H{x(len(slots) + 0.5)}" stroke="#0002"/>'
        yield f'<text x="{LEFT - 6}" y="{y(rate) + 4}" text-anchor="end">{rate} %</text>'
    for number in range(tick, len(slots) + 1, tick):
        yield f'<text x="{x(number)}" y="{y(0) + 16}" text-anchor="middle">{number}</text>'
    if is_close:
        aims = " ".join(f"{x(slot.number)},{y(curve.aim(slot))}" for slot in slots)
        yield f'<polyline points="{aims}" fill="none" stroke="{AIM_COLOUR}" stroke-width="1.5"/>'
    dots = "".join(f"M{x(slot.number)} {y(rows[slot].checked)}h0" for slot in slots
                   if slot in rows and rows[slot].checked is not None)
    yield (f'<path d="{dots}" stroke="{RATE_COLOUR}" stroke-width="{5 if is_close else 2.5}" '
           'stroke-linecap="round"/>')
