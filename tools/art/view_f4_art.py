#!/usr/bin/env python3
"""Generates the art of the view "f4" (break room upstairs, with its kitchen and
utility close-ups): its room picture, hotspot looks and close-ups as SVG, and
their timeline files.

Run from anywhere: python3 tools/art/view_f4_art.py
Writes art/pictures/rooms_a/f4/** and art/clips/<Symbol>.json for the symbols of this view.
"""
from svg import (INK, METAL, METAL_DARK, METAL_LIGHT, STAGE_H, STAGE_W, Svg, TEAL, TEAL_DARK, TEAL_LIGHT, WHITE, WOOD,
                 WOOD_DARK)
from timeline import (clip, controller_clip, hotspot_clip, hotspots, nested_container_clip, pic, view_container_clip,
                      write_clip)
from scenery import FLOOR_Y, VANISH, closeup_wall, name_plate, picture_saver, shadow, wall, window

save_picture = picture_saver("rooms_a")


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


def nested_controller(symbol, spots):
    """A nested controller over a close-up and its hotspots, from (symbol, at, look, closeup)."""
    for spot, at, look, closeup in spots:
        hotspot_clip(spot, at, look, closeup)
    controller_clip(symbol, hotspots(spots))


def main():
    nested_controller("Symbol96_598", [
        ("Symbol97_599", (134, 64), look_fridge(), closeup_fridge()),
        ("Symbol98_603", (298, 186), look_microwave(), closeup_microwave()),
        ("Symbol99_611", (462, 150), look_juice_machine(), closeup_juice_machine()),
        ("Symbol100_614", (576, 144), look_coffee_machine(), closeup_coffee_machine()),
        ("Symbol96_598_m5", (688, 118), look_card_dispenser(), closeup_card_dispenser()),
    ])
    nested_controller("Symbol102_621", [
        ("Symbol102_621_m1", (120, 100), look_parcel(), closeup_parcel_shelf()),
        ("Symbol102_621_m2", (290, 96), look_dish_rack(), closeup_dish_rack()),
        ("Symbol102_621_m3", (440, 110), look_pan(), closeup_hot_plate()),
        ("Symbol102_621_m4", (140, 240), look_water_flow(), closeup_water_flow()),
        ("Symbol102_621_m5", (336, 230), look_pipe_box(), closeup_pipe_box()),
        ("Symbol106_630", (620, 114), look_remote_box(), closeup_remote_shelf()),
    ])
    spots = [("Symbol18_517_kitchen", (140, 94)), ("Symbol18_517_utility", (572, 86))]
    nested_container_clip(*spots[0], look_kitchen(), closeup_kitchen(), "Symbol96_598")
    nested_container_clip(*spots[1], look_utility(), closeup_utility(), "Symbol102_621")
    write_clip("RoomsAGlassPiece", [pic(look_glass())])
    glasses = [clip(f"pt{k}", "RoomsAGlassPiece", x=434 + (k - 1) * 31, y=299) for k in range(1, 5)]
    controller_clip("Symbol85_593", hotspots(spots) + glasses)
    view_container_clip("f4", room_f4(), "Symbol85_593")


if __name__ == "__main__":
    main()
