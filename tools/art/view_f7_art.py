#!/usr/bin/env python3
"""Generates the art of the view "f7" (meeting room): its room picture, hotspot
looks and close-ups as SVG, and their timeline files.

Run from anywhere: python3 tools/art/view_f7_art.py
Writes art/pictures/rooms_b/f7/** and art/clips/<Symbol>.json for the symbols of this view.
"""
import math

from svg import INK, STAGE_H, STAGE_W, Svg, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT
from timeline import clip, controller_clip, hotspot_clip, hotspots, on, pic, view_container_clip, write_clip
from scenery import (BRASS, back_office_pictures, ceiling, closeup_backdrop, door_plate, floor_shadow, picture_saver,
                     plain_wall, screw, skirting, soft_grain, vignette, woven_carpet)

save_picture = picture_saver("rooms_b")


MEETING_WALL = ("#f1cfaa", "#e2b98f")      # warm apricot


SCREEN_LAMP_AT = (608, 60)


def meeting_window(s, x, y, w, h):
    s.rect(x, y, w, h, "#f4efe2", sw=2, rx=2)
    s.rect(x + 8, y + 8, w - 16, h - 16, s.linear([(0, "#8fc7e8"), (1, "#d8eef7")]), sw=2)
    for i, bh in enumerate((70, 110, 54, 90)):
        bx = x + 14 + i * (w - 28) / 4
        s.rect(bx, y + h - 8 - bh, (w - 28) / 4 - 4, bh, "#9fb6c6", stroke=None)
        for wy in range(int(y + h - bh), int(y + h - 14), 14):
            s.rect(bx + 5, wy, 5, 6, "#e8f4fb", stroke=None)
    s.line(x + w / 2, y + 8, x + w / 2, y + h - 8, sw=3)
    s.rect(x - 6, y + h - 2, w + 12, 10, "#f4efe2", sw=2)


def f7_room():
    s = Svg(STAGE_W, STAGE_H)
    ceiling(s, "#e3bf99")
    plain_wall(s, 50, 400, MEETING_WALL, dado=290)
    for x in range(0, STAGE_W, 50):  # wood panelling
        s.line(x, 294, x, 392, stroke="#00000016", sw=2)
    s.rect(0, 294, STAGE_W, 98, WOOD_LIGHT + "66", stroke=None)
    skirting(s, 392)
    woven_carpet(s, 402)
    meeting_window(s, 640, 92, 96, 170)
    door_plate(s, 142, 150, 132, "MEETING ROOM")
    # The rolled-up projection screen in its casing near the top of the wall.
    s.rect(296, 56, 328, 22, s.linear([(0, "#ffffff"), (1, "#c9ccd0")]), sw=2, rx=10)
    s.rect(290, 58, 14, 18, "#7c8893", sw=1.5, rx=3)
    s.rect(616, 58, 14, 18, "#7c8893", sw=1.5, rx=3)
    s.rect(318, 78, 284, 6, "#eceae4", sw=1.5)
    s.text(460, 72, "SCREEN", size=10, fill="#8d97a2")
    # Chairs behind the table and the table itself.
    for x in (326, 406, 486):
        s.rect(x, 304, 56, 40, "#2f6d86", sw=2, rx=8)
    s.rect(290, 340, 386, 16, s.linear([(0, WOOD_LIGHT), (1, WOOD)]), rx=4)
    s.rect(300, 356, 366, 8, WOOD_DARK, stroke=None)
    for x in (312, 636):
        s.rect(x, 364, 16, 38, WOOD_DARK)
    floor_shadow(s, 290, 406, 386, h=12)
    # A wall clock over the room plate.
    s.circle(208, 104, 27, WHITE, sw=3)
    for k in range(12):
        a = math.radians(k * 30)
        s.line(208 + 21 * math.sin(a), 104 - 21 * math.cos(a), 208 + 24 * math.sin(a), 104 - 24 * math.cos(a), sw=2)
    s.line(208, 104, 208, 87, sw=3)
    s.line(208, 104, 220, 110, sw=3)
    s.circle(208, 104, 3, INK, stroke=None)
    return s


def cupboard_look():
    """A wooden sideboard: an open top shelf over two closed doors."""
    s = Svg(132, 164)
    s.rect(2, 2, 128, 156, s.linear([(0, WOOD_LIGHT), (1, WOOD)], x2=1, y2=0), rx=3)
    s.rect(10, 12, 112, 52, "#6e4526", sw=2)
    s.rect(10, 12, 112, 10, "#00000030", stroke=None)
    s.rect(4, 62, 124, 8, WOOD_DARK, sw=1.5)
    s.rect(10, 76, 54, 74, WOOD, sw=2, rx=2)
    s.rect(68, 76, 54, 74, WOOD, sw=2, rx=2)
    s.rect(54, 104, 5, 18, BRASS, sw=1)
    s.rect(73, 104, 5, 18, BRASS, sw=1)
    s.rect(6, 156, 12, 8, WOOD_DARK, stroke=None)
    s.rect(114, 156, 12, 8, WOOD_DARK, stroke=None)
    return s


def cupboard_closeup():
    """The sideboard's open shelf up close: an empty wooden compartment."""
    s = Svg(STAGE_W, STAGE_H)
    closeup_backdrop(s, MEETING_WALL)
    s.rect(80, 60, 700, 420, s.linear([(0, WOOD_LIGHT), (1, WOOD)], x2=1, y2=0), sw=3, rx=6)
    s.rect(120, 96, 620, 260, "#6e4526", sw=3)
    s.poly([(120, 96), (740, 96), (700, 136), (160, 136)], "#00000035", stroke=None)
    s.poly([(120, 356), (740, 356), (700, 316), (160, 316)], "#8a5a33", stroke=INK, sw=2)
    soft_grain(s, 160, 320, 540, 34, step=12, colour="#00000022")
    s.rect(100, 356, 660, 22, WOOD_DARK, sw=3)
    s.rect(120, 392, 300, 88, WOOD, sw=3, rx=4)
    s.rect(440, 392, 300, 88, WOOD, sw=3, rx=4)
    vignette(s)
    return s


def socket_look():
    """A white wall socket with one outlet."""
    s = Svg(42, 42)
    s.rect(1, 1, 40, 40, WHITE, rx=6)
    s.circle(21, 21, 13, "#e6e2d8", sw=1.5)
    s.rect(14, 17, 3, 8, INK, stroke=None, rx=1)
    s.rect(25, 17, 3, 8, INK, stroke=None, rx=1)
    s.circle(21, 30, 2, INK, stroke=None)
    return s


def socket_closeup():
    """The socket up close on the wood panelling, its outlet empty for the cable."""
    s = Svg(STAGE_W, STAGE_H)
    s.rect(0, 0, STAGE_W, STAGE_H, s.linear([(0, WOOD_LIGHT), (1, "#c08a55")]), stroke=None)
    for x in range(0, STAGE_W, 130):
        s.line(x, 0, x, STAGE_H, stroke="#00000020", sw=3)
    s.rect(276, 96, 260, 260, "#00000030", stroke=None, rx=30)
    s.rect(266, 86, 260, 260, s.linear([(0, "#ffffff"), (1, "#e3dfd4")]), sw=3, rx=30)
    s.circle(396, 216, 92, "#e6e2d8", sw=3)
    s.circle(396, 216, 80, "#f1eee6", stroke="#c9c4b8", sw=2)
    s.rect(350, 190, 14, 44, INK, stroke=None, rx=5)
    s.rect(428, 190, 14, 44, INK, stroke=None, rx=5)
    s.circle(396, 262, 9, INK, stroke=None)
    for y in (106, 326):
        screw(s, 396, y, r=6)
    s.rect(-2, 410, STAGE_W + 4, 70, WOOD_DARK, sw=3)
    vignette(s)
    return s


def projector_look():
    """A small grey projector standing on the table, its lens to the left."""
    s = Svg(92, 50)
    s.rect(4, 10, 86, 34, s.linear([(0, "#e8ecef"), (1, "#a9b3bb")]), rx=8)
    s.circle(22, 27, 13, "#4a535c", sw=2)
    s.circle(22, 27, 8, s.radial([(0, "#9fd4f0"), (1, "#1f3340")], cx=0.35, cy=0.35), sw=1.5)
    for x in (52, 60, 68, 76):
        s.line(x, 18, x, 36, stroke="#7c8893", sw=2)
    s.rect(10, 44, 10, 6, "#4f5963", stroke=None)
    s.rect(74, 44, 10, 6, "#4f5963", stroke=None)
    s.rect(62, 4, 22, 8, "#7c8893", sw=1.5, rx=3)
    return s


def projector_closeup():
    """The projector up close on the table: body, lens and vents, with a plain top
    panel where its controls go."""
    s = Svg(STAGE_W, STAGE_H)
    closeup_backdrop(s, MEETING_WALL)
    s.rect(-2, 360, STAGE_W + 4, 130, s.linear([(0, WOOD_LIGHT), (1, WOOD)]), sw=3)
    soft_grain(s, 0, 372, STAGE_W, 100, step=22)
    s.ellipse(430, 372, 300, 16, "#00000035", stroke=None)
    s.rect(150, 150, 560, 220, s.linear([(0, "#f0f3f5"), (1, "#9ea9b2")]), sw=3, rx=40)
    s.rect(170, 160, 520, 20, "#ffffff55", stroke=None, rx=10)
    s.circle(270, 262, 82, "#4a535c", sw=3)
    s.circle(270, 262, 62, "#2d343b", sw=2)
    s.circle(270, 262, 46, s.radial([(0, "#bfe6fa"), (0.5, "#3f7fa6"), (1, "#1f3340")], cx=0.35, cy=0.35), sw=2)
    s.ellipse(252, 244, 12, 8, "#ffffffaa", stroke=None)
    for x in range(400, 660, 20):
        s.rect(x, 280, 10, 60, "#7c8893", stroke=None, rx=5)
    s.rect(440, 182, 200, 70, "#c4ccd3", stroke="#8d97a2", sw=2, rx=12)
    for x in (190, 660):
        s.rect(x, 366, 40, 14, "#4f5963", stroke=None, rx=4)
    vignette(s)
    return s


def screen_lamp_frames():
    """The little status lamp on the screen casing: off, standing by, on."""
    pictures = []
    for rel, fill in (("lamp_off.svg", "#8a8f94"), ("lamp_standby.svg", "#f0b43a"), ("lamp_on.svg", "#49e07a")):
        s = Svg(14, 14)
        s.circle(7, 7, 6, fill, sw=1.5)
        s.circle(5, 5, 2, "#ffffff88", stroke=None)
        pictures.append(save_picture(f"f7/{rel}", s))
    return pictures


def main():
    # m1, m2, ...: (symbol, where it stands, picture name, look, close-up)
    spots = [
        ("Symbol14_482", (140, 238), "cupboard", cupboard_look, cupboard_closeup),
        ("Symbol74_481_m2", (698, 346), "socket", socket_look, socket_closeup),
        ("Symbol2_494", (556, 292), "projector", projector_look, projector_closeup),
    ]
    for symbol, at, name, look, closeup in spots:
        hotspot_clip(symbol, at, *back_office_pictures("f7", name, look, closeup))
    off, standby, on_ = screen_lamp_frames()
    write_clip("RoomsBScreenLamp", [pic(off, **on(1)), pic(standby, **on(2)), pic(on_, **on(3))],
               frames=3, autoplay=False)
    lx, ly = SCREEN_LAMP_AT
    controller_clip("Symbol74_481", [clip("kk", "RoomsBScreenLamp", x=lx, y=ly)] + hotspots(spots))
    view_container_clip("f7", save_picture("f7/room.svg", f7_room()), "Symbol74_481")


if __name__ == "__main__":
    main()
