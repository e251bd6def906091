#!/usr/bin/env python3
"""Generates the art of the view "main" (reception): its room picture, hotspot
looks and close-ups as SVG, and their timeline files.

Run from anywhere: python3 tools/art/view_main_art.py
Writes art/pictures/rooms_a/main/** and art/clips/<Symbol>.json for the symbols of this view.
"""
import math

from svg import (CARPET, CARPET_DARK, INK, METAL, METAL_DARK, METAL_LIGHT, PLASTIC, STAGE_H, STAGE_W, Svg, TEAL,
                 TEAL_DARK, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT)
from timeline import clip, controller_clip, hotspot_clip, hotspots, pic, view_container_clip, write_clip
from scenery import (carpet, closeup_wall, make_down_arrow, name_plate, picture_saver, plant, shadow, wall, wall_lamp,
                     window, wood_grain)

save_picture = picture_saver("rooms_a")


def wall_clock(s, cx, cy, r=24):
    s.circle(cx + 2, cy + 3, r, "#00000022", stroke=None)
    s.circle(cx, cy, r, WHITE, stroke=INK, sw=3)
    for k in range(12):
        a = math.radians(k * 30)
        s.line(cx + math.sin(a) * (r - 4), cy - math.cos(a) * (r - 4),
               cx + math.sin(a) * (r - 8), cy - math.cos(a) * (r - 8), stroke=INK, sw=1.5)
    s.line(cx, cy, cx + r * 0.45, cy - r * 0.2, stroke=INK, sw=3)
    s.line(cx, cy, cx - r * 0.1, cy - r * 0.7, stroke=INK, sw=2)
    s.circle(cx, cy, 2.5, INK, stroke=None)


MAIN_WALL = ("#ecd8b4", "#d6bf95")


# The figure of the lines clue: a nine-pointed star drawn in one stroke with a
# small triangle below it. Ten dot positions in the unit square; the stroke goes
# P1 P7 P3 P9 P5 P10 P4 P8 P2 P6 P7 P2 P1.
LINE_POINTS = {
    1: (0.500, 0.030), 2: (0.356, 0.845), 3: (0.230, 0.128), 4: (0.136, 0.660), 5: (0.086, 0.377),
    6: (0.500, 0.990), 7: (0.644, 0.845), 8: (0.770, 0.128), 9: (0.864, 0.660), 10: (0.914, 0.377),
}


LINE_PATH = [1, 7, 3, 9, 5, 10, 4, 8, 2, 6, 7, 2, 1]


LINE_COLOUR = "#ff4fd8"


def line_figure(s, x, y, w, h, sw, dot):
    pts = [(x + LINE_POINTS[k][0] * w, y + LINE_POINTS[k][1] * h) for k in LINE_PATH]
    s.polyline(pts, stroke=LINE_COLOUR, sw=sw)
    for k, (px, py) in LINE_POINTS.items():
        s.circle(x + px * w, y + py * h, dot, "#ffffff", stroke="#7a2a6a", sw=max(1, dot / 3))


def picture_frame(s, x, y, w, h, border):
    s.rect(x + 4, y + 6, w, h, "#00000030", stroke=None)
    s.rect(x, y, w, h, s.linear([(0, "#c8924f"), (1, "#8a5a2b")], 0, 0, 1, 1), stroke=INK, sw=2.5)
    s.rect(x + border, y + border, w - 2 * border, h - 2 * border, "#f7f2e6", stroke=INK, sw=1.5)


def room_main():
    s = Svg(STAGE_W, STAGE_H)
    wall(s, *MAIN_WALL)
    carpet(s, CARPET, CARPET_DARK)
    window(s, 340, 78, 200, 120, panes=3)
    plant(s, 160, 404, 1.0)
    water_cooler(s, 262, 250)
    wall_clock(s, 668, 158)
    wall_lamp(s, 312, 96)
    wall_lamp(s, 568, 96)
    name_plate(s, 612, 60, "RECEPTION")
    return save_picture("main/room.svg", s)


def water_cooler(s, cx, top):
    s.rect(cx - 16, top, 32, 44, "#9fd3ec", stroke=INK, rx=10)
    s.rect(cx - 10, top + 8, 6, 26, "#d9f0fa", stroke=None, rx=3)
    s.rect(cx - 8, top + 42, 16, 8, "#7fb8d3", stroke=INK, sw=1.5)
    s.rect(cx - 22, top + 50, 44, 100, s.linear([(0, WHITE), (1, "#d6d2c8")]), stroke=INK, rx=4)
    s.rect(cx - 6, top + 70, 12, 8, "#4f6fa8", stroke=INK, sw=1.2)
    s.rect(cx - 14, top + 88, 28, 4, METAL_DARK, stroke=INK, sw=1)
    shadow(s, cx, top + 152, 26, 5)


def look_lines_frame():
    s = Svg(120, 100)
    picture_frame(s, 2, 2, 112, 92, 12)
    line_figure(s, 30, 22, 56, 52, 2.5, 2.5)
    return save_picture("main/lines_frame_look.svg", s)


def banknotes(s, x, y, n=3):
    for k in range(n):
        s.rect(x + k * 6, y - k * 4, 58, 28, "#8cc08a", stroke="#2f6a3a", sw=1.5, rx=2)
        s.circle(x + k * 6 + 29, y - k * 4 + 14, 7, "#b9ddb3", stroke="#2f6a3a", sw=1)
        s.text(x + k * 6 + 10, y - k * 4 + 11, "50", size=8, fill="#2f6a3a")


def look_reception_desk():
    w, h = 262, 176
    s = Svg(w, h)
    shadow(s, 131, 168, 126)
    s.poly([(6, 36), (256, 36), (246, 20), (16, 20)], WOOD_LIGHT, stroke=INK)
    s.rect(4, 36, 254, 12, WOOD_DARK, stroke=INK)
    s.rect(10, 48, 242, 118, s.linear([(0, WOOD), (1, WOOD_DARK)]), stroke=INK)
    s.rect(10, 56, 242, 8, TEAL, stroke=INK, sw=1.5)
    wood_grain(s, 10, 64, 242, 100, WOOD_DARK, 18)
    # the locked drawer
    s.rect(66, 78, 130, 58, WOOD_LIGHT, stroke=INK, rx=3)
    s.rect(106, 96, 50, 22, METAL, stroke=INK, sw=1.5, rx=3)
    for k in range(5):
        s.rect(109 + k * 9.2, 99, 7, 16, WHITE, stroke=INK, sw=1)
    banknotes(s, 40, 14)
    s.rect(200, 4, 18, 20, TEAL_DARK, stroke=INK, sw=1.5, rx=2)
    s.line(205, 4, 202, -6, stroke=INK)
    s.line(212, 4, 216, -4, stroke="#c94f3d", sw=2)
    return save_picture("main/desk_look.svg", s)


def printer_body(s, x, y, w, h):
    """A desktop printer seen from the front; (x, y) its top-left corner."""
    s.poly([(x + w * 0.2, y + h * 0.18), (x + w * 0.8, y + h * 0.18), (x + w * 0.74, y - h * 0.16),
            (x + w * 0.26, y - h * 0.16)], WHITE, stroke=INK, sw=1.5)
    s.rect(x, y + h * 0.12, w, h * 0.88, s.linear([(0, PLASTIC), (1, "#c9c5bc")]), stroke=INK, rx=h * 0.06)
    s.rect(x, y + h * 0.12, w, h * 0.16, "#d8d4cb", stroke=INK, sw=1.5, rx=h * 0.05)
    s.rect(x + w * 0.12, y + h * 0.5, w * 0.76, h * 0.08, "#3b3b40", stroke=INK, sw=1.5)
    s.poly([(x + w * 0.1, y + h * 0.58), (x + w * 0.9, y + h * 0.58), (x + w * 0.96, y + h * 0.72),
            (x + w * 0.04, y + h * 0.72)], "#bdb8ae", stroke=INK, sw=1.5)
    s.rect(x + w * 0.7, y + h * 0.3, w * 0.2, h * 0.13, "#5f8f7f", stroke=INK, sw=1.5, rx=2)
    s.rect(x + w * 0.72, y + h * 0.32, w * 0.16, h * 0.09, "#a8d8c4", stroke=None)


def look_printer():
    w, h = 140, 162
    s = Svg(w, h)
    shadow(s, 70, 154, 66)
    s.rect(8, 70, 124, 84, s.linear([(0, "#8d9aa5"), (1, "#66737e")]), stroke=INK)
    s.rect(16, 80, 108, 30, "#7c8893", stroke=INK, sw=1.5)
    s.rect(16, 116, 108, 30, "#7c8893", stroke=INK, sw=1.5)
    s.rect(58, 92, 24, 5, METAL_LIGHT, stroke=INK, sw=1)
    s.rect(58, 128, 24, 5, METAL_LIGHT, stroke=INK, sw=1)
    printer_body(s, 12, 14, 116, 58)
    return save_picture("main/printer_look.svg", s)


def closeup_lines():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *MAIN_WALL)
    picture_frame(s, 236, 64, 340, 348, 30)
    line_figure(s, 306, 130, 200, 216, 7, 9)
    s.rect(380, 372, 52, 14, "#d8c08a", stroke=INK, sw=1, rx=2)
    return save_picture("main/lines_closeup.svg", s)


def closeup_desk():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *MAIN_WALL)
    s.poly([(60, 196), (780, 196), (740, 70), (100, 70)], s.linear([(0, "#e2b37c"), (1, WOOD_LIGHT)]), stroke=INK)
    wood_grain(s, 110, 76, 630, 118, WOOD_DARK, 20)
    s.rect(40, 196, 760, 22, WOOD_DARK, stroke=INK)
    s.rect(40, 218, 760, 262, s.linear([(0, WOOD), (1, WOOD_DARK)]), stroke=INK)
    s.rect(40, 226, 760, 10, TEAL, stroke=INK, sw=1.5)
    # the drawer front, where the lock sits
    s.rect(150, 252, 560, 172, s.linear([(0, "#d7a46c"), (1, WOOD)]), stroke=INK, sw=3, rx=6)
    s.rect(166, 268, 528, 140, "none", stroke=WOOD_DARK, sw=2, rx=4)
    s.rect(390, 254, 100, 10, WOOD_DARK, stroke=INK, sw=1.5, rx=4)
    wood_grain(s, 170, 280, 520, 120, WOOD_DARK, 26)
    return save_picture("main/desk_closeup.svg", s)


def closeup_printer():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *MAIN_WALL)
    s.rect(60, 410, 740, 70, s.linear([(0, "#8d9aa5"), (1, "#66737e")]), stroke=INK)
    s.rect(60, 410, 740, 12, "#a3aeb7", stroke=INK, sw=1.5)
    shadow(s, 430, 412, 300, 10)
    printer_body(s, 150, 150, 560, 262)
    s.text(254, 216, "PRINTER", size=18, fill="#7c7870")
    return save_picture("main/printer_closeup.svg", s)


def hanging_ivy():
    """A pot hanging from the ceiling with ivy trailing down, laid over the room's top left corner."""
    w, h = 92, 200
    s = Svg(w, h)
    s.line(46, 0, 46, 22, stroke=METAL_DARK, sw=2)
    s.line(46, 22, 26, 40, stroke=METAL_DARK, sw=1.5)
    s.line(46, 22, 66, 40, stroke=METAL_DARK, sw=1.5)
    vines = [(28, [(20, 70), (30, 104), (18, 138), (26, 176)]),
             (46, [(50, 78), (40, 112), (52, 150), (44, 192)]),
             (64, [(72, 68), (62, 98), (74, 128)])]
    for top, points in vines:
        s.polyline([(top, 48)] + points, stroke="#2f6b2d", sw=2)
        for k, (x, y) in enumerate(points):
            side = -1 if k % 2 else 1
            s.ellipse(x + side * 7, y - 4, 8, 5, ["#4f9a4a", "#5aa852", "#68b65e"][k % 3], stroke=INK, sw=1,
                      transform=f"rotate({side * 35} {x + side * 7} {y - 4})")
    s.poly([(22, 40), (70, 40), (64, 62), (28, 62)], "#c8643b", stroke=INK)
    s.rect(20, 36, 52, 8, "#d77a4f", stroke=INK, rx=3)
    for dx, col in [(-14, "#5aa852"), (0, "#4f9a4a"), (14, "#68b65e")]:
        s.ellipse(46 + dx, 32, 9, 6, col, stroke=INK, sw=1)
    return save_picture("main/hanging_ivy.svg", s)


def main():
    make_down_arrow()
    spots = [
        ("Symbol31_164_m1", (170, 100), look_lines_frame(), closeup_lines()),
        ("Symbol1_165", (299, 222), look_reception_desk(), closeup_desk()),
        ("Symbol31_164_m3", (600, 240), look_printer(), closeup_printer()),
    ]
    for symbol, at, look, closeup in spots:
        hotspot_clip(symbol, at, look, closeup)
    controller_clip("Symbol31_164", hotspots(spots))
    write_clip("qwDS", [pic(hanging_ivy())])
    view_container_clip("main", room_main(), "Symbol31_164", overlays=[clip("ivy", "qwDS", x=80, y=44)])


if __name__ == "__main__":
    main()
