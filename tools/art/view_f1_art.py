#!/usr/bin/env python3
"""Generates the art of the view "f1" (lift lobby): its room picture, hotspot
looks and close-ups as SVG, and their timeline files.

Run from anywhere: python3 tools/art/view_f1_art.py
Writes art/pictures/rooms_a/f1/** and art/clips/<Symbol>.json for the symbols of this view.
"""
from svg import INK, METAL, METAL_DARK, METAL_LIGHT, STAGE_H, STAGE_W, Svg, TEAL, TEAL_DARK, TEAL_LIGHT, WOOD, WOOD_DARK
from timeline import closeup_picture, controller_clip, hotspot_clip, hotspots, view_container_clip
from scenery import (FLOOR_Y, closeup_floor, closeup_wall, floor_lines, floor_rows, name_plate, picture_saver, plant,
                     shadow, table_top, wall, wall_lamp)

save_picture = picture_saver("rooms_a")


def tiles(s, base, line):
    s.rect(0, FLOOR_Y, STAGE_W, STAGE_H - FLOOR_Y, s.linear([(0, line), (0.2, base), (1, base)]), stroke=None)
    floor_lines(s, 70, line)
    floor_rows(s, [386, 404, 428, 458], line)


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


def main():
    lift_at = (318, 94)
    spots = [
        ("Symbol3_388", (162, 280), look_line_box(), closeup_line_box()),
        ("Symbol32_404", lift_at, look_lift(), closeup_lift()),
        ("Symbol38_416", (606, 266), look_bag(), closeup_bench()),
    ]
    for symbol, at, look, closeup in spots:
        # The lift's call plate opens a second close-up of its keypad.
        later = [closeup_picture(closeup_lift_keypad(), at)] if at == lift_at else []
        hotspot_clip(symbol, at, look, closeup, later=later)
    controller_clip("Symbol61_387", hotspots(spots))
    view_container_clip("f1", room_f1(), "Symbol61_387")


if __name__ == "__main__":
    main()
