#!/usr/bin/env python3
"""Generates the art of the view "f2" (workstations): its room picture, hotspot
looks and close-ups as SVG, and their timeline files.

Run from anywhere: python3 tools/art/view_f2_art.py
Writes art/pictures/rooms_a/f2/** and art/clips/<Symbol>.json for the symbols of this view.
"""
from svg import (INK, METAL, METAL_DARK, METAL_LIGHT, SCREEN, STAGE_H, STAGE_W, Svg, TEAL, TEAL_DARK, WHITE, WOOD,
                 WOOD_DARK, WOOD_LIGHT)
from timeline import controller_clip, hotspot_clip, hotspots, view_container_clip
from scenery import carpet, closeup_wall, name_plate, picture_saver, plant, shadow, table_top, wall, wall_lamp, window

save_picture = picture_saver("rooms_a")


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


def main():
    spots = [
        ("Symbol70_423_m1", (160, 122), look_supplies_box(), closeup_supplies_box()),
        ("Symbol12_462", (300, 196), look_computer_desk(), closeup_computer()),
        ("Symbol7_426", (594, 282), look_camera(), closeup_cabinet_top()),
        ("Symbol70_423_m4", (606, 110), look_dial_box(), closeup_dial_box()),
    ]
    for symbol, at, look, closeup in spots:
        hotspot_clip(symbol, at, look, closeup)
    controller_clip("Symbol70_423", hotspots(spots))
    view_container_clip("f2", room_f2(), "Symbol70_423")


if __name__ == "__main__":
    main()
