#!/usr/bin/env python3
"""Generates the art of the view "f5" (corridor): its room picture, hotspot
looks and close-ups as SVG, and their timeline files.

Run from anywhere: python3 tools/art/view_f5_art.py
Writes art/pictures/rooms_b/f5/** and art/clips/<Symbol>.json for the symbols of this view.
"""
from svg import (INK, METAL, METAL_DARK, METAL_LIGHT, SCREEN, STAGE_H, STAGE_W, Svg, TEAL, TEAL_DARK, WOOD, WOOD_DARK,
                 WOOD_LIGHT)
from timeline import controller_clip, hotspot_clip, hotspots, view_container_clip
from scenery import (BRASS, BRASS_DARK, back_office_pictures, ceiling, closeup_backdrop, door_plate, floor_shadow,
                     picture_saver, plain_wall, screw, skirting, soft_grain, vignette, woven_carpet)

save_picture = picture_saver("rooms_b")


# Each room's own wall tint.
CORRIDOR_WALL = ("#e4ddc0", "#cfc7a4")     # pale sand-olive, darker wainscot


def f5_room():
    s = Svg(STAGE_W, STAGE_H)
    ceiling(s, "#cfc8aa")
    plain_wall(s, 50, 402, CORRIDOR_WALL, dado=300)
    for x in range(20, STAGE_W, 64):  # wainscot panels
        s.rect(x, 312, 52, 78, "none", stroke="#00000018", sw=2, rx=2)
    skirting(s, 392)
    woven_carpet(s, 402)
    # A doormat in front of the exit.
    s.poly([(594, 408), (726, 408), (742, 430), (578, 430)], "#2f8a7e", stroke=INK, sw=2)
    s.poly([(602, 412), (718, 412), (730, 426), (590, 426)], "none", stroke="#ffffff55", sw=1.5)
    door_plate(s, 150, 104, 112, "CORRIDOR")
    # A low bench under the television.
    s.rect(360, 336, 160, 16, WOOD, rx=3)
    s.rect(372, 352, 10, 44, WOOD_DARK)
    s.rect(498, 352, 10, 44, WOOD_DARK)
    floor_shadow(s, 360, 398, 160)
    # A potted plant by the exit.
    s.rect(530, 352, 36, 44, s.linear([(0, "#c8734a"), (1, "#9c5133")]), rx=3)
    for dx, dy, a in ((548, 350, -30), (548, 350, 10), (548, 350, 40), (548, 350, -60)):
        s.ellipse(dx, dy - 22, 8, 24, "#4f9a5a", sw=1.5, transform=f"rotate({a} {dx} {dy})")
    floor_shadow(s, 530, 398, 36)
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
    door_plate(s, 20, 20, 80, "SERVER", h=24)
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
    closeup_backdrop(s, CORRIDOR_WALL)
    s.rect(60, -4, 700, 490, "#6d5646", sw=3)
    s.rect(84, -4, 652, 490, s.linear([(0, WOOD_LIGHT), (0.6, WOOD), (1, "#9f6c3c")], x2=1, y2=0), sw=3)
    soft_grain(s, 90, 0, 640, 480, step=26)
    s.rect(130, 40, 220, 400, "#00000012", stroke=WOOD_DARK, sw=3, rx=4)
    door_plate(s, 150, 170, 180, "SERVER ROOM", h=36, size=17)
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
    closeup_backdrop(s, CORRIDOR_WALL, dado=430)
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
    closeup_backdrop(s, CORRIDOR_WALL)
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
    closeup_backdrop(s, CORRIDOR_WALL)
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
    closeup_backdrop(s, CORRIDOR_WALL)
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
    closeup_backdrop(s, CORRIDOR_WALL, dado=360)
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


def main():
    # m1, m2, ...: (symbol, where it stands, picture name, look, close-up)
    spots = [
        ("Symbol5_503", (150, 150), "key_door", key_door_look, key_door_closeup),
        ("Symbol11_507", (378, 84), "picture_frame", picture_frame_look, picture_frame_closeup),
        ("Symbol76_502_m3", (520, 214), "keypad", keypad_look, keypad_closeup),
        ("Symbol76_502_m4", (370, 196), "tv", tv_look, tv_closeup),
        ("Symbol94_702", (578, 96), "exit_door", exit_door_look, exit_door_closeup),
        ("Symbol19_552", (290, 214), "tube_holder", tube_holder_look, tube_holder_closeup),
    ]
    for symbol, at, name, look, closeup in spots:
        hotspot_clip(symbol, at, *back_office_pictures("f5", name, look, closeup))
    controller_clip("Symbol76_502", hotspots(spots))
    view_container_clip("f5", save_picture("f5/room.svg", f5_room()), "Symbol76_502")


if __name__ == "__main__":
    main()
