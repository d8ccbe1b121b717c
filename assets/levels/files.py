"""The level files. One that is not tuned yet gets the numbers its design asks for."""

from art.kit import File

from . import table
from .level import SLOTS
from .tmx import GROUND_PICTURE, tmx


def assets():
    rows = table.read()
    for slot in SLOTS:
        level, numbers = table.tuned(slot, rows)
        yield File(slot.file, tmx(level, numbers or level.first_guess()), needs=[GROUND_PICTURE])
