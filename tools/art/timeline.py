"""The timeline vocabulary of the art generators: every clip file they write is
built from these pieces. A clip is a symbol with frames, labels and children;
a child places a clip, a picture or a text field over a span of frames, with
keyframes for what moves. On top of that sit the shapes the rooms repeat: the
hotspot picture clips, view controllers, view containers, nested containers,
and scene objects (a clip that rests on some frames, animates between them and
arms its touch targets on the frames where they work).

Positions are stage pixels unless a helper says it takes stage coordinates and
shifts them itself; the runtime plays 30 frames a second.

    from timeline import SceneObject, clip, hotspot_clip, key, on, pic, take_target, target_clip, write_clip

    write_clip("Lamp", [pic("rooms/lamp_off.svg", **on(1)), pic("rooms/lamp_on.svg", **on(2))],
               frames=2, autoplay=False)
    target_clip("LampCord", "rooms/cord.svg", (6, 30))        # a thin cord with a 55x55 touch area
    box = SceneObject("Symbol1_2", frames=40, labels={"s1": 1, "s2": 40})
    box.rest(1, pic("rooms/box_shut.svg"))
    box.animate(2, 39, pic("rooms/lid.svg", x=100, y=80), [key(2, rotation=0), key(39, rotation=-80)])
    box.rest(40, pic("rooms/box_open.svg"))
    box.target("w1", "LampCord", 120, 90, frames=[1])
    box.target("sk", take_target(21, 100), 300, 150, frames=[40])   # object 21 as its icon draws it
    box.write()
    hotspot_clip("Symbol5_6", (300, 120), "rooms/box_look.svg", "rooms/box_closeup.svg",
                 content=[clip("box", "Symbol1_2", x=200, y=100)])
"""
import json
import os

from object_drawings import object_picture
from svg import CLIPS, Svg, write_svg

MIN_TOUCH = 55            # smallest touch area of a control, stage px a side
BANNER = (166, 430, 634, 480)   # x0, y0, x1, y1: the ad banner's strip; no control or words go under it
TOP_BAR = (80, 0, 800, 44)      # the top bar right of the strip's menu button; no control goes under it

VIEW_CLASS = "Symbol121_682"
NESTED_CLASS = "Symbol18_517"
DOWN_ARROW = "CloseUpDownArrow"
DOWN_ARROW_AT = (736, 404)

# The names a scene object's targets go by.
TARGET_NAMES = ("w1", "w2", "w3", "ww", "sk", "sk1", "sk2", "pt", "pt1", "ss", "ff", "b1", "b2", "b3", "b4")

CLIP_FIELDS = ("symbol", "class", "frames", "autoplay", "labels", "children")
IDENTITY_FIELDS = ("name", "clip", "picture", "origin", "text", "value")


# ---------------------------------------------------------------- clips

def save_clip(clip):
    """Writes the timeline file clips/<symbol>.json of `clip`, a clip's whole data.

    Fields go in one order, and a single frame is left out as the default it is."""
    data = {k: clip[k] for k in CLIP_FIELDS if k in clip and not (k == "frames" and clip[k] == 1)}
    os.makedirs(CLIPS, exist_ok=True)
    with open(os.path.join(CLIPS, clip["symbol"] + ".json"), "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2, ensure_ascii=False)
        f.write("\n")


def write_clip(symbol, children, frames=1, labels=None, cls=None, autoplay=True):
    """Writes a clip's timeline file, leaving out every field that has its default."""
    data = {"symbol": symbol}
    if cls:
        data["class"] = cls
    data["frames"] = frames
    if not autoplay:
        data["autoplay"] = False
    if labels:
        data["labels"] = labels
    data["children"] = list(children)
    save_clip(data)
    return symbol


# ---------------------------------------------------------------- placements

def pic(picture, **props):
    """A child that places a picture (a path below pictures/)."""
    return {"picture": picture, **props}


def clip(name, symbol, **props):
    """A child that places the clip `symbol` as the instance `name`."""
    return {"name": name, "clip": symbol, **props}


def text_field(name, width, height, size, color, value=None, align="centre", bold=True, **props):
    """A child that places a text field."""
    field = {"name": name, "text": {"width": width, "height": height, "size": size, "color": color,
                                    "align": align, "bold": bold}}
    if value is not None:
        field["value"] = value
    return {**field, **props}


def on(first, last=None):
    """The span of frames first..last (one frame without `last`), to spread into a placement."""
    return {"from": first, "to": first if last is None else last}


def key(frame, **props):
    """A keyframe: the properties that change at `frame`."""
    return {"frame": frame, **props}


def spanned(child, first, last=None):
    """`child` shown on frames first..last only; the span goes after what the child places."""
    out = {k: v for k, v in child.items() if k in IDENTITY_FIELDS}
    out.update(on(first, last))
    out.update({k: v for k, v in child.items() if k not in IDENTITY_FIELDS and k not in ("from", "to")})
    return out


def shifted(child, at):
    """`child`, given in stage coordinates, placed inside a clip that stands at `at`."""
    ax, ay = at
    out = dict(child)
    out["x"] = child.get("x", 0) - ax
    out["y"] = child.get("y", 0) - ay
    if "keys" in child:
        out["keys"] = [{**k, **({"x": k["x"] - ax} if "x" in k else {}), **({"y": k["y"] - ay} if "y" in k else {})}
                       for k in child["keys"]]
    return out


# ---------------------------------------------------------------- touch targets

def _half(n):
    """n / 2, written as a whole number when it is one."""
    return n // 2 if n % 2 == 0 else n / 2


def hit_area(w, h):
    """A transparent picture of w x h: something to touch where nothing is drawn."""
    return write_svg(f"touch/hit_{w}x{h}.svg", Svg(w, h).render())


def target_clip(symbol, picture, size, cls=None, frames=None):
    """A one-picture control whose touch area is at least MIN_TOUCH a side.

    `size` is the picture's (w, h); a smaller drawing gets a transparent area
    centred behind it. `frames`, when given, is a list of pictures, one per
    frame (a switch's looks), all of `size`; the clip then holds on frame 1."""
    w, h = size
    tw, th = max(w, MIN_TOUCH), max(h, MIN_TOUCH)
    children = []
    if (tw, th) != (w, h):
        children.append(pic(hit_area(tw, th), x=_half(w - tw), y=_half(h - th)))
    if frames:
        children += [pic(p, **on(k)) for k, p in enumerate(frames, start=1)]
        return write_clip(symbol, children, frames=len(frames), cls=cls, autoplay=False)
    children.append(pic(picture))
    return write_clip(symbol, children, cls=cls)


# ---------------------------------------------------------------- rooms

def closeup_picture(picture, at):
    """A full-stage close-up picture inside a hotspot clip standing at `at`."""
    return pic(picture, x=-at[0], y=-at[1])


def hotspot_clip(symbol, at, look, closeup, content=(), later=(), cls=None):
    """A hotspot's picture clip, standing at `at` in its controller.

    Frame 1 is its look in the view; frame 2 the close-up: the full-stage
    picture `closeup` and the `content` placed over it, both given in stage
    coordinates. Frames 3.. are `later` looks: a picture path is a look drawn
    where frame 1's is, a placement dict is used as it is, and a list of them
    makes up one frame (a look with the pictures it hides once things are taken).
    `look` may be such a list too. It holds on its look until its controller opens it."""
    children = [spanned(pic(part) if isinstance(part, str) else part, 1)
                for part in (look if isinstance(look, list) else [look])]
    if closeup:
        children.append(spanned(closeup_picture(closeup, at), 2))
    children += [spanned(shifted(c, at), 2) for c in content]
    for frame, item in enumerate(later, start=3):
        for part in item if isinstance(item, list) else [item]:
            children.append(spanned(pic(part) if isinstance(part, str) else part, frame))
    return write_clip(symbol, children, frames=2 + len(later), cls=cls, autoplay=False)


def nested_container_clip(symbol, at, look, closeup, controller):
    """A hotspot whose close-up holds a nested controller `dor` and its own back arrow `dd_btn`.

    Frame 1 its look, frame 2 the opened close-up, frame 3 its look again."""
    ax, ay = DOWN_ARROW_AT
    return hotspot_clip(symbol, at, look, closeup, content=[
        clip("dor", controller),
        clip("dd_btn", DOWN_ARROW, x=ax, y=ay),
    ], later=[look], cls=NESTED_CLASS)


def hotspots(spots):
    """Placements m1, m2, ... of hotspot clips, from rows (symbol, (x, y), ...) in that order."""
    return [clip(f"m{k}", row[0], x=row[1][0], y=row[1][1]) for k, row in enumerate(spots, start=1)]


def controller_clip(symbol, children):
    """A view controller: its hotspots `m1`.. and the other things it places, in stage space."""
    return write_clip(symbol, children)


def view_container_clip(view, room, controller, overlays=()):
    """The container of view `view`: its room picture, `overlays` (pictures that let
    touches through, laid under the controller so close-ups cover them), the
    controller `dor` and the close-up back arrow `Down_btn`."""
    ax, ay = DOWN_ARROW_AT
    children = [pic(room), *overlays, clip("dor", controller), clip("Down_btn", DOWN_ARROW, x=ax, y=ay)]
    return write_clip(f"{VIEW_CLASS}_{view}", children, cls=VIEW_CLASS)


# ---------------------------------------------------------------- scene objects

class SceneObject:
    """A scene object's clip: it rests on some frames (labelled where code goes to
    them), animates over frame ranges between them, and arms its touch targets
    exactly on the frames where they work. It never plays by itself: code moves
    it to a rest or plays an animation, whose last frame stops it.

    Children are drawn in the order they are added."""

    def __init__(self, symbol, frames, labels=None, cls=None):
        self.symbol, self.frames, self.cls = symbol, frames, cls
        self.labels = dict(labels or {})
        self.children = []
        for label, frame in self.labels.items():
            self._check(frame, f"label {label}")

    def _check(self, frame, what):
        if not 1 <= frame <= self.frames:
            raise ValueError(f"{self.symbol}: {what} at frame {frame}, outside 1..{self.frames}")

    def rest(self, first, *children, last=None):
        """Shows `children` on frames first..last (just `first` without `last`)."""
        self._check(first, "rest")
        self._check(last or first, "rest")
        self.children += [spanned(c, first, last) for c in children]

    def animate(self, first, last, child, keys):
        """Shows `child` over frames first..last, moved by `keys` (keyframes inside the range)."""
        self._check(first, "animation")
        self._check(last, "animation")
        for k in keys:
            if not first <= k["frame"] <= last:
                raise ValueError(f"{self.symbol}: keyframe {k['frame']} outside its animation {first}..{last}")
        self.children.append({**spanned(child, first, last), "keys": list(keys)})

    def target(self, name, symbol, x, y, frames, **props):
        """Places the target clip `symbol` as `name` on exactly the frames listed (runs
        of consecutive frames become one placement each)."""
        if name not in TARGET_NAMES:
            raise ValueError(f"{self.symbol}: {name} is not a target name")
        for first, last in runs(frames):
            self._check(first, f"target {name}")
            self._check(last, f"target {name}")
            self.children.append(spanned(clip(name, symbol, x=x, y=y, **props), first, last))

    def write(self):
        return write_clip(self.symbol, self.children, frames=self.frames, labels=self.labels, cls=self.cls,
                          autoplay=False)


def runs(frames):
    """Sorted frame numbers grouped into (first, last) runs of consecutive frames."""
    out = []
    for f in sorted(set(frames)):
        if out and f == out[-1][1] + 1:
            out[-1][1] = f
        else:
            out.append([f, f])
    return [tuple(r) for r in out]


# ---------------------------------------------------------------- takeable things

def take_target(n, size):
    """The take-target clip of object `n` drawn `size` px a side, touchable over at least MIN_TOUCH."""
    return target_clip(f"Take{n:02d}_{size}", object_picture(n, size), (size, size))
