"""The assets that are pictures or plain files."""

import functools
import hashlib
import io
import json
import math
import posixpath

from assetbuild.raster import rasterise
from PIL import Image

from .drawing import document, group

SHEET_GAP = 2
SHEET_LIMIT = 4096
_FAINTEST_ALPHA = 2


def json_bytes(value):
    """Compact JSON, its numbers rounded to what matters on a screen."""
    rounded = json.loads(json.dumps(value), parse_float=lambda text: round(float(text), 4))
    return json.dumps(rounded, separators=(",", ":")).encode()


def png_bytes(image):
    file = io.BytesIO()
    image.save(file, "PNG")
    return file.getvalue()


class File:
    """Bytes or text, written as they are."""

    def __init__(self, name, content, needs=()):
        self.name, self.content, self.needs = name, content, needs

    def files(self):
        is_text = isinstance(self.content, str)
        return {self.name: self.content.encode() if is_text else self.content}


class Picture:
    """A PNG with the drawing's origin in its middle or, with `corner`, at its top left.

    Without a name it gets one from its content, and any number of sources may make it.
    """

    def __init__(self, name, width, height, drawing, corner=False):
        self.size = width, height = math.ceil(width), math.ceil(height)
        self.drawing = group(drawing)
        left, top = (0, 0) if corner else (-width / 2, -height / 2)
        self.svg = document(self.drawing, left, top, width, height)
        self.shared = name is None
        self.name = name or f"parts/{hashlib.sha1(self.svg.encode()).hexdigest()[:12]}.png"

    @classmethod
    def fitted(cls, name, drawing):
        """The smallest picture that shows all of a drawing and has its origin in the middle."""
        image, (x, y) = cropped(drawing)
        return cls(name, image.width + 2 * abs(x), image.height + 2 * abs(y), drawing)

    @functools.cached_property
    def png(self):
        try:
            return rasterise(self.svg)
        except ValueError as error:
            raise ValueError(f"{self.name}: {error}") from None

    def image(self):
        return Image.open(io.BytesIO(self.png)).convert("RGBA")

    def files(self):
        return {self.name: self.png}


def cropped(art):
    """The visible pixels of a drawing or Picture, and where their middle lies in it (y down)."""
    if isinstance(art, Picture):
        return art.image(), (0, 0)
    drawing = group(art)
    left, top = (math.floor(side) - 1 for side in drawing.box[:2])
    right, bottom = (math.ceil(side) + 1 for side in drawing.box[2:])
    png = rasterise(document(drawing, left, top, right - left, bottom - top))
    image = Image.open(io.BytesIO(png)).convert("RGBA")
    visible = image.getchannel("A").point(lambda value: value >= _FAINTEST_ALPHA).getbbox()
    x0, y0, x1, y1 = visible or (0, 0, 1, 1)
    return image.crop((x0 - 1, y0 - 1, x1 + 1, y1 + 1)), (left + (x0 + x1) / 2, top + (y0 + y1) / 2)


def as_picture(art):
    """A Picture for a drawing; a Picture or the name of one is returned as it is."""
    is_drawing = isinstance(art, str) and art.startswith("<")
    return Picture.fitted(None, art) if is_drawing else art


def pack(images):
    """Shelves images into one. Returns it and {name: [x, y, width, height]}."""
    area = sum((image.width + SHEET_GAP) * (image.height + SHEET_GAP) for image in images.values())
    widest = max((image.width for image in images.values()), default=0)
    width = max(widest, math.ceil(math.sqrt(area) * 1.1)) + 2 * SHEET_GAP
    frames, x, y, bottom = {}, SHEET_GAP, SHEET_GAP, SHEET_GAP
    for name, image in sorted(images.items(), key=lambda item: (-item[1].height, item[0])):
        if x + image.width + SHEET_GAP > width:
            x, y = SHEET_GAP, bottom
        frames[name] = [x, y, *image.size]
        x, bottom = x + image.width + SHEET_GAP, max(bottom, y + image.height + SHEET_GAP)
    if max(width, bottom) > SHEET_LIMIT:
        raise ValueError(f"a sheet of {width} x {bottom} is more than a phone can load")
    sheet = Image.new("RGBA", (width, bottom))
    for name, frame in frames.items():
        sheet.paste(images[name], frame[:2])
    return sheet, frames


def sheet_files(name, images):
    """A sprite sheet's description and, beside it, its image."""
    sheet, frames = pack(images)
    image_name = posixpath.splitext(name)[0] + ".png"
    description = {"image": posixpath.basename(image_name), "frames": frames}
    return {name: json_bytes(description), image_name: png_bytes(sheet)}


class Sheet:
    """Pictures packed into one, as frames under their names: Sheet("plist/x.plist", pictures)."""

    def __init__(self, name, pictures):
        self.name, self.pictures = name, list(pictures)
        self.provides = [picture.name for picture in self.pictures]

    def files(self):
        return sheet_files(self.name, {picture.name: picture.image() for picture in self.pictures})
