#!/usr/bin/env python3
"""Where the rooms' controls and words land on the stage, read from the art alone.

It walks the nine view containers and the overlays over them down through every clip they place, on every
frame, composing each placement's position, scale and rotation, and collects
  - the controls: the clips code finds by instance name to arm as touch targets
    (hotspots m1.., the scene objects' targets, buttons, and anything holding a
    transparent touch area), with their stage bounds on each of their looks;
  - the words: text fields and the text drawn inside pictures, with their stage
    bounds and their height in stage pixels.
Then it checks the rules a phone needs: nothing a player touches or reads lies
under the banner, nothing a player touches under the top bar, and words that
carry information are big enough to read.
Animated placements are left out: they are on the way between two rests.

Run from anywhere: python3 tools/art/stage_layout.py [ART_DIR]; it names every
fault and exits non-zero when there is one.
"""
import json
import math
import os
import re
import sys
import xml.etree.ElementTree as ET

from timeline import BANNER, TARGET_NAMES, TOP_BAR, VIEW_CLASS

MIN_TEXT = 14                     # words a player needs: a label, digits, a code
MIN_CAPTION = 12                  # words that only name what is drawn, marked class="caption"
# Printing on an object's own body (class="marking") is part of its drawing and is not read at
# every size: it is kept out from under the banner like every word, but not measured.
CONTROL_NAME = re.compile(r"^(m\d+|.*_btn|.*btn\d*)$")
HIT_AREA = "touch/hit_"
# What stands over the rooms where code shows it: the inventory strip and the inspection panel.
OVERLAYS = ("Symbol407copy2_255", "InspectionPanel")
SVG_NS = "{http://www.w3.org/2000/svg}"


# ---------------------------------------------------------------- affine matrices (a, b, c, d, e, f)

IDENTITY = (1, 0, 0, 1, 0, 0)


def multiply(m, n):
    """m then n's frame: the matrix of n placed inside m."""
    a, b, c, d, e, f = m
    p, q, r, s, t, u = n
    return (a * p + c * q, b * p + d * q, a * r + c * s, b * r + d * s, a * t + c * u + e, b * t + d * u + f)


def placement_matrix(child):
    """A placement's own matrix: moved, rotated and scaled as the runtime composes it."""
    sx = child.get("scaleX", child.get("scale", 1))
    sy = child.get("scaleY", child.get("scale", 1))
    rad = math.radians(child.get("rotation", 0))
    cos, sin = math.cos(rad), math.sin(rad)
    m = (cos * sx, sin * sx, -sin * sy, cos * sy, child.get("x", 0), child.get("y", 0))
    ox, oy = child.get("origin", (0, 0))
    return multiply(m, (1, 0, 0, 1, -ox, -oy))


def box_through(m, box):
    """The stage box around `box` (x0, y0, x1, y1) carried by m."""
    x0, y0, x1, y1 = box
    a, b, c, d, e, f = m
    xs, ys = [], []
    for x, y in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)):
        xs.append(a * x + c * y + e)
        ys.append(b * x + d * y + f)
    return (min(xs), min(ys), max(xs), max(ys))


def vertical_scale(m):
    return math.hypot(m[2], m[3])


def union(boxes):
    boxes = list(boxes)
    if not boxes:
        return None
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


def overlaps(box, area):
    """Whether `box` covers some of `area` (touching edges do not count)."""
    return box[0] < area[2] and box[2] > area[0] and box[1] < area[3] and box[3] > area[1]


# ---------------------------------------------------------------- pictures

def svg_transform(attribute):
    """The matrix of an SVG transform attribute (translate, scale, rotate, matrix)."""
    m = IDENTITY
    for name, args in re.findall(r"(\w+)\s*\(([^)]*)\)", attribute or ""):
        v = [float(x) for x in re.split(r"[\s,]+", args.strip()) if x]
        if name == "translate":
            step = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            step = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == "rotate":
            rad = math.radians(v[0])
            cx, cy = (v[1], v[2]) if len(v) > 2 else (0, 0)
            step = multiply(multiply((1, 0, 0, 1, cx, cy), (math.cos(rad), math.sin(rad), -math.sin(rad),
                                                             math.cos(rad), 0, 0)), (1, 0, 0, 1, -cx, -cy))
        elif name == "matrix":
            step = tuple(v)
        else:
            raise ValueError(f"unknown SVG transform {name}")
        m = multiply(m, step)
    return m


def text_box(node, size):
    """The box a text element's words take, from its baseline, anchor and length."""
    words = "".join(node.itertext())
    x, y = float(node.get("x", 0)), float(node.get("y", 0))
    width = 0.62 * size * len(words)
    left = {"middle": x - width / 2, "end": x - width}.get(node.get("text-anchor"), x)
    return (left, y - 0.76 * size, left + width, y + 0.24 * size), words


class Pictures:
    """The sizes and the words of the pictures below one art folder, read once each."""

    def __init__(self, root):
        self.root = root
        self._read = {}

    def get(self, rel):
        if rel not in self._read:
            tree = ET.parse(os.path.join(self.root, rel)).getroot()
            size = (float(tree.get("width")), float(tree.get("height")))
            words = []
            self._collect(tree, IDENTITY, words)
            self._read[rel] = (size, words)
        return self._read[rel]

    def _collect(self, node, m, words):
        m = multiply(m, svg_transform(node.get("transform")))
        if node.tag == SVG_NS + "text":
            size = float(node.get("font-size", 16))
            box, s = text_box(node, size)
            words.append({"box": box_through(m, box), "size": size * vertical_scale(m), "words": s,
                          "kind": node.get("class") or "words"})
            return
        for child in node:
            self._collect(child, m, words)


# ---------------------------------------------------------------- clips

class Layout:
    """The controls and words of the rooms, in stage space."""

    def __init__(self, art_dir):
        self.clips = {}
        for name in os.listdir(os.path.join(art_dir, "clips")):
            with open(os.path.join(art_dir, "clips", name), encoding="utf-8") as f:
                self.clips[name[:-5]] = json.load(f)
        self.pictures = Pictures(os.path.join(art_dir, "pictures"))
        self.controls = []   # {"where", "box"}
        self.words = []      # {"where", "box", "size", "words", "kind"}
        self._bounds = {}
        for symbol in sorted(self.clips):
            if symbol.startswith(VIEW_CLASS + "_") or symbol in OVERLAYS:
                self._walk(symbol, IDENTITY, symbol, (symbol,))

    def frames_of(self, symbol):
        return self.clips[symbol].get("frames", 1)

    @staticmethod
    def on_frame(child, frame):
        return child.get("from", 1) <= frame <= child.get("to", frame)

    def frame_bounds(self, symbol, frame):
        """The local box of what `symbol` draws on `frame`, its child clips on their first frame."""
        key = (symbol, frame)
        if key not in self._bounds:
            self._bounds[key] = None   # a clip that places itself draws nothing more
            boxes = []
            for child in self.clips[symbol]["children"]:
                if not self.on_frame(child, frame) or "keys" in child:
                    continue
                m = placement_matrix(child)
                if "picture" in child:
                    (w, h), _ = self.pictures.get(child["picture"])
                    boxes.append(box_through(m, (0, 0, w, h)))
                elif "clip" in child:
                    inner = self.frame_bounds(child["clip"], 1)
                    if inner:
                        boxes.append(box_through(m, inner))
                elif "text" in child:
                    boxes.append(box_through(m, (0, 0, child["text"]["width"], child["text"]["height"])))
            self._bounds[key] = union(boxes)
        return self._bounds[key]

    def has_hit_area(self, symbol):
        """Whether `symbol` is a target drawn over a transparent touch area of its own."""
        return any(child.get("picture", "").startswith(HIT_AREA) for child in self.clips[symbol]["children"])

    def is_control(self, child):
        name = child.get("name", "")
        return "clip" in child and (name in TARGET_NAMES or CONTROL_NAME.match(name) or self.has_hit_area(child["clip"]))

    def _walk(self, symbol, m, where, seen):
        for child in self.clips[symbol]["children"]:
            if "keys" in child:
                continue
            cm = multiply(m, placement_matrix(child))
            here = f"{where}.{child.get('name', child.get('picture', child.get('clip', '?')))}"
            if "picture" in child:
                _, words = self.pictures.get(child["picture"])
                for w in words:
                    self.words.append({**w, "box": box_through(cm, w["box"]), "size": w["size"] * vertical_scale(cm),
                                       "where": f"{here} \"{w['words']}\""})
            elif "text" in child:
                t = child["text"]
                self.words.append({"box": box_through(cm, (0, 0, t["width"], t["height"])),
                                   "size": t["size"] * vertical_scale(cm), "words": child.get("value", ""),
                                   "kind": "words", "where": here})
            elif "clip" in child and child["clip"] not in seen:
                if self.is_control(child):
                    self._add_control(child["clip"], cm, here)
                self._walk(child["clip"], cm, here, (*seen, child["clip"]))

    def _add_control(self, symbol, m, where):
        """A control on each of its looks; a look that fills the stage is a close-up, not a control."""
        for frame in range(1, self.frames_of(symbol) + 1):
            box = self.frame_bounds(symbol, frame)
            if not box:
                continue
            box = box_through(m, box)
            if box[2] - box[0] >= 800 and box[3] - box[1] >= 480:
                continue
            self.controls.append({"where": f"{where} (frame {frame})", "box": box})


# ---------------------------------------------------------------- the rules

def faults(layout):
    """Every control or word under the banner, control under the top bar and word too small, one line each."""
    out = []
    seen = set()

    def say(line):
        if line not in seen:
            seen.add(line)
            out.append(line)

    for c in layout.controls:
        if overlaps(c["box"], BANNER):
            say(f"control under the banner: {c['where']} reaches y {c['box'][3]:.0f}")
        if overlaps(c["box"], TOP_BAR):
            say(f"control under the top bar: {c['where']} reaches up to y {c['box'][1]:.0f}")
    for w in layout.words:
        if not w["words"].strip():
            continue
        if overlaps(w["box"], BANNER):
            say(f"words under the banner: {w['where']} reach y {w['box'][3]:.0f}")
        least = {"caption": MIN_CAPTION, "marking": 0}.get(w["kind"], MIN_TEXT)
        if w["size"] < least - 0.05:
            say(f"words too small: {w['where']} are {w['size']:.1f} px (at least {least})")
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    art_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "art")
    problems = faults(Layout(os.path.normpath(art_dir)))
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problem(s) in the rooms' layout")
        return 1
    print("no control or words under the banner, no control under the top bar, every word big enough")
    return 0


if __name__ == "__main__":
    sys.exit(main())
