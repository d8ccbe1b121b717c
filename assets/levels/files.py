"""The level files."""

from art.kit import File

from .text import handmade
from .tmx import GROUND_PICTURE, tmx


def assets():
    for slot, level in handmade().items():
        yield File(slot.file, tmx(level, level.first_guess()), needs=[GROUND_PICTURE])
