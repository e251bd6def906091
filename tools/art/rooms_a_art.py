#!/usr/bin/env python3
"""Generates the art of the views "main", "f1" to "f4": room pictures,
hotspot looks and close-ups as SVG, and their timeline files.

Run from anywhere: python3 tools/art/rooms_a_art.py
Writes art/pictures/rooms_a/** and art/clips/<Symbol>.json.
"""
import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PICTURES = os.path.join(ROOT, "art", "pictures")
CLIPS = os.path.join(ROOT, "art", "clips")
AREA = "rooms_a"

STAGE_W, STAGE_H = 800, 480
FONT = "DejaVu Sans"

# One palette for the whole office.
INK = "#3a2e28"          # outlines
WOOD = "#b07a45"
WOOD_DARK = "#7d5330"
WOOD_LIGHT = "#d09a62"
TEAL = "#2a9d8f"
TEAL_DARK = "#1d6f66"
TEAL_LIGHT = "#7fd1c5"
METAL = "#b9c2c9"
METAL_DARK = "#7c8893"
METAL_LIGHT = "#e3e8ec"
WHITE = "#fbfaf6"
PLASTIC = "#e9e6df"
SCREEN = "#1f3340"
CARPET = "#7890a6"
CARPET_DARK = "#5f768c"


class Svg:
    """A picture built from simple flat shapes."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def _attrs(self, fill, stroke, sw, extra):
        out = f' fill="{fill}"'
        if stroke:
            out += f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"'
        for key, value in extra.items():
            out += f' {key.replace("_", "-")}="{value}"'
        return out

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A linear gradient in object bounding-box units; returns its fill reference."""
        self._ids += 1
        gid = f"g{self._ids}"
        s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        self._ids += 1
        gid = f"g{self._ids}"
        s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>')
        return f"url(#{gid})"

    def rect(self, x, y, w, h, fill, stroke=INK, sw=2, rx=0, **extra):
        r = f' rx="{rx}"' if rx else ""
        self.body.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}"{r}{self._attrs(fill, stroke, sw, extra)}/>')

    def circle(self, cx, cy, r, fill, stroke=INK, sw=2, **extra):
        self.body.append(f'<circle cx="{cx}" cy="{cy}" r="{r}"{self._attrs(fill, stroke, sw, extra)}/>')

    def ellipse(self, cx, cy, rx, ry, fill, stroke=INK, sw=2, **extra):
        self.body.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}"{self._attrs(fill, stroke, sw, extra)}/>')

    def poly(self, points, fill, stroke=INK, sw=2, **extra):
        pts = " ".join(f"{x},{y}" for x, y in points)
        self.body.append(f'<polygon points="{pts}"{self._attrs(fill, stroke, sw, extra)}/>')

    def path(self, d, fill, stroke=INK, sw=2, **extra):
        self.body.append(f'<path d="{d}"{self._attrs(fill, stroke, sw, extra)}/>')

    def line(self, x1, y1, x2, y2, stroke=INK, sw=2, **extra):
        self.body.append(f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{stroke}" '
                         f'stroke-width="{sw}" stroke-linecap="round"'
                         + "".join(f' {k.replace("_", "-")}="{v}"' for k, v in extra.items()) + "/>")

    def polyline(self, points, stroke=INK, sw=2, **extra):
        pts = " ".join(f"{x},{y}" for x, y in points)
        self.body.append(f'<polyline points="{pts}" fill="none" stroke="{stroke}" stroke-width="{sw}" '
                         f'stroke-linecap="round" stroke-linejoin="round"'
                         + "".join(f' {k.replace("_", "-")}="{v}"' for k, v in extra.items()) + "/>")

    def text(self, x, y, s, size=14, fill=INK, bold=True, anchor="middle", **extra):
        weight = "bold" if bold else "normal"
        self.body.append(f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" '
                         f'font-weight="{weight}" text-anchor="{anchor}" fill="{fill}"'
                         + "".join(f' {k.replace("_", "-")}="{v}"' for k, v in extra.items())
                         + f">{s}</text>")

    def group(self, transform, build):
        """Draws what `build(self)` adds inside a transformed group."""
        self.body.append(f'<g transform="{transform}">')
        build(self)
        self.body.append("</g>")

    def render(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">{defs}' + "".join(self.body) + "</svg>\n")


def save_picture(rel, svg):
    """Writes `svg` to art/pictures/rooms_a/<rel> and returns its path below pictures/."""
    path = os.path.join(PICTURES, AREA, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(svg.render())
    return f"{AREA}/{rel}"


def save_clip(clip):
    os.makedirs(CLIPS, exist_ok=True)
    with open(os.path.join(CLIPS, clip["symbol"] + ".json"), "w", encoding="utf-8") as f:
        json.dump(clip, f, indent=2)
        f.write("\n")


# ---------------------------------------------------------------- shared pieces

DOWN_ARROW_AT = (736, 404)
DOWN_ARROW_SIZE = 54


def make_down_arrow():
    """The close-up back button: a round teal button with a white down arrow."""
    n = DOWN_ARROW_SIZE
    s = Svg(n, n)
    c = n / 2
    s.circle(c, c + 1.5, c - 2, "#174f49", stroke=None)
    s.circle(c, c, c - 3, s.radial([(0, "#48b9aa"), (1, TEAL_DARK)], cx=0.4, cy=0.35, r=0.7),
             stroke="#ffffff", sw=3)
    s.path(f"M {c - 6} {c - 14} H {c + 6} V {c - 2} H {c + 13} L {c} {c + 14} L {c - 13} {c - 2} H {c - 6} Z",
           "#ffffff", stroke=None)
    pic = save_picture("ui/closeup_down.svg", s)
    save_clip({"symbol": "CloseUpDownArrow", "frames": 1, "children": [{"picture": pic}]})


def main():
    make_down_arrow()


if __name__ == "__main__":
    main()
