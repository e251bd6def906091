#!/usr/bin/env python3
"""Generates the art of the view "f8" (washroom): its room picture, the hotspot
looks and close-ups, and the scene objects inside them (the tap, the flush, the
colour box), as SVG pictures and timeline files.

Run from anywhere: python3 tools/art/view_f8_art.py
Writes art/pictures/rooms_b/f8/** and art/clips/<Symbol>.json for the symbols of this view.
"""
from svg import INK, METAL, METAL_DARK, METAL_LIGHT, STAGE_H, STAGE_W, Svg, TEAL, TEAL_DARK, WHITE
from object_drawings import object_picture
from timeline import (SceneObject, clip, controller_clip, hit_area, hotspot_clip, hotspots, key, pic, take_target,
                      target_clip, view_container_clip, write_clip)
from puzzle_locks_art import code_mark
from scenery import ceiling, door_plate, picture_saver, screw, vignette

save_picture = picture_saver("rooms_b")

WASHROOM_WALL = ("#d3ece6", "#bfe0d8")     # mint tiles
# Where the bottle and the cap lie on the glass shelf (their pictures' top-left corners).
BOTTLE_AT = (506, 254)
CAP_AT = (582, 280)
BOTTLE_SIZE, CAP_SIZE = 52, 30

# The close-ups' hotspots: symbol, where the look stands.
WHEELS = ("Symbol57_571", (506, 96))
SINK = ("Symbol83_559_m2", (318, 210))
COLOUR_BOX = ("Symbol44_560", (650, 286))
TOILET = ("Symbol58_583", (146, 196))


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
    door_plate(s, 630, 96, 124, "WASHROOM")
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


def toilet_look(panel_open=False):
    """A white toilet with its cistern, seen from the front; once the flush was operated the
    cistern's service panel hangs open."""
    s = Svg(126, 208)
    s.rect(10, 2, 106, 78, s.linear([(0, WHITE), (1, "#dcdcd6")], x2=1, y2=0), rx=8)
    s.rect(4, 0, 118, 12, "#f4f4ef", rx=5)
    if panel_open:
        s.rect(30, 26, 66, 32, "#2d3b3b", sw=1.5, rx=4)
        s.rect(30, 58, 66, 8, "#eeeeea", stroke="#c9c9c2", sw=1.5, rx=2)
    else:
        s.rect(30, 30, 66, 28, "#eeeeea", stroke="#c9c9c2", sw=1.5, rx=6)
    s.rect(56, 80, 14, 14, "#e2e2dc", sw=1.5)
    s.path("M 8 96 h 110 q 0 56 -38 72 l 4 34 h -42 l 4 -34 q -38 -16 -38 -72 z",
           s.linear([(0, WHITE), (1, "#d6d6cf")], x2=1, y2=0))
    s.rect(4, 88, 118, 14, "#f4f4ef", rx=7)
    s.ellipse(63, 120, 40, 10, "#e6e6e0", stroke="#c9c9c2", sw=1.5)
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


def wheels_cabinet_look():
    """A white wall cabinet with a steel wheel lock under its teal label, marked with the drop its
    lock and clue share."""
    s = Svg(132, 144)
    s.rect(2, 2, 128, 138, s.linear([(0, WHITE), (1, "#d8dcd6")], x2=1, y2=0), rx=5)
    s.rect(10, 10, 112, 122, "#eef2ee", sw=2, rx=3)
    s.rect(30, 44, 70, 48, s.linear([(0, METAL_LIGHT), (1, METAL)]), sw=1.5, rx=4)
    s.rect(34, 47, 62, 14, TEAL_DARK, stroke=None, rx=2)
    code_mark(s, "drop", 65, 54, 11)
    s.rect(38, 64, 54, 22, "#1f3340", sw=1, rx=3)
    s.rect(108, 40, 6, 60, METAL_DARK, sw=1.5, rx=3)
    s.rect(2, 136, 128, 6, "#00000022", stroke=None)
    return s


def wheels_cabinet_closeup():
    """The cabinet door up close with its handle; the wheel lock on it is a board of its own."""
    s = Svg(STAGE_W, STAGE_H)
    tiles(s, 0, 0, STAGE_W, STAGE_H, 80, WASHROOM_WALL[0], "#b3d3cb")
    s.rect(100, 30, 640, 460, s.linear([(0, WHITE), (1, "#d8dcd6")], x2=1, y2=0), sw=3, rx=10)
    s.rect(130, 60, 580, 440, "#eef2ee", sw=3, rx=6)
    s.rect(660, 150, 20, 200, METAL_DARK, sw=3, rx=10)
    vignette(s)
    return s


def colour_box_look():
    """A small white box on the wall with a frosted window."""
    s = Svg(86, 70)
    s.rect(2, 2, 82, 66, s.linear([(0, WHITE), (1, "#d8dcd6")]), rx=6)
    s.rect(8, 8, 70, 12, TEAL, sw=1, rx=2)
    s.rect(9, 28, 68, 32, "#e9eeee", stroke="#9aa8a8", sw=1.5, rx=3)
    s.line(14, 33, 22, 41, stroke="#ffffff", sw=2)
    return s


def wheels_cabinet_open_look():
    """The cabinet after the wheels lock opened: the door swung wide, the first pipe on its shelf."""
    s = Svg(162, 146)
    s.rect(32, 2, 128, 138, "#6f7d7a", rx=5)
    s.rect(40, 10, 112, 122, s.linear([(0, "#3f4a48"), (1, "#596663")]), sw=2, rx=3)
    s.rect(40, 84, 112, 6, "#d8dcd6", sw=1.5)
    s.poly([(32, 2), (4, 14), (4, 132), (32, 142)], s.linear([(0, WHITE), (1, "#cfd4ce")], x2=1, y2=0), sw=2)
    s.rect(8, 52, 18, 30, METAL, sw=1.2, rx=3)
    s.rect(32, 136, 128, 6, "#00000022", stroke=None)
    return s


# ---------------------------------------------------------------- the tap (Symbol84_567)

# The tap's mouth, where the water leaves it, and where the bottle stands under it.
NOZZLE = (476, 140)
BASIN_Y = 246
FILL_AT = (426, 154)         # top-left corner of the bottle pictures while it fills
FILL_SIZE = 100


def tap_lever():
    """The tap's lever, pivoting on the tap body; its pivot is at (86, 15)."""
    s = Svg(104, 30)
    s.rect(2, 8, 90, 14, s.linear([(0, "#ffffff"), (1, METAL_DARK)]), sw=2.5, rx=7)
    s.circle(86, 15, 13, s.radial([(0, "#ffffff"), (1, METAL)], cx=0.35, cy=0.35), sw=2.5)
    s.circle(86, 15, 4, METAL_DARK, stroke=None)
    s.rect(6, 11, 16, 8, "#2d6fb0", stroke=None, rx=4)
    return s


def water_stream():
    """The running water, from the tap's mouth down to the basin, with its splash."""
    h = BASIN_Y - NOZZLE[1]
    s = Svg(60, h + 14)
    s.rect(21, 0, 18, h, s.linear([(0, "#bfe6ff"), (0.5, "#e9f7ff"), (1, "#7cc3ef")], x2=1, y2=0),
           stroke="#5aa5d6", sw=1.5, rx=8)
    s.line(27, 6, 27, h - 8, stroke="#ffffff", sw=2.5, opacity=0.8)
    s.ellipse(30, h + 4, 26, 7, "#d6f0ff", stroke="#5aa5d6", sw=1.5, opacity=0.9)
    for dx in (-18, 16):
        s.circle(30 + dx, h - 2, 3, "#d6f0ff", stroke="#5aa5d6", sw=1)
    return s


def tap_closeup():
    """The basin from above its rim: the tap's body rising behind it with the spout
    bending over the drain; the lever and the water are the tap's own pieces."""
    s = Svg(STAGE_W, STAGE_H)
    tiles(s, 0, 0, STAGE_W, STAGE_H, 80, WASHROOM_WALL[0], "#b3d3cb")
    s.rect(0, 180, STAGE_W, 18, TEAL, stroke=None)
    s.path("M 90 200 h 640 q -20 250 -320 270 q -300 -20 -320 -270 z",
           s.linear([(0, WHITE), (1, "#d2d2cb")]), sw=3)
    s.ellipse(410, 214, 300, 46, "#f0f0ec", sw=3)
    s.ellipse(410, 238, 250, 30, s.linear([(0, "#dedfd8"), (1, "#f6f6f2")]), stroke="#c9c9c2", sw=2)
    s.ellipse(476, 250, 22, 8, METAL_DARK, sw=2)
    s.ellipse(476, 250, 12, 4, INK, stroke=None)
    s.rect(380, 70, 60, 140, s.linear([(0, METAL_LIGHT), (0.5, "#ffffff"), (1, METAL_DARK)], x2=1, y2=0),
           sw=3, rx=10)
    s.path("M 392 84 q 0 -44 44 -44 h 20 q 34 0 34 34 v 56 h -28 v -52 q 0 -10 -10 -10 h -16 q -16 0 -16 16 z",
           s.linear([(0, "#ffffff"), (1, METAL_DARK)], x2=1, y2=0), sw=3)
    s.rect(458, 126, 36, 14, METAL_DARK, sw=2, rx=4)
    s.ellipse(410, 206, 56, 10, "#d6d9dc", sw=2)
    vignette(s)
    return s


def tap_clip():
    """The tap: the lever turns the water on (2-27), the bottle fills under it (29-42),
    and the filled bottle is the water to take (43)."""
    lever = save_picture("f8/tap/lever.svg", tap_lever())
    stream = save_picture("f8/tap/stream.svg", water_stream())
    bottle = object_picture(18, FILL_SIZE)
    water = object_picture(21, FILL_SIZE)
    # The lever's touch area grows downwards only, over the tap's body: above it is the top bar.
    write_clip("TapLever", [pic(hit_area(104, 55)), pic(lever)])
    target_clip("TapStream", stream, (60, BASIN_Y - NOZZLE[1] + 14))
    water_take = take_target(21, FILL_SIZE)

    lever_at = dict(origin=[86, 15], x=410, y=66)
    stream_at = dict(origin=[30, 0], x=NOZZLE[0], y=NOZZLE[1])
    on_angle = 40

    tap = SceneObject("Symbol84_567", 43, labels={"s1": 28, "s2": 29})
    # Frame 1: the lever is off and is the click target.
    tap.target("w1", "TapLever", 410 - 86, 66 - 15, frames=[1])
    # 2-27: the lever turns and the water starts to run.
    tap.animate(2, 27, pic(lever, **lever_at, rotation=0), [key(2, rotation=0), key(14, rotation=on_angle)])
    tap.animate(2, 27, pic(stream, **stream_at, scaleY=0),
                [key(2, scaleY=0), key(12, scaleY=0), key(20, scaleY=1)])
    # "s1": the water runs and waits for the bottle; the stream is the use target.
    tap.rest(28, pic(lever, **lever_at, rotation=on_angle))
    tap.target("w2", "TapStream", NOZZLE[0] - 30, NOZZLE[1], frames=[28])
    # "s2" 29-42: the bottle stands under the water and fills, then the lever turns back.
    tap.animate(29, 42, pic(lever, **lever_at, rotation=on_angle), [key(36, rotation=on_angle), key(42, rotation=0)])
    tap.animate(29, 42, pic(stream, **stream_at), [key(36, scaleY=1), key(41, scaleY=0)])
    tap.animate(29, 42, pic(bottle, x=FILL_AT[0], y=FILL_AT[1] + 30, alpha=0),
                [key(29, y=FILL_AT[1] + 30, alpha=0), key(32, y=FILL_AT[1], alpha=1)])
    tap.animate(29, 42, pic(water, x=FILL_AT[0], y=FILL_AT[1], alpha=0), [key(32, alpha=0), key(40, alpha=1)])
    # 43: the lever off again; the filled bottle is the water to take.
    tap.rest(43, pic(lever, **lever_at))
    tap.target("sk", water_take, *FILL_AT, frames=[43])
    return tap.write()


# ---------------------------------------------------------------- the flush (Symbol86_584)

PANEL = (296, 196, 200, 150)     # the cistern's service panel: x, y, w, h


def flush_button():
    """The chrome flush button on the cistern's lid."""
    s = Svg(120, 36)
    s.ellipse(60, 22, 56, 12, "#00000030", stroke=None)
    s.ellipse(60, 18, 56, 14, s.linear([(0, "#ffffff"), (1, METAL_DARK)]), sw=2.5)
    s.ellipse(60, 15, 40, 8, s.linear([(0, "#ffffff"), (1, METAL)]), stroke=METAL_DARK, sw=1.5)
    return s


def service_panel():
    """The cistern's front service panel, shut."""
    _, _, w, h = PANEL
    s = Svg(w, h)
    s.rect(1, 1, w - 2, h - 2, s.linear([(0, "#ffffff"), (1, "#deded7")], x2=1, y2=1), stroke="#a9a9a2", sw=2, rx=8)
    s.rect(w / 2 - 24, 14, 48, 8, "#c9c9c2", stroke=None, rx=4)
    for x, y in ((14, 14), (w - 14, 14), (14, h - 14), (w - 14, h - 14)):
        screw(s, x, y, r=4)
    return s


def flush_closeup():
    """The cistern up close on the tiled wall: the lid on top (its flush button is the
    flush's own piece) and the dark compartment behind the service panel, where a pipe lies."""
    s = Svg(STAGE_W, STAGE_H)
    tiles(s, 0, 0, STAGE_W, STAGE_H, 80, WASHROOM_WALL[0], "#b3d3cb")
    s.rect(176, 112, 460, 330, "#00000025", stroke=None, rx=24)
    s.rect(166, 100, 460, 340, s.linear([(0, WHITE), (0.7, "#e6e6e0"), (1, "#cfcfc8")], x2=1, y2=0), sw=3, rx=24)
    s.rect(146, 70, 500, 52, s.linear([(0, "#ffffff"), (1, "#e2e2dc")]), sw=3, rx=16)
    x, y, w, h = PANEL
    s.rect(x - 6, y - 6, w + 12, h + 12, "#c9c9c2", sw=2, rx=10)
    s.rect(x, y, w, h, s.linear([(0, "#1d2a2a"), (1, "#3d4d4c")]), sw=2, rx=6)
    s.rect(x + 10, y + h - 40, w - 20, 30, "#5aa5c8", stroke=None, rx=4, opacity=0.6)
    s.rect(188, 120, 24, 300, "#ffffff66", stroke=None, rx=10)
    s.rect(366, 440, 60, 40, "#e2e2dc", sw=3)
    vignette(s)
    return s


def flush_clip():
    """The flush: its button pressed (2-21) opens the service panel, and the second pipe lies
    inside (22, "s1")."""
    button = save_picture("f8/flush/button.svg", flush_button())
    panel = save_picture("f8/flush/panel.svg", service_panel())
    target_clip("FlushButton", button, (120, 36))
    x, y, w, h = PANEL
    button_at = dict(origin=[60, 18], x=396, y=96)
    panel_at = dict(origin=[w / 2, h], x=x + w / 2, y=y + h)     # hinged at its lower edge

    flush = SceneObject("Symbol86_584", 22, labels={"s1": 22})
    flush.rest(1, pic(panel, **panel_at))
    flush.target("w1", "FlushButton", 396 - 60, 96 - 18, frames=[1])
    # 2-21: the button goes down and up, the water rushes, the panel falls open towards us.
    flush.animate(2, 21, pic(button, **button_at), [key(2, scaleY=1), key(5, scaleY=0.55), key(10, scaleY=0.55),
                                                   key(14, scaleY=1)])
    # The pipe lies behind the panel, seen as it opens.
    flush.rest(2, pic(object_picture(26, 120), x=x + w / 2 - 60, y=y + 14), last=21)
    flush.animate(2, 21, pic(panel, **panel_at), [key(2, scaleY=1), key(10, scaleY=1), key(12, scaleY=0.92),
                                                 key(20, scaleY=-0.16)])
    flush.rest(22, pic(button, **button_at), pic(panel, **panel_at, scaleY=-0.16))
    flush.target("sk", take_target(26, 120), x + w / 2 - 60, y + 14, frames=[22])
    return flush.write()


# ---------------------------------------------------------------- the colour box (Symbol59_561)

WINDOWS = (180, 170, 460, 200)   # the box's window: x, y, w, h
# The colour-box board's order behind the frost: its 248 x 84 clue clip, scaled to fill the window.
CLUE_AT = dict(x=WINDOWS[0] + 14, y=WINDOWS[1] + 26, scale=1.74)


def frost():
    """The frosted glass over the box's window."""
    x0, y0, w, h = WINDOWS
    s = Svg(w, h)
    s.rect(0, 0, w, h, s.linear([(0, "#f3f6f6"), (1, "#d9e1e1")]), stroke="#9aa8a8", sw=3, rx=10)
    s.line(20, 20, 60, 60, stroke="#ffffff", sw=5)
    s.line(44, 18, 70, 44, stroke="#ffffff", sw=3)
    for k in range(14):
        s.circle(30 + (k * 67) % (w - 60), 30 + (k * 41) % (h - 60), 7, "#ffffff", stroke=None, opacity=0.5)
    return s


def mist():
    """A puff of spray mist."""
    s = Svg(140, 110)
    for cx, cy, r in ((50, 60, 40), (86, 48, 34), (96, 74, 28), (36, 36, 22)):
        s.circle(cx, cy, r, "#f3d9fa", stroke=None, opacity=0.55)
    return s


def colour_box_closeup():
    """The box up close: its face with a window behind frosted glass."""
    s = Svg(STAGE_W, STAGE_H)
    tiles(s, 0, 0, STAGE_W, STAGE_H, 80, WASHROOM_WALL[0], "#b3d3cb")
    s.rect(150, 86, 540, 330, "#00000025", stroke=None, rx=24)
    s.rect(140, 76, 540, 330, s.linear([(0, WHITE), (1, "#d2d6d0")]), sw=3, rx=24)
    s.rect(166, 100, 488, 44, s.linear([(0, "#36b3a3"), (1, TEAL_DARK)]), sw=2, rx=8)
    x0, y0, w, h = WINDOWS
    s.rect(x0, y0, w, h, "#f8faf9", stroke="#9aa8a8", sw=3, rx=10)
    vignette(s)
    return s


def colour_box_clip():
    """The colour box: sprayed (2-44), its frost clears and the colours behind it show (45)."""
    glass = save_picture("f8/colour_box/frost.svg", frost())
    puff = save_picture("f8/colour_box/mist.svg", mist())
    spray = object_picture(22, 180)
    target_clip("ColourBoxFrost", glass, (WINDOWS[2], WINDOWS[3]))
    x0, y0 = WINDOWS[:2]

    box = SceneObject("Symbol59_561", 45)
    box.rest(2, clip("clue", "ClueColourBox", **CLUE_AT), last=45)
    box.target("w1", "ColourBoxFrost", x0, y0, frames=[1])
    box.animate(2, 44, pic(glass, x=x0, y=y0), [key(18, alpha=1), key(40, alpha=0)])
    # The can comes in from the right, sprays along the windows and goes.
    box.animate(2, 44, pic(spray, x=760, y=160, rotation=-10),
                [key(2, x=760, y=160), key(8, x=540, y=130), key(26, x=130, y=140), key(34, x=130, y=140),
                 key(42, x=820, y=130)])
    for k, (start, px) in enumerate(((10, 540), (15, 420), (20, 300), (25, 180))):
        box.animate(start, start + 16, pic(puff, x=px, y=180, alpha=0, scale=0.6),
                    [key(start, alpha=0, scale=0.6), key(start + 4, alpha=1, scale=1), key(start + 16, alpha=0,
                                                                                               scale=1.3)])
    return box.write()


def colour_box_sprayed_look():
    """The colour box after the spray: its windows clear."""
    s = Svg(86, 70)
    s.rect(2, 2, 82, 66, s.linear([(0, WHITE), (1, "#d8dcd6")]), rx=6)
    s.rect(8, 8, 70, 12, TEAL, sw=1, rx=2)
    s.rect(9, 28, 68, 32, "#f8faf9", stroke="#9aa8a8", sw=1.5, rx=3)
    return s


# ---------------------------------------------------------------- the view

def main():
    picture = save_picture
    # The cabinet of the wheels lock; the lock itself is a puzzle board of its own.
    symbol, at = WHEELS
    pipe = object_picture(25, 60)
    hotspot_clip(symbol, at, picture("f8/wheels_cabinet.svg", wheels_cabinet_look()),
                 picture("f8/wheels_cabinet_closeup.svg", wheels_cabinet_closeup()),
                 content=[clip("lock", "Symbol88_579")],
                 later=[[pic(picture("f8/wheels_cabinet_open.svg", wheels_cabinet_open_look()), x=-30),
                         pic(pipe, name="sk", x=36, y=30)]])
    symbol, at = SINK
    hotspot_clip(symbol, at, picture("f8/sink.svg", sink_look()), picture("f8/sink_closeup.svg", tap_closeup()),
                 content=[clip("tap", tap_clip())])
    symbol, at = COLOUR_BOX
    sprayed_clue = [clip("clue", "ClueColourBox", x=10, y=29, scale=0.27)]
    hotspot_clip(symbol, at, picture("f8/colour_box.svg", colour_box_look()),
                 picture("f8/colour_box_closeup.svg", colour_box_closeup()),
                 content=[clip("box", colour_box_clip())],
                 later=[[picture("f8/colour_box_sprayed.svg", colour_box_sprayed_look())] + sprayed_clue])
    symbol, at = TOILET
    hotspot_clip(symbol, at, picture("f8/toilet.svg", toilet_look()), picture("f8/toilet_closeup.svg", flush_closeup()),
                 content=[clip("flush", flush_clip())],
                 later=[picture("f8/toilet_open.svg", toilet_look(panel_open=True))])

    takes = [clip("sk", take_target(18, BOTTLE_SIZE), x=BOTTLE_AT[0], y=BOTTLE_AT[1]),
             clip("sk1", take_target(20, CAP_SIZE), x=CAP_AT[0], y=CAP_AT[1])]
    controller_clip("Symbol83_559", hotspots([WHEELS, SINK, COLOUR_BOX, TOILET]) + takes)
    view_container_clip("f8", save_picture("f8/room.svg", f8_room()), "Symbol83_559")


if __name__ == "__main__":
    main()
