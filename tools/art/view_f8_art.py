#!/usr/bin/env python3
"""Generates the art of the view "f8" (washroom): its room picture, hotspot
looks and close-ups as SVG, and their timeline files.

Run from anywhere: python3 tools/art/view_f8_art.py
Writes art/pictures/rooms_b/f8/** and art/clips/<Symbol>.json for the symbols of this view.
"""
from svg import INK, METAL, METAL_DARK, METAL_LIGHT, STAGE_H, STAGE_W, Svg, TEAL, TEAL_DARK, WHITE
from timeline import clip, controller_clip, hotspot_clip, hotspots, pic, view_container_clip, write_clip
from scenery import BRASS, BRASS_DARK, back_office_pictures, ceiling, door_plate, picture_saver, screw, vignette

save_picture = picture_saver("rooms_b")


WASHROOM_WALL = ("#d3ece6", "#bfe0d8")     # mint tiles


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
    door_plate(s, 640, 96, 110, "WASHROOM")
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


def main():
    # m1, m2, ...: (symbol, where it stands, picture name, look, close-up)
    spots = [
        ("Symbol57_571", (506, 96), "wheels_cabinet", wheels_cabinet_look, wheels_cabinet_closeup),
        ("Symbol83_559_m2", (318, 210), "sink", sink_look, sink_closeup),
        ("Symbol44_560", (650, 286), "colour_box", colour_box_look, colour_box_closeup),
        ("Symbol58_583", (146, 196), "toilet", toilet_look, toilet_closeup),
    ]
    for symbol, at, name, look, closeup in spots:
        hotspot_clip(symbol, at, *back_office_pictures("f8", name, look, closeup))
    write_clip("RoomsBBottle", [pic(save_picture("f8/bottle.svg", bottle_picture()))])
    write_clip("RoomsBCap", [pic(save_picture("f8/cap.svg", cap_picture()))])
    takes = [clip("sk", "RoomsBBottle", x=BOTTLE_AT[0], y=BOTTLE_AT[1]),
             clip("sk1", "RoomsBCap", x=CAP_AT[0], y=CAP_AT[1])]
    controller_clip("Symbol83_559", hotspots(spots) + takes)
    view_container_clip("f8", save_picture("f8/room.svg", f8_room()), "Symbol83_559")


if __name__ == "__main__":
    main()
