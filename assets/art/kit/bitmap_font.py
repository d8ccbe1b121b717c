"""Bitmap fonts, in the common .fnt text format."""

import posixpath

from .lettering import text_width
from .picture import cropped, pack, png_bytes


class BitmapFont:
    """A font whose glyphs are `draw(character)`: lettering of that size round the origin.

    `spacing` is added between glyphs, to make room for their outlines.
    """

    def __init__(self, name, characters, size, draw, spacing=0):
        self.name, self.characters, self.size = name, sorted(set(characters)), size
        self.draw, self.spacing = draw, spacing

    def files(self):
        glyphs = {character: cropped(self.draw(character)) for character in self.characters}
        sheet, frames = pack({character: image for character, (image, _) in glyphs.items()})
        page = posixpath.splitext(self.name)[0] + ".png"
        line_height = 2 * round(self.size * 0.6)
        lines = [f'info face="{posixpath.basename(self.name)}" size={self.size}',
                 f"common lineHeight={line_height} base={round(line_height * 0.8)} "
                 f"scaleW={sheet.width} scaleH={sheet.height} pages=1",
                 f'page id=0 file="{posixpath.basename(page)}"',
                 f"chars count={len(glyphs)}"]
        for character, (_, (middle_x, middle_y)) in glyphs.items():
            x, y, width, height = frames[character]
            advance = round(text_width(character, self.size) + self.spacing)
            lines.append(f"char id={ord(character)} x={x} y={y} width={width} height={height} "
                         f"xoffset={round(middle_x + (advance - width) / 2)} "
                         f"yoffset={round(middle_y + (line_height - height) / 2)} "
                         f"xadvance={advance} page=0 chnl=15")
        return {self.name: "\n".join(lines + [""]).encode(), page: png_bytes(sheet)}
