"""The fox, the game's pet and mascot."""

from .body import fox, portrait  # noqa: F401
from .hats import HATS, hat_icon  # noqa: F401
