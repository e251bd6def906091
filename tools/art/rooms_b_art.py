#!/usr/bin/env python3
"""Generates the art of the views "f5" to "f8" (corridor, server room, meeting
room, washroom): room pictures, hotspot looks and close-up backgrounds as SVG,
and their timeline files.

Run from anywhere: python3 tools/art/rooms_b_art.py
Writes art/pictures/rooms_b/** and art/clips/<Symbol>.json for the symbols of
these four views.
"""
import math

from svg import (CARPET, CARPET_DARK, INK, METAL, METAL_DARK, METAL_LIGHT, SCREEN, STAGE_H, STAGE_W, TEAL, TEAL_DARK,
                 TEAL_LIGHT, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, Svg, save_clip, write_svg)

AREA = "rooms_b"

# Colours of these rooms beside the office palette.
BRASS = "#d1a54a"
BRASS_DARK = "#9c7426"
CHARCOAL = "#3b4149"

# Each room's own wall tint.
CORRIDOR_WALL = ("#e4ddc0", "#cfc7a4")     # pale sand-olive, darker wainscot
SERVER_WALL = ("#b8c7d4", "#9cafc0")       # cool slate blue
MEETING_WALL = ("#f1cfaa", "#e2b98f")      # warm apricot
WASHROOM_WALL = ("#d3ece6", "#bfe0d8")     # mint tiles

# The close-up back arrow of the view containers (drawn by the reception-side art).
DOWN_ARROW = "CloseUpDownArrow"
DOWN_ARROW_AT = (736, 404)


def save_picture(rel, svg):
    """Writes `svg` to art/pictures/rooms_b/<rel> and returns its path below pictures/."""
    return write_svg(f"{AREA}/{rel}", svg.render())


# ---------------------------------------------------------------- shared pieces

def name_plate(s, x, y, w, label, h=26, size=13):
    """The teal room or door plate with its name in white."""
    s.rect(x + 2, y + 3, w, h, "#00000033", stroke=None, rx=5)
    s.rect(x, y, w, h, s.linear([(0, "#36b3a3"), (1, TEAL_DARK)]), rx=5)
    s.rect(x + 4, y + 4, w - 8, h - 8, "none", stroke="#ffffff88", sw=1, rx=3)
    s.text(x + w / 2, y + h / 2 + size * 0.38, label, size=size, fill="#ffffff")


def screw(s, cx, cy, r=4, fill=METAL_LIGHT):
    s.circle(cx, cy, r, fill, sw=1.5)
    s.line(cx - r * 0.6, cy - r * 0.6, cx + r * 0.6, cy + r * 0.6, sw=1.2)


def skirting(s, y, h=10, fill=WOOD_DARK):
    s.rect(-2, y, STAGE_W + 4, h, fill, sw=2)


def carpet(s, y, base=CARPET, dark=CARPET_DARK):
    """Grey-blue carpet from `y` to the bottom, with a soft weave."""
    s.rect(0, y, STAGE_W, STAGE_H - y, s.linear([(0, dark), (1, base)]), stroke=None)
    for i in range(0, STAGE_W + 40, 40):
        s.line(i, y, i - 30, STAGE_H, stroke="#ffffff14", sw=2)


def ceiling(s, fill, light="#fffbe8"):
    """The ceiling strip behind the top bar with recessed lights."""
    s.rect(0, 0, STAGE_W, 50, fill, stroke=None)
    s.line(0, 50, STAGE_W, 50, stroke="#00000022", sw=3)
    for x in (200, 440, 680):
        s.ellipse(x, 47, 40, 5, light, stroke="#00000033", sw=1)


def wall(s, top, bottom, colours, dado=None):
    """A flat wall from `top` to `bottom`; with a dado rail the lower part gets the darker tint."""
    upper, lower = colours
    s.rect(0, top, STAGE_W, bottom - top, upper, stroke=None)
    if dado:
        s.rect(0, dado, STAGE_W, bottom - dado, lower, stroke=None)
        s.rect(-2, dado - 4, STAGE_W + 4, 8, WOOD_LIGHT, sw=1.5)


def shadow(s, x, y, w, h=10):
    """A soft floor shadow under a standing object."""
    s.ellipse(x + w / 2, y, w / 2 + 6, h / 2, "#00000030", stroke=None)


def wood_grain(s, x, y, w, h, step=18, colour="#00000018"):
    for i in range(int(y + step / 2), int(y + h), step):
        s.path(f"M {x + 6} {i} q {w / 4} -4 {w / 2} 0 t {w / 2 - 12} 0", "none", stroke=colour, sw=1.5)


def closeup_wall(s, colours, dado=None, floor=None):
    """A close-up background of a plain wall: the whole stage in the room's tint."""
    upper, lower = colours
    s.rect(0, 0, STAGE_W, STAGE_H, s.linear([(0, upper), (1, lower)]), stroke=None)
    if dado:
        s.rect(0, dado, STAGE_W, STAGE_H - dado, lower, stroke=None)
        s.rect(-2, dado - 7, STAGE_W + 4, 14, WOOD_LIGHT, sw=2)
    if floor:
        s.rect(0, floor, STAGE_W, STAGE_H - floor, CARPET_DARK, stroke=None)
        s.rect(-2, floor - 14, STAGE_W + 4, 16, WOOD_DARK, sw=2)


def vignette(s):
    """Darkens the close-up's edges a little so the middle reads as zoomed in."""
    s.rect(0, 0, STAGE_W, STAGE_H, s.radial([(0, "#00000000"), (0.75, "#00000000"), (1, "#00000038")],
                                            r=0.75), stroke=None)


# ======================================================================== f5
# The corridor with the exit door and the locked door to the server room.

F5 = {  # hotspot: (symbol, x, y)
    "m1": ("Symbol5_503", 150, 150),
    "m2": ("Symbol11_507", 378, 84),
    "m3": ("Symbol76_502_m3", 520, 214),
    "m4": ("Symbol76_502_m4", 370, 196),
    "m5": ("Symbol94_702", 578, 96),
    "m6": ("Symbol19_552", 290, 214),
}


def f5_room():
    s = Svg(STAGE_W, STAGE_H)
    ceiling(s, "#cfc8aa")
    wall(s, 50, 402, CORRIDOR_WALL, dado=300)
    for x in range(20, STAGE_W, 64):  # wainscot panels
        s.rect(x, 312, 52, 78, "none", stroke="#00000018", sw=2, rx=2)
    skirting(s, 392)
    carpet(s, 402)
    # A doormat in front of the exit.
    s.poly([(594, 408), (726, 408), (742, 430), (578, 430)], "#2f8a7e", stroke=INK, sw=2)
    s.poly([(602, 412), (718, 412), (730, 426), (590, 426)], "none", stroke="#ffffff55", sw=1.5)
    name_plate(s, 150, 104, 112, "CORRIDOR")
    # A low bench under the television.
    s.rect(360, 336, 160, 16, WOOD, rx=3)
    s.rect(372, 352, 10, 44, WOOD_DARK)
    s.rect(498, 352, 10, 44, WOOD_DARK)
    shadow(s, 360, 398, 160)
    # A potted plant by the exit.
    s.rect(530, 352, 36, 44, s.linear([(0, "#c8734a"), (1, "#9c5133")]), rx=3)
    for dx, dy, a in ((548, 350, -30), (548, 350, 10), (548, 350, 40), (548, 350, -60)):
        s.ellipse(dx, dy - 22, 8, 24, "#4f9a5a", sw=1.5, transform=f"rotate({a} {dx} {dy})")
    shadow(s, 530, 398, 36)
    # An exit-route arrow sign on the far left wall.
    s.rect(150, 64, 112, 28, "#ffffff", rx=4)
    s.text(188, 84, "EXIT", size=13, fill="#2e8b3d")
    s.path("M 222 78 h 16 v -6 l 12 10 l -12 10 v -6 h -16 z", "#2e8b3d", stroke=None)
    return s


def key_door_look():
    """The locked door to the server room: wooden leaf, handle and a brass lock."""
    s = Svg(120, 250)
    s.rect(1, 1, 118, 249, "#6d5646", rx=2)
    s.rect(9, 9, 102, 241, s.linear([(0, WOOD_LIGHT), (1, WOOD)], x2=1, y2=0))
    s.rect(22, 58, 76, 72, "#00000014", stroke=WOOD_DARK, sw=2, rx=2)
    s.rect(22, 146, 76, 90, "#00000014", stroke=WOOD_DARK, sw=2, rx=2)
    name_plate(s, 20, 20, 80, "SERVER", h=24)
    for y in (30, 220):  # hinges
        s.rect(7, y, 6, 18, METAL_DARK, sw=1)
    s.rect(84, 120, 14, 62, BRASS, rx=6, sw=1.5)
    s.path("M 91 132 h -24 a 4 4 0 0 1 0 -8 h 24 z", BRASS, sw=1.5)
    s.circle(91, 128, 5, BRASS_DARK, sw=1.5)
    s.circle(91, 160, 4.5, INK, stroke=None)
    s.rect(89.5, 161, 3, 10, INK, stroke=None)
    s.line(12, 249, 108, 249, stroke="#00000040", sw=2)
    return s


def key_door_closeup():
    """The door up close: the wooden leaf with its lever and a long brass back plate.
    The lower half of the plate is left plain for the lock cylinder."""
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, CORRIDOR_WALL)
    s.rect(60, -4, 700, 490, "#6d5646", sw=3)
    s.rect(84, -4, 652, 490, s.linear([(0, WOOD_LIGHT), (0.6, WOOD), (1, "#9f6c3c")], x2=1, y2=0), sw=3)
    wood_grain(s, 90, 0, 640, 480, step=26)
    s.rect(130, 40, 220, 400, "#00000012", stroke=WOOD_DARK, sw=3, rx=4)
    name_plate(s, 150, 170, 180, "SERVER ROOM", h=36, size=17)
    s.text(240, 236, "STAFF ONLY", size=16, fill="#5b3d22")
    # Long back plate with the lever at its top.
    s.rect(398, 70, 84, 350, s.linear([(0, "#e6c172"), (1, BRASS_DARK)], x2=1, y2=0), rx=30, sw=3)
    s.rect(408, 80, 64, 330, "none", stroke="#ffffff55", sw=2, rx=24)
    s.path("M 440 118 h -96 a 16 16 0 0 1 0 -32 h 96 z", s.linear([(0, "#f0cf86"), (1, BRASS_DARK)]), sw=3)
    s.circle(440, 102, 22, s.radial([(0, "#f0cf86"), (1, BRASS_DARK)], cx=0.4, cy=0.4), sw=3)
    for y in (160, 390):
        screw(s, 440, y, r=7, fill="#e6c172")
    vignette(s)
    return s


def picture_frame_look():
    """A gilt frame with a landscape: hills, a lake and the sun."""
    s = Svg(124, 96)
    s.line(62, 0, 40, 14, stroke=INK, sw=1.5)
    s.line(62, 0, 84, 14, stroke=INK, sw=1.5)
    s.rect(2, 10, 120, 84, s.linear([(0, "#e7c371"), (1, BRASS_DARK)], x2=1, y2=1), sw=2, rx=2)
    s.rect(12, 20, 100, 64, "#9fd2e6", sw=1.5)
    s.circle(90, 36, 8, "#ffd766", stroke=None)
    s.path("M 12 66 Q 40 36 66 62 Q 84 44 112 60 V 84 H 12 Z", "#6aa964", stroke=None)
    s.path("M 12 74 Q 50 66 112 74 V 84 H 12 Z", "#4e8fb0", stroke=None)
    s.rect(12, 20, 100, 64, "none", sw=1.5)
    return s


def picture_frame_closeup():
    """The picture up close on the wall, lit by a small picture lamp."""
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, CORRIDOR_WALL, dado=430)
    s.poly([(360, 70), (520, 70), (650, 440), (230, 440)], "#fff6d522", stroke=None)
    s.rect(372, 56, 136, 18, s.linear([(0, "#f0cf86"), (1, BRASS_DARK)]), rx=9, sw=2)
    s.rect(432, 44, 16, 16, BRASS_DARK, sw=2)
    s.rect(196, 88, 488, 332, "#00000030", stroke=None, rx=6)
    s.rect(186, 80, 488, 332, s.linear([(0, "#f0cf86"), (0.5, BRASS), (1, BRASS_DARK)], x2=1, y2=1), sw=3, rx=4)
    s.rect(206, 100, 448, 292, "none", stroke="#ffffff66", sw=2)
    s.rect(222, 116, 416, 260, "#a6d8ea", sw=3)
    s.circle(560, 176, 30, "#ffd766", stroke=None)
    s.path("M 222 300 Q 330 180 430 290 Q 510 210 638 280 V 376 H 222 Z", "#6aa964", stroke=None)
    s.path("M 222 300 Q 330 180 430 290", "none", stroke="#4f8a4b", sw=3)
    s.path("M 222 336 Q 400 312 638 336 V 376 H 222 Z", "#4e8fb0", stroke=None)
    s.path("M 262 352 h 60 M 420 344 h 80", "none", stroke="#ffffff88", sw=3)
    s.rect(222, 116, 416, 260, "none", sw=3)
    s.rect(380, 424, 100, 10, BRASS_DARK, stroke=None, rx=3)
    vignette(s)
    return s


def keypad_look():
    """A small wall keypad with a display and the keys 1 to 4."""
    s = Svg(44, 66)
    s.rect(1, 1, 42, 64, s.linear([(0, METAL_LIGHT), (1, METAL)]), rx=5)
    s.rect(7, 7, 30, 11, SCREEN, sw=1.5, rx=2)
    for i, (x, y) in enumerate(((8, 24), (24, 24), (8, 42), (24, 42))):
        s.rect(x, y, 13, 14, "#ffffff", sw=1.5, rx=3)
        s.text(x + 6.5, y + 11, str(i + 1), size=10)
    return s


def keypad_closeup():
    """The keypad's steel housing up close, its key field empty for the keys."""
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, CORRIDOR_WALL)
    s.rect(262, 66, 330, 366, "#00000030", stroke=None, rx=24)
    s.rect(252, 58, 330, 366, s.linear([(0, METAL_LIGHT), (1, METAL_DARK)], x2=1, y2=1), sw=3, rx=24)
    s.rect(264, 70, 306, 342, "none", stroke="#ffffff77", sw=2, rx=18)
    for x, y in ((276, 82), (558, 82), (276, 400), (558, 400)):
        screw(s, x, y, r=6)
    s.rect(292, 96, 250, 56, SCREEN, sw=3, rx=8)
    s.rect(300, 104, 234, 10, "#ffffff14", stroke=None, rx=4)
    s.rect(292, 172, 250, 218, "#8f99a3", sw=3, rx=12)
    s.rect(298, 178, 238, 8, "#00000022", stroke=None, rx=4)
    s.text(417, 408, "ACCESS", size=14, fill="#56606a")
    vignette(s)
    return s


def tv_look():
    """A flat television on a wall bracket, with a small red remote sensor."""
    s = Svg(144, 96)
    s.rect(60, 0, 24, 10, METAL_DARK, sw=1.5)
    s.rect(2, 8, 140, 84, "#23272d", rx=5)
    s.rect(9, 14, 126, 68, s.linear([(0, "#3a4a5a"), (1, "#141b22")], x2=1, y2=1), sw=1.5)
    s.poly([(20, 14), (56, 14), (30, 82), (9, 82), (9, 40)], "#ffffff12", stroke=None)
    s.circle(126, 87, 2.5, "#e2453c", stroke=None)
    s.rect(64, 84, 16, 4, "#555c64", stroke=None, rx=2)
    return s


def tv_closeup():
    """The television up close: a dark screen in a black bezel; the remote sensor
    window sits in the bezel at the bottom right."""
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, CORRIDOR_WALL)
    s.rect(130, 62, 560, 356, "#00000030", stroke=None, rx=14)
    s.rect(120, 52, 560, 356, "#23272d", sw=3, rx=12)
    s.rect(142, 72, 516, 300, s.linear([(0, "#3a4a5a"), (1, "#111820")], x2=1, y2=1), sw=2)
    s.poly([(190, 72), (330, 72), (230, 372), (142, 372), (142, 190)], "#ffffff10", stroke=None)
    s.rect(340, 382, 120, 12, "#4a5159", stroke=None, rx=6)
    s.rect(596, 380, 44, 18, "#15181c", sw=2, rx=8)
    s.circle(618, 389, 5, "#b83a33", stroke=None)
    s.text(180, 394, "TV", size=13, fill="#8a939c")
    vignette(s)
    return s


def exit_door_look():
    """The big exit door: a lit green EXIT sign over a teal steel door with a push bar."""
    s = Svg(164, 306)
    s.rect(32, 2, 100, 34, "#ffffff", rx=4)
    s.rect(36, 6, 92, 26, s.linear([(0, "#3fbf5a"), (1, "#238a39")]), sw=1.5, rx=3)
    s.text(82, 26, "EXIT", size=18, fill="#ffffff")
    s.rect(2, 44, 160, 262, "#59656f")
    s.rect(12, 54, 140, 252, s.linear([(0, "#3fa597"), (1, TEAL_DARK)], x2=1, y2=0), sw=2)
    s.rect(44, 74, 76, 70, "#cfe7ee", sw=2)
    s.path("M 44 74 l 76 70 M 120 74 l -76 70", "none", stroke="#9ab9c3", sw=1)
    s.rect(22, 178, 120, 14, METAL_LIGHT, rx=7)
    s.rect(22, 174, 14, 22, METAL, rx=3)
    s.rect(128, 174, 14, 22, METAL, rx=3)
    s.rect(22, 284, 120, 14, "#2c7f74", stroke=None)
    s.line(12, 305, 152, 305, stroke="#00000040", sw=2)
    return s


def exit_door_closeup():
    """The exit door up close, with the sign above it and an empty mounting plate for
    the card reader on the wall to its right."""
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, CORRIDOR_WALL)
    s.rect(300, 60, 180, 58, "#ffffff", sw=3, rx=6)
    s.rect(308, 68, 164, 42, s.linear([(0, "#3fbf5a"), (1, "#238a39")]), sw=2, rx=4)
    s.text(390, 100, "EXIT", size=30, fill="#ffffff")
    s.rect(170, 130, 440, 360, "#59656f", sw=3)
    s.rect(190, 150, 400, 340, s.linear([(0, "#3fa597"), (1, TEAL_DARK)], x2=1, y2=0), sw=3)
    s.rect(290, 176, 200, 130, "#cfe7ee", sw=3)
    for i in range(1, 6):
        s.line(290 + i * 33, 176, 290 + i * 33, 306, stroke="#9ab9c3", sw=1.5)
        s.line(290, 176 + i * 22, 490, 176 + i * 22, stroke="#9ab9c3", sw=1.5)
    s.rect(200, 350, 380, 30, s.linear([(0, METAL_LIGHT), (1, METAL)]), rx=15, sw=3)
    s.rect(200, 340, 34, 50, METAL, rx=6, sw=3)
    s.rect(546, 340, 34, 50, METAL, rx=6, sw=3)
    # The reader's mounting plate, with its cable running up the wall.
    s.rect(672, 40, 14, 170, "#d8d2bb", sw=2)
    s.rect(630, 206, 104, 150, s.linear([(0, METAL_LIGHT), (1, METAL_DARK)], x2=1, y2=1), sw=3, rx=10)
    for x, y in ((644, 220), (720, 220), (644, 342), (720, 342)):
        screw(s, x, y, r=5)
    vignette(s)
    return s


def tube_holder_look():
    """A teal wall holder for drawing tubes, with its lid shut."""
    s = Svg(56, 112)
    s.rect(6, 18, 44, 92, s.linear([(0, "#3fb3a4"), (0.5, TEAL), (1, TEAL_DARK)], x2=1, y2=0), rx=6)
    s.rect(2, 6, 52, 16, s.linear([(0, "#48c2b2"), (1, TEAL_DARK)]), rx=5)
    s.rect(22, 1, 12, 7, METAL_DARK, sw=1.5, rx=2)
    for y in (34, 90):
        s.rect(4, y, 48, 7, METAL, sw=1.5, rx=2)
    s.rect(12, 52, 32, 26, "#ffffff", sw=1.5, rx=2)
    s.text(28, 69, "TUBES", size=7)
    return s


def tube_holder_closeup():
    """The tube holder up close: the tall cylinder strapped to the wall, lid closed."""
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, CORRIDOR_WALL, dado=360)
    s.rect(350, 92, 200, 350, "#00000030", stroke=None, rx=20)
    s.rect(340, 96, 200, 340, s.linear([(0, "#3fb3a4"), (0.45, TEAL), (1, TEAL_DARK)], x2=1, y2=0), sw=3, rx=18)
    s.rect(364, 100, 24, 330, "#ffffff22", stroke=None, rx=10)
    s.rect(324, 62, 232, 52, s.linear([(0, "#56cbbb"), (1, TEAL_DARK)]), sw=3, rx=14)
    s.rect(412, 48, 56, 20, METAL_DARK, sw=2, rx=4)
    for y in (150, 370):
        s.rect(326, y, 228, 22, s.linear([(0, METAL_LIGHT), (1, METAL_DARK)]), sw=2, rx=5)
        screw(s, 338, y + 11, r=5)
        screw(s, 542, y + 11, r=5)
    s.rect(380, 230, 120, 70, "#ffffff", sw=2, rx=4)
    s.text(440, 274, "TUBES", size=22)
    vignette(s)
    return s


# ======================================================================== f6
# The server room behind the key door.

F6 = {
    "m1": ("Symbol18_517_server", 150, 88),
    "m2": ("Symbol95_705", 318, 96),
    "m3": ("Symbol91_684", 322, 288),
    "m4": ("Symbol90_683_m4", 472, 214),
    "m5": ("Symbol90_683_m5", 540, 200),
}

SERVER_NESTED = {  # nested hotspots in stage space, over the server close-up
    "m1": ("Symbol179_522_m1", 166, 150),
    "m2": ("Symbol21_541", 470, 150),
}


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
    wall(s, 50, 402, SERVER_WALL, dado=320)
    for x in range(0, STAGE_W, 100):  # wall panel joints
        s.line(x, 50, x, 402, stroke="#00000014", sw=2)
    s.rect(-2, 398, STAGE_W + 4, 6, "#4f5963", stroke=None)
    raised_floor(s, 402)
    # A cable tray under the ceiling with its cables.
    s.rect(-2, 56, STAGE_W + 4, 12, METAL, sw=1.5)
    for i, c in enumerate(("#2f6fb0", "#e0a030", "#3a9a5a")):
        s.path(f"M 0 {70 + i * 3} Q 200 {80 + i * 4} 400 {70 + i * 3} T 800 {70 + i * 3}", "none", stroke=c, sw=3)
    name_plate(s, 560, 118, 150, "SERVER ROOM", h=28)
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
    closeup_wall(s, SERVER_WALL)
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
    closeup_wall(s, SERVER_WALL)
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
    closeup_wall(s, SERVER_WALL)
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


# ======================================================================== f7
# The meeting room with the pull-down projection screen.

F7 = {
    "m1": ("Symbol14_482", 140, 238),
    "m2": ("Symbol74_481_m2", 698, 346),
    "m3": ("Symbol2_494", 556, 292),
}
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
    wall(s, 50, 400, MEETING_WALL, dado=290)
    for x in range(0, STAGE_W, 50):  # wood panelling
        s.line(x, 294, x, 392, stroke="#00000016", sw=2)
    s.rect(0, 294, STAGE_W, 98, WOOD_LIGHT + "66", stroke=None)
    skirting(s, 392)
    carpet(s, 402)
    meeting_window(s, 640, 92, 96, 170)
    name_plate(s, 142, 150, 132, "MEETING ROOM")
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
    shadow(s, 290, 406, 386, h=12)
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
    closeup_wall(s, MEETING_WALL)
    s.rect(80, 60, 700, 420, s.linear([(0, WOOD_LIGHT), (1, WOOD)], x2=1, y2=0), sw=3, rx=6)
    s.rect(120, 96, 620, 260, "#6e4526", sw=3)
    s.poly([(120, 96), (740, 96), (700, 136), (160, 136)], "#00000035", stroke=None)
    s.poly([(120, 356), (740, 356), (700, 316), (160, 316)], "#8a5a33", stroke=INK, sw=2)
    wood_grain(s, 160, 320, 540, 34, step=12, colour="#00000022")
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
    closeup_wall(s, MEETING_WALL)
    s.rect(-2, 360, STAGE_W + 4, 130, s.linear([(0, WOOD_LIGHT), (1, WOOD)]), sw=3)
    wood_grain(s, 0, 372, STAGE_W, 100, step=22)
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


# ======================================================================== f8
# The washroom.

F8 = {
    "m1": ("Symbol57_571", 506, 96),
    "m2": ("Symbol83_559_m2", 318, 210),
    "m3": ("Symbol44_560", 650, 286),
    "m4": ("Symbol58_583", 146, 196),
}
BOTTLE_AT = (522, 258)
CAP_AT = (584, 290)


def tiles(s, x, y, w, h, size, fill, grout):
    s.rect(x, y, w, h, fill, stroke=None)
    for gx in range(x, x + w + 1, size):
        s.line(gx, y, gx, y + h, stroke=grout, sw=1.5)
    for gy in range(y, y + h + 1, size):
        s.line(x, gy, x + w, gy, stroke=grout, sw=1.5)


def f8_room():
    s = Svg(STAGE_W, STAGE_H)
    ceiling(s, "#c2ddd7")
    tiles(s, 0, 50, STAGE_W, 352, 40, WASHROOM_WALL[0], "#b3d3cb")
    s.rect(0, 330, STAGE_W, 14, TEAL, stroke=None)
    s.rect(0, 344, STAGE_W, 58, WASHROOM_WALL[1], stroke=None)
    for gx in range(0, STAGE_W, 40):
        s.line(gx, 344, gx, 402, stroke="#a6cbc2", sw=1.5)
    # Floor tiles in a light checker.
    s.rect(0, 402, STAGE_W, 78, "#dfe3e4", stroke=None)
    for i, gx in enumerate(range(0, STAGE_W, 40)):
        for j, gy in enumerate(range(402, STAGE_H, 26)):
            if (i + j) % 2:
                s.rect(gx, gy, 40, 26, "#c7cfd1", stroke=None)
    s.line(0, 402, STAGE_W, 402, stroke="#8fb3ab", sw=3)
    name_plate(s, 640, 96, 110, "WASHROOM")
    # The mirror over the sink.
    s.rect(330, 80, 116, 116, "#e3e8ec", sw=2, rx=8)
    s.rect(338, 88, 100, 100, s.linear([(0, "#cfe6ee"), (1, "#a4c7d4")], x2=1, y2=1), sw=1.5, rx=5)
    s.poly([(350, 100), (380, 100), (350, 140)], "#ffffff88", stroke=None)
    # The glass shelf with its brackets, where a bottle and a cap are left.
    s.rect(510, 306, 120, 8, "#d6eef4", sw=1.5, rx=2)
    for x in (520, 612):
        s.poly([(x, 314), (x + 8, 314), (x + 8, 328)], METAL, sw=1)
    # A towel ring beside the sink.
    s.rect(470, 226, 14, 8, METAL, sw=1)
    s.circle(477, 250, 16, "none", stroke=METAL_DARK, sw=4)
    s.path("M 463 250 h 28 v 36 q -14 8 -28 0 z", "#f7f2e8", sw=1.5)
    return s


def toilet_look():
    """A white toilet with its cistern, seen from the front."""
    s = Svg(126, 208)
    s.rect(10, 2, 106, 78, s.linear([(0, WHITE), (1, "#dcdcd6")], x2=1, y2=0), rx=8)
    s.rect(4, 0, 118, 12, "#f4f4ef", rx=5)
    s.rect(30, 30, 66, 28, "#eeeeea", stroke="#c9c9c2", sw=1.5, rx=6)
    s.rect(56, 80, 14, 14, "#e2e2dc", sw=1.5)
    s.path("M 8 96 h 110 q 0 56 -38 72 l 4 34 h -42 l 4 -34 q -38 -16 -38 -72 z",
           s.linear([(0, WHITE), (1, "#d6d6cf")], x2=1, y2=0))
    s.rect(4, 88, 118, 14, "#f4f4ef", rx=7)
    s.ellipse(63, 120, 40, 10, "#e6e6e0", stroke="#c9c9c2", sw=1.5)
    return s


def toilet_closeup():
    """The cistern up close on the tiled wall: a white ceramic tank with a plain lid,
    its flush button left for the flush."""
    s = Svg(STAGE_W, STAGE_H)
    tiles(s, 0, 0, STAGE_W, STAGE_H, 80, WASHROOM_WALL[0], "#b3d3cb")
    s.rect(176, 112, 460, 330, "#00000025", stroke=None, rx=24)
    s.rect(166, 100, 460, 340, s.linear([(0, WHITE), (0.7, "#e6e6e0"), (1, "#cfcfc8")], x2=1, y2=0), sw=3, rx=24)
    s.rect(146, 70, 500, 52, s.linear([(0, "#ffffff"), (1, "#e2e2dc")]), sw=3, rx=16)
    s.ellipse(396, 96, 70, 14, "#ecece6", stroke="#c9c9c2", sw=2)
    s.rect(188, 120, 24, 300, "#ffffff66", stroke=None, rx=10)
    s.rect(366, 440, 60, 40, "#e2e2dc", sw=3)
    vignette(s)
    return s


def sink_look():
    """A pedestal washbasin with a chrome tap."""
    s = Svg(140, 192)
    s.rect(60, 4, 18, 22, METAL, sw=1.5, rx=3)
    s.path("M 64 6 h 30 q 8 0 8 8 v 6 h -8 v -4 h -30 z", METAL_LIGHT, sw=1.5)
    s.path("M 2 28 h 136 q -4 44 -68 48 q -64 -4 -68 -48 z", s.linear([(0, WHITE), (1, "#d6d6cf")]))
    s.ellipse(70, 30, 66, 8, "#e6e6e0", stroke="#c9c9c2", sw=1.5)
    s.rect(52, 72, 36, 118, s.linear([(0, WHITE), (1, "#d6d6cf")], x2=1, y2=0), rx=10)
    return s


def sink_closeup():
    """The basin up close from above the rim: the tap's spout over an empty bowl
    with its drain."""
    s = Svg(STAGE_W, STAGE_H)
    tiles(s, 0, 0, STAGE_W, STAGE_H, 80, WASHROOM_WALL[0], "#b3d3cb")
    s.rect(0, 180, STAGE_W, 18, TEAL, stroke=None)
    s.path("M 90 200 h 640 q -20 250 -320 270 q -300 -20 -320 -270 z",
           s.linear([(0, WHITE), (1, "#d2d2cb")]), sw=3)
    s.ellipse(410, 214, 300, 46, "#f0f0ec", sw=3)
    s.ellipse(410, 238, 250, 30, s.linear([(0, "#dedfd8"), (1, "#f6f6f2")]), stroke="#c9c9c2", sw=2)
    s.ellipse(410, 250, 22, 8, METAL_DARK, sw=2)
    s.ellipse(410, 250, 12, 4, INK, stroke=None)
    # The tap's spout rising behind the basin and bending down over the drain.
    s.rect(380, 70, 60, 140, s.linear([(0, METAL_LIGHT), (0.5, "#ffffff"), (1, METAL_DARK)], x2=1, y2=0),
           sw=3, rx=10)
    s.path("M 392 84 q 0 -44 44 -44 h 20 q 34 0 34 34 v 56 h -28 v -52 q 0 -10 -10 -10 h -16 q -16 0 -16 16 z",
           s.linear([(0, "#ffffff"), (1, METAL_DARK)], x2=1, y2=0), sw=3)
    s.rect(458, 126, 36, 14, METAL_DARK, sw=2, rx=4)
    s.ellipse(410, 206, 56, 10, "#d6d9dc", sw=2)
    vignette(s)
    return s


def wheels_cabinet_look():
    """A white wall cabinet with a brass wheel lock."""
    s = Svg(132, 144)
    s.rect(2, 2, 128, 138, s.linear([(0, WHITE), (1, "#d8dcd6")], x2=1, y2=0), rx=5)
    s.rect(10, 10, 112, 122, "#eef2ee", sw=2, rx=3)
    s.rect(40, 56, 52, 30, BRASS, sw=1.5, rx=4)
    for i in range(4):
        s.rect(45 + i * 11, 61, 9, 20, "#fff7e0", sw=1)
        s.line(45 + i * 11, 71, 54 + i * 11, 71, stroke="#c9a860", sw=1)
    s.rect(108, 40, 6, 60, METAL_DARK, sw=1.5, rx=3)
    s.rect(2, 136, 128, 6, "#00000022", stroke=None)
    return s


def wheels_cabinet_closeup():
    """The cabinet door up close, a recessed brass lock plate in its middle left empty
    for the wheels."""
    s = Svg(STAGE_W, STAGE_H)
    tiles(s, 0, 0, STAGE_W, STAGE_H, 80, WASHROOM_WALL[0], "#b3d3cb")
    s.rect(100, 30, 640, 460, s.linear([(0, WHITE), (1, "#d8dcd6")], x2=1, y2=0), sw=3, rx=10)
    s.rect(130, 60, 580, 440, "#eef2ee", sw=3, rx=6)
    s.rect(226, 138, 380, 210, s.linear([(0, "#e6c172"), (1, BRASS_DARK)], x2=1, y2=1), sw=3, rx=16)
    s.rect(246, 158, 340, 170, "#7a5a1e", sw=2, rx=8)
    for x, y in ((240, 152), (592, 152), (240, 334), (592, 334)):
        screw(s, x, y, r=6, fill="#e6c172")
    s.rect(660, 150, 20, 200, METAL_DARK, sw=3, rx=10)
    vignette(s)
    return s


def colour_box_look():
    """A small white box on the wall with four frosted windows in a row."""
    s = Svg(86, 70)
    s.rect(2, 2, 82, 66, s.linear([(0, WHITE), (1, "#d8dcd6")]), rx=6)
    s.rect(8, 8, 70, 12, TEAL, sw=1, rx=2)
    for i in range(4):
        s.rect(9 + i * 17.5, 30, 14, 26, "#e9eeee", stroke="#9aa8a8", sw=1.5, rx=2)
    return s


def colour_box_closeup():
    """The box up close: its face with four frosted windows, blank until something shows
    their colours."""
    s = Svg(STAGE_W, STAGE_H)
    tiles(s, 0, 0, STAGE_W, STAGE_H, 80, WASHROOM_WALL[0], "#b3d3cb")
    s.rect(150, 86, 540, 330, "#00000025", stroke=None, rx=24)
    s.rect(140, 76, 540, 330, s.linear([(0, WHITE), (1, "#d2d6d0")]), sw=3, rx=24)
    s.rect(166, 100, 488, 44, s.linear([(0, "#36b3a3"), (1, TEAL_DARK)]), sw=2, rx=8)
    for i in range(4):
        x = 178 + i * 120
        s.rect(x, 170, 100, 200, s.linear([(0, "#f3f6f6"), (1, "#d9e1e1")]), stroke="#9aa8a8", sw=3, rx=8)
        s.line(x + 14, 186, x + 34, 206, stroke="#ffffff", sw=4)
    vignette(s)
    return s


def bottle_picture():
    """An empty plastic bottle without its cap."""
    s = Svg(26, 48)
    s.rect(10, 0, 6, 4, "#cfe8f2", sw=1.2)
    s.path("M 9 4 h 8 v 6 q 7 4 7 12 v 22 q 0 3 -3 3 h -16 q -3 0 -3 -3 v -22 q 0 -8 7 -12 z",
           s.linear([(0, "#cfeaf5"), (0.5, "#ffffff"), (1, "#9fcde0")], x2=1, y2=0), sw=1.5)
    s.rect(4, 22, 18, 12, TEAL, sw=1, rx=1)
    return s


def cap_picture():
    """A blue screw cap."""
    s = Svg(22, 14)
    s.rect(1, 2, 20, 11, s.linear([(0, "#4f8fd6"), (1, "#2a5f9e")]), sw=1.5, rx=3)
    for x in (5, 9, 13, 17):
        s.line(x, 4, x, 11, stroke="#ffffff55", sw=1.2)
    return s


# ================================================================ timelines

def hotspot_clip(symbol, room, name, x, y, look, closeup):
    """A hotspot: frame 1 its look in the room, frame 2 its close-up over the whole stage."""
    look_pic = save_picture(f"{room}/{name}.svg", look())
    close_pic = save_picture(f"{room}/{name}_closeup.svg", closeup())
    save_clip({"symbol": symbol, "frames": 2, "autoplay": False, "children": [
        {"picture": look_pic, "from": 1, "to": 1},
        {"picture": close_pic, "from": 2, "to": 2, "x": -x, "y": -y},
    ]})


def nested_container_clip(symbol, room, name, x, y, look, closeup, controller):
    """A hotspot whose close-up holds a nested controller and its own back arrow `dd_btn`."""
    look_pic = save_picture(f"{room}/{name}.svg", look())
    close_pic = save_picture(f"{room}/{name}_closeup.svg", closeup())
    ax, ay = DOWN_ARROW_AT
    save_clip({"symbol": symbol, "class": "Symbol18_517", "frames": 3, "autoplay": False, "children": [
        {"picture": look_pic, "from": 1, "to": 1},
        {"picture": close_pic, "from": 2, "to": 2, "x": -x, "y": -y},
        {"name": "dor", "clip": controller, "from": 2, "to": 2, "x": -x, "y": -y},
        {"name": "dd_btn", "clip": DOWN_ARROW, "from": 2, "to": 2, "x": ax - x, "y": ay - y},
        {"picture": look_pic, "from": 3, "to": 3},
    ]})


def controller_clip(symbol, hotspots, extras=(), before=()):
    """A view controller: its hotspots m1..mN where they stand, plus extra placed clips."""
    children = list(before)
    children += [{"name": name, "clip": sym, "x": x, "y": y} for name, (sym, x, y) in sorted(hotspots.items())]
    children += list(extras)
    save_clip({"symbol": symbol, "children": children})


def view_clip(symbol, room_picture, controller):
    ax, ay = DOWN_ARROW_AT
    save_clip({"symbol": symbol, "class": "Symbol121_682", "children": [
        {"picture": room_picture},
        {"name": "dor", "clip": controller},
        {"name": "Down_btn", "clip": DOWN_ARROW, "x": ax, "y": ay},
    ]})


def make_f5():
    looks = {
        "m1": ("key_door", key_door_look, key_door_closeup),
        "m2": ("picture_frame", picture_frame_look, picture_frame_closeup),
        "m3": ("keypad", keypad_look, keypad_closeup),
        "m4": ("tv", tv_look, tv_closeup),
        "m5": ("exit_door", exit_door_look, exit_door_closeup),
        "m6": ("tube_holder", tube_holder_look, tube_holder_closeup),
    }
    for key, (symbol, x, y) in F5.items():
        name, look, closeup = looks[key]
        hotspot_clip(symbol, "f5", name, x, y, look, closeup)
    controller_clip("Symbol76_502", F5)
    view_clip("Symbol121_682_f5", save_picture("f5/room.svg", f5_room()), "Symbol76_502")


def make_f6():
    looks = {
        "m2": ("niche", niche_look, niche_closeup),
        "m3": ("drawer", drawer_look, drawer_closeup),
        "m4": ("light_switch", switch_look, switch_closeup),
        "m5": ("cups_cabinet", cabinet_look, cabinet_closeup),
    }
    for key, (symbol, x, y) in F6.items():
        if key in looks:
            name, look, closeup = looks[key]
            hotspot_clip(symbol, "f6", name, x, y, look, closeup)
    nested = {
        "m1": ("chip_panel", chip_panel_look, chip_panel_closeup),
        "m2": ("screw_board", screw_board_look, screw_board_closeup),
    }
    for key, (symbol, x, y) in SERVER_NESTED.items():
        name, look, closeup = nested[key]
        hotspot_clip(symbol, "f6/server", name, x, y, look, closeup)
    controller_clip("Symbol179_522", SERVER_NESTED)
    sym, x, y = F6["m1"]
    nested_container_clip(sym, "f6", "server", x, y, server_look, server_closeup, "Symbol179_522")
    controller_clip("Symbol90_683", F6)
    view_clip("Symbol121_682_f6", save_picture("f6/room.svg", f6_room()), "Symbol90_683")


def make_f7():
    looks = {
        "m1": ("cupboard", cupboard_look, cupboard_closeup),
        "m2": ("socket", socket_look, socket_closeup),
        "m3": ("projector", projector_look, projector_closeup),
    }
    for key, (symbol, x, y) in F7.items():
        name, look, closeup = looks[key]
        hotspot_clip(symbol, "f7", name, x, y, look, closeup)
    off, standby, on = screen_lamp_frames()
    save_clip({"symbol": "RoomsBScreenLamp", "frames": 3, "autoplay": False, "children": [
        {"picture": off, "from": 1, "to": 1},
        {"picture": standby, "from": 2, "to": 2},
        {"picture": on, "from": 3, "to": 3},
    ]})
    lx, ly = SCREEN_LAMP_AT
    controller_clip("Symbol74_481", F7, before=[{"name": "kk", "clip": "RoomsBScreenLamp", "x": lx, "y": ly}])
    view_clip("Symbol121_682_f7", save_picture("f7/room.svg", f7_room()), "Symbol74_481")


def make_f8():
    looks = {
        "m1": ("wheels_cabinet", wheels_cabinet_look, wheels_cabinet_closeup),
        "m2": ("sink", sink_look, sink_closeup),
        "m3": ("colour_box", colour_box_look, colour_box_closeup),
        "m4": ("toilet", toilet_look, toilet_closeup),
    }
    for key, (symbol, x, y) in F8.items():
        name, look, closeup = looks[key]
        hotspot_clip(symbol, "f8", name, x, y, look, closeup)
    save_clip({"symbol": "RoomsBBottle", "children": [{"picture": save_picture("f8/bottle.svg", bottle_picture())}]})
    save_clip({"symbol": "RoomsBCap", "children": [{"picture": save_picture("f8/cap.svg", cap_picture())}]})
    takes = [
        {"name": "sk", "clip": "RoomsBBottle", "x": BOTTLE_AT[0], "y": BOTTLE_AT[1]},
        {"name": "sk1", "clip": "RoomsBCap", "x": CAP_AT[0], "y": CAP_AT[1]},
    ]
    controller_clip("Symbol83_559", F8, extras=takes)
    view_clip("Symbol121_682_f8", save_picture("f8/room.svg", f8_room()), "Symbol83_559")


def main():
    make_f5()
    make_f6()
    make_f7()
    make_f8()


if __name__ == "__main__":
    main()
