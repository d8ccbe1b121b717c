"""Layouts: trees of named nodes with a timeline. life_layer.py is the one to learn from.

Every constructor takes a name, what the node shows, its children, and the fields listed in
docs/asset-formats.md. Three things differ from there:

- `at` is measured from the middle of the parent (y up) to the middle of the node, or to its
  `anchor` if it has one. `corner_at` gives the place from the parent's bottom left instead.
- A picture is a drawing or a Picture, which the layout then makes, or the name of another's.
- `enter` names how the node arrives when the layout opens, and `tracks` {property: keys} gives it
  any other motion, in frames.
"""

from art.kit import (CARAMEL, INK, ROSE, WHITE, Picture, as_picture, channels, checked_keys, hue,
                     json_bytes, pair, ui)

_CORNER_ANCHORED = ("panel", "scroll", "list", "pages")
_COMMON_FIELDS = {"anchor", "size", "scale", "rotation", "z", "tag", "opacity", "color", "visible",
                  "touch"}
_FIELDS = {
    "node": set(), "image": {"picture"}, "button": {"picture"},
    "text": {"text", "fontSize", "textColor", "outline", "shadow", "align", "wrap", "lineHeight",
             "fit"},
    "bitmapText": {"text", "font", "align"}, "panel": {"fill", "clip"},
    "bar": {"picture", "percent"}, "scroll": {"direction", "innerSize", "bounce"},
    "list": {"direction", "gap", "bounce"}, "pages": set(), "particles": {"effect"},
    "skeleton": {"skeleton", "animation"}}
_TRACKS = {"offset", "scale", "rotation", "opacity", "visible"}
# A popup's pop-in takes 0.2 s. What arrives with it moves as the popup does, and is at rest when
# the popup is, however long the opening's frames run on after that.
POP_FRAMES = 12


class Node:
    """One node of a layout. Lists and generators among its children are unpacked."""

    def __init__(self, kind, name, children, at=(0, 0), corner_at=None, enter=None, tracks=None,
                 **fields):
        self.tracks = dict(tracks or {})
        if unknown := (set(fields) - _COMMON_FIELDS - _FIELDS[kind]) | (set(self.tracks) - _TRACKS):
            raise ValueError(f"the {kind} '{name}' has no {sorted(unknown)}")
        self.kind, self.name, self.children = kind, name, list(_flattened(children))
        self.at, self.corner_at, self.enter = at, corner_at, enter
        self.fields = {key: as_picture(value) if key == "picture" else value
                       for key, value in fields.items()}

    def walk(self, path=()):
        """Yields (the nodes on the way to it, node) for everything below this node."""
        for child in self.children:
            yield path, child
            yield from child.walk((*path, child))

    def needs(self):
        for key, value in self.fields.items():
            if key in ("picture", "font", "effect"):
                yield getattr(value, "name", value)
            elif key == "skeleton":
                yield f"ani/{value}/skeleton.json"

    def describe(self, parent=None):
        description = {"type": self.kind, "name": self.name, "at": self._place(parent)}
        for key, value in self.fields.items():
            if key in ("color", "textColor", "fill"):
                value = channels(value)
            elif key == "scale":
                value = pair(value)
            description[key] = value.name if isinstance(value, Picture) else value
        if self.children:
            description["children"] = [child.describe(self) for child in self.children]
        return description

    def _place(self, parent):
        if self.corner_at or not parent:
            return self.corner_at or self.at
        place = [side / 2 + offset for side, offset in zip(parent._room(), self.at)]
        if self.kind in _CORNER_ANCHORED and "anchor" not in self.fields:
            place = [middle - side / 2 for middle, side in zip(place, self.fields["size"])]
        return place

    def _room(self):
        """The size of the area that the children lie in."""
        size = (self.fields.get("innerSize") or self.fields.get("size")
                or getattr(self.fields.get("picture"), "size", None))
        if not size and self.kind not in ("node", "particles", "skeleton"):
            raise ValueError(f"'{self.name}' needs a size, or its children a corner_at")
        return size or (0, 0)


def _flattened(items):
    for item in items:
        if isinstance(item, Node):
            yield item
        elif isinstance(item, str):
            raise TypeError("a child must be a node: put drawings in image()")
        elif item:
            yield from _flattened(item)


def node(name, *children, **fields):
    return Node("node", name, children, **fields)


def image(name, picture, *children, **fields):
    return Node("image", name, children, picture=picture, **fields)


def button(name, picture, *children, enter="rise", **fields):
    return Node("button", name, children, picture=picture, enter=enter, **fields)


def bar(name, picture, *children, **fields):
    return Node("bar", name, children, picture=picture, **fields)


def text(name, words, font_size=32, colour=INK, **fields):
    """Plain text, by default in the brown that reads well on cream."""
    return Node("text", name, (), text=words, fontSize=font_size, textColor=colour, **fields)


def bold_text(name, words, font_size=40, outline=CARAMEL, colour=WHITE, **fields):
    """White text outlined in a Hue's edge (or in a colour), like the lettering of pictures."""
    edge = channels(getattr(outline, "edge", outline))
    return text(name, words, font_size, colour,
                outline={"color": edge, "width": max(2, round(font_size * 0.075))},
                shadow={"color": edge, "offset": [0, -max(2, round(font_size * 0.055))]}, **fields)


def bitmap_text(name, words, font="fonts/shuzibtn.fnt", **fields):
    return Node("bitmapText", name, (), text=words, font=font, **fields)


def panel(name, size, *children, **fields):
    """A box that may be filled, clip its children or take touches. The cream one is ui.panel."""
    return Node("panel", name, children, size=size, **fields)


def scroll(name, size, inner_size, *children, **fields):
    return Node("scroll", name, children, size=size, innerSize=inner_size, **fields)


def list_view(name, size, *children, **fields):
    return Node("list", name, children, size=size, **fields)


def pages(name, size, *children, **fields):
    return Node("pages", name, children, size=size, **fields)


def particles(name, effect, **fields):
    return Node("particles", name, (), effect=effect, **fields)


def skeleton(name, rig, animation, **fields):
    return Node("skeleton", name, (), skeleton=rig, animation=animation, **fields)


def title(words, panel_size, colour=ROSE, name="title"):
    """The ribbon across the top of a panel of that size."""
    width, height = panel_size
    return image(name, ui.ribbon(width - 110, words, hue(colour)), at=(0, height / 2), enter="drop")


def close_button(panel_size, name="Button_x", **fields):
    """The red button on the top right corner of a panel of that size."""
    width, height = panel_size
    return button(name, ui.close_button(), at=(width / 2 - 22, height / 2 - 20), enter="pop",
                  **fields)


def _entrance(how, start, end, rest):
    """The tracks that bring in a node whose resting fields are `rest`."""
    fade = {"opacity": [(start, 0), (start + (end - start) * 0.4, rest.get("opacity", 255))]}

    def slide(x, y):
        return {**fade, "offset": [(start, (x, y), "backOut"), (end, (0, 0))]}

    return {"fade": fade, "drop": slide(0, 70), "rise": slide(0, -46), "left": slide(-90, 0),
            "right": slide(90, 0),
            "pop": {"scale": [(start, 0, "backOut"), (end, rest.get("scale", 1))]}}[how]


def _exit(start, end, rest):
    scale = pair(rest.get("scale", 1))
    return {"scale": [(start, scale, "backIn"), (end, [side * 0.5 for side in scale])],
            "opacity": [((start + end) / 2, rest.get("opacity", 255), "in"), (end, 0)]}


class Layout:
    """A layout whose root is a point, or has a `size`.

    Over the frames `opens` the nodes with an `enter` ("pop", "drop", "rise", "left", "right",
    "fade") arrive: together, within the pop of a popup that `pops` in, and one after another over
    the first half of the opening of one that does not. Over `closes` the root's children shrink
    and fade.
    """

    def __init__(self, name, *children, opens=None, closes=None, pops=True, **root):
        self.name, self.opens, self.closes, self.pops = name, opens, closes, pops
        self.root = node("", *children, **root)
        nodes = [each for _, each in self.root.walk()]
        self.needs = [need for each in nodes for need in each.needs()]
        self.includes = [value for each in nodes for value in each.fields.values()
                         if isinstance(value, Picture)]

    def files(self):
        tracks = [{"node": self._path(*way, each), "property": quality,
                   "keys": checked_keys(quality, keys)}
                  for way, each, motion in self._motions() for quality, keys in motion.items()]
        return {self.name: json_bytes({"root": self.root.describe(), "tracks": tracks})}

    def _motions(self):
        entering = [each for _, each in self.root.walk() if each.enter and self.opens]
        for way, each in self.root.walk():
            motion = {}
            if each in entering:
                motion = _entrance(each.enter, *self._arrival(entering.index(each), len(entering)),
                                   each.fields)
            if self.closes and not way:
                for quality, keys in _exit(*self.closes, each.fields).items():
                    motion[quality] = motion.get(quality, []) + keys
            yield way, each, {**motion, **each.tracks}

    def _arrival(self, index, count):
        """The frames over which the entering node `index` of `count` arrives."""
        first, last = self.opens
        if self.pops:
            return first, first + min(POP_FRAMES, last - first)
        length = (last - first) * 0.5
        start = first + length * (index + 1) / count
        return start, start + length

    def _path(self, *nodes):
        """The names that lead to an animated node; nameless nodes on the way are given one."""
        for parent, each in zip((self.root, *nodes), nodes):
            each.name = each.name or f"_{parent.children.index(each)}"
            if sum(sibling.name == each.name for sibling in parent.children) > 1:
                raise ValueError(f"'{each.name}' is animated, but its name is not its own")
        return "/".join(each.name for each in nodes)
