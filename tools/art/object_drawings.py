"""The 45 objects a player can carry: their names and their drawings.

Every object is drawn once in a 100 x 100 design space, into a picture made by
`object_svg`; the inventory's icon (64 x 55) and big picture (150 x 150), the
take targets in the rooms and the inspection close-ups scale that one drawing,
so the object looks the same wherever it appears. A drawing function
`draw(g, sw)` draws into the picture g with outlines `sw` wide in the 100-space.

    from object_drawings import OBJECTS, object_svg
    g = object_svg(60, 60)
    with g.group("scale(0.6)"):
        OBJECTS[13](g, 3.7)       # the key
"""

import math

from svg import ALL, PENDRIVE, Svg, number, write_svg

OUTLINE = "#2b2f36"
DIGITS = 2   # the objects' pictures write their numbers to two decimals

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

# Printing on an object's own body: part of its drawing at every size, named by its caption.
MARKING = {"class": "marking"}

# Drinks of the glasses b1..b4: first juice, second juice, coffee, tea.
DRINKS = [("#ffa21f", "#e86d0c"), ("#d6336c", "#8e1b4a"),
          ("#8a5530", "#4e2a12"), ("#f0b640", "#c47f16")]



def object_svg(w, h):
    """A picture drawn with the objects' pen: dark outlines, 3 wide unless told, round at every corner and end."""
    return Svg(w, h, ink=OUTLINE, width=3, rounding=ALL, digits=DIGITS)


def fmt(v):
    """A number as the objects' pictures write it, for path data."""
    return number(v, DIGITS)


def ring(cx, cy, r_out, r_in):
    """Path data of a ring (use with fill-rule evenodd)."""
    def disc(r):
        return (f"M{fmt(cx - r)},{fmt(cy)} a{fmt(r)},{fmt(r)} 0 1,0 {fmt(2 * r)},0 "
                f"a{fmt(r)},{fmt(r)} 0 1,0 {fmt(-2 * r)},0 Z ")
    return disc(r_out) + disc(r_in)


def star4(g, cx, cy, r, fill="#fff6c8"):
    """A four-pointed glint."""
    k = r * 0.28
    d = (f"M{fmt(cx)},{fmt(cy - r)} Q{fmt(cx + k)},{fmt(cy - k)} {fmt(cx + r)},{fmt(cy)} "
         f"Q{fmt(cx + k)},{fmt(cy + k)} {fmt(cx)},{fmt(cy + r)} Q{fmt(cx - k)},{fmt(cy + k)} "
         f"{fmt(cx - r)},{fmt(cy)} Q{fmt(cx - k)},{fmt(cy - k)} {fmt(cx)},{fmt(cy - r)} Z")
    g.path(d, fill, stroke="#c99a1a", sw=0.8)


def drop(g, cx, top, h, fill, sw):
    """A liquid drop with its tip at the top."""
    w = h * 0.62
    d = (f"M{fmt(cx)},{fmt(top)} C{fmt(cx + w * 0.2)},{fmt(top + h * 0.35)} {fmt(cx + w / 2)},"
         f"{fmt(top + h * 0.5)} {fmt(cx + w / 2)},{fmt(top + h * 0.7)} A{fmt(w / 2)},{fmt(w / 2)} 0 0 1 "
         f"{fmt(cx - w / 2)},{fmt(top + h * 0.7)} C{fmt(cx - w / 2)},{fmt(top + h * 0.5)} "
         f"{fmt(cx - w * 0.2)},{fmt(top + h * 0.35)} {fmt(cx)},{fmt(top)} Z")
    g.path(d, fill, sw=sw * 0.6)


# ------------------------------------------------------- object drawings
# Each draws into g in the 100 x 100 design space; `sw` is the outline width
# there (3 for icons, thinner when scaled up for the inspection views).

def vial(g, sw, liquid, closed):
    body = ("M42,24 L42,38 C31,41 30,46 30,52 L30,84 Q30,90 36,90 L64,90 Q70,90 70,84 "
            "L70,52 C70,46 69,41 58,38 L58,24 Z")
    g.path(body, g.linear([(0, "#f4fbff"), (1, "#cfe6ef")], x2=1, y2=0), sw=0)
    g.path("M32,60 Q41,55 50,60 T68,60 L68,84 Q68,88 64,88 L36,88 Q32,88 32,84 Z",
           g.linear([(0, liquid[0]), (1, liquid[1])]), stroke=None, sw=0)
    g.rect(35, 46, 5, 36, "#ffffff", rx=2.5, stroke=None, opacity=0.55)
    g.rect(39, 66, 24, 14, "#ffffff", rx=2, sw=sw * 0.5)
    drop(g, 51, 68, 10, liquid[1], sw)
    g.path(body, sw=sw)
    if closed:
        g.rect(39, 8, 22, 18, g.linear([(0, "#d39c5e"), (1, "#8f5c2c")]), rx=3, sw=sw)
        g.line(43, 14, 57, 14, "#7a4a20", sw * 0.5)
        g.line(43, 19, 57, 19, "#7a4a20", sw * 0.5)
    else:
        g.ellipse(50, 24, 8, 2.5, "#e8f4f8", sw=sw * 0.7)


def obj_liquid(g, sw):
    vial(g, sw, ("#6cc4ff", "#1f5fd1"), closed=True)


def obj_new_liquid(g, sw):
    vial(g, sw, ("#ff7be0", "#a01e8d"), closed=False)
    drop(g, 50, 6, 18, "#e048c4", sw)
    star4(g, 22, 34, 8)
    star4(g, 80, 28, 9)
    star4(g, 78, 66, 6)


PLASTIC_BOTTLE = ("M43,20 L43,24 C32,28 30,32 30,40 L30,86 Q30,92 36,92 L64,92 Q70,92 70,86 "
                  "L70,40 C70,32 68,28 57,24 L57,20 Z")


WATER = ("#8fd3ff", "#2f86dc")


def plastic_bottle(g, sw, water, colours=WATER):
    g.path(PLASTIC_BOTTLE, g.linear([(0, "#ffffff"), (1, "#d5ecf6")], x2=1, y2=0), sw=0, fill_opacity=0.8)
    if water:
        g.path("M31,36 Q40,32 50,36 T69,36 L69,86 Q69,91 64,91 L36,91 Q31,91 31,86 Z",
               g.linear([(0, colours[0]), (1, colours[1])]), stroke=None)
        g.circle(40, 74, 2.5, "#ffffff", stroke=None, opacity=0.7)
        g.circle(58, 62, 2, "#ffffff", stroke=None, opacity=0.7)
        g.circle(46, 46, 1.6, "#ffffff", stroke=None, opacity=0.7)
    g.rect(30, 52, 40, 16, "#2fa3a0", sw=sw * 0.6, fill_opacity=0.9)
    g.path("M36,60 Q43,56 50,60 T64,60", stroke="#ffffff", sw=sw * 0.7)
    g.path("M31,46 Q50,50 69,46", stroke="#9cc6d6", sw=sw * 0.6)
    g.path("M31,76 Q50,80 69,76", stroke="#9cc6d6", sw=sw * 0.6)
    g.rect(34, 40, 4, 46, "#ffffff", rx=2, stroke=None, opacity=0.6)
    g.path(PLASTIC_BOTTLE, sw=sw)
    # The open neck with its screw thread: where a cap goes.
    g.rect(42, 10, 16, 11, "#e4f1f6", rx=1.5, sw=sw)
    g.line(42, 14, 58, 13, OUTLINE, sw * 0.5)
    g.line(42, 18, 58, 17, OUTLINE, sw * 0.5)
    g.ellipse(50, 10, 8, 2.4, "#ffffff", sw=sw * 0.7)


def obj_bottle(g, sw):
    plastic_bottle(g, sw, water=False)


def obj_water(g, sw):
    plastic_bottle(g, sw, water=True)
    drop(g, 80, 28, 14, "#5ab2f0", sw)


def obj_cap(g, sw):
    side = "M24,42 L24,66 Q50,80 76,66 L76,42 Z"
    g.path(side, g.linear([(0, "#3f8ee0"), (1, "#1d4f9a")], x2=1, y2=0), sw=sw)
    for x in range(30, 73, 7):
        bottom = 66 + 6 * math.sin(math.pi * (x - 24) / 52)
        g.line(x, 46 + 4 * math.sin(math.pi * (x - 24) / 52), x, bottom, "#173e78", sw * 0.6)
    g.ellipse(50, 42, 26, 10, g.linear([(0, "#8cc2ff"), (1, "#4a8fe0")]), sw=sw)
    g.ellipse(46, 40, 12, 3.5, "#ffffff", stroke=None, opacity=0.45)


def obj_spray(g, sw):
    body = "M32,52 Q32,44 40,44 L60,44 Q68,44 68,52 L68,88 Q68,93 63,93 L37,93 Q32,93 32,88 Z"
    g.path(body, g.linear([(0, "#ffffff"), (1, "#e4eef2")], x2=1, y2=0), sw=0)
    g.path("M33,62 Q42,58 50,62 T67,62 L67,88 Q67,92 63,92 L37,92 Q33,92 33,88 Z",
           g.linear([(0, "#d98ae8"), (1, "#8a2aa6")]), stroke=None)
    g.rect(36, 50, 4, 38, "#ffffff", rx=2, stroke=None, opacity=0.6)
    g.path(body, sw=sw)
    g.rect(43, 34, 14, 10, "#2a7f7c", rx=1, sw=sw)
    g.path("M36,20 L70,20 Q74,20 74,24 L74,34 L40,34 Q36,34 36,30 Z", g.linear([(0, "#43c0bc"), (1, "#23827f")]), sw=sw)
    g.rect(24, 23, 13, 6, "#23827f", rx=1.5, sw=sw)
    g.path("M46,34 Q44,44 38,50 L42,52 Q50,46 52,34 Z", "#2a7f7c", sw=sw * 0.8)
    for cx, cy, r in ((17, 26, 2.2), (12, 20, 1.6), (12, 31, 1.8), (7, 25, 1.4), (18, 16, 1.2), (19, 35, 1.3)):
        g.circle(cx, cy, r, "#c06fd6", stroke=None)


def obj_paper(g, sw):
    with g.group("rotate(-6 50 50)"):
        sheet = "M22,10 L66,10 L78,22 L78,90 L22,90 Z"
        g.path(sheet, "#ffffff", sw=sw)
        g.path("M66,10 L66,22 L78,22", "#dcdcdc", sw=sw)
        g.rect(30, 20, 28, 6, "#2fa3a0", rx=1, stroke=None)
        for i, y in enumerate(range(34, 84, 8)):
            right = 70 if i % 3 != 2 else 56
            g.line(30, y, right, y, "#8d97a0", sw * 0.8)


def obj_screw(g, sw):
    with g.group("translate(-8,-6) scale(1.15) rotate(-35 50 50)"):   # the screwdriver
        g.rect(8, 41, 34, 18, g.linear([(0, "#ffd04a"), (1, "#e08a0c")]), rx=7, sw=sw)
        for x in (16, 24, 32):
            g.line(x, 45, x, 55, "#b36a08", sw * 0.7)
        g.rect(42, 44, 8, 12, "#3b4148", rx=2, sw=sw)
        g.rect(50, 47, 30, 6, g.linear([(0, "#e6ebef"), (1, "#8f9aa3")]), rx=1, sw=sw)
        g.path("M80,47 L88,48.5 L88,51.5 L80,53 Z", "#b8c1c8", sw=sw)
    g.path("M70,70 L76,90 L82,70 Z", g.linear([(0, "#cfd6db"), (1, "#8f9aa3")], x2=1, y2=0), sw=sw * 0.8)
    g.line(71, 75, 81, 73, OUTLINE, sw * 0.5)
    g.line(72, 80, 80, 78, OUTLINE, sw * 0.5)
    g.line(73, 85, 79, 83, OUTLINE, sw * 0.5)
    g.ellipse(76, 69, 10, 4, "#dfe4e8", sw=sw * 0.8)
    g.line(71, 69, 81, 69, OUTLINE, sw * 0.6)


def obj_board(g, sw):
    g.rect(8, 18, 84, 64, g.linear([(0, "#3cb26c"), (1, "#1f7a45")]), rx=5, sw=sw)
    for d in ("M20,30 L34,30 L38,36", "M20,70 L30,70 L36,62", "M80,28 L66,28 L62,36",
              "M64,60 L72,68 L84,68", "M14,50 L36,50", "M64,48 L86,48"):
        g.path(d, stroke="#e8c15a", sw=sw * 0.8)
    g.rect(36, 34, 28, 28, "#23272b", rx=2, sw=sw * 0.8)
    for i in range(4):
        y = 38 + i * 6.5
        g.line(32, y, 36, y, "#d8dde2", sw * 0.6)
        g.line(64, y, 68, y, "#d8dde2", sw * 0.6)
    g.circle(42, 40, 1.8, "#6b737a", stroke=None)
    g.rect(70, 52, 10, 5, "#d7b07a", rx=1, sw=sw * 0.5)
    g.rect(18, 58, 5, 10, "#5fa3e0", rx=1, sw=sw * 0.5)
    for x in range(20, 82, 8):
        g.rect(x, 76, 5, 6, "#f2c94c", rx=0.5, sw=sw * 0.4)
    for cx, cy in ((14, 24), (86, 24)):
        g.circle(cx, cy, 2.6, "#d9d9d9", sw=sw * 0.5)


def obj_pendrive(g, sw):
    with g.group("rotate(-35 50 50)"):
        g.rect(14, 38, 52, 24, g.linear([(0, PENDRIVE[0]), (1, PENDRIVE[1])]), rx=7, sw=sw)
        g.circle(22, 50, 3.5, "#e9f3f6", sw=sw * 0.6)
        g.rect(66, 41, 22, 18, g.linear([(0, "#eef2f4"), (1, "#a8b2ba")]), rx=1.5, sw=sw)
        g.rect(72, 45, 5, 4, "#4a525a", rx=0.5, stroke=None)
        g.rect(80, 45, 5, 4, "#4a525a", rx=0.5, stroke=None)
        g.circle(58, 44, 2, "#ff5252", stroke=None)
        g.rect(30, 44, 24, 4, "#ffffff", rx=2, stroke=None, opacity=0.35)


def camera_body(g, sw, working):
    """A photo camera seen from the front: a wide body with its leather band and strap lugs, the prism
    hump with its viewfinder, a shutter button, and a big lens barrel; working, its glass shines."""
    g.rect(4, 44, 6, 10, "#9aa4ab", rx=2, sw=sw * 0.6)
    g.rect(90, 44, 6, 10, "#9aa4ab", rx=2, sw=sw * 0.6)
    g.rect(8, 34, 84, 48, g.linear([(0, "#6a727b"), (1, "#2c3137")]), rx=8, sw=sw)
    g.rect(8, 52, 84, 22, "#23272c", stroke=None, opacity=0.55)
    g.rect(34, 22, 32, 14, "#3e454c", rx=3, sw=sw)
    g.rect(44, 25, 12, 7, "#1b1f23", rx=1.5, sw=sw * 0.5)
    g.rect(72, 28, 12, 6, "#d64545", rx=2, sw=sw * 0.7)
    g.circle(44, 60, 24, g.linear([(0, "#c3cad0"), (1, "#5b636b")]), sw=sw)
    g.circle(44, 60, 18, "#2b3036", sw=sw * 0.8)
    if working:
        g.circle(44, 60, 12, g.radial([(0, "#9fe0ff", 1), (0.6, "#2f6fb8", 1), (1, "#132f55", 1)], 0.38, 0.35, 0.7),
                 sw=sw * 0.8)
        g.circle(40, 56, 3.5, "#ffffff", stroke=None, opacity=0.8)
        g.circle(84, 42, 3, "#3ee06a", sw=sw * 0.4)
    else:   # no power: the glass is dark, and no lamp is lit
        g.circle(44, 60, 12, "#3f4850", sw=sw * 0.8)
        g.circle(40, 56, 2.5, "#ffffff", stroke=None, opacity=0.25)


CAMERA_DOOR = (72, 50, 16, 24)   # the battery door on the camera's front: x, y, w, h


def flash_shoe(g, sw):
    """The empty shoe on the camera's top where the flash slides in: a plate between two rails."""
    g.rect(38, 18, 24, 4, "#aab3ba", rx=1, sw=sw * 0.8)
    g.rect(36, 14, 4, 8, "#7c868e", rx=1, sw=sw * 0.6)
    g.rect(60, 14, 4, 8, "#7c868e", rx=1, sw=sw * 0.6)


def obj_camera(g, sw):
    camera_body(g, sw, working=False)
    # The empty flash shoe on top, and the battery door, shut on no battery.
    x, y, w, h = CAMERA_DOOR
    flash_shoe(g, sw)
    g.rect(x, y, w, h, "#4a5158", rx=2, sw=sw * 0.8)
    g.rect(x + w / 2 - 3, y + 3, 6, 3, "#aab3ba", rx=1, stroke=None)


def flash_unit(g, sw):
    """A camera flash: its wide lamp head with the ribbed window on a tilting neck, the body with
    its dial and ready lamp, and the foot that slides into a camera's shoe."""
    g.rect(14, 10, 72, 32, g.linear([(0, "#4a5057"), (1, "#2b2f34")]), rx=5, sw=sw)
    g.rect(20, 15, 60, 22, g.linear([(0, "#fffbe6"), (1, "#ffe27a")]), rx=2, sw=sw * 0.8)
    g.line(32, 16, 32, 36, "#d9b44a", sw * 0.45)
    g.line(44, 16, 44, 36, "#d9b44a", sw * 0.45)
    g.line(56, 16, 56, 36, "#d9b44a", sw * 0.45)
    g.line(68, 16, 68, 36, "#d9b44a", sw * 0.45)
    g.rect(40, 42, 20, 6, "#555c64", rx=2, sw=sw * 0.7)
    g.rect(34, 48, 32, 26, "#30353a", rx=3, sw=sw)
    g.circle(44, 61, 5, "#7c868e", sw=sw * 0.6)
    g.circle(58, 56, 2.5, "#ff5252", stroke=None)
    g.rect(28, 74, 44, 8, g.linear([(0, "#d5dbe0"), (1, "#8e989f")]), rx=1.5, sw=sw)
    g.rect(24, 82, 52, 5, "#9aa4ab", rx=1, sw=sw * 0.8)


def obj_flash(g, sw):
    flash_unit(g, sw)


def obj_cam(g, sw):
    camera_body(g, sw, working=True)
    with g.group("translate(35,0) scale(0.3)"):
        flash_unit(g, sw / 0.3)
    star4(g, 24, 14, 8)


def obj_torch(g, sw):
    with g.group("rotate(-30 50 50)"):
        g.path("M84,36 L98,26 L98,74 L84,64 Z", "#fff1a0", stroke=None, opacity=0.7)   # the beam
        g.rect(10, 42, 52, 16, g.linear([(0, "#4a78b8"), (1, "#1f3f72")]), rx=5, sw=sw)
        g.line(18, 44, 18, 56, "#1a3560", sw * 0.6)
        g.line(24, 44, 24, 56, "#1a3560", sw * 0.6)
        g.rect(36, 38, 10, 5, "#e0443e", rx=2, sw=sw * 0.7)
        g.path("M62,42 L80,34 L80,66 L62,58 Z", g.linear([(0, "#5a86c4"), (1, "#274a80")]), sw=sw)
        g.ellipse(81, 50, 4, 16, g.linear([(0, "#fffde8"), (1, "#ffd447")]), sw=sw)


def brush(g, sw, bristles, wet):
    g.path("M4,47 Q30,45 52,44 L52,56 Q30,55 4,53 Q1,50 4,47 Z", g.linear([(0, "#d8995a"), (1, "#97602f")]), sw=sw)
    g.circle(10, 50, 1.8, "#5a3a1c", stroke=None)
    g.rect(52, 42, 14, 16, g.linear([(0, "#eef1f3"), (1, "#9ea8b0")]), rx=1.5, sw=sw)
    g.line(57, 42, 57, 58, "#8a949b", sw * 0.5)
    g.line(61, 42, 61, 58, "#8a949b", sw * 0.5)
    g.path("M66,42 Q82,38 94,44 Q97,50 94,56 Q82,62 66,58 Z", bristles, sw=sw)
    for y in (46, 50, 54):
        g.path(f"M68,{y} Q80,{y} 92,{y}", stroke="#00000033" if not wet else "#ffffff66", sw=sw * 0.5)


def obj_brush(g, sw):
    with g.group("rotate(-40 50 50)"):
        brush(g, sw, g.linear([(0, "#ecd09a"), (1, "#c49a56")]), False)


def obj_new_brush(g, sw):
    tip = g.linear([(0, "#ff6bd6"), (1, "#2fc8c2")], x2=1, y2=0)
    with g.group("rotate(-40 50 50)"):
        brush(g, sw, tip, True)
    drop(g, 82, 34, 14, "#e04fc0", sw)
    star4(g, 20, 22, 8)
    star4(g, 86, 64, 6)


def obj_cable(g, sw):
    w = sw * 2.4
    g.path("M50,62 Q18,62 20,50 Q22,38 50,38 Q78,38 78,50 Q78,62 50,62 Q24,62 26,52 Q28,44 50,44 "
           "Q72,44 72,52 Q72,58 58,60", stroke=OUTLINE, sw=w + sw)
    g.path("M50,62 Q18,62 20,50 Q22,38 50,38 Q78,38 78,50 Q78,62 50,62 Q24,62 26,52 Q28,44 50,44 "
           "Q72,44 72,52 Q72,58 58,60", stroke="#3d434a", sw=w)
    g.path("M30,60 Q20,80 36,86 L46,86", stroke=OUTLINE, sw=w + sw)
    g.path("M30,60 Q20,80 36,86 L46,86", stroke="#3d434a", sw=w)
    g.path("M74,42 Q84,30 80,24", stroke=OUTLINE, sw=w + sw)
    g.path("M74,42 Q84,30 80,24", stroke="#3d434a", sw=w)
    g.rect(70, 8, 20, 18, g.linear([(0, "#5a6169"), (1, "#2c3136")]), rx=3, sw=sw)
    g.rect(73, 0.5, 4, 8, "#cfd5da", rx=0.5, sw=sw * 0.6)
    g.rect(83, 0.5, 4, 8, "#cfd5da", rx=0.5, sw=sw * 0.6)
    g.rect(44, 82, 14, 9, "#2c3136", rx=2, sw=sw * 0.8)


def card_shape(g, fill, sw, x=10, y=24, w=80, h=52):
    g.rect(x, y, w, h, fill, rx=6, sw=sw)


def obj_card(g, sw):
    card_shape(g, g.linear([(0, "#5b9cf0"), (1, "#2456b3")], x2=1), sw)
    g.rect(20, 38, 16, 13, g.linear([(0, "#ffe08a"), (1, "#d6a628")]), rx=2.5, sw=sw * 0.7)
    g.line(20, 44.5, 36, 44.5, "#a07a10", sw * 0.4)
    g.line(28, 38, 28, 51, "#a07a10", sw * 0.4)
    g.path("M44,40 Q48,44.5 44,49 M49,37 Q55,44.5 49,52", stroke="#ffffff", sw=sw * 0.7)
    g.rect(20, 60, 40, 4, "#ffffff", rx=2, stroke=None, opacity=0.85)
    g.rect(64, 60, 16, 4, "#ffffff", rx=2, stroke=None, opacity=0.6)
    g.path("M62,24 Q76,44 90,36 L90,30 Q90,24 84,24 Z", "#ffffff", stroke=None, opacity=0.15)


def obj_token_card(g, sw):
    with g.group("translate(0,-2) scale(0.9)"):
        card_shape(g, g.linear([(0, "#ffbd5a"), (1, "#e2661a")], x2=1), sw, 6, 20, 80, 52)
        g.circle(67, 45, 18, "#b4470e", stroke="#ffffff", sw=sw * 0.7)
        # a cup of coffee
        g.path("M58,40 L74,40 L72,56 Q66,59 60,56 Z", "#ffffff", sw=sw * 0.6)
        g.path("M74,44 Q80,45 78,50 Q76,53 73,52", stroke="#ffffff", sw=sw * 0.8)
        g.path("M62,34 Q60,31 63,28 M68,34 Q66,31 69,28", stroke="#ffffff", sw=sw * 0.6)
        g.rect(14, 30, 28, 7, "#ffffff", rx=3, stroke=None)
        g.rect(14, 42, 20, 5, "#ffffff", rx=2.5, stroke=None, opacity=0.7)
        g.circle(20, 60, 4, "#ffe08a", sw=sw * 0.5)
        g.circle(30, 60, 4, "#ffe08a", sw=sw * 0.5)


def id_card(g, sw, band, photo_colour, complete):
    g.rect(42, 4, 16, 14, g.linear([(0, "#e6ebef"), (1, "#9aa4ab")]), rx=3, sw=sw)
    g.rect(46, 8, 8, 4, "#4a525a", rx=1, stroke=None)
    g.rect(24, 16, 52, 78, "#ffffff", rx=6, sw=sw)
    g.path("M24,22 Q24,16 30,16 L70,16 Q76,16 76,22 L76,32 L24,32 Z", band, sw=sw * 0.8)
    g.text(50, 29, "ID", 12, "#ffffff", **MARKING)
    g.rect(31, 38, 20, 24, "#e9eef1" if not photo_colour else "#cfeaf2", rx=2, sw=sw * 0.7)
    if photo_colour:
        g.path("M33,62 Q33,52 41,52 Q49,52 49,62 Z", "#2fa3a0", sw=sw * 0.5)
        g.circle(41, 46, 5.5, "#f2c29b", sw=sw * 0.5)
        g.path("M35.5,45 Q36,39 41,39 Q46,39 46.5,45 Q41,42 35.5,45 Z", "#6b3e1f", stroke=None)
    else:
        g.path("M33,62 Q33,52 41,52 Q49,52 49,62 Z", "#b3bcc3", stroke=None)
        g.circle(41, 46, 5.5, "#b3bcc3", stroke=None)
    for y in (42, 49, 56):
        g.line(55, y, 70, y, "#8d97a0", sw * 0.7)
    for i, x in enumerate(range(30, 70, 3)):
        g.line(x, 70, x, 80, OUTLINE, sw * (0.35 if i % 3 else 0.7))
    if complete:
        g.circle(68, 84, 9, "#2fb36a", sw=sw * 0.6)
        g.path("M63.5,84 L67,87.5 L73,80.5", stroke="#ffffff", sw=sw * 0.8)
        star4(g, 30, 86, 6)


def obj_id_card(g, sw):
    id_card(g, sw, "#8d97a0", False, False)


def obj_new_id_card(g, sw):
    id_card(g, sw, g.linear([(0, "#2fb3ad"), (1, "#1d7c78")], x2=1, y2=0), True, True)


def photo_scene(g, x, y, w, h, sw):
    """A small printed landscape: sky, sun, mountains, meadow."""
    sx, sy = w / 100, h / 100
    g.rect(x, y, w, h, g.linear([(0, "#8fd0ff"), (1, "#e6f6ff")]), stroke=None)
    g.circle(x + 74 * sx, y + 26 * sy, 11 * min(sx, sy), "#ffd447", stroke=None)
    g.path(f"M{fmt(x)},{fmt(y + 78 * sy)} L{fmt(x + 28 * sx)},{fmt(y + 36 * sy)} L{fmt(x + 46 * sx)},"
           f"{fmt(y + 60 * sy)} L{fmt(x + 62 * sx)},{fmt(y + 44 * sy)} L{fmt(x + w)},{fmt(y + 80 * sy)} "
           f"L{fmt(x + w)},{fmt(y + h)} L{fmt(x)},{fmt(y + h)} Z", "#6e8fb0", stroke=None)
    g.path(f"M{fmt(x + 20 * sx)},{fmt(y + 48 * sy)} L{fmt(x + 28 * sx)},{fmt(y + 36 * sy)} "
           f"L{fmt(x + 35 * sx)},{fmt(y + 46 * sy)} Z", "#ffffff", stroke=None)
    g.path(f"M{fmt(x)},{fmt(y + 84 * sy)} Q{fmt(x + 50 * sx)},{fmt(y + 70 * sy)} {fmt(x + w)},"
           f"{fmt(y + 86 * sy)} L{fmt(x + w)},{fmt(y + h)} L{fmt(x)},{fmt(y + h)} Z", "#5bb85d", stroke=None)
    g.rect(x, y, w, h, sw=sw * 0.6)


def obj_print_card(g, sw):
    card_shape(g, "#ffffff", sw)
    photo_scene(g, 16, 30, 46, 40, sw)
    for i, c in enumerate(("#1fb5e8", "#e8337e", "#ffd22e", "#2b2f36")):
        g.rect(68, 30 + i * 10.5, 14, 8, c, rx=1.5, sw=sw * 0.4)


def obj_slide(g, sw):
    with g.group("rotate(-8 50 50)"):
        g.rect(12, 12, 76, 76, g.linear([(0, "#fbf9f4"), (1, "#e3ddd0")]), rx=8, sw=sw)
        g.rect(26, 30, 48, 36, "#1b1f24", rx=1, sw=sw * 0.6)
        with g.group("translate(28,32) scale(0.44 0.32)"):
            photo_scene(g, 0, 0, 100, 100, sw * 2.2)
        g.rect(18, 18, 10, 4, "#c9c1ae", rx=1, stroke=None)
        g.line(40, 78, 60, 78, "#a89f8a", sw * 0.6)


def obj_print(g, sw):
    with g.group("rotate(7 50 50)"):
        g.rect(18, 8, 64, 80, "#ffffff", rx=2, sw=sw)
        photo_scene(g, 24, 14, 52, 52, sw)
        g.line(30, 76, 62, 76, "#c2c8cd", sw * 0.7)


def obj_key(g, sw):
    with g.group("rotate(-40 50 50)"):
        gold = g.linear([(0, "#ffe27a"), (1, "#c8961c")])
        g.path(ring(26, 50, 15, 6), gold, sw=sw, fill_rule="evenodd")
        g.path("M40,46 L88,46 L88,54 L84,54 L84,62 L78,62 L78,54 L72,54 L72,66 L66,66 L66,54 L40,54 Z",
               gold, sw=sw)
        g.line(46, 50, 82, 50, "#b8860b", sw * 0.4)


def card_machine(g, sw):
    g.rect(32, 4, 36, 8, "#1b1f24", rx=2, sw=sw * 0.8)
    g.rect(24, 8, 52, 86, g.linear([(0, "#56606c"), (1, "#2d333b")], x2=1, y2=0), rx=9, sw=sw)
    g.rect(34, 10, 32, 3, "#0c0e10", rx=1.5, stroke=None)
    g.rect(31, 18, 38, 24, g.linear([(0, "#c8f7ea"), (1, "#5fc9b2")]), rx=3, sw=sw * 0.8)
    g.rect(35, 24, 20, 3, "#2d6b60", rx=1.5, stroke=None)
    g.rect(35, 31, 28, 3, "#2d6b60", rx=1.5, stroke=None, opacity=0.6)
    for row in range(3):
        for col in range(3):
            g.rect(32 + col * 12.5, 48 + row * 10, 10, 7, "#d9dee2", rx=1.5, sw=sw * 0.4)
    for col, c in enumerate(("#e0443e", "#ffd447", "#3ec36a")):
        g.rect(32 + col * 12.5, 79, 10, 8, c, rx=1.5, sw=sw * 0.4)


def obj_card_machine(g, sw):
    card_machine(g, sw)


def obj_remote(g, sw):
    with g.group("rotate(25 50 50)"):
        g.rect(34, 4, 32, 92, g.linear([(0, "#474d55"), (1, "#22262b")], x2=1, y2=0), rx=11, sw=sw)
        g.rect(44, 7, 12, 4, "#8a1c1c", rx=2, stroke=None)
        g.circle(50, 20, 5.5, "#e0443e", sw=sw * 0.6)
        g.circle(50, 40, 10, "#6b737a", sw=sw * 0.6)
        g.circle(50, 40, 4, "#a9b1b7", sw=sw * 0.5)
        for row in range(3):
            for col in range(3):
                g.circle(42 + col * 8, 60 + row * 9, 3, "#c8ced3", stroke=None)
        g.rect(42, 86, 16, 4, "#3ec36a", rx=2, stroke=None)


TUBE_BULB_CENTRE = (50, 78)


def tube_body(g, sw):
    g.rect(42, 14, 16, 56, g.linear([(0, "#eaf8fb"), (1, "#b9e1ea")], x2=1, y2=0), rx=4, sw=sw)
    g.rect(45, 18, 3, 46, "#ffffff", rx=1.5, stroke=None)
    g.line(52, 26, 57, 26, "#6a93a0", sw * 0.5)
    g.line(52, 36, 57, 36, "#6a93a0", sw * 0.5)
    g.line(52, 46, 57, 46, "#6a93a0", sw * 0.5)
    g.line(52, 56, 57, 56, "#6a93a0", sw * 0.5)
    g.rect(39, 4, 22, 13, g.linear([(0, "#7c858c"), (1, "#4a5157")]), rx=3, sw=sw)


def tube_bulb(g, sw, filled):
    cx, cy = TUBE_BULB_CENTRE
    if filled:
        glass = g.radial([(0, "#eafffb", 1), (0.5, "#43d1c6", 1), (1, "#167f7a", 1)], 0.4, 0.35, 0.7)
    else:
        glass = g.radial([(0, "#ffffff", 1), (1, "#bfe3ec", 1)], 0.4, 0.35, 0.7)
    g.rect(45, 66, 10, 6, "#d6eef3", rx=1, sw=sw * 0.8)
    g.circle(cx, cy, 14, glass, sw=sw)
    g.circle(cx - 5, cy - 5, 3.5, "#ffffff", stroke=None, opacity=0.8)
    if filled:
        star4(g, cx + 13, cy - 12, 5)
        star4(g, cx - 14, cy + 9, 4)


def obj_tube(g, sw):
    tube_body(g, sw)
    tube_bulb(g, sw, False)


def obj_battery(g, sw):
    with g.group("rotate(-35 50 50)"):
        g.rect(14, 39, 58, 22, g.linear([(0, "#4cc26e"), (1, "#1f7a3d")]), rx=4, sw=sw)
        g.rect(58, 39, 16, 22, g.linear([(0, "#eef2f4"), (1, "#9aa4ab")]), rx=2, sw=sw)
        g.rect(74, 45, 6, 10, "#cfd5da", rx=1.5, sw=sw * 0.8)
        g.path("M66,45 L66,55 M61,50 L71,50", stroke=OUTLINE, sw=sw * 0.8)
        g.path("M38,42 L30,51 L36,51 L32,59 L42,48 L36,48 Z", "#ffffff", stroke=None)
        g.rect(18, 42, 36, 3, "#ffffff", rx=1.5, stroke=None, opacity=0.35)


def obj_plate(g, sw):
    g.rect(24, 8, 52, 84, g.linear([(0, "#f4f6f8"), (1, "#aab4bc")], x2=1), rx=7, sw=sw)
    g.rect(28, 12, 44, 76, rx=5, stroke="#ffffff", sw=sw * 0.5)
    g.rect(40, 34, 20, 32, "#343a40", rx=2, sw=sw * 0.8)
    for cy in (20, 80):
        g.circle(50, cy, 4, "#d3d9de", sw=sw * 0.6)
        g.line(47.5, cy, 52.5, cy, OUTLINE, sw * 0.5)


def pipe(g, d, colour, highlight, sw, width=16):
    g.path(d, stroke=OUTLINE, sw=width + 2 * sw)
    g.path(d, stroke=colour, sw=width)
    g.path(d, stroke=highlight, sw=width * 0.25, transform="translate(-2,-2)", opacity=0.7)


def obj_pipe1(g, sw):
    pipe(g, "M16,30 L50,30 Q66,30 66,46 L66,84", "#a5b0b8", "#e6ecf0", sw)
    g.rect(8, 18, 9, 24, "#7f8a92", rx=2, sw=sw)
    g.rect(54, 82, 24, 9, "#7f8a92", rx=2, sw=sw)


def obj_pipe2(g, sw):
    pipe(g, "M16,26 L36,26 Q50,26 50,40 L50,60 Q50,74 64,74 L84,74", "#d98a4e", "#ffd1a8", sw)
    g.rect(8, 14, 9, 24, "#a85e2a", rx=2, sw=sw)
    g.rect(83, 62, 9, 24, "#a85e2a", rx=2, sw=sw)


def pen(g, sw, glowing):
    if glowing:
        g.circle(92, 50, 14, g.radial([(0, "#fffbd0", 1), (0.5, "#ffe45c", 0.8), (1, "#ffe45c", 0)]), stroke=None)
    g.path("M70,45 L84,48.5 L84,51.5 L70,55 Z", g.linear([(0, "#eef1f3"), (1, "#aab3ba")]), sw=sw)
    g.path("M84,48.5 L90,50 L84,51.5 Z", OUTLINE, sw=sw * 0.5)
    g.rect(10, 44, 48, 12, g.linear([(0, "#4f8ff0"), (1, "#1f56b0")]), rx=5, sw=sw)
    g.rect(58, 44, 13, 12, "#2b2f36", rx=2, sw=sw)
    g.line(61, 44, 61, 56, "#555c64", sw * 0.4)
    g.line(65, 44, 65, 56, "#555c64", sw * 0.4)
    g.path("M16,44 L16,39 Q16,37 18,37 L40,37 Q42,37 42,39 L42,44", stroke="#cfd5da", sw=sw * 1.1)
    g.rect(14, 46, 38, 2.5, "#ffffff", rx=1.2, stroke=None, opacity=0.4)
    if glowing:
        g.rect(52, 44, 4, 12, "#ffd447", rx=1, sw=sw * 0.4)


def obj_pen(g, sw):
    with g.group("rotate(-40 50 50)"):
        pen(g, sw, False)


def obj_new_pen(g, sw):
    with g.group("rotate(-40 50 50)"):
        pen(g, sw, True)
    for a in (-2.6, -1.9, -1.2, -0.5, 0.2):
        g.line(83 + 8 * math.cos(a), 17 + 8 * math.sin(a), 83 + 15 * math.cos(a), 17 + 15 * math.sin(a), "#f0b400",
               sw * 0.7)


def obj_cell(g, sw):
    g.path("M18,48 L18,58 A32,13 0 0 0 82,58 L82,48 Z", g.linear([(0, "#b9c1c8"), (1, "#7c868e")], x2=1, y2=0), sw=sw)
    g.ellipse(50, 48, 32, 13, g.linear([(0, "#f5f7f9"), (1, "#c2cad1")], x2=1), sw=sw)
    g.ellipse(50, 48, 24, 9, stroke="#9aa4ab", sw=sw * 0.5)
    g.path("M38,47 L46,47 M42,43.5 L42,50.5", stroke=OUTLINE, sw=sw * 0.8)
    g.text(60, 51.5, "3V", 10, OUTLINE, **MARKING)


def obj_bowl(g, sw):
    g.rect(38, 80, 24, 8, "#2c6fb0", rx=2, sw=sw)
    g.path("M14,46 Q16,84 50,84 Q84,84 86,46 Z", g.linear([(0, "#6cb5ee"), (1, "#245f9c")]), sw=sw)
    g.path("M20,60 Q50,70 80,60", stroke="#ffffff", sw=sw * 1.2)
    g.ellipse(50, 46, 36, 9, "#f4f9fd", sw=sw)
    g.ellipse(50, 47, 28, 5.5, "#d5e6f3", stroke=None)


def obj_scissors(g, sw):
    blade = g.linear([(0, "#f1f4f6"), (1, "#9aa4ab")], x2=1, y2=0)
    g.path("M47,52 L20,8 Q26,10 56,48 Z", blade, sw=sw)
    g.path("M53,52 L80,8 Q74,10 44,48 Z", blade, sw=sw)
    g.path("M46,52 L36,64", stroke=OUTLINE, sw=sw * 2.2)
    g.path("M54,52 L64,64", stroke=OUTLINE, sw=sw * 2.2)
    g.path(ring(32, 72, 12, 6.5), "#f28a1e", sw=sw, fill_rule="evenodd")
    g.path(ring(68, 72, 12, 6.5), "#f28a1e", sw=sw, fill_rule="evenodd")
    g.circle(50, 49, 3, "#5a6169", sw=sw * 0.5)


def obj_coin(g, sw):
    cx, cy = 44, 46
    pts = []
    for i in range(10):
        r = 14 if i % 2 == 0 else 6
        a = -math.pi / 2 + i * math.pi / 5
        pts.append(f"{fmt(cx + r * math.cos(a))},{fmt(cy + r * math.sin(a))}")
    g.circle(cx, cy, 34, g.radial([(0, "#fff2a8", 1), (0.7, "#f4c430", 1), (1, "#c8901a", 1)], 0.4, 0.35, 0.7),
             sw=sw)
    g.circle(cx, cy, 26, stroke="#b07d10", sw=sw * 0.8)
    g.path("M" + " L".join(pts) + " Z", "#e3a81e", stroke="#9a6c0c", sw=sw * 0.6)
    g.path(f"M{cx - 22},{cy - 14} Q{cx - 16},{cy - 24} {cx - 4},{cy - 27}", stroke="#ffffff",
           sw=sw, opacity=0.7)


def tumbler(g, sw, x=0, y=0, s=1.0, liquid=None):
    """A drinking glass: its rim spans 44 * s around x at y, its foot lies 72 * s lower."""
    def p(px, py):
        return f"{fmt(x + px * s)},{fmt(y + py * s)}"
    outline = f"M{p(-22, 0)} L{p(22, 0)} L{p(16, 72)} L{p(-16, 72)} Z"
    g.path(outline, g.linear([(0, "#f5fcff"), (1, "#cfe7f0")], x2=1, y2=0), sw=0, fill_opacity=0.75)
    if liquid:
        g.path(f"M{p(-19.5, 20)} L{p(19.5, 20)} L{p(16, 70)} L{p(-16, 70)} Z",
               g.linear([(0, liquid[0]), (1, liquid[1])]), stroke=None)
        g.ellipse(x, y + 20 * s, 19.5 * s, 3 * s, liquid[0], stroke=None)
    g.path(f"M{p(-16, 64)} L{p(16, 64)} L{p(16, 72)} L{p(-16, 72)} Z", "#e2f1f6", stroke=None,
           opacity=0.9)
    g.path(f"M{p(-15, 8)} L{p(-11, 60)}", stroke="#ffffff", sw=sw * 1.2, opacity=0.8)
    g.path(outline, sw=sw)
    g.ellipse(x, y, 22 * s, 4 * s, "#ffffff", sw=sw * 0.7, fill_opacity=0.6)


def obj_glass(g, sw):
    tumbler(g, sw, 44, 10, 1.0)


def ice_cube(g, cx, cy, s, sw):
    top = f"M{cx},{cy - s} L{cx + s},{cy - s / 2} L{cx},{cy} L{cx - s},{cy - s / 2} Z"
    left = f"M{cx - s},{cy - s / 2} L{cx},{cy} L{cx},{cy + s} L{cx - s},{cy + s / 2} Z"
    right = f"M{cx + s},{cy - s / 2} L{cx},{cy} L{cx},{cy + s} L{cx + s},{cy + s / 2} Z"
    g.path(left, "#9fd8f5", sw=sw * 0.8)
    g.path(right, "#7cc3ea", sw=sw * 0.8)
    g.path(top, "#e6f7ff", sw=sw * 0.8)
    g.path(f"M{cx - s * 0.7},{cy - s * 0.2} L{cx - s * 0.7},{cy + s * 0.3}", stroke="#ffffff", sw=sw)


def obj_ice(g, sw):
    ice_cube(g, 34, 62, 20, sw)
    ice_cube(g, 68, 64, 18, sw)
    ice_cube(g, 52, 36, 18, sw)
    star4(g, 82, 30, 7)


def steam(g, x, y, sw):
    for dx in (-8, 0, 8):
        g.path(f"M{x + dx},{y} q-5,-7 0,-13 q5,-6 0,-13", stroke="#9aa4ab", sw=sw * 0.8)


def obj_coffee(g, sw):
    g.path("M72,42 Q88,42 88,56 Q88,70 70,70", stroke=OUTLINE, sw=sw * 3.2)
    g.path("M72,42 Q88,42 88,56 Q88,70 70,70", stroke="#ffffff", sw=sw * 1.8)
    g.path("M18,36 L76,36 L72,84 Q71,90 64,90 L30,90 Q23,90 22,84 Z",
           g.linear([(0, "#ffffff"), (1, "#e4e0d8")], x2=1, y2=0), sw=sw)
    g.rect(24, 56, 46, 12, "#2fa3a0", stroke=None)
    g.ellipse(47, 36, 29, 7, "#f2efe9", sw=sw)
    g.ellipse(47, 37, 24, 4.5, g.linear([(0, "#8a5530"), (1, "#4e2a12")]), stroke=None)
    steam(g, 47, 26, sw)


def obj_tea(g, sw):
    g.ellipse(48, 84, 40, 8, "#f4f1ea", sw=sw)
    g.path("M74,52 Q90,52 88,64 Q86,74 70,72", stroke=OUTLINE, sw=sw * 3)
    g.path("M74,52 Q90,52 88,64 Q86,74 70,72", stroke="#ffffff", sw=sw * 1.6)
    g.path("M16,48 Q18,82 48,82 Q78,82 80,48 Z", g.linear([(0, "#ffffff"), (1, "#e4e0d8")], x2=1, y2=0), sw=sw)
    g.path("M22,62 Q48,70 74,62", stroke="#e39b2c", sw=sw * 0.8)
    g.ellipse(48, 48, 32, 7, "#f4f1ea", sw=sw)
    g.ellipse(48, 49, 27, 4.5, g.linear([(0, "#e8a640"), (1, "#b06a12")]), stroke=None)
    g.path("M30,48 Q24,56 22,64", stroke="#9aa4ab", sw=sw * 0.6)
    g.rect(15, 62, 12, 12, "#ffd447", rx=1.5, sw=sw * 0.6)
    steam(g, 50, 38, sw)


def juice(g, sw, colours):
    """A glass of juice with its striped straw; the garnish goes on top."""
    g.path("M38,8 L30,60", stroke=OUTLINE, sw=sw * 2.6)
    g.path("M38,8 L30,60", stroke="#ffffff", sw=sw * 1.4)
    g.path("M38,8 L37.1,14 M35.8,22 L34.9,28 M33.6,36 L32.7,42", stroke="#e0443e", sw=sw * 1.4)
    tumbler(g, sw, 48, 20, 1.0, colours)


def obj_juice1(g, sw):
    juice(g, sw, DRINKS[0])
    # a slice of orange
    g.path("M58,20 A14,14 0 0 1 86,20 Z", "#ffa21f", sw=sw * 0.8)
    g.path("M61,20 A11,11 0 0 1 83,20 Z", "#ffd27a", stroke=None)
    for x2, y2 in ((72, 10), (64, 13), (80, 13)):
        g.line(72, 20, x2, y2, "#ffa21f", sw * 0.5)


def obj_juice2(g, sw):
    juice(g, sw, DRINKS[1])
    # two berries on their stalks
    g.path("M70,20 Q72,6 80,2 M80,20 Q80,8 80,2", stroke="#4a7a2a", sw=sw * 0.7)
    g.circle(70, 22, 6, "#d01b45", sw=sw * 0.6)
    g.circle(81, 21, 6, "#b0103a", sw=sw * 0.6)
    g.circle(68, 20, 1.6, "#ffffff", stroke=None)
    g.circle(79, 19, 1.6, "#ffffff", stroke=None)


TRAY_GLASS_XS = (20, 40, 60, 80)
TRAY_GLASS_SCALE = 0.4
TRAY_GLASS_RIM_Y = 34
TRAY_GLASS_FOOT_Y = TRAY_GLASS_RIM_Y + 72 * TRAY_GLASS_SCALE


def tray(g, sw):
    g.rect(4, 66, 92, 14, g.linear([(0, "#b97a45"), (1, "#7a4a22")]), rx=7, sw=sw)
    g.rect(10, 69, 80, 3, "#e0a66e", rx=1.5, stroke=None, opacity=0.7)


def tray_glasses(g, sw):
    for x in TRAY_GLASS_XS:
        tumbler(g, sw * 0.7, x, TRAY_GLASS_RIM_Y, TRAY_GLASS_SCALE)


def obj_glasses(g, sw):
    tray(g, sw)
    tray_glasses(g, sw)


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
ICON_DRAWINGS[17] = tube_body
ICON_DRAWINGS[45] = tray



def object_picture(n, size):
    """The drawing of object `n`, without its caption, `size` px a side
    (pictures/objects/object<nn>_<size>.svg): a take target or a takeable thing in a
    room looks exactly like the icon it becomes."""
    scale = size / 100
    g = object_svg(size, size)
    with g.group(f"scale({scale:g})"):
        OBJECTS[n](g, 2.2 / scale)
    return write_svg(f"objects/object{n:02d}_{size}.svg", g.render())
