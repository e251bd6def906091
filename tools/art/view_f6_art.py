#!/usr/bin/env python3
"""Generates the art of the view "f6" (server room, with the server cabinet's
nested close-ups): its room picture, hotspot looks and close-ups as SVG, and
their timeline files.

Run from anywhere: python3 tools/art/view_f6_art.py
Writes art/pictures/rooms_b/f6/** and art/clips/<Symbol>.json for the symbols of this view.
"""
from svg import METAL, METAL_DARK, METAL_LIGHT, STAGE_H, STAGE_W, Svg, TEAL_DARK, TEAL_LIGHT
from timeline import controller_clip, hotspot_clip, hotspots, nested_container_clip, view_container_clip
from scenery import (BRASS, BRASS_DARK, CHARCOAL, back_office_pictures, ceiling, closeup_backdrop, door_plate,
                     picture_saver, plain_wall, screw, vignette)

save_picture = picture_saver("rooms_b")


SERVER_WALL = ("#b8c7d4", "#9cafc0")       # cool slate blue


def raised_floor(s, y):
    """The server room's raised floor of grey tiles."""
    s.rect(0, y, STAGE_W, STAGE_H - y, s.linear([(0, "#7f8a96"), (1, "#9aa5b1")]), stroke=None)
    for i in range(0, STAGE_W + 80, 80):
        s.line(i, y, i + (i - 400) * 0.35, STAGE_H, stroke="#5f6a75", sw=2)
    for yy in (y + 24, y + 58):
        s.line(0, yy, STAGE_W, yy, stroke="#5f6a75", sw=2)
    s.poly([(360, STAGE_H), (440, STAGE_H), (430, 436), (370, 436)], "#b2bdc8", stroke="#5f6a75", sw=2)
    for x in (380, 392, 404, 416):
        s.line(x, 442, x, 474, stroke="#5f6a75", sw=2)


def f6_room():
    s = Svg(STAGE_W, STAGE_H)
    ceiling(s, "#8fa0b0", light="#eaf6ff")
    plain_wall(s, 50, 402, SERVER_WALL, dado=320)
    for x in range(0, STAGE_W, 100):  # wall panel joints
        s.line(x, 50, x, 402, stroke="#00000014", sw=2)
    s.rect(-2, 398, STAGE_W + 4, 6, "#4f5963", stroke=None)
    raised_floor(s, 402)
    # A cable tray under the ceiling with its cables.
    s.rect(-2, 56, STAGE_W + 4, 12, METAL, sw=1.5)
    for i, c in enumerate(("#2f6fb0", "#e0a030", "#3a9a5a")):
        s.path(f"M 0 {70 + i * 3} Q 200 {80 + i * 4} 400 {70 + i * 3} T 800 {70 + i * 3}", "none", stroke=c, sw=3)
    door_plate(s, 560, 118, 150, "SERVER ROOM", h=28)
    # An air vent and a warning sign.
    s.rect(466, 110, 64, 40, METAL_LIGHT, sw=1.5, rx=3)
    for y in range(118, 146, 6):
        s.line(472, y, 524, y, stroke=METAL_DARK, sw=2)
    s.poly([(492, 170), (512, 204), (472, 204)], "#f2c230", sw=1.5)
    s.text(492, 200, "!", size=16)
    return s


def server_look():
    """A tall server cabinet with a glass door over racks of blinking units."""
    s = Svg(140, 314)
    s.rect(2, 2, 136, 308, CHARCOAL, rx=4)
    s.rect(2, 2, 136, 22, "#2b3036", rx=4)
    s.text(70, 18, "SERVER", size=11, fill=TEAL_LIGHT)
    s.rect(12, 32, 116, 262, "#1b2026", sw=1.5)
    colours = ("#49e07a", "#49e07a", "#ffcf4a", "#49e07a", "#5ab6ff", "#49e07a", "#ff6a5a", "#49e07a")
    for i in range(10):
        y = 38 + i * 25
        s.rect(18, y, 104, 20, "#4a525c", sw=1)
        for j in range(8):
            s.line(26 + j * 6, y + 5, 26 + j * 6, y + 15, stroke="#2f353c", sw=2)
        s.circle(100, y + 10, 2.5, colours[i % 8], stroke=None)
        s.circle(110, y + 10, 2.5, colours[(i + 3) % 8], stroke=None)
    s.poly([(14, 34), (60, 34), (14, 140)], "#ffffff10", stroke=None)
    s.rect(120, 140, 5, 40, METAL, sw=1)
    s.rect(10, 296, 16, 14, "#22262b", stroke=None)
    s.rect(114, 296, 16, 14, "#22262b", stroke=None)
    return s


def server_closeup():
    """The server opened up close: the computer unit in its rack, with room for the
    chip panel and the screw board side by side and a status strip above them."""
    s = Svg(STAGE_W, STAGE_H)
    s.rect(0, 0, STAGE_W, STAGE_H, "#1b2026", stroke=None)
    s.rect(96, 40, 44, 440, "#2b3036", sw=2)
    s.rect(740, 40, 44, 440, "#2b3036", sw=2)
    for y in range(56, 470, 22):
        s.rect(110, y, 10, 8, "#111418", stroke=None)
        s.rect(760, y, 10, 8, "#111418", stroke=None)
    s.rect(140, 58, 600, 380, s.linear([(0, "#5b646e"), (1, "#3e464f")]), sw=3, rx=6)
    s.rect(156, 70, 568, 60, "#2b3036", sw=2, rx=4)
    s.text(200, 107, "SYSTEM", size=18, fill=TEAL_LIGHT, anchor="start")
    for i, c in enumerate(("#49e07a", "#49e07a", "#ffcf4a", "#5ab6ff")):
        s.circle(640 + i * 20, 100, 5, c, stroke=None)
    for x, label in ((166, "CHIP PANEL"), (470, "BOARD")):
        s.rect(x - 6, 144, 242, 212, "#2b3036", sw=2, rx=6)
        s.text(x + 115, 384, label, size=14, fill=METAL_LIGHT)
    for j in range(16):
        s.line(180 + j * 34, 404, 196 + j * 34, 404, stroke="#2b3036", sw=6)
    s.rect(140, 438, 600, 42, "#2b3036", stroke=None)
    return s


def chip_panel_look():
    """The computer's chip panel: a hatch with vents and a chip symbol."""
    s = Svg(230, 200)
    s.rect(2, 2, 226, 196, s.linear([(0, "#9aa5b0"), (1, "#6f7a85")], x2=1, y2=1), rx=8)
    s.rect(14, 14, 202, 172, "none", stroke="#ffffff55", sw=2, rx=6)
    for y in range(30, 80, 10):
        s.line(30, y, 200, y, stroke="#4a535c", sw=4)
    s.rect(84, 100, 62, 62, "#2d3a46", sw=2, rx=4)
    s.rect(98, 114, 34, 34, "#51a2c4", sw=1.5)
    for k in range(4):
        s.line(92 + k * 14, 96, 92 + k * 14, 100, sw=2)
        s.line(92 + k * 14, 162, 92 + k * 14, 166, sw=2)
        s.line(80, 108 + k * 14, 84, 108 + k * 14, sw=2)
        s.line(146, 108 + k * 14, 150, 108 + k * 14, sw=2)
    for x, y in ((16, 16), (214, 16), (16, 184), (214, 184)):
        screw(s, x, y, r=4)
    return s


def chip_panel_closeup():
    """Inside the chip panel: the empty bay of the computer, its mounting posts and a
    ribbon cable, ready for the circuit board."""
    s = Svg(STAGE_W, STAGE_H)
    s.rect(0, 0, STAGE_W, STAGE_H, "#2b3036", stroke=None)
    s.rect(110, 52, 640, 396, s.linear([(0, "#8d98a3"), (1, "#65707b")]), sw=3, rx=10)
    s.rect(160, 96, 470, 306, "#3e464f", sw=3, rx=6)
    s.rect(166, 102, 458, 10, "#00000030", stroke=None)
    for x, y in ((190, 126), (600, 126), (190, 378), (600, 378)):
        s.circle(x, y, 10, BRASS, sw=2)
        s.circle(x, y, 4, BRASS_DARK, stroke=None)
    s.path("M 660 140 h 40 v 220 h -40", "none", stroke="#c8c8c8", sw=14)
    s.path("M 660 140 h 40 v 220 h -40", "none", stroke="#9a9a9a", sw=2)
    s.rect(646, 128, 20, 26, CHARCOAL, sw=2)
    s.rect(646, 346, 20, 26, CHARCOAL, sw=2)
    s.circle(690, 92, 26, "#4a535c", sw=2)
    for a in range(0, 360, 60):
        s.ellipse(690, 80, 6, 12, "#2b3036", stroke=None, transform=f"rotate({a} 690 92)")
    s.text(395, 428, "CHIP BAY", size=14, fill="#2b3036")
    return s


def screw_board_look():
    """The computer's board cover: a steel plate held by four screws."""
    s = Svg(230, 200)
    s.rect(2, 2, 226, 196, s.linear([(0, "#c3ccd4"), (1, "#8e99a4")], x2=1, y2=1), rx=8)
    s.rect(30, 40, 170, 120, "#00000010", stroke="#6f7a85", sw=2, rx=4)
    s.text(115, 108, "BOARD", size=18, fill="#56606a")
    for x, y in ((22, 22), (208, 22), (22, 178), (208, 178)):
        screw(s, x, y, r=8)
    return s


def screw_board_closeup():
    """The board slot up close: a recessed steel seat in the computer's case where the
    cover plate, its screws and later the board sit."""
    s = Svg(STAGE_W, STAGE_H)
    s.rect(0, 0, STAGE_W, STAGE_H, "#2b3036", stroke=None)
    s.rect(110, 52, 640, 396, s.linear([(0, "#7e8994"), (1, "#5b666f")]), sw=3, rx=10)
    s.rect(170, 84, 520, 320, "#3e464f", sw=3, rx=14)
    s.rect(180, 94, 500, 12, "#00000030", stroke=None, rx=6)
    for j in range(10):
        s.line(140, 120 + j * 28, 150, 120 + j * 28, stroke="#4a535c", sw=4)
    s.text(430, 432, "BOARD SLOT", size=14, fill="#2b3036")
    return s


def niche_look():
    """A dark wall niche with a small display stand in it."""
    s = Svg(124, 114)
    s.rect(2, 2, 120, 110, "#8797a7", rx=6)
    s.rect(12, 12, 100, 90, s.radial([(0, "#2a3340"), (1, "#0e1218")], cy=0.7, r=0.8), sw=2, rx=4)
    s.poly([(40, 102), (84, 102), (76, 80), (48, 80)], "#3b4552", sw=1.5)
    s.rect(44, 74, 36, 8, "#4e5a68", sw=1.5, rx=2)
    return s


def niche_closeup():
    """The niche up close: a deep dark recess with an empty display stand."""
    s = Svg(STAGE_W, STAGE_H)
    closeup_backdrop(s, SERVER_WALL)
    s.rect(150, 50, 580, 390, "#8797a7", sw=3, rx=14)
    s.rect(180, 76, 520, 338, s.radial([(0, "#2a3340"), (1, "#090c10")], cy=0.75, r=0.85), sw=3, rx=8)
    s.poly([(180, 76), (700, 76), (660, 110), (220, 110)], "#00000040", stroke=None)
    s.poly([(330, 414), (550, 414), (510, 330), (370, 330)], "#313a46", sw=3)
    s.rect(350, 310, 180, 26, "#4e5a68", sw=3, rx=4)
    vignette(s)
    return s


def drawer_look():
    """A small steel chest of two drawers standing on the floor."""
    s = Svg(132, 114)
    s.rect(2, 2, 128, 106, s.linear([(0, "#e9edf0"), (1, "#b9c2c9")]), rx=4)
    for y in (10, 58):
        s.rect(10, y, 112, 42, "#d7dde2", sw=2, rx=3)
        s.rect(46, y + 16, 40, 9, METAL_DARK, sw=1.5, rx=4)
    s.rect(6, 106, 14, 8, "#4f5963", stroke=None)
    s.rect(112, 106, 14, 8, "#4f5963", stroke=None)
    return s


def drawer_closeup():
    """The top drawer pulled open and seen from above: an empty steel tray."""
    s = Svg(STAGE_W, STAGE_H)
    closeup_backdrop(s, SERVER_WALL)
    s.rect(120, 330, 640, 150, s.linear([(0, "#e9edf0"), (1, "#aab4bc")]), sw=3)
    s.poly([(170, 110), (710, 110), (770, 340), (110, 340)], s.linear([(0, "#8c97a2"), (1, "#b9c2c9")]), sw=3)
    s.poly([(196, 128), (684, 128), (732, 318), (148, 318)], s.linear([(0, "#5f6a75"), (1, "#7c8893")]), sw=2)
    s.poly([(196, 128), (684, 128), (676, 150), (204, 150)], "#00000030", stroke=None)
    s.rect(110, 340, 660, 60, s.linear([(0, "#dfe4e8"), (1, "#b9c2c9")]), sw=3, rx=4)
    s.rect(380, 356, 120, 22, METAL_DARK, sw=2, rx=10)
    s.rect(130, 412, 620, 50, "#d7dde2", sw=3, rx=4)
    s.rect(380, 424, 120, 20, METAL_DARK, sw=2, rx=9)
    return s


def switch_look():
    """The room's light switch box, its cover plate missing and wires showing."""
    s = Svg(42, 58)
    s.rect(1, 1, 40, 56, "#d9d4c6", sw=1.5, rx=4)
    s.rect(7, 7, 28, 44, "#6f6a60", sw=1.5, rx=3)
    s.path("M 12 14 q 6 10 0 20", "none", stroke="#c0392b", sw=2.5)
    s.path("M 30 14 q -6 10 0 20", "none", stroke="#2d6fb0", sw=2.5)
    s.rect(15, 22, 12, 18, "#f2efe6", sw=1.5, rx=2)
    s.text(21, 55, "LIGHT", size=6)
    return s


def switch_closeup():
    """The switch's wall box up close: an open back box with its wires and the two
    screw holes for a cover plate."""
    s = Svg(STAGE_W, STAGE_H)
    closeup_backdrop(s, SERVER_WALL)
    s.rect(290, 86, 220, 300, "#00000025", stroke=None, rx=16)
    s.rect(280, 76, 220, 300, "#d9d4c6", sw=3, rx=14)
    s.rect(310, 106, 160, 240, s.linear([(0, "#5b574e"), (1, "#7a7468")]), sw=3, rx=8)
    s.path("M 330 130 q 40 60 -4 130 q -10 30 20 60", "none", stroke="#c0392b", sw=8)
    s.path("M 450 130 q -40 60 4 130 q 10 30 -20 60", "none", stroke="#2d6fb0", sw=8)
    s.path("M 390 120 q 6 50 -6 90", "none", stroke="#d9b23a", sw=8)
    for y in (92, 360):
        s.circle(390, y, 7, "#3a3630", sw=2)
    s.text(390, 420, "LIGHT", size=16, fill="#4f5963")
    vignette(s)
    return s


def cabinet_look():
    """A steel storage cabinet with a lock plate marked with a cup."""
    s = Svg(192, 202)
    s.rect(2, 2, 188, 192, s.linear([(0, "#cfd6dc"), (1, "#9aa5af")]), rx=4)
    s.rect(10, 10, 84, 176, "#bcc5cd", sw=2, rx=2)
    s.rect(98, 10, 84, 176, "#bcc5cd", sw=2, rx=2)
    s.rect(80, 60, 32, 44, TEAL_DARK, sw=1.5, rx=4)
    s.path("M 88 70 h 16 l -2 14 a 6 6 0 0 1 -12 0 z", "#ffffff", sw=1)
    s.path("M 104 73 a 4 4 0 0 1 0 8", "none", stroke="#ffffff", sw=2)
    s.rect(92, 88, 8, 10, "#ffffff", stroke=None)
    for x in (84, 104):
        s.rect(x, 118, 6, 30, METAL_DARK, sw=1.5, rx=3)
    s.rect(6, 194, 14, 8, "#4f5963", stroke=None)
    s.rect(172, 194, 14, 8, "#4f5963", stroke=None)
    return s


def cabinet_closeup():
    """The cabinet doors up close, a recessed lock plate between them (with a cup mark)
    left empty for the lock."""
    s = Svg(STAGE_W, STAGE_H)
    s.rect(0, 0, STAGE_W, STAGE_H, s.linear([(0, "#cfd6dc"), (1, "#9aa5af")]), stroke=None)
    s.rect(90, 30, 330, 470, "#bcc5cd", sw=3, rx=4)
    s.rect(432, 30, 330, 470, "#bcc5cd", sw=3, rx=4)
    for x in (130, 472):
        for y in (70, 110):
            s.rect(x, y, 250, 8, "#00000018", stroke=None, rx=4)
    s.rect(256, 92, 340, 312, s.linear([(0, "#2b7f75"), (1, TEAL_DARK)]), sw=3, rx=14)
    s.rect(272, 150, 308, 238, "#164f49", sw=2, rx=8)
    s.path("M 402 104 h 44 l -5 24 a 17 9 0 0 1 -34 0 z", "#ffffff", sw=2)
    s.path("M 446 110 a 9 9 0 0 1 0 18", "none", stroke="#ffffff", sw=4)
    for x in (360, 476):
        s.rect(x, 416, 16, 60, METAL_DARK, sw=2, rx=8)
    vignette(s)
    return s


def main():
    # The server's nested hotspots, in stage space over its close-up.
    server_spots = [
        ("Symbol179_522_m1", (166, 150), "chip_panel", chip_panel_look, chip_panel_closeup),
        ("Symbol21_541", (470, 150), "screw_board", screw_board_look, screw_board_closeup),
    ]
    # m1, m2, ...: (symbol, where it stands, picture name, look, close-up)
    spots = [
        ("Symbol18_517_server", (150, 88), "server", server_look, server_closeup),
        ("Symbol95_705", (318, 96), "niche", niche_look, niche_closeup),
        ("Symbol91_684", (322, 288), "drawer", drawer_look, drawer_closeup),
        ("Symbol90_683_m4", (472, 214), "light_switch", switch_look, switch_closeup),
        ("Symbol90_683_m5", (540, 200), "cups_cabinet", cabinet_look, cabinet_closeup),
    ]
    for symbol, at, name, look, closeup in server_spots:
        hotspot_clip(symbol, at, *back_office_pictures("f6/server", name, look, closeup))
    controller_clip("Symbol179_522", hotspots(server_spots))
    for symbol, at, name, look, closeup in spots[1:]:
        hotspot_clip(symbol, at, *back_office_pictures("f6", name, look, closeup))
    symbol, at, name, look, closeup = spots[0]
    nested_container_clip(symbol, at, *back_office_pictures("f6", name, look, closeup), "Symbol179_522")
    controller_clip("Symbol90_683", hotspots(spots))
    view_container_clip("f6", save_picture("f6/room.svg", f6_room()), "Symbol90_683")


if __name__ == "__main__":
    main()
