"""Skeletons and frame animations.

    rig = Skeleton("bell")
    rig.part("bell", bell_drawing, at=(0, 40))
    rig.part("clapper", clapper_drawing, parent="bell", at=(0, -50))
    rig.animate("ring", 1.2, {"bell.rotation": through(1.2, 0, 20, -20, 0)})

A part is drawn round its joint (y down) and cropped by itself; bones are placed with y up.
"""

from .colour import channels
from .keys import checked_keys, pair
from .picture import Picture, cropped, json_bytes, sheet_files

_OWNERS = {"offset": "bone", "rotation": "bone", "scale": "bone",
           "opacity": "slot", "color": "slot", "shows": "slot"}


class Skeleton:
    """ani/<name>/skeleton.json with its sheet."""

    def __init__(self, name):
        self.name = name
        self.bones, self.slots, self.animations = {}, {}, {}
        self._frames = {}

    def bone(self, name, parent="root", at=(0, 0), rotation=0, scale=1):
        self._require("bone", parent)
        if name in self.bones:
            raise ValueError(f"{self.name} has two bones '{name}'")
        self.bones[name] = {"name": name, "parent": parent, "at": at, "rotation": rotation,
                            "scale": pair(scale)}

    def slot(self, name, art, bone="root", shows=None, opacity=255, color="#FFFFFF",
             additive=False):
        """A slot in front of those so far.

        `art` is a drawing, a Picture, or {attachment: either}; the slot shows the first unless
        `shows` names another, or is "" for nothing.
        """
        self._require("bone", bone)
        if name in self.slots:
            raise ValueError(f"{self.name} has two slots '{name}'")
        choices = art if isinstance(art, dict) else {name: art}
        self.slots[name] = {
            "name": name, "bone": bone, "shows": next(iter(choices)) if shows is None else shows,
            "opacity": opacity, "color": channels(color), "additive": additive,
            "attachments": {key: self._attachment(each) for key, each in choices.items()}}

    def part(self, name, art, parent="root", at=(0, 0), rotation=0, scale=1, **slot):
        """A bone and a slot on it, under one name."""
        self.bone(name, parent, at, rotation, scale)
        self.slot(name, art, name, **slot)

    def animate(self, name, duration, *tracks):
        """An animation from dicts of {"bone or slot.property": keys}, in seconds."""
        merged = {target: keys for each in tracks for target, keys in each.items()}
        self.animations[name] = {"name": name, "duration": duration,
                                 "tracks": [self._track(*track) for track in merged.items()]}

    def flip_book(self, name, drawings, duration, vanish=False, **slot):
        """An animation that shows the drawings in turn, on a part of its own."""
        pages = {str(index): drawing for index, drawing in enumerate(drawings)}
        self.part(name, pages, shows="", **slot)
        keys = [(duration * index / len(pages), page) for index, page in enumerate(pages)]
        self.animate(name, duration, {f"{name}.shows": keys + [(duration, "")] * vanish})

    def _attachment(self, art):
        key = art.svg if isinstance(art, Picture) else art
        if key not in self._frames:
            self._frames[key] = (str(len(self._frames)), *cropped(art))
        frame, _, (x, y) = self._frames[key]
        return {"frame": frame, "at": [x, -y]}

    def _track(self, target, keys):
        name, quality = target.rsplit(".", 1)
        if quality not in _OWNERS:
            raise ValueError(f"'{target}': there is no property '{quality}'")
        self._require(_OWNERS[quality], name)
        if quality == "shows":
            for _, shown, *_ in keys:
                if shown and shown not in self.slots[name]["attachments"]:
                    raise ValueError(f"slot '{name}' has no attachment '{shown}'")
        return {_OWNERS[quality]: name, "property": quality, "keys": checked_keys(quality, keys)}

    def _require(self, kind, name):
        if name not in (self.slots if kind == "slot" else {"root", *self.bones}):
            raise ValueError(f"{self.name} has no {kind} '{name}'")

    def _file_names(self):
        return f"ani/{self.name}/skeleton.json", f"ani/{self.name}/skeleton.atlas"

    def files(self):
        rig, sheet = self._file_names()
        description = {"bones": list(self.bones.values()), "slots": list(self.slots.values()),
                       "animations": list(self.animations.values())}
        images = {frame: image for frame, image, _ in self._frames.values()}
        return {rig: json_bytes(description), **sheet_files(sheet, images)}


class FrameAnimation(Skeleton):
    """The same rig, under the names ani/<name>/<name>.ExportJson and <name>0.plist."""

    def _file_names(self):
        stem = f"ani/{self.name}/{self.name}"
        return f"{stem}.ExportJson", f"{stem}0.plist"
