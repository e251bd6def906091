#!/usr/bin/env python3
"""Generates the inventory art: the strip with its paging arrows and page
marks, the 45 object icons, the big object picture and the sparkle (pictures
and timeline files). The inspection panel is inspections_art.py's.

Every object is drawn once in a 100 x 100 design space; the icon (64 x 55),
the big picture (150 x 150), the take targets in the rooms and the inspection
close-ups scale that one drawing, so the object looks the same wherever it appears.

    python3 tools/art/inventory_art.py          # writes below art/
"""

import math

from svg import FONT, PENDRIVE, svg_document, write_svg
from timeline import clip, on, write_clip

OUTLINE = "#2b2f36"

# The strip, x 0-80 below the top bar (y 44) and its menu button (to y 55):
# the Down arrow, the five slots of the page shown, the Up arrow. Every
# control is at least 55 px a side; the arrows keep 8 px from their
# neighbours, the slots 4 px from each other (five 55-px slots and two arrows
# fill the height exactly). The page marks run down the right edge.
STRIP_W = 80
TOP_BAR = 44
ARROW_HIT = (76, 55)
DOWN_ARROW_AT = (2, 63)
UP_ARROW_AT = (2, 425)
SLOT_COUNT = 25
SLOTS_PER_PAGE = 5
SLOT_X = 36
SLOT_Y0 = 153.5
SLOT_STEP = 59
PAGE = 347
WINDOW_TOP = 122
WINDOW_BOTTOM = 421
PAGE_MARKS_AT = (70, 126)
PAGE_MARKS_SIZE = (8, 291)
ICON_PARK_Y = -400

# An icon is ICON_W x ICON_H (its touch area), centred on its slot; it draws the
# 100-space object into this box above its caption.
ICON_W, ICON_H = 64, 55
ICON_OBJ_X, ICON_OBJ_Y, ICON_OBJ_SCALE = 13, 1.5, 0.38
CAPTION_SIZE = 12
BIG_OBJ_X, BIG_OBJ_Y, BIG_OBJ_SCALE = 10, 2, 1.3

CAPTIONS = {
    1: "liquid", 2: "paper", 3: "screw", 4: "board", 5: "pendrive",
    6: "camera", 7: "brush", 8: "cable", 9: "card", 10: "slide",
    11: "flash", 12: "torch", 13: "key", 14: "print", 15: "card unit",
    16: "remote", 17: "tube", 18: "bottle", 19: "mixture", 20: "cap",
    21: "water", 22: "spray", 23: "battery", 24: "plate", 25: "pipe 1",
    26: "pipe 2", 27: "pen", 28: "cell", 29: "new pen", 30: "cam",
    31: "bowl", 32: "scissors", 33: "coin", 34: "token", 35: "glass",
    36: "ice", 37: "coffee", 38: "tea", 39: "orange", 40: "berry",
    41: "wet brush", 42: "ID card", 43: "print card", 44: "new ID",
    45: "glasses",
}

# Printing on an object's own body: part of its drawing at every size, named by its caption.
MARKING = 'class="marking"'

COUNTED = (33, 34, 35)
# Drinks of the glasses b1..b4: first juice, second juice, coffee, tea.
DRINKS = [("#ffa21f", "#e86d0c"), ("#d6336c", "#8e1b4a"),
          ("#8a5530", "#4e2a12"), ("#f0b640", "#c47f16")]


# ---------------------------------------------------------------- SVG helpers

class Svg:
    """Collects gradient definitions and body markup of one SVG file."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.defs = []
        self.body = []
        self.ids = 0

    def _id(self):
        self.ids += 1
        return f"g{self.ids}"

    def lin(self, c1, c2, x1=0, y1=0, x2=0, y2=1, o1=1, o2=1):
        gid = self._id()
        self.defs.append(
            f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{c1}" stop-opacity="{o1}"/>'
            f'<stop offset="1" stop-color="{c2}" stop-opacity="{o2}"/></linearGradient>')
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5):
        """stops: (offset, colour, opacity) triples."""
        gid = self._id()
        s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>'
                    for o, c, a in stops)
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>')
        return f"url(#{gid})"

    def add(self, *parts):
        self.body.extend(parts)

    def text(self):
        return svg_document(fmt(self.width), fmt(self.height), "".join(self.body), "".join(self.defs))


def fmt(v):
    return f"{v:.2f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def attrs(fill=None, stroke=OUTLINE, sw=3, extra=""):
    a = f' fill="{fill}"' if fill else ' fill="none"'
    if stroke and sw:
        a += f' stroke="{stroke}" stroke-width="{fmt(sw)}" stroke-linejoin="round" stroke-linecap="round"'
    return a + (" " + extra if extra else "")


def rect(x, y, w, h, rx=0, fill=None, stroke=OUTLINE, sw=3, extra=""):
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(rx)}"'
            f'{attrs(fill, stroke, sw, extra)}/>')


def circle(cx, cy, r, fill=None, stroke=OUTLINE, sw=3, extra=""):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"{attrs(fill, stroke, sw, extra)}/>'


def ellipse(cx, cy, rx, ry, fill=None, stroke=OUTLINE, sw=3, extra=""):
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}"'
            f'{attrs(fill, stroke, sw, extra)}/>')


def path(d, fill=None, stroke=OUTLINE, sw=3, extra=""):
    return f'<path d="{d}"{attrs(fill, stroke, sw, extra)}/>'


def line(x1, y1, x2, y2, stroke=OUTLINE, sw=3, extra=""):
    return (f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" stroke="{stroke}" '
            f'stroke-width="{fmt(sw)}" stroke-linecap="round" {extra}/>')


def text(x, y, s, size, fill, bold=True, anchor="middle", extra=""):
    weight = ' font-weight="bold"' if bold else ""
    return (f'<text x="{fmt(x)}" y="{fmt(y)}" font-family="{FONT}" font-size="{fmt(size)}"{weight} '
            f'fill="{fill}" text-anchor="{anchor}" {extra}>{s}</text>')


def group(content, transform):
    return f'<g transform="{transform}">{content}</g>'


def ring(cx, cy, r_out, r_in):
    """Path data of a ring (use with fill-rule evenodd)."""
    def disc(r):
        return (f"M{fmt(cx - r)},{fmt(cy)} a{fmt(r)},{fmt(r)} 0 1,0 {fmt(2 * r)},0 "
                f"a{fmt(r)},{fmt(r)} 0 1,0 {fmt(-2 * r)},0 Z ")
    return disc(r_out) + disc(r_in)


def star4(cx, cy, r, fill="#fff6c8"):
    """A four-pointed glint."""
    k = r * 0.28
    d = (f"M{fmt(cx)},{fmt(cy - r)} Q{fmt(cx + k)},{fmt(cy - k)} {fmt(cx + r)},{fmt(cy)} "
         f"Q{fmt(cx + k)},{fmt(cy + k)} {fmt(cx)},{fmt(cy + r)} Q{fmt(cx - k)},{fmt(cy + k)} "
         f"{fmt(cx - r)},{fmt(cy)} Q{fmt(cx - k)},{fmt(cy - k)} {fmt(cx)},{fmt(cy - r)} Z")
    return path(d, fill, stroke="#c99a1a", sw=0.8)


def drop(cx, top, h, fill, sw):
    """A liquid drop with its tip at the top."""
    w = h * 0.62
    d = (f"M{fmt(cx)},{fmt(top)} C{fmt(cx + w * 0.2)},{fmt(top + h * 0.35)} {fmt(cx + w / 2)},"
         f"{fmt(top + h * 0.5)} {fmt(cx + w / 2)},{fmt(top + h * 0.7)} A{fmt(w / 2)},{fmt(w / 2)} 0 0 1 "
         f"{fmt(cx - w / 2)},{fmt(top + h * 0.7)} C{fmt(cx - w / 2)},{fmt(top + h * 0.5)} "
         f"{fmt(cx - w * 0.2)},{fmt(top + h * 0.35)} {fmt(cx)},{fmt(top)} Z")
    return path(d, fill, sw=sw * 0.6)


# ------------------------------------------------------- object drawings
# Each returns markup in the 100 x 100 design space; `sw` is the outline width
# there (3 for icons, thinner when scaled up for the inspection views).

def vial(g, sw, liquid, closed):
    body = ("M42,24 L42,38 C31,41 30,46 30,52 L30,84 Q30,90 36,90 L64,90 Q70,90 70,84 "
            "L70,52 C70,46 69,41 58,38 L58,24 Z")
    out = [path(body, g.lin("#f4fbff", "#cfe6ef", 0, 0, 1, 0), sw=0)]
    out.append(path("M32,60 Q41,55 50,60 T68,60 L68,84 Q68,88 64,88 L36,88 Q32,88 32,84 Z",
                    g.lin(liquid[0], liquid[1]), stroke=None, sw=0))
    out.append(rect(35, 46, 5, 36, 2.5, "#ffffff", stroke=None, extra='opacity="0.55"'))
    out.append(rect(39, 66, 24, 14, 2, "#ffffff", sw=sw * 0.5))
    out.append(drop(51, 68, 10, liquid[1], sw))
    out.append(path(body, sw=sw))
    if closed:
        out.append(rect(39, 8, 22, 18, 3, g.lin("#d39c5e", "#8f5c2c"), sw=sw))
        out.append(line(43, 14, 57, 14, "#7a4a20", sw * 0.5))
        out.append(line(43, 19, 57, 19, "#7a4a20", sw * 0.5))
    else:
        out.append(ellipse(50, 24, 8, 2.5, "#e8f4f8", sw=sw * 0.7))
    return "".join(out)


def obj_liquid(g, sw):
    return vial(g, sw, ("#6cc4ff", "#1f5fd1"), closed=True)


def obj_new_liquid(g, sw):
    return (vial(g, sw, ("#ff7be0", "#a01e8d"), closed=False)
            + drop(50, 6, 18, "#e048c4", sw)
            + star4(22, 34, 8) + star4(80, 28, 9) + star4(78, 66, 6))


PLASTIC_BOTTLE = ("M43,20 L43,24 C32,28 30,32 30,40 L30,86 Q30,92 36,92 L64,92 Q70,92 70,86 "
                  "L70,40 C70,32 68,28 57,24 L57,20 Z")


WATER = ("#8fd3ff", "#2f86dc")


def plastic_bottle(g, sw, water, colours=WATER):
    out = [path(PLASTIC_BOTTLE, g.lin("#ffffff", "#d5ecf6", 0, 0, 1, 0), sw=0, extra='fill-opacity="0.8"')]
    if water:
        out.append(path("M31,36 Q40,32 50,36 T69,36 L69,86 Q69,91 64,91 L36,91 Q31,91 31,86 Z",
                        g.lin(*colours), stroke=None))
        out += [circle(40, 74, 2.5, "#ffffff", stroke=None, extra='opacity="0.7"'),
                circle(58, 62, 2, "#ffffff", stroke=None, extra='opacity="0.7"'),
                circle(46, 46, 1.6, "#ffffff", stroke=None, extra='opacity="0.7"')]
    out.append(rect(30, 52, 40, 16, 0, "#2fa3a0", sw=sw * 0.6, extra='fill-opacity="0.9"'))
    out.append(path("M36,60 Q43,56 50,60 T64,60", stroke="#ffffff", sw=sw * 0.7))
    out += [path("M31,46 Q50,50 69,46", stroke="#9cc6d6", sw=sw * 0.6),
            path("M31,76 Q50,80 69,76", stroke="#9cc6d6", sw=sw * 0.6)]
    out.append(rect(34, 40, 4, 46, 2, "#ffffff", stroke=None, extra='opacity="0.6"'))
    out.append(path(PLASTIC_BOTTLE, sw=sw))
    # The open neck with its screw thread: where a cap goes.
    out.append(rect(42, 10, 16, 11, 1.5, "#e4f1f6", sw=sw))
    out += [line(42, 14, 58, 13, OUTLINE, sw * 0.5), line(42, 18, 58, 17, OUTLINE, sw * 0.5)]
    out.append(ellipse(50, 10, 8, 2.4, "#ffffff", sw=sw * 0.7))
    return "".join(out)


def obj_bottle(g, sw):
    return plastic_bottle(g, sw, water=False)


def obj_water(g, sw):
    return plastic_bottle(g, sw, water=True) + drop(80, 28, 14, "#5ab2f0", sw)


def obj_cap(g, sw):
    side = "M24,42 L24,66 Q50,80 76,66 L76,42 Z"
    out = [path(side, g.lin("#3f8ee0", "#1d4f9a", 0, 0, 1, 0), sw=sw)]
    for x in range(30, 73, 7):
        bottom = 66 + 6 * math.sin(math.pi * (x - 24) / 52)
        out.append(line(x, 46 + 4 * math.sin(math.pi * (x - 24) / 52), x, bottom, "#173e78", sw * 0.6))
    out.append(ellipse(50, 42, 26, 10, g.lin("#8cc2ff", "#4a8fe0"), sw=sw))
    out.append(ellipse(46, 40, 12, 3.5, "#ffffff", stroke=None, extra='opacity="0.45"'))
    return "".join(out)


def obj_spray(g, sw):
    body = "M32,52 Q32,44 40,44 L60,44 Q68,44 68,52 L68,88 Q68,93 63,93 L37,93 Q32,93 32,88 Z"
    out = [path(body, g.lin("#ffffff", "#e4eef2", 0, 0, 1, 0), sw=0),
           path("M33,62 Q42,58 50,62 T67,62 L67,88 Q67,92 63,92 L37,92 Q33,92 33,88 Z",
                g.lin("#d98ae8", "#8a2aa6"), stroke=None),
           rect(36, 50, 4, 38, 2, "#ffffff", stroke=None, extra='opacity="0.6"'),
           path(body, sw=sw),
           rect(43, 34, 14, 10, 1, "#2a7f7c", sw=sw),
           path("M36,20 L70,20 Q74,20 74,24 L74,34 L40,34 Q36,34 36,30 Z", g.lin("#43c0bc", "#23827f"), sw=sw),
           rect(24, 23, 13, 6, 1.5, "#23827f", sw=sw),
           path("M46,34 Q44,44 38,50 L42,52 Q50,46 52,34 Z", "#2a7f7c", sw=sw * 0.8)]
    for cx, cy, r in ((17, 26, 2.2), (12, 20, 1.6), (12, 31, 1.8), (7, 25, 1.4), (18, 16, 1.2), (19, 35, 1.3)):
        out.append(circle(cx, cy, r, "#c06fd6", stroke=None))
    return "".join(out)


def obj_paper(g, sw):
    sheet = "M22,10 L66,10 L78,22 L78,90 L22,90 Z"
    out = [path(sheet, "#ffffff", sw=sw), path("M66,10 L66,22 L78,22", "#dcdcdc", sw=sw),
           rect(30, 20, 28, 6, 1, "#2fa3a0", stroke=None)]
    for i, y in enumerate(range(34, 84, 8)):
        right = 70 if i % 3 != 2 else 56
        out.append(line(30, y, right, y, "#8d97a0", sw * 0.8))
    return group("".join(out), "rotate(-6 50 50)")


def obj_screw(g, sw):
    driver = [rect(8, 41, 34, 18, 7, g.lin("#ffd04a", "#e08a0c"), sw=sw),
              line(16, 45, 16, 55, "#b36a08", sw * 0.7), line(24, 45, 24, 55, "#b36a08", sw * 0.7),
              line(32, 45, 32, 55, "#b36a08", sw * 0.7),
              rect(42, 44, 8, 12, 2, "#3b4148", sw=sw),
              rect(50, 47, 30, 6, 1, g.lin("#e6ebef", "#8f9aa3"), sw=sw),
              path("M80,47 L88,48.5 L88,51.5 L80,53 Z", "#b8c1c8", sw=sw)]
    screw = [path("M70,70 L76,90 L82,70 Z", g.lin("#cfd6db", "#8f9aa3", 0, 0, 1, 0), sw=sw * 0.8),
             line(71, 75, 81, 73, OUTLINE, sw * 0.5), line(72, 80, 80, 78, OUTLINE, sw * 0.5),
             line(73, 85, 79, 83, OUTLINE, sw * 0.5),
             ellipse(76, 69, 10, 4, "#dfe4e8", sw=sw * 0.8), line(71, 69, 81, 69, OUTLINE, sw * 0.6)]
    return group("".join(driver), "translate(-8,-6) scale(1.15) rotate(-35 50 50)") + "".join(screw)


def obj_board(g, sw):
    out = [rect(8, 18, 84, 64, 5, g.lin("#3cb26c", "#1f7a45"), sw=sw)]
    for d in ("M20,30 L34,30 L38,36", "M20,70 L30,70 L36,62", "M80,28 L66,28 L62,36",
              "M64,60 L72,68 L84,68", "M14,50 L36,50", "M64,48 L86,48"):
        out.append(path(d, stroke="#e8c15a", sw=sw * 0.8))
    out.append(rect(36, 34, 28, 28, 2, "#23272b", sw=sw * 0.8))
    for i in range(4):
        y = 38 + i * 6.5
        out += [line(32, y, 36, y, "#d8dde2", sw * 0.6), line(64, y, 68, y, "#d8dde2", sw * 0.6)]
    out.append(circle(42, 40, 1.8, "#6b737a", stroke=None))
    out += [rect(70, 52, 10, 5, 1, "#d7b07a", sw=sw * 0.5), rect(18, 58, 5, 10, 1, "#5fa3e0", sw=sw * 0.5)]
    for x in range(20, 82, 8):
        out.append(rect(x, 76, 5, 6, 0.5, "#f2c94c", sw=sw * 0.4))
    for cx, cy in ((14, 24), (86, 24)):
        out.append(circle(cx, cy, 2.6, "#d9d9d9", sw=sw * 0.5))
    return "".join(out)


def obj_pendrive(g, sw):
    out = [rect(14, 38, 52, 24, 7, g.lin(*PENDRIVE), sw=sw),
           circle(22, 50, 3.5, "#e9f3f6", sw=sw * 0.6),
           rect(66, 41, 22, 18, 1.5, g.lin("#eef2f4", "#a8b2ba"), sw=sw),
           rect(72, 45, 5, 4, 0.5, "#4a525a", stroke=None), rect(80, 45, 5, 4, 0.5, "#4a525a", stroke=None),
           circle(58, 44, 2, "#ff5252", stroke=None),
           rect(30, 44, 24, 4, 2, "#ffffff", stroke=None, extra='opacity="0.35"')]
    return group("".join(out), "rotate(-35 50 50)")


def camera_body(g, sw, working):
    """A photo camera seen from the front: a wide body with its leather band and strap lugs, the prism
    hump with its viewfinder, a shutter button, and a big lens barrel; working, its glass shines."""
    out = [rect(4, 44, 6, 10, 2, "#9aa4ab", sw=sw * 0.6), rect(90, 44, 6, 10, 2, "#9aa4ab", sw=sw * 0.6),
           rect(8, 34, 84, 48, 8, g.lin("#6a727b", "#2c3137"), sw=sw),
           rect(8, 52, 84, 22, 0, "#23272c", stroke=None, extra='opacity="0.55"'),
           rect(34, 22, 32, 14, 3, "#3e454c", sw=sw),
           rect(44, 25, 12, 7, 1.5, "#1b1f23", sw=sw * 0.5),
           rect(72, 28, 12, 6, 2, "#d64545", sw=sw * 0.7),
           circle(44, 60, 24, g.lin("#c3cad0", "#5b636b"), sw=sw),
           circle(44, 60, 18, "#2b3036", sw=sw * 0.8)]
    if working:
        out.append(circle(44, 60, 12, g.rad([(0, "#9fe0ff", 1), (0.6, "#2f6fb8", 1), (1, "#132f55", 1)], 0.38, 0.35, 0.7),
                          sw=sw * 0.8))
        out.append(circle(40, 56, 3.5, "#ffffff", stroke=None, extra='opacity="0.8"'))
        out.append(circle(84, 42, 3, "#3ee06a", sw=sw * 0.4))
    else:   # no power: the glass is dark, and no lamp is lit
        out.append(circle(44, 60, 12, "#3f4850", sw=sw * 0.8))
        out.append(circle(40, 56, 2.5, "#ffffff", stroke=None, extra='opacity="0.25"'))
    return out


CAMERA_DOOR = (72, 50, 16, 24)   # the battery door on the camera's front: x, y, w, h


def flash_shoe(sw):
    """The empty shoe on the camera's top where the flash slides in: a plate between two rails."""
    return "".join([rect(38, 18, 24, 4, 1, "#aab3ba", sw=sw * 0.8),
                    rect(36, 14, 4, 8, 1, "#7c868e", sw=sw * 0.6), rect(60, 14, 4, 8, 1, "#7c868e", sw=sw * 0.6)])


def obj_camera(g, sw):
    out = camera_body(g, sw, working=False)
    # The empty flash shoe on top, and the battery door, shut on no battery.
    x, y, w, h = CAMERA_DOOR
    out += [flash_shoe(sw),
            rect(x, y, w, h, 2, "#4a5158", sw=sw * 0.8),
            rect(x + w / 2 - 3, y + 3, 6, 3, 1, "#aab3ba", stroke=None)]
    return "".join(out)


def flash_unit(g, sw):
    """A camera flash: its wide lamp head with the ribbed window on a tilting neck, the body with
    its dial and ready lamp, and the foot that slides into a camera's shoe."""
    return "".join([rect(14, 10, 72, 32, 5, g.lin("#4a5057", "#2b2f34"), sw=sw),
                    rect(20, 15, 60, 22, 2, g.lin("#fffbe6", "#ffe27a"), sw=sw * 0.8),
                    line(32, 16, 32, 36, "#d9b44a", sw * 0.45), line(44, 16, 44, 36, "#d9b44a", sw * 0.45),
                    line(56, 16, 56, 36, "#d9b44a", sw * 0.45), line(68, 16, 68, 36, "#d9b44a", sw * 0.45),
                    rect(40, 42, 20, 6, 2, "#555c64", sw=sw * 0.7),
                    rect(34, 48, 32, 26, 3, "#30353a", sw=sw),
                    circle(44, 61, 5, "#7c868e", sw=sw * 0.6), circle(58, 56, 2.5, "#ff5252", stroke=None),
                    rect(28, 74, 44, 8, 1.5, g.lin("#d5dbe0", "#8e989f"), sw=sw),
                    rect(24, 82, 52, 5, 1, "#9aa4ab", sw=sw * 0.8)])


def obj_flash(g, sw):
    return flash_unit(g, sw)


def obj_cam(g, sw):
    out = camera_body(g, sw, working=True)
    out.append(group(flash_unit(g, sw / 0.3), "translate(35,0) scale(0.3)"))
    out.append(star4(24, 14, 8))
    return "".join(out)


def obj_torch(g, sw):
    out = [rect(10, 42, 52, 16, 5, g.lin("#4a78b8", "#1f3f72"), sw=sw),
           line(18, 44, 18, 56, "#1a3560", sw * 0.6), line(24, 44, 24, 56, "#1a3560", sw * 0.6),
           rect(36, 38, 10, 5, 2, "#e0443e", sw=sw * 0.7),
           path("M62,42 L80,34 L80,66 L62,58 Z", g.lin("#5a86c4", "#274a80"), sw=sw),
           ellipse(81, 50, 4, 16, g.lin("#fffde8", "#ffd447"), sw=sw)]
    beam = path("M84,36 L98,26 L98,74 L84,64 Z", "#fff1a0", stroke=None, extra='opacity="0.7"')
    return group(beam + "".join(out), "rotate(-30 50 50)")


def brush(g, sw, bristles, wet):
    out = [path("M4,47 Q30,45 52,44 L52,56 Q30,55 4,53 Q1,50 4,47 Z", g.lin("#d8995a", "#97602f"), sw=sw),
           circle(10, 50, 1.8, "#5a3a1c", stroke=None),
           rect(52, 42, 14, 16, 1.5, g.lin("#eef1f3", "#9ea8b0"), sw=sw),
           line(57, 42, 57, 58, "#8a949b", sw * 0.5), line(61, 42, 61, 58, "#8a949b", sw * 0.5),
           path("M66,42 Q82,38 94,44 Q97,50 94,56 Q82,62 66,58 Z", bristles, sw=sw)]
    for y in (46, 50, 54):
        out.append(path(f"M68,{y} Q80,{y} 92,{y}", stroke="#00000033" if not wet else "#ffffff66", sw=sw * 0.5))
    return "".join(out)


def obj_brush(g, sw):
    return group(brush(g, sw, g.lin("#ecd09a", "#c49a56"), False), "rotate(-40 50 50)")


def obj_new_brush(g, sw):
    tip = g.lin("#ff6bd6", "#2fc8c2", 0, 0, 1, 0)
    return (group(brush(g, sw, tip, True), "rotate(-40 50 50)")
            + drop(82, 34, 14, "#e04fc0", sw) + star4(20, 22, 8) + star4(86, 64, 6))


def obj_cable(g, sw):
    w = sw * 2.4
    out = [path("M50,62 Q18,62 20,50 Q22,38 50,38 Q78,38 78,50 Q78,62 50,62 Q24,62 26,52 Q28,44 50,44 "
                "Q72,44 72,52 Q72,58 58,60", stroke=OUTLINE, sw=w + sw),
           path("M50,62 Q18,62 20,50 Q22,38 50,38 Q78,38 78,50 Q78,62 50,62 Q24,62 26,52 Q28,44 50,44 "
                "Q72,44 72,52 Q72,58 58,60", stroke="#3d434a", sw=w),
           path("M30,60 Q20,80 36,86 L46,86", stroke=OUTLINE, sw=w + sw),
           path("M30,60 Q20,80 36,86 L46,86", stroke="#3d434a", sw=w),
           path("M74,42 Q84,30 80,24", stroke=OUTLINE, sw=w + sw),
           path("M74,42 Q84,30 80,24", stroke="#3d434a", sw=w),
           rect(70, 8, 20, 18, 3, g.lin("#5a6169", "#2c3136"), sw=sw),
           rect(73, 0.5, 4, 8, 0.5, "#cfd5da", sw=sw * 0.6), rect(83, 0.5, 4, 8, 0.5, "#cfd5da", sw=sw * 0.6),
           rect(44, 82, 14, 9, 2, "#2c3136", sw=sw * 0.8)]
    return "".join(out)


def card_shape(fill, sw, x=10, y=24, w=80, h=52):
    return rect(x, y, w, h, 6, fill, sw=sw)


def obj_card(g, sw):
    return "".join([card_shape(g.lin("#5b9cf0", "#2456b3", 0, 0, 1, 1), sw),
                    rect(20, 38, 16, 13, 2.5, g.lin("#ffe08a", "#d6a628"), sw=sw * 0.7),
                    line(20, 44.5, 36, 44.5, "#a07a10", sw * 0.4), line(28, 38, 28, 51, "#a07a10", sw * 0.4),
                    path("M44,40 Q48,44.5 44,49 M49,37 Q55,44.5 49,52", stroke="#ffffff", sw=sw * 0.7),
                    rect(20, 60, 40, 4, 2, "#ffffff", stroke=None, extra='opacity="0.85"'),
                    rect(64, 60, 16, 4, 2, "#ffffff", stroke=None, extra='opacity="0.6"'),
                    path("M62,24 Q76,44 90,36 L90,30 Q90,24 84,24 Z", "#ffffff", stroke=None, extra='opacity="0.15"')])


def obj_token_card(g, sw):
    cup = "".join([path("M58,40 L74,40 L72,56 Q66,59 60,56 Z", "#ffffff", sw=sw * 0.6),
                   path("M74,44 Q80,45 78,50 Q76,53 73,52", stroke="#ffffff", sw=sw * 0.8),
                   path("M62,34 Q60,31 63,28 M68,34 Q66,31 69,28", stroke="#ffffff", sw=sw * 0.6)])
    return group("".join([card_shape(g.lin("#ffbd5a", "#e2661a", 0, 0, 1, 1), sw, 6, 20, 80, 52),
                    circle(67, 45, 18, "#b4470e", stroke="#ffffff", sw=sw * 0.7), cup,
                    rect(14, 30, 28, 7, 3, "#ffffff", stroke=None),
                    rect(14, 42, 20, 5, 2.5, "#ffffff", stroke=None, extra='opacity="0.7"'),
                    circle(20, 60, 4, "#ffe08a", sw=sw * 0.5), circle(30, 60, 4, "#ffe08a", sw=sw * 0.5)]),
                 "translate(0,-2) scale(0.9)")


def id_card(g, sw, band, photo_colour, complete):
    out = [rect(42, 4, 16, 14, 3, g.lin("#e6ebef", "#9aa4ab"), sw=sw),
           rect(46, 8, 8, 4, 1, "#4a525a", stroke=None),
           rect(24, 16, 52, 78, 6, "#ffffff", sw=sw),
           path("M24,22 Q24,16 30,16 L70,16 Q76,16 76,22 L76,32 L24,32 Z", band, sw=sw * 0.8),
           text(50, 29, "ID", 12, "#ffffff", extra=MARKING),
           rect(31, 38, 20, 24, 2, "#e9eef1" if not photo_colour else "#cfeaf2", sw=sw * 0.7)]
    if photo_colour:
        out += [path("M33,62 Q33,52 41,52 Q49,52 49,62 Z", "#2fa3a0", sw=sw * 0.5),
                circle(41, 46, 5.5, "#f2c29b", sw=sw * 0.5),
                path("M35.5,45 Q36,39 41,39 Q46,39 46.5,45 Q41,42 35.5,45 Z", "#6b3e1f", stroke=None)]
    else:
        out += [path("M33,62 Q33,52 41,52 Q49,52 49,62 Z", "#b3bcc3", stroke=None),
                circle(41, 46, 5.5, "#b3bcc3", stroke=None)]
    for y in (42, 49, 56):
        out.append(line(55, y, 70, y, "#8d97a0", sw * 0.7))
    for i, x in enumerate(range(30, 70, 3)):
        out.append(line(x, 70, x, 80, OUTLINE, sw * (0.35 if i % 3 else 0.7)))
    if complete:
        out += [circle(68, 84, 9, "#2fb36a", sw=sw * 0.6),
                path("M63.5,84 L67,87.5 L73,80.5", stroke="#ffffff", sw=sw * 0.8),
                star4(30, 86, 6)]
    return "".join(out)


def obj_id_card(g, sw):
    return id_card(g, sw, "#8d97a0", False, False)


def obj_new_id_card(g, sw):
    return id_card(g, sw, g.lin("#2fb3ad", "#1d7c78", 0, 0, 1, 0), True, True)


def photo_scene(g, x, y, w, h, sw):
    """A small printed landscape: sky, sun, mountains, meadow."""
    sx, sy = w / 100, h / 100
    out = [rect(x, y, w, h, 0, g.lin("#8fd0ff", "#e6f6ff"), stroke=None),
           circle(x + 74 * sx, y + 26 * sy, 11 * min(sx, sy), "#ffd447", stroke=None),
           path(f"M{fmt(x)},{fmt(y + 78 * sy)} L{fmt(x + 28 * sx)},{fmt(y + 36 * sy)} L{fmt(x + 46 * sx)},"
                f"{fmt(y + 60 * sy)} L{fmt(x + 62 * sx)},{fmt(y + 44 * sy)} L{fmt(x + w)},{fmt(y + 80 * sy)} "
                f"L{fmt(x + w)},{fmt(y + h)} L{fmt(x)},{fmt(y + h)} Z", "#6e8fb0", stroke=None),
           path(f"M{fmt(x + 20 * sx)},{fmt(y + 48 * sy)} L{fmt(x + 28 * sx)},{fmt(y + 36 * sy)} "
                f"L{fmt(x + 35 * sx)},{fmt(y + 46 * sy)} Z", "#ffffff", stroke=None),
           path(f"M{fmt(x)},{fmt(y + 84 * sy)} Q{fmt(x + 50 * sx)},{fmt(y + 70 * sy)} {fmt(x + w)},"
                f"{fmt(y + 86 * sy)} L{fmt(x + w)},{fmt(y + h)} L{fmt(x)},{fmt(y + h)} Z", "#5bb85d", stroke=None),
           rect(x, y, w, h, 0, None, sw=sw * 0.6)]
    return "".join(out)


def obj_print_card(g, sw):
    out = [card_shape("#ffffff", sw), photo_scene(g, 16, 30, 46, 40, sw)]
    for i, c in enumerate(("#1fb5e8", "#e8337e", "#ffd22e", "#2b2f36")):
        out.append(rect(68, 30 + i * 10.5, 14, 8, 1.5, c, sw=sw * 0.4))
    return "".join(out)


def obj_slide(g, sw):
    out = [rect(12, 12, 76, 76, 8, g.lin("#fbf9f4", "#e3ddd0"), sw=sw),
           rect(26, 30, 48, 36, 1, "#1b1f24", sw=sw * 0.6),
           group(photo_scene(g, 0, 0, 100, 100, sw * 2.2), "translate(28,32) scale(0.44 0.32)"),
           rect(18, 18, 10, 4, 1, "#c9c1ae", stroke=None),
           line(40, 78, 60, 78, "#a89f8a", sw * 0.6)]
    return group("".join(out), "rotate(-8 50 50)")


def obj_print(g, sw):
    out = [rect(18, 8, 64, 80, 2, "#ffffff", sw=sw),
           photo_scene(g, 24, 14, 52, 52, sw),
           line(30, 76, 62, 76, "#c2c8cd", sw * 0.7)]
    return group("".join(out), "rotate(7 50 50)")


def obj_key(g, sw):
    gold = g.lin("#ffe27a", "#c8961c")
    out = [path(ring(26, 50, 15, 6), gold, sw=sw, extra='fill-rule="evenodd"'),
           path("M40,46 L88,46 L88,54 L84,54 L84,62 L78,62 L78,54 L72,54 L72,66 L66,66 L66,54 L40,54 Z",
                gold, sw=sw),
           line(46, 50, 82, 50, "#b8860b", sw * 0.4)]
    return group("".join(out), "rotate(-40 50 50)")


def card_machine(g, sw):
    out = [rect(32, 4, 36, 8, 2, "#1b1f24", sw=sw * 0.8),
           rect(24, 8, 52, 86, 9, g.lin("#56606c", "#2d333b", 0, 0, 1, 0), sw=sw),
           rect(34, 10, 32, 3, 1.5, "#0c0e10", stroke=None),
           rect(31, 18, 38, 24, 3, g.lin("#c8f7ea", "#5fc9b2"), sw=sw * 0.8),
           rect(35, 24, 20, 3, 1.5, "#2d6b60", stroke=None), rect(35, 31, 28, 3, 1.5, "#2d6b60", stroke=None, extra='opacity="0.6"')]
    for row in range(3):
        for col in range(3):
            out.append(rect(32 + col * 12.5, 48 + row * 10, 10, 7, 1.5, "#d9dee2", sw=sw * 0.4))
    for col, c in enumerate(("#e0443e", "#ffd447", "#3ec36a")):
        out.append(rect(32 + col * 12.5, 79, 10, 8, 1.5, c, sw=sw * 0.4))
    return "".join(out)


def obj_card_machine(g, sw):
    return card_machine(g, sw)


def obj_remote(g, sw):
    out = [rect(34, 4, 32, 92, 11, g.lin("#474d55", "#22262b", 0, 0, 1, 0), sw=sw),
           rect(44, 7, 12, 4, 2, "#8a1c1c", stroke=None),
           circle(50, 20, 5.5, "#e0443e", sw=sw * 0.6),
           circle(50, 40, 10, "#6b737a", sw=sw * 0.6), circle(50, 40, 4, "#a9b1b7", sw=sw * 0.5)]
    for row in range(3):
        for col in range(3):
            out.append(circle(42 + col * 8, 60 + row * 9, 3, "#c8ced3", stroke=None))
    out.append(rect(42, 86, 16, 4, 2, "#3ec36a", stroke=None))
    return group("".join(out), "rotate(25 50 50)")


TUBE_BULB_CENTRE = (50, 78)


def tube_body(g, sw):
    return "".join([rect(42, 14, 16, 56, 4, g.lin("#eaf8fb", "#b9e1ea", 0, 0, 1, 0), sw=sw),
                    rect(45, 18, 3, 46, 1.5, "#ffffff", stroke=None),
                    line(52, 26, 57, 26, "#6a93a0", sw * 0.5), line(52, 36, 57, 36, "#6a93a0", sw * 0.5),
                    line(52, 46, 57, 46, "#6a93a0", sw * 0.5), line(52, 56, 57, 56, "#6a93a0", sw * 0.5),
                    rect(39, 4, 22, 13, 3, g.lin("#7c858c", "#4a5157"), sw=sw)])


def tube_bulb(g, sw, filled):
    cx, cy = TUBE_BULB_CENTRE
    if filled:
        glass = g.rad([(0, "#eafffb", 1), (0.5, "#43d1c6", 1), (1, "#167f7a", 1)], 0.4, 0.35, 0.7)
    else:
        glass = g.rad([(0, "#ffffff", 1), (1, "#bfe3ec", 1)], 0.4, 0.35, 0.7)
    out = [rect(45, 66, 10, 6, 1, "#d6eef3", sw=sw * 0.8), circle(cx, cy, 14, glass, sw=sw),
           circle(cx - 5, cy - 5, 3.5, "#ffffff", stroke=None, extra='opacity="0.8"')]
    if filled:
        out += [star4(cx + 13, cy - 12, 5), star4(cx - 14, cy + 9, 4)]
    return "".join(out)


def obj_tube(g, sw):
    return tube_body(g, sw) + tube_bulb(g, sw, False)


def obj_battery(g, sw):
    out = [rect(14, 39, 58, 22, 4, g.lin("#4cc26e", "#1f7a3d"), sw=sw),
           rect(58, 39, 16, 22, 2, g.lin("#eef2f4", "#9aa4ab"), sw=sw),
           rect(74, 45, 6, 10, 1.5, "#cfd5da", sw=sw * 0.8),
           path("M66,45 L66,55 M61,50 L71,50", stroke=OUTLINE, sw=sw * 0.8),
           path("M38,42 L30,51 L36,51 L32,59 L42,48 L36,48 Z", "#ffffff", stroke=None),
           rect(18, 42, 36, 3, 1.5, "#ffffff", stroke=None, extra='opacity="0.35"')]
    return group("".join(out), "rotate(-35 50 50)")


def obj_plate(g, sw):
    out = [rect(24, 8, 52, 84, 7, g.lin("#f4f6f8", "#aab4bc", 0, 0, 1, 1), sw=sw),
           rect(28, 12, 44, 76, 5, None, stroke="#ffffff", sw=sw * 0.5),
           rect(40, 34, 20, 32, 2, "#343a40", sw=sw * 0.8)]
    for cy in (20, 80):
        out += [circle(50, cy, 4, "#d3d9de", sw=sw * 0.6), line(47.5, cy, 52.5, cy, OUTLINE, sw * 0.5)]
    return "".join(out)


def pipe(d, colour, highlight, sw, width=16):
    return "".join([path(d, stroke=OUTLINE, sw=width + 2 * sw), path(d, stroke=colour, sw=width),
                    path(d, stroke=highlight, sw=width * 0.25, extra='transform="translate(-2,-2)" opacity="0.7"')])


def obj_pipe1(g, sw):
    return "".join([pipe("M16,30 L50,30 Q66,30 66,46 L66,84", "#a5b0b8", "#e6ecf0", sw),
                    rect(8, 18, 9, 24, 2, "#7f8a92", sw=sw), rect(54, 82, 24, 9, 2, "#7f8a92", sw=sw)])


def obj_pipe2(g, sw):
    return "".join([pipe("M16,26 L36,26 Q50,26 50,40 L50,60 Q50,74 64,74 L84,74", "#d98a4e", "#ffd1a8", sw),
                    rect(8, 14, 9, 24, 2, "#a85e2a", sw=sw), rect(83, 62, 9, 24, 2, "#a85e2a", sw=sw)])


def pen(g, sw, glowing):
    out = [path("M70,45 L84,48.5 L84,51.5 L70,55 Z", g.lin("#eef1f3", "#aab3ba"), sw=sw),
           path("M84,48.5 L90,50 L84,51.5 Z", OUTLINE, sw=sw * 0.5),
           rect(10, 44, 48, 12, 5, g.lin("#4f8ff0", "#1f56b0"), sw=sw),
           rect(58, 44, 13, 12, 2, "#2b2f36", sw=sw),
           line(61, 44, 61, 56, "#555c64", sw * 0.4), line(65, 44, 65, 56, "#555c64", sw * 0.4),
           path("M16,44 L16,39 Q16,37 18,37 L40,37 Q42,37 42,39 L42,44", stroke="#cfd5da", sw=sw * 1.1),
           rect(14, 46, 38, 2.5, 1.2, "#ffffff", stroke=None, extra='opacity="0.4"')]
    if glowing:
        out.insert(0, circle(92, 50, 14, g.rad([(0, "#fffbd0", 1), (0.5, "#ffe45c", 0.8), (1, "#ffe45c", 0)])
                             , stroke=None))
        out += [rect(52, 44, 4, 12, 1, "#ffd447", sw=sw * 0.4)]
    return "".join(out)


def obj_pen(g, sw):
    return group(pen(g, sw, False), "rotate(-40 50 50)")


def obj_new_pen(g, sw):
    rays = "".join(line(83 + 8 * math.cos(a), 17 + 8 * math.sin(a), 83 + 15 * math.cos(a), 17 + 15 * math.sin(a),
                        "#f0b400", sw * 0.7) for a in (-2.6, -1.9, -1.2, -0.5, 0.2))
    return group(pen(g, sw, True), "rotate(-40 50 50)") + rays


def obj_cell(g, sw):
    out = [path("M18,48 L18,58 A32,13 0 0 0 82,58 L82,48 Z", g.lin("#b9c1c8", "#7c868e", 0, 0, 1, 0), sw=sw),
           ellipse(50, 48, 32, 13, g.lin("#f5f7f9", "#c2cad1", 0, 0, 1, 1), sw=sw),
           ellipse(50, 48, 24, 9, None, stroke="#9aa4ab", sw=sw * 0.5),
           path("M38,47 L46,47 M42,43.5 L42,50.5", stroke=OUTLINE, sw=sw * 0.8),
           text(60, 51.5, "3V", 10, OUTLINE, extra=MARKING)]
    return "".join(out)


def obj_bowl(g, sw):
    out = [rect(38, 80, 24, 8, 2, "#2c6fb0", sw=sw),
           path("M14,46 Q16,84 50,84 Q84,84 86,46 Z", g.lin("#6cb5ee", "#245f9c"), sw=sw),
           path("M20,60 Q50,70 80,60", stroke="#ffffff", sw=sw * 1.2),
           ellipse(50, 46, 36, 9, "#f4f9fd", sw=sw),
           ellipse(50, 47, 28, 5.5, "#d5e6f3", stroke=None)]
    return "".join(out)


def obj_scissors(g, sw):
    blade = g.lin("#f1f4f6", "#9aa4ab", 0, 0, 1, 0)
    out = [path("M47,52 L20,8 Q26,10 56,48 Z", blade, sw=sw),
           path("M53,52 L80,8 Q74,10 44,48 Z", blade, sw=sw),
           path("M46,52 L36,64", stroke=OUTLINE, sw=sw * 2.2), path("M54,52 L64,64", stroke=OUTLINE, sw=sw * 2.2),
           path(ring(32, 72, 12, 6.5), "#f28a1e", sw=sw, extra='fill-rule="evenodd"'),
           path(ring(68, 72, 12, 6.5), "#f28a1e", sw=sw, extra='fill-rule="evenodd"'),
           circle(50, 49, 3, "#5a6169", sw=sw * 0.5)]
    return "".join(out)


def obj_coin(g, sw):
    cx, cy = 44, 46
    pts = []
    for i in range(10):
        r = 14 if i % 2 == 0 else 6
        a = -math.pi / 2 + i * math.pi / 5
        pts.append(f"{fmt(cx + r * math.cos(a))},{fmt(cy + r * math.sin(a))}")
    return "".join([circle(cx, cy, 34, g.rad([(0, "#fff2a8", 1), (0.7, "#f4c430", 1), (1, "#c8901a", 1)], 0.4, 0.35, 0.7),
                           sw=sw),
                    circle(cx, cy, 26, None, stroke="#b07d10", sw=sw * 0.8),
                    path("M" + " L".join(pts) + " Z", "#e3a81e", stroke="#9a6c0c", sw=sw * 0.6),
                    path(f"M{cx - 22},{cy - 14} Q{cx - 16},{cy - 24} {cx - 4},{cy - 27}", stroke="#ffffff",
                         sw=sw, extra='opacity="0.7"')])


def tumbler(g, sw, x=0, y=0, s=1.0, liquid=None):
    """A drinking glass: its rim spans 44 * s around x at y, its foot lies 72 * s lower."""
    def p(px, py):
        return f"{fmt(x + px * s)},{fmt(y + py * s)}"
    outline = f"M{p(-22, 0)} L{p(22, 0)} L{p(16, 72)} L{p(-16, 72)} Z"
    out = [path(outline, g.lin("#f5fcff", "#cfe7f0", 0, 0, 1, 0), sw=0, extra='fill-opacity="0.75"')]
    if liquid:
        out.append(path(f"M{p(-19.5, 20)} L{p(19.5, 20)} L{p(16, 70)} L{p(-16, 70)} Z",
                        g.lin(liquid[0], liquid[1]), stroke=None))
        out.append(ellipse(x, y + 20 * s, 19.5 * s, 3 * s, liquid[0], stroke=None))
    out += [path(f"M{p(-16, 64)} L{p(16, 64)} L{p(16, 72)} L{p(-16, 72)} Z", "#e2f1f6", stroke=None,
                 extra='opacity="0.9"'),
            path(f"M{p(-15, 8)} L{p(-11, 60)}", stroke="#ffffff", sw=sw * 1.2, extra='opacity="0.8"'),
            path(outline, sw=sw), ellipse(x, y, 22 * s, 4 * s, "#ffffff", sw=sw * 0.7, extra='fill-opacity="0.6"')]
    return "".join(out)


def obj_glass(g, sw):
    return tumbler(g, sw, 44, 10, 1.0)


def ice_cube(g, cx, cy, s, sw):
    top = f"M{cx},{cy - s} L{cx + s},{cy - s / 2} L{cx},{cy} L{cx - s},{cy - s / 2} Z"
    left = f"M{cx - s},{cy - s / 2} L{cx},{cy} L{cx},{cy + s} L{cx - s},{cy + s / 2} Z"
    right = f"M{cx + s},{cy - s / 2} L{cx},{cy} L{cx},{cy + s} L{cx + s},{cy + s / 2} Z"
    return "".join([path(left, "#9fd8f5", sw=sw * 0.8), path(right, "#7cc3ea", sw=sw * 0.8),
                    path(top, "#e6f7ff", sw=sw * 0.8),
                    path(f"M{cx - s * 0.7},{cy - s * 0.2} L{cx - s * 0.7},{cy + s * 0.3}", stroke="#ffffff", sw=sw)])


def obj_ice(g, sw):
    return ice_cube(g, 34, 62, 20, sw) + ice_cube(g, 68, 64, 18, sw) + ice_cube(g, 52, 36, 18, sw) + star4(82, 30, 7)


def steam(x, y, sw):
    return "".join(path(f"M{x + dx},{y} q-5,-7 0,-13 q5,-6 0,-13", stroke="#9aa4ab", sw=sw * 0.8)
                   for dx in (-8, 0, 8))


def obj_coffee(g, sw):
    return "".join([path("M72,42 Q88,42 88,56 Q88,70 70,70", stroke=OUTLINE, sw=sw * 3.2),
                    path("M72,42 Q88,42 88,56 Q88,70 70,70", stroke="#ffffff", sw=sw * 1.8),
                    path("M18,36 L76,36 L72,84 Q71,90 64,90 L30,90 Q23,90 22,84 Z", g.lin("#ffffff", "#e4e0d8", 0, 0, 1, 0),
                         sw=sw),
                    rect(24, 56, 46, 12, 0, "#2fa3a0", stroke=None),
                    ellipse(47, 36, 29, 7, "#f2efe9", sw=sw),
                    ellipse(47, 37, 24, 4.5, g.lin("#8a5530", "#4e2a12"), stroke=None),
                    steam(47, 26, sw)])


def obj_tea(g, sw):
    return "".join([ellipse(48, 84, 40, 8, "#f4f1ea", sw=sw),
                    path("M74,52 Q90,52 88,64 Q86,74 70,72", stroke=OUTLINE, sw=sw * 3),
                    path("M74,52 Q90,52 88,64 Q86,74 70,72", stroke="#ffffff", sw=sw * 1.6),
                    path("M16,48 Q18,82 48,82 Q78,82 80,48 Z", g.lin("#ffffff", "#e4e0d8", 0, 0, 1, 0), sw=sw),
                    path("M22,62 Q48,70 74,62", stroke="#e39b2c", sw=sw * 0.8),
                    ellipse(48, 48, 32, 7, "#f4f1ea", sw=sw),
                    ellipse(48, 49, 27, 4.5, g.lin("#e8a640", "#b06a12"), stroke=None),
                    path("M30,48 Q24,56 22,64", stroke="#9aa4ab", sw=sw * 0.6),
                    rect(15, 62, 12, 12, 1.5, "#ffd447", sw=sw * 0.6),
                    steam(50, 38, sw)])


def juice(g, sw, colours, garnish):
    out = [path("M38,8 L30,60", stroke=OUTLINE, sw=sw * 2.6), path("M38,8 L30,60", stroke="#ffffff", sw=sw * 1.4),
           path("M38,8 L37.1,14 M35.8,22 L34.9,28 M33.6,36 L32.7,42", stroke="#e0443e", sw=sw * 1.4),
           tumbler(g, sw, 48, 20, 1.0, colours)]
    return "".join(out) + garnish


def obj_juice1(g, sw):
    slice_ = "".join([path("M58,20 A14,14 0 0 1 86,20 Z", "#ffa21f", sw=sw * 0.8),
                      path("M61,20 A11,11 0 0 1 83,20 Z", "#ffd27a", stroke=None),
                      line(72, 20, 72, 10, "#ffa21f", sw * 0.5), line(72, 20, 64, 13, "#ffa21f", sw * 0.5),
                      line(72, 20, 80, 13, "#ffa21f", sw * 0.5)])
    return juice(g, sw, DRINKS[0], slice_)


def obj_juice2(g, sw):
    berries = "".join([path("M70,20 Q72,6 80,2 M80,20 Q80,8 80,2", stroke="#4a7a2a", sw=sw * 0.7),
                       circle(70, 22, 6, "#d01b45", sw=sw * 0.6), circle(81, 21, 6, "#b0103a", sw=sw * 0.6),
                       circle(68, 20, 1.6, "#ffffff", stroke=None), circle(79, 19, 1.6, "#ffffff", stroke=None)])
    return juice(g, sw, DRINKS[1], berries)


TRAY_GLASS_XS = (20, 40, 60, 80)
TRAY_GLASS_SCALE = 0.4
TRAY_GLASS_RIM_Y = 34
TRAY_GLASS_FOOT_Y = TRAY_GLASS_RIM_Y + 72 * TRAY_GLASS_SCALE


def tray(g, sw):
    return "".join([rect(4, 66, 92, 14, 7, g.lin("#b97a45", "#7a4a22"), sw=sw),
                    rect(10, 69, 80, 3, 1.5, "#e0a66e", stroke=None, extra='opacity="0.7"')])


def tray_glasses(g, sw):
    return "".join(tumbler(g, sw * 0.7, x, TRAY_GLASS_RIM_Y, TRAY_GLASS_SCALE) for x in TRAY_GLASS_XS)


def obj_glasses(g, sw):
    return tray(g, sw) + tray_glasses(g, sw)


OBJECTS = {
    1: obj_liquid, 2: obj_paper, 3: obj_screw, 4: obj_board, 5: obj_pendrive,
    6: obj_camera, 7: obj_brush, 8: obj_cable, 9: obj_card, 10: obj_slide,
    11: obj_flash, 12: obj_torch, 13: obj_key, 14: obj_print, 15: obj_card_machine,
    16: obj_remote, 17: obj_tube, 18: obj_bottle, 19: obj_new_liquid, 20: obj_cap,
    21: obj_water, 22: obj_spray, 23: obj_battery, 24: obj_plate, 25: obj_pipe1,
    26: obj_pipe2, 27: obj_pen, 28: obj_cell, 29: obj_new_pen, 30: obj_cam,
    31: obj_bowl, 32: obj_scissors, 33: obj_coin, 34: obj_token_card, 35: obj_glass,
    36: obj_ice, 37: obj_coffee, 38: obj_tea, 39: obj_juice1, 40: obj_juice2,
    41: obj_new_brush, 42: obj_id_card, 43: obj_print_card, 44: obj_new_id_card, 45: obj_glasses,
}

# Parts that the icon leaves to child clips (md17's bulb `kk`, md45's glasses b1..b4).
ICON_DRAWINGS = dict(OBJECTS)
ICON_DRAWINGS[17] = lambda g, sw: tube_body(g, sw)
ICON_DRAWINGS[45] = lambda g, sw: tray(g, sw)


# ------------------------------------------------------------ icon pictures

CAPTION_EM = 0.7  # average advance of DejaVu Sans Bold, in ems


def caption_size(caption, room, largest):
    """Font size that fits the caption into `room` pixels (DejaVu Sans Bold)."""
    return min(largest, room / (len(caption) * CAPTION_EM))


def icon_picture(n):
    g = Svg(ICON_W, ICON_H)
    transform = f"translate({ICON_OBJ_X},{ICON_OBJ_Y}) scale({ICON_OBJ_SCALE})"
    g.add(group(ICON_DRAWINGS[n](g, 3.4), transform))
    # Condensed, so that every name fits the icon at a readable size.
    g.add(text(ICON_W / 2, ICON_H - 4, CAPTIONS[n], CAPTION_SIZE, "#3a3226",
               extra='font-stretch="condensed" class="caption"'))
    return g.text()


def big_picture(n):
    g = Svg(150, 150)
    g.add(group(OBJECTS[n](g, 2.6), f"translate({BIG_OBJ_X},{BIG_OBJ_Y}) scale({BIG_OBJ_SCALE})"))
    caption = CAPTIONS[n]
    size = caption_size(caption, 130, 13)
    width = len(caption) * size * CAPTION_EM + 14
    g.add(rect(75 - width / 2, 131, width, 18, 9, "#1f6f6c", stroke="#ffffff", sw=1.5, extra='fill-opacity="0.92"'))
    g.add(text(75, 144.5, caption, size, "#ffffff", extra='class="caption"'))
    return g.text()


def icon_tile(selected):
    g = Svg(ICON_W, ICON_H)
    if selected:
        g.add(rect(1.3, 1.3, ICON_W - 2.6, ICON_H - 2.6, 9, g.rad([(0, "#fffbd8", 1), (0.7, "#ffe27a", 1),
                                                                  (1, "#ffc93c", 1)]), stroke="#e69500", sw=2.6))
    else:
        g.add(rect(1, 1, ICON_W - 2, ICON_H - 2, 8, g.lin("#fbf6ea", "#e6d8bc"), stroke="#a8946c", sw=1.2))
    return g.text()


SLOT_PICTURE = (68, 59)   # a frame just around an icon


def slot_marker(selected):
    w, h = SLOT_PICTURE
    g = Svg(w, h)
    if selected:
        g.add(rect(1.5, 1.5, w - 3, h - 3, 11, "#ffd54a", stroke="#ffd54a", sw=3, extra='fill-opacity="0.35"'))
    else:
        g.add(rect(1, 1, w - 2, h - 2, 11, "#ffffff", stroke="#ffffff", sw=1.4,
                   extra='fill-opacity="0.07" stroke-opacity="0.3"'))
    return g.text()


def count_badge():
    g = Svg(22, 22)
    g.add(circle(11, 11, 9.8, "#263238", stroke="#ffffff", sw=1.5))
    return g.text()


BULB_PICTURE = 20
GLASS_PICTURE = (12, 18)   # width, height; registration at the foot's centre (6, 16)


def bulb_picture(filled):
    g = Svg(BULB_PICTURE, BULB_PICTURE)
    cx, cy = TUBE_BULB_CENTRE
    half = BULB_PICTURE / 2
    g.add(group(tube_bulb(g, 3, filled), f"translate({half},{half}) scale({ICON_OBJ_SCALE}) translate({-cx},{-cy})"))
    return g.text()


def small_glass_picture(liquid):
    g = Svg(*GLASS_PICTURE)
    g.add(group(tumbler(g, 2.1, 0, TRAY_GLASS_RIM_Y, TRAY_GLASS_SCALE, liquid),
                f"translate(6,16) scale({ICON_OBJ_SCALE}) translate(0,{-TRAY_GLASS_FOOT_Y})"))
    return g.text()


def icon_local(x100, y100):
    """Where a point of the 100-space drawing lies in the icon's centred space."""
    return (round(ICON_OBJ_X + x100 * ICON_OBJ_SCALE - ICON_W / 2, 2),
            round(ICON_OBJ_Y + y100 * ICON_OBJ_SCALE - ICON_H / 2, 2))


# ---------------------------------------------------- strip and effects

STRIP_FILL = "#1c2a31"
STRIP_EDGE = "#3aa6a0"


def strip_back():
    """The opaque strip under the top bar; the window of slots is a shade darker."""
    g = Svg(STRIP_W, 480 - TOP_BAR)
    g.add(rect(0, 0, STRIP_W, g.height, 0, STRIP_FILL, stroke=None),
          rect(STRIP_W - 2, 0, 2, g.height, 0, STRIP_EDGE, stroke=None),
          rect(2, WINDOW_TOP - TOP_BAR, STRIP_W - 4, WINDOW_BOTTOM - WINDOW_TOP, 6, "#142026", stroke=None))
    return g.text()


def strip_cap(height):
    """Opaque strip over the slots of the other pages, above or below the window."""
    g = Svg(STRIP_W, height)
    g.add(rect(0, 0, STRIP_W, height, 0, STRIP_FILL, stroke=None),
          rect(STRIP_W - 2, 0, 2, height, 0, STRIP_EDGE, stroke=None))
    return g.text()


def arrow_button(points_up, lit):
    """A paging arrow: its drawing centred in a transparent area of ARROW_HIT, bright
    while objects lie beyond it, dimmed otherwise (it pages all the same)."""
    w, h = ARROW_HIT
    g = Svg(w, h)
    bx, by, bw, bh = 4, 5.5, w - 8, h - 11
    cx, cy = w / 2, h / 2
    chevron = (f"M{cx - 13},{cy + 6} L{cx},{cy - 7} L{cx + 13},{cy + 6}" if points_up
               else f"M{cx - 13},{cy - 6} L{cx},{cy + 7} L{cx + 13},{cy - 6}")
    if lit:
        g.add(rect(bx, by, bw, bh, 9, g.lin("#44c2bc", "#1f7a76"), stroke="#0f3f3d", sw=1.5),
              rect(bx + 3, by + 3, bw - 6, bh / 2 - 3, 6, "#ffffff", stroke=None, extra='fill-opacity="0.18"'),
              path(chevron, stroke="#ffffff", sw=5))
    else:
        g.add(rect(bx, by, bw, bh, 9, "#26353c", stroke="#3b4c54", sw=1.5),
              path(chevron, stroke="#5d7079", sw=5))
    return g.text()


def page_marks(page):
    """The five pages down the strip's edge, page `page` (1..5) lit."""
    w, h = PAGE_MARKS_SIZE
    gap = 6
    step = (h + gap) / SLOT_COUNT * SLOTS_PER_PAGE
    g = Svg(w, h)
    for k in range(1, SLOT_COUNT // SLOTS_PER_PAGE + 1):
        y = (k - 1) * step
        if k == page:
            g.add(rect(0, y, w, step - gap, 4, "#ffd54a", stroke="#fff3b0", sw=1))
        else:
            g.add(rect(1.5, y + 1.5, w - 3, step - gap - 3, 3, "#33464f", stroke=None))
    return g.text()


def sparkle():
    g = Svg(200, 200)
    g.add(circle(100, 100, 99, g.rad([(0, "#fffbe0", 0.95), (0.35, "#ffeaa0", 0.6), (1, "#ffe08a", 0)]), stroke=None))
    pts = []
    for i in range(16):
        r = 96 if i % 2 == 0 else 18
        if i % 4 == 2:
            r = 62
        a = -math.pi / 2 + i * math.pi / 8
        pts.append(f"{fmt(100 + r * math.cos(a))},{fmt(100 + r * math.sin(a))}")
    g.add(path("M" + " L".join(pts) + " Z", "#fff3c4", stroke=None, extra='fill-opacity="0.75"'))
    for i in range(8):
        a = i * math.pi / 4 + math.pi / 8
        r = 70 + (i % 3) * 8
        g.add(star4(100 + r * math.cos(a), 100 + r * math.sin(a), 7 + (i % 2) * 4, "#fffbe6"))
    g.add(circle(100, 100, 26, "#ffffff", stroke=None, extra='fill-opacity="0.7"'))
    return g.text()


# ------------------------------------------------------------ timelines

def pic(name):
    return f"inventory/{name}"


def icon_clip(n):
    centre = [ICON_W / 2, ICON_H / 2]
    children = [
        {"picture": pic("icon_tile.svg"), "origin": centre, "from": 1, "to": 1},
        {"picture": pic("icon_tile_selected.svg"), "origin": centre, "from": 2, "to": 2},
        {"picture": pic(f"icons/icon{n:02d}.svg"), "origin": centre},
    ]
    if n in COUNTED:
        children += [
            {"picture": pic("count_badge.svg"), "origin": [11, 11], "x": 19, "y": -14},
            {"name": "gtxt", "text": {"width": 20, "height": 18, "size": 14, "color": "#ffffff",
                                      "align": "centre", "bold": True}, "value": "0", "x": 9, "y": -23},
        ]
    if n == 17:
        x, y = icon_local(*TUBE_BULB_CENTRE)
        children.append(clip("kk", "InvTubeBulb", x=x, y=y))
    if n == 45:
        for i, gx in enumerate(TRAY_GLASS_XS, start=1):
            x, y = icon_local(gx, TRAY_GLASS_FOOT_Y)
            children.append(clip(f"b{i}", f"InvGlassB{i}", x=x, y=y))
    write_clip(f"InvIcon{n}", children, frames=2, cls="fgfdgdfg_350" if n == 45 else None, autoplay=False)


def glass_clip(i):
    two_frame_clip(f"InvGlassB{i}", "glass_empty.svg", f"glass_filled_b{i}.svg", [6, 16])


def content_clip():
    def slot_y(i):
        page, place = divmod(i, SLOTS_PER_PAGE)
        return SLOT_Y0 + PAGE * page + SLOT_STEP * place
    children = [clip(f"nn{i}", "InvSlot", x=SLOT_X, y=slot_y(i)) for i in range(SLOT_COUNT)]
    children += [clip(f"md{n}", f"InvIcon{n}", x=SLOT_X, y=ICON_PARK_Y) for n in range(1, 46)]
    write_clip("InvContent", children)


def strip_clip():
    # The mask keeps parked icons out of sight; it spans all five pages because
    # it moves with `content`. The opaque caps above and below the window hide
    # the slots of the other pages and take the touches that land on them.
    write_clip("Symbol407copy2_255", [
        {"picture": pic("strip_back.svg"), "y": TOP_BAR},
        clip("content", "InvContent", mask=[0, WINDOW_TOP, STRIP_W, PAGE * 5]),
        {"picture": pic("strip_cap_top.svg")},
        {"picture": pic("strip_cap_bottom.svg"), "y": WINDOW_BOTTOM},
        clip("pages", "InvPages", x=PAGE_MARKS_AT[0], y=PAGE_MARKS_AT[1]),
        clip("Down_Arr", "InvArrowDown", x=DOWN_ARROW_AT[0], y=DOWN_ARROW_AT[1]),
        clip("Up_Arr", "InvArrowUp", x=UP_ARROW_AT[0], y=UP_ARROW_AT[1]),
    ])


def two_frame_clip(symbol, first, second, origin, cls=None):
    """A clip holding on the first of two pictures (a slot, a glass empty and filled)."""
    placed = {"origin": origin} if origin else {}
    write_clip(symbol, [{"picture": pic(first), **placed, "from": 1, "to": 1},
                        {"picture": pic(second), **placed, "from": 2, "to": 2}],
               frames=2, cls=cls, autoplay=False)


def one_picture_clip(symbol, picture, origin=None):
    child = {"picture": pic(picture)}
    if origin:
        child["origin"] = origin
    write_clip(symbol, [child])


def big_object_clip():
    write_clip("BigObject", [{"picture": pic(f"big/big{n:02d}.svg"), "origin": [75, 75], "from": n, "to": n}
                             for n in range(1, 46)], frames=45, autoplay=False)


# ------------------------------------------------------------------ output

def write(rel, content):
    """Writes the picture art/pictures/inventory/<rel>."""
    write_svg(f"inventory/{rel}", content)


def main():
    for n in range(1, 46):
        write(f"icons/icon{n:02d}.svg", icon_picture(n))
        write(f"big/big{n:02d}.svg", big_picture(n))
    write("icon_tile.svg", icon_tile(False))
    write("icon_tile_selected.svg", icon_tile(True))
    write("slot.svg", slot_marker(False))
    write("slot_selected.svg", slot_marker(True))
    write("count_badge.svg", count_badge())
    write("tube_bulb.svg", bulb_picture(False))
    write("tube_bulb_filled.svg", bulb_picture(True))
    write("glass_empty.svg", small_glass_picture(None))
    for i, colours in enumerate(DRINKS, start=1):
        write(f"glass_filled_b{i}.svg", small_glass_picture(colours))
    write("strip_back.svg", strip_back())
    write("strip_cap_top.svg", strip_cap(WINDOW_TOP))
    write("strip_cap_bottom.svg", strip_cap(480 - WINDOW_BOTTOM))
    # Up moves the strip up to the later slots below the window: its arrow points down.
    for name, points_up in (("arrow_down", True), ("arrow_up", False)):
        write(f"{name}.svg", arrow_button(points_up, lit=True))
        write(f"{name}_dimmed.svg", arrow_button(points_up, lit=False))
    for page in range(1, SLOT_COUNT // SLOTS_PER_PAGE + 1):
        write(f"pages{page}.svg", page_marks(page))
    write("sparkle.svg", sparkle())

    for n in range(1, 46):
        icon_clip(n)
    for i in range(1, 5):
        glass_clip(i)
    two_frame_clip("InvTubeBulb", "tube_bulb.svg", "tube_bulb_filled.svg", [BULB_PICTURE / 2, BULB_PICTURE / 2],
                   cls="Symbol350_282")
    two_frame_clip("InvSlot", "slot.svg", "slot_selected.svg", [SLOT_PICTURE[0] / 2, SLOT_PICTURE[1] / 2])
    content_clip()
    strip_clip()
    two_frame_clip("InvArrowUp", "arrow_up.svg", "arrow_up_dimmed.svg", None)
    two_frame_clip("InvArrowDown", "arrow_down.svg", "arrow_down_dimmed.svg", None)
    write_clip("InvPages", [{"picture": pic(f"pages{k}.svg"), **on(k)} for k in range(1, 6)], frames=5,
               autoplay=False)
    big_object_clip()
    one_picture_clip("Sparkle", "sparkle.svg", [100, 100])


if __name__ == "__main__":
    main()
