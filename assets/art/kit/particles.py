"""Particle effects.

    Particles("lizi/pop.plist", Emitter(spark, burst=12, life=(0.3, 0.6), speed=200, size=24))
"""

from .colour import channels
from .picture import Picture, as_picture, json_bytes

FOREVER = -1
_FIELDS = {"additive", "burst", "rate", "delay", "duration", "at", "area", "radius", "angle",
           "speed", "gravity", "drag", "rotation", "spin", "aligned", "colors", "sizes",
           "opacities", "trail"}


class Emitter:
    """Throws out drawings, Pictures or pictures by name; docs/asset-formats.md has the fields."""

    def __init__(self, *pictures, life, size, **fields):
        if unknown := set(fields) - _FIELDS:
            raise ValueError(f"an emitter has no field {sorted(unknown)}")
        if "colors" in fields:
            fields["colors"] = [channels(colour) for colour in fields["colors"]]
        self.pictures = [as_picture(picture) for picture in pictures]
        names = [getattr(picture, "name", picture) for picture in self.pictures]
        self.fields = {"pictures": names, "life": life, "size": size, **fields}


class Particles:
    """An effect made of emitters."""

    def __init__(self, name, *emitters):
        self.name, self.emitters = name, emitters
        self.needs = [picture for emitter in emitters for picture in emitter.fields["pictures"]]
        self.includes = [picture for emitter in emitters for picture in emitter.pictures
                         if isinstance(picture, Picture)]

    def files(self):
        return {self.name: json_bytes({"emitters": [each.fields for each in self.emitters]})}
