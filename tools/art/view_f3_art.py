#!/usr/bin/env python3
"""Generates the art of the view "f3" (lounge): its room picture, hotspot
looks and close-ups as SVG, and their timeline files.

Run from anywhere: python3 tools/art/view_f3_art.py
Writes art/pictures/rooms_a/f3/** and art/clips/<Symbol>.json for the symbols of this view.
"""
import math

from svg import INK, METAL_DARK, STAGE_H, STAGE_W, Svg, TEAL_DARK, WOOD, WOOD_DARK, WOOD_LIGHT
from timeline import clip, controller_clip, hotspot_clip, hotspots, pic, view_container_clip, write_clip
from scenery import (FLOOR_Y, closeup_floor, closeup_wall, floor_lines, name_plate, picture_saver, plant, shadow,
                     table_top, wall, wall_lamp, window, wood_grain)

save_picture = picture_saver("rooms_a")


def planks(s, base, line):
    s.rect(0, FLOOR_Y, STAGE_W, STAGE_H - FLOOR_Y, s.linear([(0, line), (0.2, base), (1, base)]), stroke=None)
    floor_lines(s, 48, line, sw=1.2)
    for y, off in [(392, 0), (416, 30), (446, 60)]:
        s.line(0, y, STAGE_W, y, stroke=line, sw=1)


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


def main():
    spots = [
        ("Symbol72_452_m1", (158, 280), look_music_player(), closeup_music_player()),
        ("Symbol72_452_m2", (364, 70), look_hex_board(), closeup_hex_board()),
        ("Symbol72_452_m3", (364, 322), look_coffee_table(), closeup_coffee_table()),
        ("Symbol10_453", (626, 192), look_cam_device(), closeup_cam_device()),
    ]
    for symbol, at, look, closeup in spots:
        hotspot_clip(symbol, at, look, closeup)
    controller_clip("Symbol72_452", hotspots(spots))
    write_clip("Symbol4copy5_491", [pic(lamp_light())])
    view_container_clip("f3", room_f3(), "Symbol72_452",
                        overlays=[clip("lamp_light", "Symbol4copy5_491", x=460, y=126)])


if __name__ == "__main__":
    main()
