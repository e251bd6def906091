#!/usr/bin/env python3
"""Generates the art of the views "main", "f1" to "f4": room pictures,
hotspot looks and close-ups as SVG, and their timeline files.

Run from anywhere: python3 tools/art/rooms_a_art.py
Writes art/pictures/rooms_a/** and art/clips/<Symbol>.json.
"""
import math

from svg import (CARPET, CARPET_DARK, INK, METAL, METAL_DARK, METAL_LIGHT, PLASTIC, SCREEN, STAGE_H, STAGE_W, TEAL,
                 TEAL_DARK, TEAL_LIGHT, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, Svg, save_clip, write_svg)

AREA = "rooms_a"


def save_picture(rel, svg):
    """Writes `svg` to art/pictures/rooms_a/<rel> and returns its path below pictures/."""
    return write_svg(f"{AREA}/{rel}", svg.render())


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



# ---------------------------------------------------------------- scenery helpers

FLOOR_Y = 372          # where the back wall meets the floor in every room
VANISH = (440, 150)    # vanishing point of the floor lines


def wall(s, tint, shade, top=0, bottom=FLOOR_Y):
    """Back wall with a soft vertical gradient, a cornice and a skirting board."""
    s.rect(0, top, STAGE_W, bottom - top, s.linear([(0, shade), (0.35, tint), (1, tint)]), stroke=None)
    s.rect(0, 44, STAGE_W, 8, shade, stroke=None)
    s.line(0, 52, STAGE_W, 52, stroke=INK, sw=1.5, opacity=0.35)
    s.rect(-2, bottom - 14, STAGE_W + 4, 14, WHITE, stroke=INK, sw=1.5)


def floor_lines(s, spacing, colour, sw=1.5, top=FLOOR_Y):
    """Lines running from the back wall towards the viewer."""
    vx, vy = VANISH
    for x0 in range(-800, 1601, spacing):
        x1 = vx + (x0 - vx) * (STAGE_H - vy) / (top - vy)
        s.line(x0, top, round(x1, 1), STAGE_H, stroke=colour, sw=sw)


def floor_rows(s, rows, colour, sw=1.5):
    for y in rows:
        s.line(0, y, STAGE_W, y, stroke=colour, sw=sw)


def carpet(s, base, line):
    s.rect(0, FLOOR_Y, STAGE_W, STAGE_H - FLOOR_Y, s.linear([(0, line), (0.25, base), (1, base)]), stroke=None)
    floor_lines(s, 90, line, sw=1)
    floor_rows(s, [392, 420, 456], line, sw=1)


def tiles(s, base, line):
    s.rect(0, FLOOR_Y, STAGE_W, STAGE_H - FLOOR_Y, s.linear([(0, line), (0.2, base), (1, base)]), stroke=None)
    floor_lines(s, 70, line)
    floor_rows(s, [386, 404, 428, 458], line)


def planks(s, base, line):
    s.rect(0, FLOOR_Y, STAGE_W, STAGE_H - FLOOR_Y, s.linear([(0, line), (0.2, base), (1, base)]), stroke=None)
    floor_lines(s, 48, line, sw=1.2)
    for y, off in [(392, 0), (416, 30), (446, 60)]:
        s.line(0, y, STAGE_W, y, stroke=line, sw=1)


def checker(s, light, dark):
    s.rect(0, FLOOR_Y, STAGE_W, STAGE_H - FLOOR_Y, light, stroke=None)
    vx, vy = VANISH
    rows = [FLOOR_Y, 388, 408, 434, 466, 505]
    for r in range(len(rows) - 1):
        ya, yb = rows[r], rows[r + 1]
        for i, x0 in enumerate(range(-800, 1601, 60)):
            if (i + r) % 2:
                continue
            def at(x, y):
                return round(vx + (x - vx) * (y - vy) / (FLOOR_Y - vy), 1)
            s.poly([(at(x0, ya), ya), (at(x0 + 60, ya), ya), (at(x0 + 60, yb), yb), (at(x0, yb), yb)],
                   dark, stroke=None)


def name_plate(s, x, y, label, w=None):
    w = w or 18 + 10 * len(label)
    s.rect(x + 2, y + 3, w, 28, "#00000033", stroke=None, rx=5)
    s.rect(x, y, w, 28, TEAL, stroke=TEAL_DARK, sw=2, rx=5)
    s.text(x + w / 2, y + 19.5, label, size=14, fill="#ffffff")


def window(s, x, y, w, h, sky=("#8fc6e8", "#d9eefa"), panes=2):
    """A window onto the city."""
    s.rect(x - 6, y - 6, w + 12, h + 12, WHITE, stroke=INK)
    s.rect(x, y, w, h, s.linear([(0, sky[0]), (1, sky[1])]), stroke=INK, sw=1.5)
    base = y + h
    bx = x + 4
    heights = [0.45, 0.7, 0.35, 0.6, 0.5, 0.8, 0.4]
    i = 0
    while bx < x + w - 4:
        bw = min(22 + (i * 7) % 14, x + w - 4 - bx)
        bh = h * heights[i % len(heights)]
        s.rect(bx, base - bh, bw, bh, "#9fb3c4" if i % 2 else "#8aa1b5", stroke=None)
        for wy in range(int(base - bh + 6), int(base - 4), 10):
            s.rect(bx + 4, wy, max(bw - 8, 2), 3, "#dbe7ef", stroke=None)
        bx += bw + 3
        i += 1
    for k in range(1, panes):
        s.rect(x + w * k / panes - 3, y, 6, h, WHITE, stroke=INK, sw=1)
    s.rect(x - 10, y + h + 4, w + 20, 8, WHITE, stroke=INK, sw=1.5)


def plant(s, x, base, scale=1.0, pot=TEAL):
    """A potted plant standing on `base`, centred on x."""
    def build(g):
        for ang, ln, col in [(-55, 60, "#4f9a4a"), (-25, 78, "#3f8a3c"), (0, 88, "#5aa852"),
                             (25, 76, "#3f8a3c"), (55, 58, "#4f9a4a"), (-40, 45, "#68b65e"), (40, 46, "#68b65e")]:
            g.body.append(f'<g transform="rotate({ang} 0 -40)">')
            g.ellipse(0, -40 - ln / 2, 11, ln / 2, col, stroke=INK, sw=1.5)
            g.line(0, -40, 0, -40 - ln + 8, stroke="#2f6b2d", sw=1)
            g.body.append("</g>")
        g.poly([(-26, -44), (26, -44), (20, 0), (-20, 0)], pot, stroke=INK)
        g.rect(-29, -50, 58, 10, pot, stroke=INK, rx=3)
    s.group(f"translate({x} {base}) scale({scale})", build)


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


def wall_lamp(s, cx, cy):
    s.rect(cx - 4, cy - 2, 8, 14, METAL_DARK, stroke=INK, sw=1.5)
    s.path(f"M {cx - 18} {cy + 30} L {cx - 10} {cy + 8} L {cx + 10} {cy + 8} L {cx + 18} {cy + 30} Z",
           "#fff2c4", stroke=INK, sw=1.5)
    s.ellipse(cx, cy + 44, 26, 10, "#fff7dd", stroke=None, opacity=0.5)


def shadow(s, cx, y, rx, ry=7):
    s.ellipse(cx, y, rx, ry, "#000000", stroke=None, opacity=0.18)


def wood_grain(s, x, y, w, h, colour=WOOD_DARK, step=14):
    for k, yy in enumerate(range(int(y + step / 2), int(y + h), step)):
        off = (k * 37) % 60
        s.path(f"M {x + 6} {yy} C {x + w * 0.3} {yy - 3}, {x + w * 0.5 + off} {yy + 4}, {x + w - 6} {yy}",
               "none", stroke=colour, sw=1, opacity=0.35)


def closeup_wall(s, tint, shade):
    """Full-stage wall for a close-up, with a faint vertical pattern."""
    s.rect(0, 0, STAGE_W, STAGE_H, s.linear([(0, shade), (0.5, tint), (1, shade)]), stroke=None)
    for x in range(40, STAGE_W, 80):
        s.rect(x, 0, 40, STAGE_H, "#ffffff", stroke=None, opacity=0.06)


def closeup_floor(s, top, base, line):
    s.rect(0, top, STAGE_W, STAGE_H - top, s.linear([(0, line), (0.3, base), (1, base)]), stroke=None)
    s.line(0, top, STAGE_W, top, stroke=INK, sw=2)


def table_top(s, x, y, w, h, colour=WOOD, dark=WOOD_DARK, front=16):
    """A table top seen from slightly above: the surface and its front edge."""
    s.rect(x, y, w, h, s.linear([(0, WOOD_LIGHT if colour == WOOD else colour), (1, colour)]), stroke=INK)
    wood_grain(s, x, y, w, h, dark, step=22)
    s.rect(x, y + h, w, front, dark, stroke=INK)


# ---------------------------------------------------------------- timelines

def hotspot_clip(symbol, x, y, look, closeups):
    """A hotspot: frame 1 its look in the room, then one full-stage close-up per frame.

    It holds on its look until its controller opens it."""
    children = [{"picture": look, "from": 1, "to": 1}]
    for frame, pic in enumerate(closeups, start=2):
        children.append({"picture": pic, "from": frame, "to": frame, "x": -x, "y": -y})
    save_clip({"symbol": symbol, "frames": 1 + len(closeups), "autoplay": False, "children": children})


def nested_container_clip(symbol, x, y, look, closeup, controller):
    """A hotspot whose close-up holds a nested controller and its own back arrow."""
    save_clip({
        "symbol": symbol, "class": "Symbol18_517", "frames": 3, "autoplay": False,
        "children": [
            {"picture": look, "from": 1, "to": 1},
            {"picture": closeup, "from": 2, "to": 2, "x": -x, "y": -y},
            {"name": "dor", "clip": controller, "from": 2, "to": 2, "x": -x, "y": -y},
            {"name": "dd_btn", "clip": "CloseUpDownArrow", "from": 2, "to": 2,
             "x": DOWN_ARROW_AT[0] - x, "y": DOWN_ARROW_AT[1] - y},
            {"picture": look, "from": 3, "to": 3},
        ]})


def controller_clip(symbol, placements):
    """A view controller: its hotspots `m1`.. and extras, placed in stage space."""
    children = [{"name": name, "clip": clip, "x": x, "y": y} for name, clip, x, y in placements]
    save_clip({"symbol": symbol, "frames": 1, "children": children})


def view_container_clip(view, room, controller, overlay=None):
    children = [{"picture": room}]
    if overlay:
        name, symbol, x, y = overlay
        children.append({"name": name, "clip": symbol, "x": x, "y": y})
    children += [{"name": "dor", "clip": controller},
                 {"name": "Down_btn", "clip": "CloseUpDownArrow", "x": DOWN_ARROW_AT[0], "y": DOWN_ARROW_AT[1]}]
    save_clip({"symbol": f"Symbol121_682_{view}", "class": "Symbol121_682", "frames": 1, "children": children})


def build_view(view, room, controller, hotspots, extras=(), overlay=None):
    """Writes a view: its container, its controller and every hotspot.

    `hotspots` holds (symbol, x, y, look, closeups) in the order m1, m2, ...;
    `extras` holds further (name, symbol, x, y) placements of the controller;
    `overlay`, (name, symbol, x, y), is a picture clip that lets touches through,
    laid over the room picture and under the controller, so that close-ups cover it.
    """
    placements = []
    for k, (symbol, x, y, look, closeups) in enumerate(hotspots, start=1):
        if closeups is not None:
            hotspot_clip(symbol, x, y, look, closeups)
        placements.append((f"m{k}", symbol, x, y))
    placements.extend(extras)
    controller_clip(controller, placements)
    if view:
        view_container_clip(view, room, controller, overlay)


# ---------------------------------------------------------------- view "main": reception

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


def view_main():
    save_clip({"symbol": "qwDS", "frames": 1, "children": [{"picture": hanging_ivy()}]})
    build_view("main", room_main(), "Symbol31_164", [
        ("Symbol31_164_m1", 170, 100, look_lines_frame(), [closeup_lines()]),
        ("Symbol1_165", 299, 222, look_reception_desk(), [closeup_desk()]),
        ("Symbol31_164_m3", 600, 240, look_printer(), [closeup_printer()]),
    ], overlay=("ivy", "qwDS", 80, 44))


# ---------------------------------------------------------------- view "f1": lift lobby

F1_WALL = ("#d5dfc4", "#b9c8a2")


def room_f1():
    s = Svg(STAGE_W, STAGE_H)
    wall(s, *F1_WALL)
    tiles(s, "#dcd8cf", "#b3ada1")
    name_plate(s, 610, 60, "LIFT LOBBY")
    # side table under the line box
    s.rect(146, 332, 130, 12, WOOD_DARK, stroke=INK)
    s.rect(156, 344, 10, 56, WOOD_DARK, stroke=INK, sw=1.5)
    s.rect(256, 344, 10, 56, WOOD_DARK, stroke=INK, sw=1.5)
    shadow(s, 211, 402, 66)
    # bench under the bag
    shadow(s, 655, 402, 86)
    s.rect(572, 336, 168, 16, TEAL, stroke=INK, rx=4)
    s.rect(580, 352, 152, 8, METAL_DARK, stroke=INK, sw=1.5)
    s.rect(588, 360, 8, 40, METAL_DARK, stroke=INK, sw=1.5)
    s.rect(716, 360, 8, 40, METAL_DARK, stroke=INK, sw=1.5)
    # floor directory beside the lift
    s.rect(580, 112, 132, 96, "#394a52", stroke=INK, sw=2.5, rx=4)
    s.text(646, 134, "DIRECTORY", size=11, fill=TEAL_LIGHT)
    s.line(592, 142, 700, 142, stroke=TEAL_LIGHT, sw=1)
    s.text(592, 162, "2  BREAK ROOM", size=11, fill="#ffffff", anchor="start")
    s.text(592, 182, "1  OFFICE", size=11, fill="#ffffff", anchor="start")
    s.text(592, 200, "\u25b2 LIFT", size=10, fill=TEAL_LIGHT, anchor="start")
    wall_lamp(s, 210, 100)
    plant(s, 118, 410, 0.8, pot="#c96f4a")
    return save_picture("f1/room.svg", s)


def lift_doors(s, x, y, w, h):
    """Two closed steel door leaves."""
    half = w / 2
    for k in range(2):
        s.rect(x + k * half, y, half, h, s.linear([(0, METAL_LIGHT), (0.5, METAL), (1, "#a2acb4")], 0, 0, 1, 0),
               stroke=INK, sw=1.5)
    s.line(x + half, y, x + half, y + h, stroke=INK, sw=2)


def call_plate(s, x, y, w, h):
    s.rect(x, y, w, h, s.linear([(0, METAL_LIGHT), (1, METAL)]), stroke=INK, rx=4)


def look_lift():
    w, h = 232, 306
    s = Svg(w, h)
    s.rect(2, 2, 178, 302, s.linear([(0, "#9aa5ae"), (1, "#7c8893")]), stroke=INK, sw=2.5)
    s.rect(60, 8, 62, 22, "#22262b", stroke=INK, sw=1.5, rx=3)
    s.text(80, 25, "\u25b2", size=14, fill="#ff9a3c")
    s.text(102, 25, "1", size=15, fill="#ff9a3c")
    lift_doors(s, 16, 38, 150, 266)
    call_plate(s, 194, 130, 34, 70)
    s.circle(211, 152, 8, "#f4f1e8", stroke=INK, sw=1.5)
    s.text(211, 157, "\u25b2", size=9, fill=INK)
    s.circle(211, 180, 8, "#f4f1e8", stroke=INK, sw=1.5)
    s.text(211, 184, "\u25bc", size=9, fill=INK)
    return save_picture("f1/lift_look.svg", s)


def look_line_box():
    w, h = 104, 56
    s = Svg(w, h)
    s.poly([(10, 4), (94, 4), (102, 24), (2, 24)], "#c48a4f", stroke=INK)
    s.rect(2, 24, 100, 30, WOOD_DARK, stroke=INK)
    for r in range(2):
        for c in range(5):
            s.circle(20 + c * 16 + (r * 3), 10 + r * 8, 2.2, "#ffffff", stroke=INK, sw=0.8)
    s.rect(44, 34, 16, 8, METAL, stroke=INK, sw=1)
    return save_picture("f1/line_box_look.svg", s)


def look_bag():
    w, h = 98, 72
    s = Svg(w, h)
    s.path("M 30 22 C 30 2, 68 2, 68 22", "none", stroke=INK, sw=6)
    s.path("M 30 22 C 30 2, 68 2, 68 22", "none", stroke="#8a4b2a", sw=3)
    s.rect(4, 20, 90, 50, s.linear([(0, "#b8663a"), (1, "#8a4b2a")]), stroke=INK, rx=8)
    s.rect(4, 34, 90, 6, "#6e3a20", stroke=INK, sw=1.2)
    s.rect(42, 30, 14, 16, "#e1c16e", stroke=INK, sw=1.5, rx=2)
    return save_picture("f1/bag_look.svg", s)


def closeup_line_box():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F1_WALL)
    table_top(s, 40, 300, 760, 150, front=30)
    shadow(s, 440, 432, 300, 10)
    s.poly([(190, 70), (690, 70), (720, 360), (160, 360)], "#c48a4f", stroke=INK, sw=2.5)
    s.poly([(214, 92), (666, 92), (690, 340), (190, 340)], "#f1e6cf", stroke=INK, sw=2)
    s.rect(160, 360, 560, 64, s.linear([(0, WOOD), (1, WOOD_DARK)]), stroke=INK, sw=2.5)
    s.rect(420, 380, 40, 22, METAL, stroke=INK, sw=1.5, rx=3)
    return save_picture("f1/line_box_closeup.svg", s)


def closeup_lift():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F1_WALL)
    closeup_floor(s, 440, "#dcd8cf", "#b3ada1")
    s.rect(170, 46, 380, 440, s.linear([(0, "#9aa5ae"), (1, "#7c8893")]), stroke=INK, sw=3)
    # the cabin seen through the doorway
    s.rect(200, 84, 320, 400, "#c9a27a", stroke=INK, sw=2)
    s.poly([(200, 84), (520, 84), (470, 130), (250, 130)], "#fff3d6", stroke=INK, sw=1.5)
    s.rect(250, 130, 220, 290, "#b48a62", stroke=INK, sw=1.5)
    s.poly([(200, 84), (250, 130), (250, 420), (200, 484)], "#a87f58", stroke=INK, sw=1.5)
    s.poly([(520, 84), (470, 130), (470, 420), (520, 484)], "#a87f58", stroke=INK, sw=1.5)
    s.poly([(250, 420), (470, 420), (520, 484), (200, 484)], "#8d949b", stroke=INK, sw=1.5)
    s.rect(270, 200, 180, 120, "#d9eef5", stroke=INK, sw=1.5, opacity=0.6)
    s.rect(250, 300, 220, 8, METAL_LIGHT, stroke=INK, sw=1.5)
    s.rect(196, 80, 328, 6, METAL_DARK, stroke=None)
    s.rect(294, 52, 132, 26, "#22262b", stroke=INK, sw=1.5, rx=4)
    call_plate(s, 600, 170, 96, 170)
    return save_picture("f1/lift_closeup.svg", s)


def closeup_lift_keypad():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F1_WALL)
    s.rect(246, 62, 320, 370, "#00000026", stroke=None, rx=18)
    call_plate(s, 240, 56, 320, 370)
    for cx, cy in [(262, 78), (538, 78), (262, 404), (538, 404)]:
        s.circle(cx, cy, 6, METAL_DARK, stroke=INK, sw=1.5)
    s.rect(290, 96, 220, 70, "#1c2227", stroke=INK, sw=2.5, rx=6)
    s.text(400, 200, "LIFT", size=18, fill="#5d6872")
    return save_picture("f1/lift_keypad_closeup.svg", s)


def closeup_bench():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F1_WALL)
    closeup_floor(s, 420, "#dcd8cf", "#b3ada1")
    shadow(s, 440, 430, 330, 10)
    s.rect(90, 300, 700, 56, s.linear([(0, TEAL_LIGHT), (1, TEAL)]), stroke=INK, sw=2.5, rx=12)
    s.rect(110, 356, 660, 22, METAL_DARK, stroke=INK, sw=2)
    s.rect(140, 378, 20, 52, METAL_DARK, stroke=INK, sw=2)
    s.rect(720, 378, 20, 52, METAL_DARK, stroke=INK, sw=2)
    for x in range(170, 760, 100):
        s.line(x, 306, x, 350, stroke=TEAL_DARK, sw=1.5, opacity=0.6)
    return save_picture("f1/bench_closeup.svg", s)


def view_f1():
    build_view("f1", room_f1(), "Symbol61_387", [
        ("Symbol3_388", 162, 280, look_line_box(), [closeup_line_box()]),
        ("Symbol32_404", 318, 94, look_lift(), [closeup_lift(), closeup_lift_keypad()]),
        ("Symbol38_416", 606, 266, look_bag(), [closeup_bench()]),
    ])


# ---------------------------------------------------------------- view "f2": workstations

F2_WALL = ("#f0d4b8", "#dab592")
F2_CARPET = ("#6f8098", "#56667c")


def office_chair(s, cx, seat_y):
    s.rect(cx - 26, seat_y - 70, 52, 62, TEAL_DARK, stroke=INK, rx=10)
    s.rect(cx - 34, seat_y - 10, 68, 14, TEAL, stroke=INK, rx=6)
    s.rect(cx - 4, seat_y + 4, 8, 40, METAL_DARK, stroke=INK, sw=1.5)
    s.line(cx - 30, seat_y + 50, cx + 30, seat_y + 50, stroke=INK, sw=5)
    for dx in (-30, 0, 30):
        s.circle(cx + dx, seat_y + 54, 4, "#333", stroke=None)


def filing_cabinet(s, x, top, w, bottom):
    s.rect(x, top, w, bottom - top, s.linear([(0, "#a3aeb7"), (1, "#7c8893")]), stroke=INK)
    s.rect(x - 4, top - 6, w + 8, 8, METAL_LIGHT, stroke=INK, sw=1.5)
    h = (bottom - top - 12) / 2
    for k in range(2):
        y = top + 6 + k * h
        s.rect(x + 8, y, w - 16, h - 6, "#8d99a4", stroke=INK, sw=1.5)
        s.rect(x + w / 2 - 14, y + 8, 28, 5, METAL_LIGHT, stroke=INK, sw=1)


def room_f2():
    s = Svg(STAGE_W, STAGE_H)
    wall(s, *F2_WALL)
    carpet(s, *F2_CARPET)
    window(s, 330, 74, 180, 96, panes=2)
    name_plate(s, 586, 58, "WORKSTATIONS")
    # wall shelf under the supplies box
    s.rect(146, 188, 140, 10, WOOD_DARK, stroke=INK)
    s.poly([(160, 198), (172, 198), (160, 214)], METAL_DARK, stroke=INK, sw=1.5)
    s.poly([(260, 198), (272, 198), (272, 214)], METAL_DARK, stroke=INK, sw=1.5)
    office_chair(s, 256, 330)
    filing_cabinet(s, 576, 336, 112, 402)
    shadow(s, 632, 404, 62)
    wall_lamp(s, 560, 96)
    return save_picture("f2/room.svg", s)


def look_supplies_box():
    w, h = 112, 68
    s = Svg(w, h)
    s.poly([(8, 14), (30, 2), (56, 14)], "#c49a62", stroke=INK, sw=1.5)
    s.poly([(56, 14), (84, 2), (104, 14)], "#c49a62", stroke=INK, sw=1.5)
    s.rect(4, 14, 104, 52, s.linear([(0, "#d8ad72"), (1, "#b98a52")]), stroke=INK)
    s.rect(26, 28, 60, 20, WHITE, stroke=INK, sw=1.2, rx=2)
    s.text(56, 42, "SUPPLIES", size=9, fill=INK)
    s.path("M 92 14 C 98 4, 106 10, 100 22", "none", stroke="#2b2b2b", sw=3)
    return save_picture("f2/supplies_look.svg", s)


def monitor(s, x, y, w, h):
    """A flat screen on a stand; (x, y, w, h) is the bezel."""
    s.rect(x + w / 2 - w * 0.06, y + h, w * 0.12, h * 0.16, METAL_DARK, stroke=INK, sw=1.5)
    s.rect(x + w / 2 - w * 0.2, y + h * 1.14, w * 0.4, h * 0.05, METAL_DARK, stroke=INK, sw=1.5, rx=3)
    s.rect(x, y, w, h, "#2c2f35", stroke=INK, rx=max(3, w * 0.02))
    b = max(4, w * 0.035)
    s.rect(x + b, y + b, w - 2 * b, h - 2 * b, s.linear([(0, "#2f5d78"), (1, SCREEN)], 0, 0, 1, 1),
           stroke=None)


def look_computer_desk():
    w, h = 240, 206
    s = Svg(w, h)
    shadow(s, 120, 200, 114)
    s.rect(8, 112, 224, 14, WOOD_LIGHT, stroke=INK)
    s.rect(14, 126, 10, 76, METAL_DARK, stroke=INK, sw=1.5)
    s.rect(216, 126, 10, 76, METAL_DARK, stroke=INK, sw=1.5)
    s.rect(150, 126, 66, 62, WOOD, stroke=INK, sw=1.5)
    s.rect(174, 140, 18, 5, METAL_LIGHT, stroke=INK, sw=1)
    monitor(s, 50, 10, 130, 82)
    s.text(115, 56, "\u2709", size=30, fill="#9fd3e8", bold=False)
    s.poly([(64, 106), (158, 106), (162, 114), (60, 114)], "#d9d9d9", stroke=INK, sw=1.5)
    s.ellipse(182, 110, 7, 4, "#d9d9d9", stroke=INK, sw=1.2)
    return save_picture("f2/computer_look.svg", s)


def look_camera():
    w, h = 82, 56
    s = Svg(w, h)
    s.rect(4, 14, 74, 40, s.linear([(0, "#4a4d55"), (1, "#2b2d33")]), stroke=INK, rx=6)
    s.rect(14, 6, 24, 10, "#3b3e45", stroke=INK, sw=1.5, rx=2)
    s.circle(44, 34, 16, "#1c1d22", stroke=METAL, sw=3)
    s.circle(44, 34, 8, "#3d6b8a", stroke=INK, sw=1.5)
    s.circle(40, 30, 2.5, "#ffffff", stroke=None, opacity=0.8)
    s.rect(62, 8, 10, 6, "#c94f3d", stroke=INK, sw=1)
    return save_picture("f2/camera_look.svg", s)


def look_dial_box():
    w, h = 106, 106
    s = Svg(w, h)
    s.rect(6, 8, 96, 96, "#00000022", stroke=None, rx=8)
    s.rect(2, 2, 98, 98, s.linear([(0, "#5e8d8a"), (1, "#3f6a67")]), stroke=INK, sw=2.5, rx=8)
    s.circle(51, 46, 30, "#2a3b3d", stroke=INK, sw=2)
    s.circle(51, 46, 22, "#d8c16a", stroke=INK, sw=1.5)
    s.circle(51, 46, 12, "#b9a04a", stroke=INK, sw=1.5)
    s.line(51, 26, 51, 34, stroke=INK, sw=2)
    s.rect(22, 82, 58, 8, "#2a3b3d", stroke=INK, sw=1.2, rx=3)
    return save_picture("f2/dial_box_look.svg", s)


def closeup_supplies_box():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F2_WALL)
    s.rect(40, 380, 760, 100, WOOD_DARK, stroke=INK)
    s.poly([(150, 110), (250, 40), (320, 110)], "#c49a62", stroke=INK)
    s.poly([(560, 110), (640, 40), (730, 110)], "#c49a62", stroke=INK)
    s.poly([(150, 110), (730, 110), (760, 390), (120, 390)], "#d8ad72", stroke=INK, sw=2.5)
    s.poly([(176, 128), (704, 128), (726, 372), (154, 372)], s.linear([(0, "#8f6a3c"), (1, "#b48650")]),
           stroke=INK, sw=2)
    s.poly([(176, 128), (704, 128), (690, 160), (190, 160)], "#7a5a32", stroke=None, opacity=0.6)
    s.rect(120, 390, 640, 34, "#c29660", stroke=INK, sw=2.5)
    return save_picture("f2/supplies_closeup.svg", s)


def closeup_computer():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F2_WALL)
    table_top(s, 40, 356, 760, 100, front=24)
    monitor(s, 160, 62, 480, 276)
    plant(s, 712, 380, 0.8)
    return save_picture("f2/computer_closeup.svg", s)


def closeup_cabinet_top():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F2_WALL)
    s.poly([(70, 300), (790, 300), (800, 420), (40, 420)], s.linear([(0, METAL_LIGHT), (1, METAL)]), stroke=INK)
    s.rect(30, 420, 770, 60, s.linear([(0, "#a3aeb7"), (1, "#7c8893")]), stroke=INK)
    s.rect(380, 440, 60, 8, METAL_LIGHT, stroke=INK, sw=1.5)
    for k, colour in enumerate(["#c94f3d", TEAL, "#e0b13e"]):
        s.rect(110 + k * 34, 170, 30, 150, colour, stroke=INK, rx=3)
        s.rect(116 + k * 34, 200, 18, 30, WHITE, stroke=INK, sw=1)
    return save_picture("f2/cabinet_closeup.svg", s)


def closeup_dial_box():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F2_WALL)
    s.rect(208, 70, 460, 370, "#00000026", stroke=None, rx=20)
    s.rect(200, 62, 460, 370, s.linear([(0, "#5e8d8a"), (1, "#3f6a67")]), stroke=INK, sw=3, rx=20)
    s.rect(218, 80, 424, 334, "none", stroke="#86b3ae", sw=2, rx=14)
    for cx, cy in [(232, 94), (628, 94), (232, 400), (628, 400)]:
        s.circle(cx, cy, 7, METAL, stroke=INK, sw=1.5)
    s.circle(430, 220, 128, "#2a3b3d", stroke=INK, sw=3)
    s.circle(430, 220, 118, "none", stroke="#4d6a6c", sw=2)
    s.rect(250, 364, 360, 36, "#2a3b3d", stroke=INK, sw=2, rx=8)
    return save_picture("f2/dial_box_closeup.svg", s)


def view_f2():
    build_view("f2", room_f2(), "Symbol70_423", [
        ("Symbol70_423_m1", 160, 122, look_supplies_box(), [closeup_supplies_box()]),
        ("Symbol12_462", 300, 196, look_computer_desk(), [closeup_computer()]),
        ("Symbol7_426", 594, 282, look_camera(), [closeup_cabinet_top()]),
        ("Symbol70_423_m4", 606, 110, look_dial_box(), [closeup_dial_box()]),
    ])


# ---------------------------------------------------------------- view "f3": lounge

F3_WALL = ("#e8d3da", "#cfb3be")
F3_FLOOR = ("#c8955e", "#a47244")


def sofa(s, x, y, w, h):
    s.rect(x, y, w, h * 0.55, s.linear([(0, "#4f8fa0"), (1, "#3d7585")]), stroke=INK, rx=14)
    s.rect(x + 16, y + h * 0.45, w - 32, h * 0.3, "#5a9cad", stroke=INK, rx=8)
    s.line(x + w / 2, y + h * 0.47, x + w / 2, y + h * 0.73, stroke=INK, sw=1.5)
    s.rect(x - 10, y + h * 0.35, 30, h * 0.55, "#3d7585", stroke=INK, rx=10)
    s.rect(x + w - 20, y + h * 0.35, 30, h * 0.55, "#3d7585", stroke=INK, rx=10)
    s.rect(x + 6, y + h * 0.75, w - 12, h * 0.18, "#34697a", stroke=INK)
    s.rect(x + 14, y + h * 0.93, 10, h * 0.07, WOOD_DARK, stroke=INK, sw=1.5)
    s.rect(x + w - 24, y + h * 0.93, 10, h * 0.07, WOOD_DARK, stroke=INK, sw=1.5)


def room_f3():
    s = Svg(STAGE_W, STAGE_H)
    wall(s, *F3_WALL)
    planks(s, *F3_FLOOR)
    s.ellipse(450, 424, 230, 36, "#d7c7a0", stroke=INK, sw=1.5)
    s.ellipse(450, 424, 200, 28, "none", stroke="#b9a476", sw=3)
    window(s, 146, 86, 130, 112, sky=("#f3b27a", "#fbe3c0"), panes=2)
    name_plate(s, 640, 60, "LOUNGE")
    sofa(s, 302, 246, 286, 128)
    # side table under the music player
    s.ellipse(208, 338, 62, 10, WOOD_LIGHT, stroke=INK)
    s.rect(202, 346, 12, 52, WOOD_DARK, stroke=INK, sw=1.5)
    s.ellipse(208, 400, 34, 6, WOOD_DARK, stroke=INK, sw=1.5)
    wall_lamp(s, 560, 96)
    return save_picture("f3/room.svg", s)


HEX_TILE_COLOURS = ["#2a9d8f", "#e0b13e", "#c94f3d", "#4f6fa8"]


def hexagon(cx, cy, r, flat=True):
    start = 0 if flat else 30
    return [(round(cx + r * math.cos(math.radians(start + 60 * k)), 1),
             round(cy + r * math.sin(math.radians(start + 60 * k)), 1)) for k in range(6)]


def look_hex_board():
    w, h = 150, 134
    s = Svg(w, h)
    s.poly(hexagon(77, 70, 70), "#00000026", stroke=None)
    s.poly(hexagon(75, 67, 70), s.linear([(0, WOOD_LIGHT), (1, WOOD_DARK)], 0, 0, 1, 1), stroke=INK, sw=2.5)
    s.poly(hexagon(75, 67, 58), "#2b2f3a", stroke=INK, sw=1.5)
    r = 10.5
    k = 0
    for q in range(-2, 3):
        for rr in range(-2, 3):
            if abs(q + rr) > 2:
                continue
            cx = 75 + 1.5 * r * q
            cy = 67 + math.sqrt(3) * r * (rr + q / 2)
            s.poly(hexagon(cx, cy, r - 1.5), HEX_TILE_COLOURS[k % 4], stroke=INK, sw=1)
            k += 1
    return save_picture("f3/hex_board_look.svg", s)


def boombox(s, x, y, w, h, panel=True):
    """A portable music player; with `panel` its middle shows a blank dark panel."""
    s.path(f"M {x + w * 0.22} {y + h * 0.1} L {x + w * 0.26} {y - h * 0.12} L {x + w * 0.74} {y - h * 0.12} "
           f"L {x + w * 0.78} {y + h * 0.1}", "none", stroke=INK, sw=max(3, h * 0.06))
    s.rect(x, y + h * 0.05, w, h * 0.95, s.linear([(0, "#d9534f"), (1, "#a63a37")]), stroke=INK, rx=h * 0.12)
    for cx in (x + w * 0.2, x + w * 0.8):
        s.circle(cx, y + h * 0.55, h * 0.3, "#2b2b30", stroke=INK, sw=1.5)
        s.circle(cx, y + h * 0.55, h * 0.18, "#4a4a52", stroke=INK, sw=1)
        s.circle(cx, y + h * 0.55, h * 0.06, "#2b2b30", stroke=None)
    if panel:
        s.rect(x + w * 0.38, y + h * 0.25, w * 0.24, h * 0.6, "#2b2b30", stroke=INK, sw=1.5, rx=h * 0.04)


def look_music_player():
    w, h = 100, 62
    s = Svg(w, h)
    boombox(s, 4, 12, 92, 48, panel=False)
    s.rect(40, 26, 20, 12, "#a8d8c4", stroke=INK, sw=1)
    for k in range(3):
        s.circle(42 + k * 8, 48, 2.5, "#f4f1e8", stroke=INK, sw=0.8)
    s.text(86, 10, "\u266a", size=14, fill=TEAL_DARK)
    return save_picture("f3/music_look.svg", s)


def coffee_table(s, x, y, w, h):
    s.poly([(x + 10, y), (x + w - 10, y), (x + w, y + h * 0.32), (x, y + h * 0.32)], WOOD_LIGHT, stroke=INK)
    s.rect(x, y + h * 0.32, w, h * 0.14, WOOD_DARK, stroke=INK)
    s.rect(x + 10, y + h * 0.46, 10, h * 0.52, WOOD_DARK, stroke=INK, sw=1.5)
    s.rect(x + w - 20, y + h * 0.46, 10, h * 0.52, WOOD_DARK, stroke=INK, sw=1.5)
    s.rect(x + 20, y + h * 0.7, w - 40, 6, WOOD, stroke=INK, sw=1.5)


def look_coffee_table():
    w, h = 172, 80
    s = Svg(w, h)
    coffee_table(s, 2, 12, 168, 66)
    s.rect(118, 4, 18, 14, "#c96f4a", stroke=INK, sw=1.5)
    s.ellipse(127, 2, 14, 6, "#5aa852", stroke=INK, sw=1.2)
    return save_picture("f3/coffee_table_look.svg", s)


def cam_device(s, x, y, w, h, legs_to):
    """A box on a tripod stand with a dark screen and a mount for a camera."""
    cx = x + w / 2
    for dx in (-0.45, 0, 0.45):
        s.line(cx, y + h, cx + dx * w, legs_to, stroke=INK, sw=max(3, w * 0.05))
        s.line(cx, y + h, cx + dx * w, legs_to, stroke=METAL_DARK, sw=max(1.5, w * 0.03))
    s.rect(cx - w * 0.06, y + h - 2, w * 0.12, h * 0.18, METAL_DARK, stroke=INK, sw=1.5)
    s.rect(x, y, w, h, s.linear([(0, "#e6e2d8"), (1, "#bdb8ae")]), stroke=INK, rx=w * 0.06)
    s.rect(x + w * 0.08, y + h * 0.14, w * 0.52, h * 0.72, "#20262d", stroke=INK, sw=1.5, rx=w * 0.02)
    s.rect(x + w * 0.68, y + h * 0.22, w * 0.24, h * 0.56, "#4a4d55", stroke=INK, sw=1.5, rx=w * 0.03)
    s.rect(x + w * 0.72, y + h * 0.3, w * 0.16, h * 0.4, "#2b2d33", stroke=None)


def look_cam_device():
    w, h = 104, 210
    s = Svg(w, h)
    shadow(s, 52, 202, 48)
    cam_device(s, 4, 8, 96, 70, 202)
    return save_picture("f3/cam_device_look.svg", s)


def closeup_music_player():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F3_WALL)
    table_top(s, 40, 360, 760, 90, front=30)
    shadow(s, 440, 374, 290, 10)
    boombox(s, 170, 120, 540, 254)
    return save_picture("f3/music_closeup.svg", s)


def closeup_hex_board():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F3_WALL)
    s.poly(hexagon(446, 256, 204), "#00000026", stroke=None)
    s.poly(hexagon(440, 250, 204), s.linear([(0, WOOD_LIGHT), (1, WOOD_DARK)], 0, 0, 1, 1), stroke=INK, sw=3)
    s.poly(hexagon(440, 250, 180), "#2b2f3a", stroke=INK, sw=2)
    return save_picture("f3/hex_board_closeup.svg", s)


def closeup_coffee_table():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F3_WALL)
    closeup_floor(s, 380, *F3_FLOOR)
    s.poly([(150, 170), (730, 170), (790, 380), (90, 380)], s.linear([(0, "#e2b37c"), (1, WOOD_LIGHT)]),
           stroke=INK, sw=2.5)
    wood_grain(s, 140, 180, 600, 190, WOOD_DARK, 24)
    s.rect(90, 380, 700, 40, WOOD_DARK, stroke=INK, sw=2.5)
    shadow(s, 660, 252, 30, 6)
    plant(s, 660, 250, 0.7, pot="#c96f4a")
    return save_picture("f3/coffee_table_closeup.svg", s)


def closeup_cam_device():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F3_WALL)
    closeup_floor(s, 420, *F3_FLOOR)
    cam_device(s, 200, 80, 460, 280, 470)
    return save_picture("f3/cam_device_closeup.svg", s)


def lamp_light():
    """The soft cone of light below the lounge's wall lamp, fading towards the floor."""
    w, h = 200, 250
    s = Svg(w, h)
    s.defs.append('<linearGradient id="light" x1="0" y1="0" x2="0" y2="1">'
                  '<stop offset="0" stop-color="#fff3c4" stop-opacity="0.55"/>'
                  '<stop offset="1" stop-color="#fff3c4" stop-opacity="0"/></linearGradient>')
    s.poly([(84, 0), (116, 0), (w, h), (0, h)], "url(#light)", stroke=None)
    return save_picture("f3/lamp_light.svg", s)


def view_f3():
    save_clip({"symbol": "Symbol4copy5_491", "frames": 1, "children": [{"picture": lamp_light()}]})
    build_view("f3", room_f3(), "Symbol72_452", [
        ("Symbol72_452_m1", 158, 280, look_music_player(), [closeup_music_player()]),
        ("Symbol72_452_m2", 364, 70, look_hex_board(), [closeup_hex_board()]),
        ("Symbol72_452_m3", 364, 322, look_coffee_table(), [closeup_coffee_table()]),
        ("Symbol10_453", 626, 192, look_cam_device(), [closeup_cam_device()]),
    ], overlay=("lamp_light", "Symbol4copy5_491", 460, 126))


# ---------------------------------------------------------------- view "f4": break room upstairs

F4_WALL = ("#f3e6b3", "#dcc98c")
F4_FLOOR = ("#efe9dc", "#cfc5b3")
TILE_WALL = ("#f6f4ee", "#d8d3c6")
CUPBOARD = ("#aeb9c2", "#8995a0")


def fridge(s, x, y, w, h):
    s.rect(x, y, w, h, s.linear([(0, "#f4f6f7"), (1, "#cdd3d8")], 0, 0, 1, 0), stroke=INK, sw=2, rx=w * 0.06)
    s.line(x + 2, y + h * 0.32, x + w - 2, y + h * 0.32, stroke=INK, sw=2)
    s.rect(x + w * 0.1, y + h * 0.06, w * 0.8, h * 0.03, "#e3e8ec", stroke=None)
    s.rect(x + w * 0.08, y + h - h * 0.04, w * 0.84, h * 0.03, METAL_DARK, stroke=None)


def microwave(s, x, y, w, h):
    s.rect(x, y, w, h, s.linear([(0, "#e9ebec"), (1, "#c4cacf")]), stroke=INK, sw=2, rx=h * 0.06)
    s.rect(x + w * 0.05, y + h * 0.12, w * 0.64, h * 0.76, "#3b4148", stroke=INK, sw=1.5, rx=h * 0.04)
    s.rect(x + w * 0.1, y + h * 0.2, w * 0.54, h * 0.6, s.linear([(0, "#5d6b76"), (1, "#2d3339")], 0, 0, 1, 1),
           stroke=None)
    s.rect(x + w * 0.74, y + h * 0.12, w * 0.21, h * 0.76, "#d7dbde", stroke=INK, sw=1.5, rx=h * 0.03)


def drink_machine(s, x, y, w, h, body, tank):
    """A drinks machine: a tank on top, a nozzle and a drip tray where glasses stand."""
    s.rect(x + w * 0.12, y, w * 0.76, h * 0.3, "#e8f4f8", stroke=INK, sw=1.5, rx=w * 0.05)
    s.rect(x + w * 0.16, y + h * 0.1, w * 0.68, h * 0.18, tank, stroke=None, opacity=0.85)
    s.rect(x, y + h * 0.28, w, h * 0.72, s.linear([(0, body[0]), (1, body[1])]), stroke=INK, sw=2, rx=w * 0.05)
    s.rect(x + w * 0.1, y + h * 0.46, w * 0.8, h * 0.42, "#3a3e44", stroke=INK, sw=1.5, rx=w * 0.03)
    s.rect(x + w * 0.42, y + h * 0.46, w * 0.16, h * 0.08, METAL, stroke=INK, sw=1.2)
    s.rect(x + w * 0.06, y + h * 0.86, w * 0.88, h * 0.08, METAL_DARK, stroke=INK, sw=1.5, rx=2)
    s.rect(x + w * 0.3, y + h * 0.33, w * 0.4, h * 0.08, "#a8d8c4", stroke=INK, sw=1.2, rx=2)


def juice_machine(s, x, y, w, h):
    drink_machine(s, x, y, w, h, ("#f7a440", "#e07f1f"), "#ffb13b")
    for k in range(3):
        s.circle(x + w * (0.3 + k * 0.2), y + h * 0.18, w * 0.07, "#ff8c1a", stroke=INK, sw=1)


def coffee_machine(s, x, y, w, h):
    drink_machine(s, x, y, w, h, ("#5b4638", "#3d2f26"), "#6b4226")
    s.text(x + w / 2, y + h * 0.24, "\u2615", size=max(10, w * 0.18), fill="#f4e6d0", bold=False)


def card_dispenser(s, x, y, w, h):
    s.rect(x, y, w, h, s.linear([(0, TEAL), (1, TEAL_DARK)]), stroke=INK, sw=2, rx=w * 0.06)
    s.rect(x + w * 0.12, y + h * 0.07, w * 0.76, h * 0.16, "#1c2227", stroke=INK, sw=1.5, rx=2)
    s.text(x + w / 2, y + h * 0.19, "CARDS", size=max(7, w * 0.15), fill=TEAL_LIGHT)
    s.rect(x + w * 0.3, y + h * 0.33, w * 0.4, h * 0.1, "#d7dbde", stroke=INK, sw=1.5, rx=3)
    s.rect(x + w * 0.38, y + h * 0.365, w * 0.24, h * 0.03, "#1c2227", stroke=None)
    s.circle(x + w * 0.5, y + h * 0.52, w * 0.09, "#e0b13e", stroke=INK, sw=1.2)
    s.rect(x + w * 0.14, y + h * 0.7, w * 0.72, h * 0.18, "#1c2227", stroke=INK, sw=1.5, rx=3)
    s.rect(x + w * 0.2, y + h * 0.8, w * 0.6, h * 0.03, "#555d66", stroke=None)


def wall_tiles(s, x, y, w, h, size=40):
    s.rect(x, y, w, h, TILE_WALL[0], stroke=None)
    x, y, w, h = int(x), int(y), int(w), int(h)
    for xx in range(int(x), int(x + w) + 1, size):
        s.line(xx, y, xx, y + h, stroke=TILE_WALL[1], sw=1.5)
    for yy in range(int(y), int(y + h) + 1, size):
        s.line(x, yy, x + w, yy, stroke=TILE_WALL[1], sw=1.5)


def base_cabinets(s, x, y, w, h, doors):
    s.rect(x, y, w, h, s.linear([(0, "#6fb3a8"), (1, "#4f958a")]), stroke=INK, sw=2)
    dw = w / doors
    for k in range(doors):
        s.rect(x + k * dw + 5, y + 6, dw - 10, h - 14, "#7fc1b6", stroke=INK, sw=1.5, rx=3)
        s.rect(x + k * dw + dw / 2 - 10, y + 14, 20, 5, METAL_LIGHT, stroke=INK, sw=1)


def counter(s, x, y, w):
    s.rect(x, y, w, 14, s.linear([(0, "#e8e2d6"), (1, "#c9c0ae")]), stroke=INK, sw=2)


def room_f4():
    s = Svg(STAGE_W, STAGE_H)
    wall(s, *F4_WALL)
    checker(s, *F4_FLOOR)
    name_plate(s, 150, 60, "BREAK ROOM")
    window(s, 446, 96, 104, 130, sky=("#7fb4e0", "#cfe6f7"), panes=1)
    s.text(498, 250, "FLOOR 2", size=12, fill="#a08c52")
    # the table where the glasses stand
    shadow(s, 495, 404, 64)
    s.rect(430, 338, 130, 12, WOOD, stroke=INK)
    s.rect(488, 350, 14, 48, WOOD_DARK, stroke=INK, sw=1.5)
    s.rect(466, 396, 58, 6, WOOD_DARK, stroke=INK, sw=1.5)
    return save_picture("f4/room.svg", s)


def look_kitchen():
    """The kitchenette as seen across the room: the same appliances as in its close-up."""
    w, h = 286, 310
    s = Svg(w, h)
    shadow(s, 143, 304, 140)
    wall_tiles(s, 80, 118, 202, 84, size=20)
    s.rect(86, 36, 120, 64, "#7fc1b6", stroke=INK, sw=1.5)
    s.line(146, 36, 146, 100, stroke=INK, sw=1.5)
    counter(s, 78, 200, 206)
    base_cabinets(s, 82, 214, 198, 90, 3)
    fridge(s, 4, 72, 76, 234)
    s.rect(66, 90, 5, 26, METAL, stroke=INK, sw=1, rx=2)
    s.rect(66, 160, 5, 40, METAL, stroke=INK, sw=1, rx=2)
    microwave(s, 84, 164, 58, 36)
    juice_machine(s, 146, 146, 40, 54)
    coffee_machine(s, 190, 142, 40, 58)
    card_dispenser(s, 236, 126, 40, 74)
    return save_picture("f4/kitchen_look.svg", s)


def look_utility():
    w, h = 168, 316
    s = Svg(w, h)
    shadow(s, 84, 310, 80)
    s.rect(4, 4, 160, 304, s.linear([(0, "#c4ccd3"), (1, "#9aa6b0")]), stroke=INK, sw=2.5, rx=4)
    for k in range(2):
        s.rect(12 + k * 74, 14, 70, 284, "#b6c0c8", stroke=INK, sw=1.5, rx=3)
        s.rect(12 + k * 74 + (58 if k == 0 else 6), 146, 6, 36, METAL_DARK, stroke=INK, sw=1)
        for yy in (40, 60, 80):
            s.rect(24 + k * 74, yy, 46, 5, "#8d99a4", stroke=None)
    s.rect(40, 102, 88, 24, WHITE, stroke=INK, sw=1.5, rx=3)
    s.text(84, 119, "UTILITY", size=12, fill=INK)
    return save_picture("f4/utility_look.svg", s)


def look_glass():
    w, h = 28, 40
    s = Svg(w, h)
    s.path("M 3 3 L 25 3 L 22 37 L 6 37 Z", "#d4eef6", stroke="#4b7d8c", sw=1.8)
    s.path("M 5 14 L 23 14 L 21.5 36 L 6.5 36 Z", "#b5e0ec", stroke=None)
    s.ellipse(14, 3.5, 11, 2, "#eef9fc", stroke="#4b7d8c", sw=1.2)
    s.line(8, 8, 9.5, 31, stroke="#ffffff", sw=2.2)
    return save_picture("f4/glass.svg", s)


# -- the kitchen close-up and its appliances

def closeup_kitchen():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F4_WALL)
    s.rect(0, 430, STAGE_W, 50, F4_FLOOR[1], stroke=INK)
    for x in range(0, STAGE_W, 60):
        s.rect(x, 430, 30, 50, F4_FLOOR[0], stroke=None)
    wall_tiles(s, 284, 140, 516, 146)
    s.rect(300, 56, 400, 74, "#7fc1b6", stroke=INK, sw=2)
    s.line(500, 56, 500, 130, stroke=INK, sw=2)
    s.rect(480, 86, 8, 20, METAL_LIGHT, stroke=INK, sw=1)
    s.rect(512, 86, 8, 20, METAL_LIGHT, stroke=INK, sw=1)
    counter(s, 280, 286, 520)
    base_cabinets(s, 286, 300, 514, 130, 5)
    return save_picture("f4/kitchen_closeup.svg", s)


def look_fridge():
    s = Svg(160, 366)
    fridge(s, 1, 1, 158, 364)
    s.rect(132, 40, 8, 60, METAL, stroke=INK, sw=1.5, rx=3)
    s.rect(132, 140, 8, 90, METAL, stroke=INK, sw=1.5, rx=3)
    return save_picture("f4/fridge_look.svg", s)


def look_microwave():
    s = Svg(150, 100)
    microwave(s, 1, 1, 148, 98)
    for k in range(3):
        s.rect(116, 24 + k * 18, 22, 10, "#aab2b8", stroke=INK, sw=1, rx=2)
    return save_picture("f4/microwave_look.svg", s)


def look_juice_machine():
    s = Svg(104, 136)
    juice_machine(s, 1, 1, 102, 134)
    return save_picture("f4/juice_look.svg", s)


def look_coffee_machine():
    s = Svg(104, 142)
    coffee_machine(s, 1, 1, 102, 140)
    return save_picture("f4/coffee_look.svg", s)


def look_card_dispenser():
    s = Svg(58, 168)
    card_dispenser(s, 1, 1, 56, 166)
    return save_picture("f4/card_dispenser_look.svg", s)


def kitchen_counter_closeup(s):
    closeup_wall(s, *F4_WALL)
    wall_tiles(s, 0, 0, STAGE_W, 380, size=60)
    s.rect(0, 380, STAGE_W, 100, s.linear([(0, "#e8e2d6"), (1, "#c9c0ae")]), stroke=INK, sw=2)
    s.rect(0, 440, STAGE_W, 40, "#4f958a", stroke=INK, sw=2)


def closeup_fridge():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F4_WALL)
    s.rect(0, 444, STAGE_W, 36, F4_FLOOR[1], stroke=INK)
    shadow(s, 440, 446, 230, 8)
    fridge(s, 250, 40, 380, 410)
    for cx, cy, colour in [(330, 200, "#c94f3d"), (372, 214, "#e0b13e"), (350, 236, TEAL)]:
        s.circle(cx, cy, 9, colour, stroke=INK, sw=1.5)
    return save_picture("f4/fridge_closeup.svg", s)


def closeup_microwave():
    s = Svg(STAGE_W, STAGE_H)
    kitchen_counter_closeup(s)
    shadow(s, 440, 392, 290, 10)
    microwave(s, 150, 90, 580, 300)
    return save_picture("f4/microwave_closeup.svg", s)


def closeup_juice_machine():
    s = Svg(STAGE_W, STAGE_H)
    kitchen_counter_closeup(s)
    shadow(s, 440, 420, 200, 10)
    juice_machine(s, 270, 60, 340, 360)
    return save_picture("f4/juice_closeup.svg", s)


def closeup_coffee_machine():
    s = Svg(STAGE_W, STAGE_H)
    kitchen_counter_closeup(s)
    shadow(s, 440, 420, 200, 10)
    coffee_machine(s, 270, 60, 340, 360)
    return save_picture("f4/coffee_closeup.svg", s)


def closeup_card_dispenser():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F4_WALL)
    wall_tiles(s, 0, 0, STAGE_W, STAGE_H, size=60)
    s.rect(318, 66, 250, 376, "#00000026", stroke=None, rx=16)
    card_dispenser(s, 310, 58, 250, 376)
    return save_picture("f4/card_dispenser_closeup.svg", s)


# -- the utility cupboard close-up and its contents

def cupboard_inside(s, shelf_y=190):
    s.rect(0, 0, STAGE_W, STAGE_H, s.linear([(0, "#8d99a4"), (1, "#76838f")]), stroke=None)
    s.rect(90, 52, 700, 372, s.linear([(0, CUPBOARD[0]), (1, CUPBOARD[1])]), stroke=INK, sw=2.5)
    s.rect(90, shelf_y, 700, 18, "#d9dee2", stroke=INK, sw=2)
    s.rect(90, 420, 700, 60, "#d9dee2", stroke=INK, sw=2)


def closeup_utility():
    s = Svg(STAGE_W, STAGE_H)
    cupboard_inside(s)
    # a mop and a bucket stand in the corner
    s.line(650, 250, 690, 412, stroke=WOOD_DARK, sw=6)
    s.poly([(604, 330), (664, 330), (656, 420), (612, 420)], "#e0b13e", stroke=INK, sw=2)
    s.path("M 608 334 C 608 300, 660 300, 660 334", "none", stroke=INK, sw=2.5)
    return save_picture("f4/utility_closeup.svg", s)


def parcel(s, x, y, w, h):
    s.rect(x, y, w, h, s.linear([(0, "#d8ad72"), (1, "#b98a52")]), stroke=INK, sw=2, rx=3)
    s.rect(x + w * 0.42, y, w * 0.16, h, "#e9d9a8", stroke=INK, sw=1.2)
    s.rect(x, y + h * 0.42, w, h * 0.16, "#e9d9a8", stroke=INK, sw=1.2)


def look_parcel():
    s = Svg(130, 90)
    parcel(s, 4, 14, 122, 74)
    s.text(34, 36, "\u2702", size=16, fill=INK, bold=False)
    return save_picture("f4/parcel_look.svg", s)


def dish_rack(s, x, y, w, h):
    s.rect(x, y + h * 0.7, w, h * 0.3, "none", stroke=METAL_DARK, sw=max(2, w * 0.02), rx=3)
    for k in range(6):
        xx = x + w * (0.1 + k * 0.16)
        s.line(xx, y + h * 0.3, xx, y + h, stroke=METAL_DARK, sw=max(2, w * 0.015))


def look_dish_rack():
    s = Svg(110, 94)
    for k, cx in enumerate([40, 64]):
        s.ellipse(cx, 46, 12, 40, WHITE, stroke=INK, sw=1.8)
        s.ellipse(cx, 46, 7, 28, "#e3eef2", stroke=INK, sw=1)
    dish_rack(s, 6, 14, 98, 78)
    return save_picture("f4/dish_rack_look.svg", s)


def hot_plate(s, x, y, w, h):
    s.rect(x, y, w, h, s.linear([(0, "#e9ebec"), (1, "#c4cacf")]), stroke=INK, sw=2, rx=h * 0.1)
    s.ellipse(x + w / 2, y + h * 0.4, w * 0.34, h * 0.26, "#2d3339", stroke=INK, sw=1.5)
    s.ellipse(x + w / 2, y + h * 0.4, w * 0.2, h * 0.15, "none", stroke="#58626c", sw=max(1.5, w * 0.01))


def look_pan():
    s = Svg(150, 80)
    hot_plate(s, 8, 54, 134, 24)
    s.rect(100, 36, 46, 8, "#2b2b30", stroke=INK, sw=1.5, rx=3)
    s.rect(20, 28, 84, 32, s.linear([(0, "#5a5f66"), (1, "#34383e")]), stroke=INK, sw=2, rx=4)
    s.ellipse(62, 26, 46, 8, "#7c8893", stroke=INK, sw=1.5)
    s.rect(56, 12, 12, 10, "#2b2b30", stroke=INK, sw=1.5, rx=3)
    return save_picture("f4/pan_look.svg", s)


def look_remote_box():
    s = Svg(130, 76)
    s.rect(4, 18, 122, 56, s.linear([(0, "#4f6fa8"), (1, "#3a5485")]), stroke=INK, sw=2, rx=4)
    s.poly([(4, 18), (126, 18), (116, 4), (14, 4)], "#6a88bf", stroke=INK, sw=2)
    for k, colour in enumerate(["#c94f3d", "#e0b13e", "#2a9d8f", "#9b59b6"]):
        s.rect(28 + k * 20, 36, 14, 14, colour, stroke=INK, sw=1.2)
    return save_picture("f4/remote_box_look.svg", s)


def spout(s, x, y, w, h):
    """A pipe coming out of the back wall and bending down into a spout."""
    t = max(10, w * 0.14)
    s.rect(x, y, t, h * 0.4, METAL_DARK, stroke=INK, sw=2)
    s.path(f"M {x} {y + h * 0.4} Q {x} {y + h * 0.55} {x + w * 0.3} {y + h * 0.55} L {x + w * 0.55} {y + h * 0.55} "
           f"L {x + w * 0.55} {y + h * 0.55 + t} L {x + w * 0.3} {y + h * 0.55 + t} Q {x + t} {y + h * 0.55 + t} "
           f"{x + t} {y + h * 0.4} Z", METAL_DARK, stroke=INK, sw=2)
    s.rect(x + w * 0.5, y + h * 0.5, t * 0.8, t * 2.2, METAL, stroke=INK, sw=2)
    s.rect(x - t * 0.3, y + h * 0.1, t * 1.6, t * 0.6, METAL, stroke=INK, sw=1.5)


def basin(s, x, y, w, h):
    s.poly([(x, y), (x + w, y), (x + w * 0.9, y + h), (x + w * 0.1, y + h)], "#e9ebec", stroke=INK, sw=2)
    s.ellipse(x + w / 2, y + 2, w / 2, h * 0.18, "#9fb4c2", stroke=INK, sw=1.5)
    s.ellipse(x + w / 2, y + 2, w * 0.08, h * 0.05, "#3b4148", stroke=None)


def look_water_flow():
    s = Svg(170, 180)
    spout(s, 20, 4, 120, 100)
    basin(s, 40, 118, 120, 58)
    return save_picture("f4/water_flow_look.svg", s)


def pipe_box(s, x, y, w, h):
    s.rect(x, y, w, h, s.linear([(0, "#6c7a86"), (1, "#4f5b66")]), stroke=INK, sw=2.5, rx=6)
    s.rect(x + w * 0.06, y + h * 0.08, w * 0.88, h * 0.84, "#39424b", stroke=INK, sw=1.5, rx=4)
    s.rect(x - w * 0.12, y + h * 0.3, w * 0.12, h * 0.12, METAL_DARK, stroke=INK, sw=2)
    s.rect(x + w, y + h * 0.62, w * 0.1, h * 0.12, METAL_DARK, stroke=INK, sw=2)


def look_pipe_box():
    s = Svg(200, 190)
    pipe_box(s, 24, 8, 156, 176)
    s.rect(40, 26, 124, 140, "#7c8893", stroke=INK, sw=1.5, rx=3)
    s.rect(150, 84, 8, 30, METAL_LIGHT, stroke=INK, sw=1)
    s.poly([(70, 70), (102, 70), (86, 46)], "#e0b13e", stroke=INK, sw=1.5)
    s.text(86, 68, "!", size=16, fill=INK)
    s.text(102, 140, "PIPES", size=14, fill="#e9ebec")
    return save_picture("f4/pipe_box_look.svg", s)


def pegboard(s, top, bottom):
    for y in range(top, bottom, 36):
        for x in range(118, STAGE_W, 44):
            s.circle(x, y, 3, "#77838e", stroke=None)


def shelf_closeup():
    s = Svg(STAGE_W, STAGE_H)
    s.rect(0, 0, STAGE_W, STAGE_H, s.linear([(0, CUPBOARD[0]), (1, CUPBOARD[1])]), stroke=None)
    pegboard(s, 70, 290)
    s.poly([(60, 300), (790, 300), (800, 400), (40, 400)], "#d9dee2", stroke=INK, sw=2.5)
    s.rect(40, 400, 760, 80, "#c0c7cc", stroke=INK, sw=2.5)
    return s


def closeup_parcel_shelf():
    return save_picture("f4/parcel_closeup.svg", shelf_closeup())


def closeup_dish_rack():
    s = shelf_closeup()
    dish_rack(s, 220, 150, 420, 240)
    return save_picture("f4/dish_rack_closeup.svg", s)


def closeup_hot_plate():
    s = shelf_closeup()
    hot_plate(s, 200, 300, 460, 96)
    return save_picture("f4/pan_closeup.svg", s)


def closeup_water_flow():
    s = Svg(STAGE_W, STAGE_H)
    s.rect(0, 0, STAGE_W, STAGE_H, s.linear([(0, CUPBOARD[0]), (1, CUPBOARD[1])]), stroke=None)
    pegboard(s, 70, 410)
    s.rect(0, 420, STAGE_W, 60, "#d9dee2", stroke=INK, sw=2)
    spout(s, 250, 60, 300, 180)
    basin(s, 300, 296, 300, 124)
    return save_picture("f4/water_flow_closeup.svg", s)


def closeup_pipe_box():
    s = Svg(STAGE_W, STAGE_H)
    s.rect(0, 0, STAGE_W, STAGE_H, s.linear([(0, CUPBOARD[0]), (1, CUPBOARD[1])]), stroke=None)
    pegboard(s, 70, 460)
    pipe_box(s, 220, 64, 440, 360)
    return save_picture("f4/pipe_box_closeup.svg", s)


def closeup_remote_shelf():
    return save_picture("f4/remote_box_closeup.svg", shelf_closeup())


def view_f4():
    build_view(None, None, "Symbol96_598", [
        ("Symbol97_599", 134, 64, look_fridge(), [closeup_fridge()]),
        ("Symbol98_603", 298, 186, look_microwave(), [closeup_microwave()]),
        ("Symbol99_611", 462, 150, look_juice_machine(), [closeup_juice_machine()]),
        ("Symbol100_614", 576, 144, look_coffee_machine(), [closeup_coffee_machine()]),
        ("Symbol96_598_m5", 688, 118, look_card_dispenser(), [closeup_card_dispenser()]),
    ])
    build_view(None, None, "Symbol102_621", [
        ("Symbol102_621_m1", 120, 100, look_parcel(), [closeup_parcel_shelf()]),
        ("Symbol102_621_m2", 290, 96, look_dish_rack(), [closeup_dish_rack()]),
        ("Symbol102_621_m3", 440, 110, look_pan(), [closeup_hot_plate()]),
        ("Symbol102_621_m4", 140, 240, look_water_flow(), [closeup_water_flow()]),
        ("Symbol102_621_m5", 336, 230, look_pipe_box(), [closeup_pipe_box()]),
        ("Symbol106_630", 620, 114, look_remote_box(), [closeup_remote_shelf()]),
    ])
    kitchen_at, utility_at = (140, 94), (572, 86)
    nested_container_clip("Symbol18_517_kitchen", *kitchen_at, look_kitchen(), closeup_kitchen(), "Symbol96_598")
    nested_container_clip("Symbol18_517_utility", *utility_at, look_utility(), closeup_utility(), "Symbol102_621")
    glass = look_glass()
    save_clip({"symbol": "RoomsAGlassPiece", "frames": 1, "children": [{"picture": glass}]})
    glasses = [(f"pt{k}", "RoomsAGlassPiece", 434 + (k - 1) * 31, 299) for k in range(1, 5)]
    build_view("f4", room_f4(), "Symbol85_593", [
        ("Symbol18_517_kitchen", *kitchen_at, None, None),
        ("Symbol18_517_utility", *utility_at, None, None),
    ], glasses)

def main():
    make_down_arrow()
    view_main()
    view_f1()
    view_f2()
    view_f3()
    view_f4()


if __name__ == "__main__":
    main()
