"""The phone and the cloud that keeps a copy of the player's progress."""

from art.fox import portrait
from art.kit import NIGHT, SKY, SNOW, WHITE, circle, glossy, group, linear, pill, rect, shaded


def cloud():
    """160 across."""
    puffs = pill(160, 62).at(0, 22) + circle(36).at(-26, -6) + circle(42).at(18, -14)
    return glossy(puffs, SNOW._replace(edge=SKY.edge), 4, shine=0.5)


def phone():
    screen = rect(84, 128, 9)
    return group(shaded(rect(100, 164, 18), NIGHT, 3).shadowed(),
                 screen.fill(linear(SKY.light, WHITE)), portrait().scaled(0.44).at(0, 12),
                 pill(26, 5).at(0, -73).fill(NIGHT.edge), circle(5).at(0, 73).fill(NIGHT.light))
