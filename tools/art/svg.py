"""The drawing vocabulary of the art generators in this folder: where the art
goes, the office palette, and `Svg`, the one way every picture is drawn. A
picture is built shape by shape with its methods; its pen says how shapes it
does not outline themselves are outlined. Clip files are written through
timeline.py.

The generators import it by name (`from svg import Svg, write_svg`): Python
puts a script's own folder on the import path, so they run from anywhere.

    from svg import METAL, Svg, flat, write_svg
    badge = flat(30, 17)
    badge.rect(0, 0, 30, 17, "#f4b835", rx=4)
    write_svg("ads/badge.svg", badge.render())
    lamp = Svg(40, 60)                       # outlined in INK, 2 wide
    lamp.circle(20, 20, 14, "#ffe27a")
    with lamp.group("rotate(10 20 40)"):
        lamp.rect(16, 34, 8, 24, METAL, rx=2, sw=1.5)
"""

import os
import re
from contextlib import contextmanager

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
# Where the art goes: the repository's art/ unless OE_ART_DIR names another folder
# (the regeneration check writes a fresh copy there to compare).
ART = os.environ.get("OE_ART_DIR") or os.path.join(ROOT, "art")
PICTURES = os.path.join(ART, "pictures")
CLIPS = os.path.join(ART, "clips")
FONT = "DejaVu Sans"
STAGE_W, STAGE_H = 800, 480

# The rooms' palette, one for the whole office.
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
PENDRIVE = ("#34b6c9", "#1c6f99")   # the pendrive's body, light to dark, wherever it is drawn

PEN = object()   # a shape's outline as its picture's pen draws it
JOINS, ALL, PATHS = "joins", "all", "paths"   # what a picture's pen rounds; see Svg


# ---------------------------------------------------------------- files

def write_svg(rel, markup):
    """Writes art/pictures/<rel> and returns `rel`, the path clips refer to."""
    path = os.path.join(PICTURES, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(paint_opacity(markup))
    return rel


def write_drawing(rel, picture, draw):
    """Draws `picture` with draw(picture), writes it as art/pictures/<rel> and returns `rel`."""
    draw(picture)
    return write_svg(rel, picture.render())


_SHAPE_TAG = re.compile(r"<(rect|circle|ellipse|line|polyline|polygon|path|text)\b[^>]*>")
_OPACITY = re.compile(r' opacity="([^"]*)"')


def _attribute(tag, name):
    found = re.search(rf' {name}="([^"]*)"', tag)
    return found.group(1) if found else None


def _fade_paint(tag):
    """`tag` with its opacity moved onto its one paint; as it stands when it paints both or neither."""
    opacity = _OPACITY.search(tag)
    if not opacity:
        return tag
    fill = _attribute(tag, "fill")
    fills = not tag.startswith("<line") and fill != "none"  # a shape's fill is black when not given
    strokes = _attribute(tag, "stroke") not in (None, "none")
    if fills == strokes:
        return tag
    paint = "fill-opacity" if fills else "stroke-opacity"
    alpha = float(opacity.group(1)) * float(_attribute(tag, paint) or 1)
    tag = re.sub(rf' {paint}="[^"]*"', "", _OPACITY.sub("", tag))
    end = -2 if tag.endswith("/>") else -1
    return f'{tag[:end]} {paint}="{alpha:.4g}"{tag[end:]}'


def paint_opacity(markup):
    """The markup with the opacity of every shape that paints only its fill or only its stroke moved onto
    that paint (fill-opacity, stroke-opacity), which looks the same. The renderer draws an element's
    opacity through an offscreen copy of the whole picture, many times the cost of the shape itself."""
    return _SHAPE_TAG.sub(lambda m: _fade_paint(m.group(0)), markup)


# ---------------------------------------------------------------- pictures

def number(v, digits=None):
    """`v` as an attribute writes it: as given, or rounded to `digits` decimals without trailing zeros."""
    if digits is None or not isinstance(v, float):
        return str(v)
    return f"{v:.{digits}f}".rstrip("0").rstrip(".")


class Svg:
    """One picture of w x h, drawn shape by shape, each over the ones before.

    Every shape is outlined with the picture's pen, in its `ink` at its `width` unless the call names its
    own `stroke` or `sw` (ink None: shapes go unoutlined). Lines always end round; `rounding` says what else
    the pen rounds: JOINS the corners of every outline, ALL the corners and ends of every outline, PATHS
    the corners of paths and polygons and the ends of paths (rectangles and circles keep sharp joins).
    `digits` rounds the numbers the picture writes (None: as computed).
    Keyword extras become attributes, "_" written as "-" (opacity=0.5, fill_rule="evenodd"); names Python
    reserves come in a dict (**{"class": "caption"}). Text goes in as markup, unescaped.
    """

    def __init__(self, w, h, ink=INK, width=2, rounding=JOINS, digits=None):
        self.w, self.h = w, h
        self.ink, self.width, self.rounding, self.digits = ink, width, rounding, digits
        self.defs = []
        self.body = []
        self._ids = 0

    def _n(self, v):
        return number(v, self.digits)

    def _geometry(self, **values):
        return "".join(f' {k}="{self._n(v)}"' for k, v in values.items())

    @staticmethod
    def _extra(extra):
        return "".join(f' {k.replace("_", "-")}="{v}"' for k, v in extra.items())

    def _pen(self, stroke, sw):
        """A shape's stroke colour and width: the pen's where the call names none."""
        return self.ink if stroke is PEN else stroke, self.width if sw is PEN else sw

    def _outline(self, tag, stroke, sw):
        """The stroke attributes of a shape's outline, rounded as the pen rounds; none when it has no ink
        or no width."""
        stroke, sw = self._pen(stroke, sw)
        if not stroke or not sw:
            return ""
        out = f' stroke="{stroke}" stroke-width="{self._n(sw)}"'
        if self.rounding != PATHS or tag in ("path", "polygon"):
            out += ' stroke-linejoin="round"'
        if self.rounding == ALL or (self.rounding == PATHS and tag == "path"):
            out += ' stroke-linecap="round"'
        return out

    def _shape(self, tag, geometry, fill, stroke, sw, extra):
        self.body.append(f'<{tag}{geometry} fill="{fill}"{self._outline(tag, stroke, sw)}{self._extra(extra)}/>')

    def _points(self, points):
        return " ".join(f"{self._n(x)},{self._n(y)}" for x, y in points)

    def _gradient(self, kind, geometry, stops):
        self._ids += 1
        gid = f"g{self._ids}"
        s = "".join(f'<stop offset="{stop[0]}" stop-color="{stop[1]}"'
                    + (f' stop-opacity="{stop[2]}"' if len(stop) > 2 else "") + "/>" for stop in stops)
        self.defs.append(f'<{kind} id="{gid}" {geometry}>{s}</{kind}>')
        return f"url(#{gid})"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A linear gradient in bounding-box units (top to bottom by default); returns its fill.
        A stop is (offset, colour) or (offset, colour, opacity)."""
        return self._gradient("linearGradient", f'x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"', stops)

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        """A radial gradient in bounding-box units; returns its fill. Stops as for `linear`."""
        return self._gradient("radialGradient", f'cx="{cx}" cy="{cy}" r="{r}"', stops)

    def rect(self, x, y, w, h, fill="none", *, rx=0, stroke=PEN, sw=PEN, **extra):
        """A rectangle with corner radius `rx`."""
        r = f' rx="{self._n(rx)}"' if rx else ""
        self._shape("rect", self._geometry(x=x, y=y, width=w, height=h) + r, fill, stroke, sw, extra)

    def circle(self, cx, cy, r, fill="none", *, stroke=PEN, sw=PEN, **extra):
        self._shape("circle", self._geometry(cx=cx, cy=cy, r=r), fill, stroke, sw, extra)

    def ellipse(self, cx, cy, rx, ry, fill="none", *, stroke=PEN, sw=PEN, **extra):
        self._shape("ellipse", self._geometry(cx=cx, cy=cy, rx=rx, ry=ry), fill, stroke, sw, extra)

    def poly(self, points, fill="none", *, stroke=PEN, sw=PEN, **extra):
        """A closed polygon through (x, y) points."""
        self._shape("polygon", f' points="{self._points(points)}"', fill, stroke, sw, extra)

    def path(self, d, fill="none", *, stroke=PEN, sw=PEN, **extra):
        self._shape("path", f' d="{d}"', fill, stroke, sw, extra)

    def line(self, x1, y1, x2, y2, stroke=PEN, sw=PEN, **extra):
        """A straight line with round caps."""
        stroke, sw = self._pen(stroke, sw)
        self.body.append(f'<line{self._geometry(x1=x1, y1=y1, x2=x2, y2=y2)} stroke="{stroke}" '
                         f'stroke-width="{self._n(sw)}" stroke-linecap="round"{self._extra(extra)}/>')

    def polyline(self, points, stroke=PEN, sw=PEN, **extra):
        """An open line through (x, y) points, with round caps and joins."""
        stroke, sw = self._pen(stroke, sw)
        self.body.append(f'<polyline points="{self._points(points)}" fill="none" stroke="{stroke}" '
                         f'stroke-width="{self._n(sw)}" stroke-linecap="round" stroke-linejoin="round"'
                         f'{self._extra(extra)}/>')

    def text(self, x, y, s, size=14, fill=INK, *, bold=True, anchor="middle", **extra):
        """Text whose baseline sits at y; `s` goes in as markup, unescaped."""
        weight = "bold" if bold else "normal"
        self.body.append(f'<text{self._geometry(x=x, y=y)} font-family="{FONT}" font-size="{self._n(size)}" '
                         f'font-weight="{weight}" text-anchor="{anchor}" fill="{fill}"{self._extra(extra)}>'
                         f"{s}</text>")

    @contextmanager
    def group(self, transform):
        """What is drawn inside `with picture.group(transform):` goes into one transformed group."""
        self.body.append(f'<g transform="{transform}">')
        yield self
        self.body.append("</g>")

    def render(self):
        """The whole SVG file."""
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        w, h = self._n(self.w), self._n(self.h)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
                f"{defs}{''.join(self.body)}</svg>\n")


def flat(w, h):
    """A picture of flat shapes, as the screens and the ads draw them: unoutlined unless a shape names its
    stroke, and outlines with round ends."""
    return Svg(w, h, ink=None, rounding=PATHS)
