"""The game's typeface."""

from assetbuild.raster import FONT

from art.kit import File


def assets():
    yield File("fonts/grobold.ttf", FONT.read_bytes())
