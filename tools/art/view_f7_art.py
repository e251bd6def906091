#!/usr/bin/env python3
"""Generates the art of the view "f7" (meeting room): its room picture, hotspot
looks and close-ups as SVG, and their timeline files.

Run from anywhere: python3 tools/art/view_f7_art.py
Writes art/pictures/rooms_b/f7/** and art/clips/<Symbol>.json for the symbols of this view.
"""
import math

from svg import INK, STAGE_H, STAGE_W, Svg, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT
from object_drawings import object_picture
from timeline import (SceneObject, clip, controller_clip, hotspot_clip, hotspots, key, on, pic, take_target,
                      target_clip, view_container_clip, write_clip)
from scenery import (BRASS, ceiling, closeup_backdrop, door_plate, floor_shadow, picture_saver, plain_wall, screw,
                     skirting, soft_grain, vignette, woven_carpet)


save_picture = picture_saver("rooms_b")

MEETING_WALL = ("#f1cfaa", "#e2b98f")      # warm apricot
SCREEN_AT = (385, 56)       # the pull-down screen's roller, over the middle of the table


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
    door_plate(s, 134, 150, 148, "MEETING ROOM")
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
    # Below the shelf only the sideboard's plain front: nothing that looks like a door to open
    # reaches down under the banner.
    soft_grain(s, 100, 392, 660, 80, step=16, colour="#00000018")
    vignette(s)
    return s


def socket_look():
    """A white wall socket with one outlet, on a touch area a fingertip can find."""
    s = Svg(60, 60)
    s.rect(10, 10, 40, 40, WHITE, rx=6)
    s.circle(30, 30, 13, "#e6e2d8", sw=1.5)
    s.rect(23, 26, 3, 8, INK, stroke=None, rx=1)
    s.rect(34, 26, 3, 8, INK, stroke=None, rx=1)
    s.circle(30, 39, 2, INK, stroke=None)
    return s


def socket_plugged_look():
    """The socket with the cable's plug in it, its lead running down behind the table."""
    s = socket_look()
    s.circle(30, 30, 11, s.radial([(0, "#5a626b"), (1, "#23272c")], cx=0.4, cy=0.35), sw=1.5)
    s.path("M 36 34 C 44 40, 46 50, 40 60", "none", stroke="#3b4149", sw=4)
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


def cable_plug():
    """The cable's black plug seen from the front, its lead running off to the right."""
    s = Svg(560, 150)
    s.path("M 130 75 C 220 75, 260 140, 560 130", "none", stroke=INK, sw=22)
    s.path("M 130 75 C 220 75, 260 140, 560 130", "none", stroke="#3b4149", sw=16)
    s.circle(75, 75, 72, s.radial([(0, "#5a626b"), (1, "#23272c")], cx=0.4, cy=0.35), sw=3)
    s.circle(75, 75, 58, "none", stroke="#6a737c", sw=3)
    s.rect(125, 60, 30, 30, "#2b3036", sw=2, rx=6)
    s.ellipse(55, 50, 18, 10, "#ffffff33", stroke=None)
    return s


def socket_clip():
    """The socket: the cable's plug is pushed into the outlet (2-22) and stays in it (23)."""
    plug = save_picture("f7/socket/plug.svg", cable_plug())
    target_clip("SocketOutlet", save_picture("f7/socket/outlet_touch.svg", Svg(200, 200)), (200, 200))
    plug_in = dict(x=396 - 75, y=216 - 75)
    socket = SceneObject("Symbol82_485", 23)
    socket.target("w1", "SocketOutlet", 296, 116, frames=[1])
    # The plug comes from the right, turns to face the outlet and goes in.
    socket.animate(2, 22, pic(plug, x=820, y=300, scale=0.7, alpha=0),
                   [key(2, x=820, y=300, scale=0.7, alpha=0), key(6, alpha=1), key(14, x=400, y=170, scale=1.1),
                    key(20, x=plug_in["x"], y=plug_in["y"], scale=1.0)])
    socket.rest(23, pic(plug, **plug_in))
    return socket.write()


def projector_look(ready):
    """A small grey projector standing on the table, its lens to the left; once the screen
    is down it stands ready, its lamp amber."""
    s = Svg(92, 56)
    s.rect(4, 16, 86, 34, s.linear([(0, "#e8ecef"), (1, "#a9b3bb")]), rx=8)
    s.circle(22, 33, 13, "#4a535c", sw=2)
    s.circle(22, 33, 8, s.radial([(0, "#9fd4f0"), (1, "#1f3340")], cx=0.35, cy=0.35), sw=1.5)
    for x in (52, 60, 68, 76):
        s.line(x, 24, x, 42, stroke="#7c8893", sw=2)
    s.rect(10, 50, 10, 6, "#4f5963", stroke=None)
    s.rect(74, 50, 10, 6, "#4f5963", stroke=None)
    s.rect(62, 10, 22, 8, "#7c8893", sw=1.5, rx=3)
    s.circle(84, 5, 4, "#f0b43a" if ready else "#8a8f94", sw=1.2)
    return s


SCREEN = (330, 36, 400, 214)      # the pulled-down screen in the projector's close-up: x, y, w, h
LENS = (256, 300)


def screen_state(down):
    """The projection screen above the projector: rolled up in its casing, or pulled down."""
    x, y, w, h = SCREEN
    s = Svg(w + 20, h + 10)
    if down:
        s.rect(14, 20, w - 8, h - 26, s.linear([(0, "#ffffff"), (1, "#e9e9e4")]), stroke="#b9bcc0", sw=2)
        s.rect(6, h - 12, w + 8, 10, "#7c8893", sw=1.5, rx=4)
    s.rect(0, 0, w + 20, 24, s.linear([(0, "#ffffff"), (1, "#c9ccd0")]), sw=2, rx=11)
    return s


def projector_closeup():
    """The projector up close on the table below the screen: body, lens, vents and the
    plain top where its lamp and power button sit."""
    s = Svg(STAGE_W, STAGE_H)
    closeup_backdrop(s, MEETING_WALL)
    s.rect(-2, 380, STAGE_W + 4, 110, s.linear([(0, WOOD_LIGHT), (1, WOOD)]), sw=3)
    soft_grain(s, 0, 392, STAGE_W, 80, step=22)
    s.ellipse(330, 392, 230, 14, "#00000035", stroke=None)
    s.rect(130, 250, 400, 140, s.linear([(0, "#f0f3f5"), (1, "#9ea9b2")]), sw=3, rx=30)
    s.rect(146, 258, 368, 14, "#ffffff55", stroke=None, rx=7)
    s.circle(LENS[0], LENS[1] + 20, 56, "#4a535c", sw=3)
    s.circle(LENS[0], LENS[1] + 20, 42, "#2d343b", sw=2)
    s.circle(LENS[0], LENS[1] + 20, 30, s.radial([(0, "#bfe6fa"), (0.5, "#3f7fa6"), (1, "#1f3340")],
                                                 cx=0.35, cy=0.35), sw=2)
    for x in range(340, 500, 18):
        s.rect(x, 320, 9, 50, "#7c8893", stroke=None, rx=4)
    s.path("M 530 350 C 600 350, 620 420, 800 410", "none", stroke=INK, sw=10)
    s.path("M 530 350 C 600 350, 620 420, 800 410", "none", stroke="#3b4149", sw=6)
    for x in (170, 470):
        s.rect(x, 386, 40, 12, "#4f5963", stroke=None, rx=4)
    vignette(s)
    return s


def projector_lamp(fill):
    """The projector's status lamp in one of its colours."""
    s = Svg(30, 30)
    s.circle(15, 15, 12, fill, sw=2)
    s.circle(11, 11, 4, "#ffffff88", stroke=None)
    return s


def power_button():
    """The projector's round power button, with its symbol."""
    s = Svg(64, 64)
    s.circle(32, 34, 28, "#00000030", stroke=None)
    s.circle(32, 32, 28, s.radial([(0, "#ffffff"), (1, "#b9c2c9")], cx=0.4, cy=0.35), sw=2.5)
    s.path("M 23 22 a 14 14 0 1 0 18 0", "none", stroke="#2d6fb0", sw=4)
    s.line(32, 16, 32, 32, stroke="#2d6fb0", sw=4)
    return s


def light_beam():
    """The cone of light from the lens up to the screen."""
    x, y, w, h = SCREEN
    s = Svg(STAGE_W, STAGE_H)
    s.poly([(LENS[0] - 14, LENS[1] + 8), (LENS[0] + 14, LENS[1] + 28), (x + w - 10, y + h - 20), (x + 20, y + 30)],
           s.linear([(0, "#fff7c8"), (1, "#fffbe8")], x1=0, y1=1, x2=1, y2=0), stroke=None, opacity=0.55)
    return s


def projector_clip():
    """The projector: dark without power (1), standing by once the cable is in (2), switched on
    (3-28) it throws its picture onto the screen (29, "s1")."""
    off = save_picture("f7/projector/lamp_off.svg", projector_lamp("#8a8f94"))
    standby = save_picture("f7/projector/lamp_standby.svg", projector_lamp("#f0b43a"))
    lit = save_picture("f7/projector/lamp_on.svg", projector_lamp("#49e07a"))
    button = save_picture("f7/projector/power.svg", power_button())
    beam = save_picture("f7/projector/beam.svg", light_beam())
    target_clip("ProjectorPower", button, (64, 64))
    lamp_at, button_at = dict(x=475, y=268), dict(x=400, y=252)
    x, y, w, h = SCREEN
    clue_at = dict(x=x + w / 2, y=y + h / 2 + 6)
    projector = SceneObject("Symbol4_495", 29, labels={"s1": 29})
    projector.rest(1, pic(off, **lamp_at), pic(button, **button_at))
    projector.rest(2, pic(standby, **lamp_at))
    projector.target("w1", "ProjectorPower", button_at["x"], button_at["y"], frames=[2])
    # 3-28: the button goes in, the lamp turns green, the light reaches the screen and the picture shows.
    projector.animate(3, 28, pic(button, **button_at), [key(3, y=button_at["y"]), key(5, y=button_at["y"] + 4),
                                                        key(9, y=button_at["y"])])
    projector.rest(3, pic(standby, **lamp_at), last=6)
    projector.rest(7, pic(lit, **lamp_at), last=29)
    projector.animate(3, 28, pic(beam, alpha=0), [key(8, alpha=0), key(16, alpha=1)])
    projector.animate(3, 28, clip("clue", "ClueEarlySecond", **clue_at, alpha=0), [key(14, alpha=0), key(26, alpha=1)])
    projector.rest(29, pic(beam), pic(button, **button_at))
    projector.rest(29, clip("clue", "ClueEarlySecond", **clue_at))
    return projector.write()


def sideboard_things():
    """The flash and the torch as they lie on the sideboard's shelf in the view: pictures the
    hotspot hides once each is taken."""
    return [pic(object_picture(11, 44), name="sk", x=18, y=14), pic(object_picture(12, 44), name="sk1", x=66, y=16)]


def sideboard_clip():
    """The sideboard's shelf: the flash and the torch to take."""
    return write_clip("Symbol80copy2_483", [clip("sk", take_target(11, 150), x=190, y=150),
                                            clip("sk1", take_target(12, 150), x=450, y=150)])



def main():
    cupboard = ("Symbol14_482", (146, 238))
    socket = ("Symbol74_481_m2", (686, 334))
    projector = ("Symbol2_494", (556, 286))
    symbol, at = cupboard
    hotspot_clip(symbol, at, [save_picture("f7/cupboard.svg", cupboard_look())] + sideboard_things(),
                 save_picture("f7/cupboard_closeup.svg", cupboard_closeup()), content=[clip("shelf", sideboard_clip())])
    symbol, at = socket
    hotspot_clip(symbol, at, save_picture("f7/socket.svg", socket_look()),
                 save_picture("f7/socket_closeup.svg", socket_closeup()), content=[clip("socket", socket_clip())],
                 later=[save_picture("f7/socket_plugged.svg", socket_plugged_look())])
    write_clip("Symbol323_496", [pic(save_picture("f7/screen_up.svg", screen_state(False)), **on(1)),
                                 pic(save_picture("f7/screen_down.svg", screen_state(True)), **on(2))],
               frames=2, autoplay=False)
    symbol, at = projector
    hotspot_clip(symbol, at, save_picture("f7/projector.svg", projector_look(False)),
                 save_picture("f7/projector_closeup.svg", projector_closeup()),
                 content=[clip("screen", "Symbol323_496", x=SCREEN[0] - 10, y=SCREEN[1]),
                          clip("projector", projector_clip())],
                 later=[save_picture("f7/projector_ready.svg", projector_look(True))])
    # The pull-down screen is a puzzle of its own, lying in the view under the hotspots.
    screen = clip("kk", "Symbol5copy3_487", x=SCREEN_AT[0], y=SCREEN_AT[1])
    controller_clip("Symbol74_481", [screen] + hotspots([cupboard, socket, projector]))
    view_container_clip("f7", save_picture("f7/room.svg", f7_room()), "Symbol74_481")


if __name__ == "__main__":
    main()
