"""The things that many screens show. Each function returns a drawing about 100 across."""

from .boosters import extra_moves, hammer, out_tool, spoon, tool, windmill  # noqa: F401
from .money import coin, coin_heap, coins, flat_coin  # noqa: F401
from .prizes import carrot, chest, gift, heart, star, unlimited_heart  # noqa: F401
from .symbols import clock, cross, gear, lock, no_ads, plus, tick, video  # noqa: F401
