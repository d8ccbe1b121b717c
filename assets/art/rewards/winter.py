"""The seasonal event's snowy night, and the trimmings of its popups."""

import random

from art.kit import (GOLD, GREEN, RED, SKY, SNOW, WHITE, WOOD, YELLOW, Hue, circle, ellipse, glossy,
                     group, linear, path, pill, polygon, rect, shaded, star, ui)

FIR = Hue("#7FDC8C", "#2FA35C", "#17703F", "#0B4429")
_BAUBLES = (RED, GOLD, SKY)


def fir(decorated=False):
    """About 170 tall, standing on the origin."""
    def tier(half, bottom):
        boughs = polygon((0, bottom - half * 1.35), (half, bottom), (-half, bottom), rounding=9)
        snow = group(ellipse(half * 0.3, 9).at(half * x, bottom).fill(WHITE)
                     for x in (-0.7, -0.22, 0.28, 0.74))
        return shaded(boughs, FIR, 2, snow)

    places = ((-30, -42), (6, -50), (34, -38), (-16, -80), (20, -84), (0, -116))
    trimmings = group((glossy(circle(7), _BAUBLES[index % 3]).at(*place)
                       for index, place in enumerate(places)),
                      (ui.glow(40) + glossy(star(19), YELLOW)).at(0, -152))
    return group(shaded(rect(18, 28, 3).at(0, -12), WOOD), tier(64, -20), tier(50, -62),
                 tier(36, -100), decorated and trimmings)


def snowy_night(width, height, *scenery):
    """A window on to snowy hills under the stars; the scenery stands in front of them."""
    dice, ground = random.Random(5), height / 2
    sky = rect(width, height).fill(linear("#232C7A", "#4569CF", "#9FCBFA"))
    stars = ui.sparkles(*((dice.uniform(-0.48, 0.48) * width, dice.uniform(-0.46, 0) * height,
                           dice.uniform(3, 8)) for _ in range(16)))
    hills = (ellipse(width * 0.5, height * rise).at(width * x, ground)
             .fill(linear(top, SNOW.dark))
             for x, rise, top in ((-0.3, 0.42, "#CFE0FF"), (0.34, 0.36, "#E4EEFF")))
    wood = (fir().scaled(height / tall).at(width * x, ground - height * 0.24)
            for x, tall in ((-0.44, 520), (-0.17, 680), (0.16, 720), (0.45, 560)))
    drift = ellipse(width * 0.7, height * 0.22).at(0, ground).fill(linear(WHITE, SNOW.dark))
    return ui.well(width, height, SKY, inside=group(sky, stars, hills, wood, drift, scenery))


def snow_cap(width):
    """Snow that lies on a ledge at the origin."""
    dice = random.Random(width)
    shape = pill(width, 22).at(0, -4)
    for x in range(26, int(width) - 20, 34):
        shape += ellipse(21, dice.uniform(9, 19)).at(x - width / 2, 2)
    return shaded(shape, SNOW, 1.8).shadowed(3, 2, 0.25)


def holly():
    leaf = path("M0 0 Q8 -4 8 -14 Q18 -8 26 -17 Q32 -6 50 0 Q32 6 26 17 Q18 8 8 14 Q8 4 0 0 Z")
    berries = (glossy(circle(8).at(*place), RED) for place in ((-8, 0), (8, 0), (0, 12)))
    return group(shaded(leaf, GREEN, 2).rotated(-24).mirrored(), berries).shadowed(2, 1.5)


def festive_ribbon(width, words):
    return group(ui.ribbon(width, words, RED), snow_cap(width - 16).at(0, -52),
                 holly().rotated(-24).at(14 - width / 2, -46))
