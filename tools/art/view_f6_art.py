#!/usr/bin/env python3
"""Generates the art of the view "f6" (server room, with the server cabinet's
nested close-ups): its room picture, hotspot looks and close-ups as SVG, and
their timeline files.

Run from anywhere: python3 tools/art/view_f6_art.py
Writes art/pictures/rooms_b/f6/** and art/clips/<Symbol>.json for the symbols of this view.
"""
from svg import INK, METAL, METAL_DARK, METAL_LIGHT, PENDRIVE, STAGE_H, STAGE_W, Svg, TEAL_LIGHT
from object_drawings import object_picture
from timeline import (SceneObject, clip, controller_clip, hotspot_clip, hotspots, key, nested_container_clip, on, pic,
                      take_target, target_clip, view_container_clip, write_clip)
from scenery import (BRASS, BRASS_DARK, CHARCOAL, ceiling, closeup_backdrop, door_plate, picture_saver, plain_wall,
                     screw, vignette)

save_picture = picture_saver("rooms_b")

SERVER_WALL = ("#b8c7d4", "#9cafc0")       # cool slate blue
# Where the puzzle boards of the server's close-ups stand: the chip board below the status strip,
# its chips clear of the banner; the screw board in its seat.
CHIP_BOARD_AT = (150, 86)
SCREW_BOARD_AT = (220, 110)


def raised_floor(s, y):
    """The server room's raised floor of grey tiles."""
    s.rect(0, y, STAGE_W, STAGE_H - y, s.linear([(0, "#7f8a96"), (1, "#9aa5b1")]), stroke=None)
    for i in range(0, STAGE_W + 80, 80):
        s.line(i, y, i + (i - 400) * 0.35, STAGE_H, stroke="#5f6a75", sw=2)
    for yy in (y + 24, y + 58):
        s.line(0, yy, STAGE_W, yy, stroke="#5f6a75", sw=2)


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
    s.text(70, 19, "SERVER", size=14, fill=TEAL_LIGHT)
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
    s.text(395, 83, "CHIP BAY", size=16, fill="#2b3036")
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
    s.text(430, 75, "BOARD SLOT", size=16, fill="#2b3036")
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
    return s






CABINET_ITEM = 22     # the pen and the cell in the opened lock box, in the room look


def cabinet_look_open():
    """The cabinet with its wheel lock opened, as its close-up leaves it: the lock box's door swung
    aside on the compartment, the pen (`sk`) and the cell (`sk1`) in it until they are taken."""
    s = cabinet_look(opened=True)
    cabinet = save_picture("f6/cups_cabinet_open.svg", s)
    items = [pic(object_picture(n, CABINET_ITEM), name=name, x=x, y=80) for name, n, x in (("sk", 27, 70),
                                                                                         ("sk1", 28, 98))]
    return [cabinet, *items]


def cabinet_look(opened=False):
    """A steel storage cabinet with its wheel lock: a steel face under a brown band marked with a cup."""
    s = Svg(192, 202)
    s.rect(2, 2, 188, 192, s.linear([(0, "#cfd6dc"), (1, "#9aa5af")]), rx=4)
    s.rect(10, 10, 84, 176, "#bcc5cd", sw=2, rx=2)
    s.rect(98, 10, 84, 176, "#bcc5cd", sw=2, rx=2)
    s.rect(66, 56, 60, 52, s.linear([(0, METAL_LIGHT), (1, METAL)]), sw=1.5, rx=4)
    s.rect(70, 60, 52, 16, "#8e4a3a", stroke=None, rx=2)
    s.path("M 90 63 h 12 l -1.5 7 a 4.5 4 0 0 1 -9 0 z", "#ffffff", sw=0.8)
    if opened:
        s.rect(70, 78, 52, 28, "#3d4852", sw=1.5, rx=2)
        s.poly([(66, 56), (54, 62), (54, 104), (66, 108)], METAL, sw=1.5)
    else:
        s.rect(72, 82, 48, 20, "#1f3340", sw=1, rx=3)
    for x in (84, 104):
        s.rect(x, 118, 6, 30, METAL_DARK, sw=1.5, rx=3)
    s.rect(6, 194, 14, 8, "#4f5963", stroke=None)
    s.rect(172, 194, 14, 8, "#4f5963", stroke=None)
    return s


def cabinet_closeup():
    """The cabinet doors up close; the wheel lock between them is a board of its own."""
    s = Svg(STAGE_W, STAGE_H)
    s.rect(0, 0, STAGE_W, STAGE_H, s.linear([(0, "#cfd6dc"), (1, "#9aa5af")]), stroke=None)
    s.rect(90, 30, 330, 470, "#bcc5cd", sw=3, rx=4)
    s.rect(432, 30, 330, 470, "#bcc5cd", sw=3, rx=4)
    for x in (130, 472):
        for y in (70, 110):
            s.rect(x, y, 250, 8, "#00000018", stroke=None, rx=4)
    for x in (360, 476):     # the door handles, under the lock and clear of the banner
        s.rect(x, 372, 16, 48, METAL_DARK, sw=2, rx=8)
    vignette(s)
    return s


# ---------------------------------------------------------------- the server's nested close-ups

def chip_panel_look(stage):
    """The computer's chip panel in the server's close-up, at one stage of the repair:
    "shut" (nothing yet), "board" (the board is in), "drive" (the pendrive too),
    "open" (its hatch open on the six sockets), "fixed" (the chips in, all lamps green)."""
    lamps = {"shut": 0, "board": 1, "drive": 2, "open": 2, "fixed": 4}[stage]
    s = Svg(230, 200)
    s.rect(2, 2, 226, 196, s.linear([(0, "#9aa5b0"), (1, "#6f7a85")], x2=1, y2=1), rx=8)
    s.rect(14, 14, 202, 172, "none", stroke="#ffffff55", sw=2, rx=6)
    for k in range(4):
        s.circle(40 + k * 22, 30, 6, "#49e07a" if k < lamps else "#3b4149", sw=1.5)
    if stage in ("open", "fixed"):
        s.rect(40, 56, 150, 120, "#2b3036", sw=2, rx=4)
        for k in range(6):
            x, y = 56 + (k % 3) * 44, 70 + (k // 3) * 52
            s.rect(x, y, 30, 36, "#1b2026", stroke="#8d98a3", sw=1.5, rx=3)
            if stage == "fixed":
                s.rect(x + 4, y + 4, 22, 28, "#51a2c4", sw=1.2, rx=2)
        s.poly([(40, 56), (12, 70), (12, 190), (40, 176)], "#8d98a3", sw=2)
    else:
        for y in range(56, 100, 10):
            s.line(30, y, 200, y, stroke="#4a535c", sw=4)
        s.rect(84, 110, 62, 62, "#2d3a46", sw=2, rx=4)
        s.rect(98, 124, 34, 34, "#51a2c4", sw=1.5)
        for k in range(4):
            s.line(92 + k * 14, 106, 92 + k * 14, 110, sw=2)
            s.line(92 + k * 14, 172, 92 + k * 14, 176, sw=2)
    for x, y in ((16, 16), (214, 16), (16, 184), (214, 184)):
        screw(s, x, y, r=4)
    return s


STATUS = ["NO BOARD", "BOARD IN", "DRIVE IN", "FIT THE CHIPS", "SYSTEM OK"]


def status_screen(text, ok):
    """The computer's status screen with one line of text."""
    s = Svg(300, 38)
    s.rect(1, 1, 298, 36, "#10171c", stroke="#8d98a3", sw=2, rx=6)
    s.circle(22, 19, 7, "#49e07a" if ok else "#f0b43a", sw=1.5)
    s.text(160, 26, text, size=18, fill=TEAL_LIGHT if ok else "#ffd27a")
    return s


def chip_hatch(stage):
    """The chip bay's hatch beside the status screen: "shut", swung "open", or "full": shut again on
    its six chips, a green lamp lit on it."""
    s = Svg(150, 38)
    s.rect(1, 1, 148, 36, "#2b3036", stroke="#8d98a3", sw=2, rx=6)
    s.text(56, 25, "CHIP BAY", size=14, fill="#49e07a" if stage == "full" else METAL_LIGHT)
    s.rect(112, 6, 26, 26, "#1b2026" if stage == "open" else "#8d98a3", sw=1.5, rx=3)
    if stage == "open":
        s.poly([(112, 6), (102, 10), (102, 36), (112, 32)], "#8d98a3", sw=1.5)
    elif stage == "full":
        s.circle(125, 19, 7, "#49e07a", sw=1.5)
    return s


def chip_panel_state_clips():
    """The state pictures of the chip panel's close-up: the computer's progress and its hatch."""
    frames = [pic(save_picture(f"f6/server/status_{k}.svg", status_screen(t, k == len(STATUS))), **on(k))
              for k, t in enumerate(STATUS, start=1)]
    write_clip("Symbol4copy9_518", frames, frames=len(STATUS), autoplay=False)
    write_clip("Symbol310_527", [pic(save_picture(f"f6/server/hatch_{stage}.svg", chip_hatch(stage)), **on(k))
                                 for k, stage in enumerate(("shut", "open", "full"), start=1)],
               frames=3, autoplay=False)


def screw_board_open_look():
    """The board cover taken off: the circuit board in its seat with the pendrive in it."""
    s = Svg(230, 200)
    s.rect(2, 2, 226, 196, "#3e464f", sw=2, rx=8)
    s.rect(24, 30, 182, 130, s.linear([(0, "#2f8a5a"), (1, "#1f6b43")]), sw=2, rx=4)
    for k in range(6):
        s.line(40, 50 + k * 18, 150, 50 + k * 18, stroke="#d1a54a", sw=2)
    s.rect(70, 70, 40, 40, "#2b3036", sw=1.5, rx=2)
    s.rect(150, 96, 54, 26, s.linear([(0, PENDRIVE[0]), (1, PENDRIVE[1])]), sw=1.5, rx=4)
    s.circle(160, 109, 3.5, "#e9f3f6", sw=1)
    s.rect(204, 102, 14, 14, METAL, sw=1.2)
    return s


# ---------------------------------------------------------------- the pen-and-torch place (Symbol129_706)

def niche_look(stage):
    """The dark wall niche with its display stand: "dark", "pen" (the pen glowing in its
    holder), "lit" (the torch lighting it, its picture on the back wall)."""
    s = Svg(124, 114)
    s.rect(2, 2, 120, 110, "#8797a7", rx=6)
    s.rect(12, 12, 100, 90, s.radial([(0, "#2a3340"), (1, "#0e1218")], cy=0.7, r=0.8), sw=2, rx=4)
    if stage != "dark":
        s.ellipse(62, 44, 40, 28, "#b57cff", stroke=None, opacity=0.35)
    if stage == "lit":
        s.ellipse(62, 44, 46, 32, "#fff3c4", stroke=None, opacity=0.35)
    s.poly([(40, 102), (84, 102), (76, 80), (48, 80)], "#3b4552", sw=1.5)
    s.rect(44, 74, 36, 8, "#4e5a68", sw=1.5, rx=2)
    if stage != "dark":
        s.rect(56, 62, 12, 14, "#2b3036", sw=1, rx=2)
        s.circle(62, 60, 3, "#d9b8ff", stroke=None)
    return s


NICHE_WALL = (440, 200)       # the middle of the niche's back wall, where the picture shows


def niche_closeup():
    """The niche up close: a deep dark recess with a display stand and an empty torch bracket."""
    s = Svg(STAGE_W, STAGE_H)
    closeup_backdrop(s, SERVER_WALL)
    s.rect(150, 50, 580, 390, "#8797a7", sw=3, rx=14)
    s.rect(180, 76, 520, 338, s.radial([(0, "#2a3340"), (1, "#090c10")], cy=0.75, r=0.85), sw=3, rx=8)
    s.poly([(180, 76), (700, 76), (660, 110), (220, 110)], "#00000040", stroke=None)
    s.poly([(330, 414), (550, 414), (510, 330), (370, 330)], "#313a46", sw=3)
    s.rect(350, 310, 180, 26, "#4e5a68", sw=3, rx=4)
    vignette(s)
    return s


def pen_holder():
    """The clamp on the display stand that holds a pen upright."""
    s = Svg(70, 60)
    s.rect(10, 36, 50, 22, "#4e5a68", sw=2, rx=4)
    s.rect(22, 4, 26, 36, "#2b3036", sw=2, rx=5)
    s.rect(29, 0, 12, 10, "#1b2026", sw=1.5, rx=2)
    return s


def torch_bracket():
    """An empty wall bracket at the niche's side, shaped for a torch."""
    s = Svg(90, 90)
    s.rect(8, 10, 16, 70, METAL_DARK, sw=2, rx=4)
    s.path("M 24 30 h 40 a 14 14 0 0 1 0 28 h -40", "none", stroke=METAL, sw=8)
    s.path("M 24 30 h 40 a 14 14 0 0 1 0 28 h -40", "none", stroke=INK, sw=1.5)
    return s


def glow(colour, rx, ry):
    """A soft patch of light."""
    s = Svg(2 * rx, 2 * ry)
    s.ellipse(rx, ry, rx, ry, s.radial([(0, colour), (1, colour + "00")]), stroke=None)
    return s


def pen_place_clip():
    """The pen-and-torch place: the new pen set in its holder (2-21) throws a violet light on the
    back wall ("s1"); the torch in its bracket adds its own, and the picture shows ("s2")."""
    holder = save_picture("f6/niche/holder.svg", pen_holder())
    bracket = save_picture("f6/niche/bracket.svg", torch_bracket())
    violet = save_picture("f6/niche/violet.svg", glow("#b57cff", 200, 130))
    warm = save_picture("f6/niche/warm.svg", glow("#fff3c4", 230, 150))
    pen = object_picture(29, 120)
    torch = object_picture(12, 110)
    target_clip("NicheHolder", holder, (70, 60))
    target_clip("NicheBracket", bracket, (90, 90))
    holder_at, bracket_at = dict(x=405, y=262), dict(x=600, y=150)
    pen_in = dict(origin=[60, 60], x=440, y=232, rotation=-50)      # upright in the holder, its tip up
    wx, wy = NICHE_WALL

    place = SceneObject("Symbol129_706", 23, labels={"s1": 22, "s2": 23})
    place.rest(1, pic(bracket, **bracket_at))
    place.target("w1", "NicheHolder", holder_at["x"], holder_at["y"], frames=[1])
    place.rest(2, pic(bracket, **bracket_at), pic(holder, **holder_at), last=21)
    place.animate(2, 21, pic(pen, origin=[60, 60], x=640, y=420, rotation=10, alpha=0),
                  [key(2, x=640, y=420, rotation=10, alpha=0), key(5, alpha=1), key(14, x=440, y=232, rotation=-50)])
    place.animate(2, 21, pic(violet, x=wx - 200, y=wy - 130, alpha=0), [key(14, alpha=0), key(21, alpha=0.8)])
    place.rest(22, pic(violet, x=wx - 200, y=wy - 130, alpha=0.8), pic(holder, **holder_at), pic(pen, **pen_in))
    place.target("w2", "NicheBracket", bracket_at["x"], bracket_at["y"], frames=[22])
    # "s2": both lights on the back wall show the picture; the pen and the torch stand before it.
    place.rest(23, pic(violet, x=wx - 200, y=wy - 130, alpha=0.8), pic(warm, x=wx - 230, y=wy - 150, alpha=0.7),
               clip("clue", "ClueTileDiamond", x=wx, y=wy - 40), pic(holder, **holder_at), pic(pen, **pen_in),
               pic(bracket, **bracket_at),
               pic(torch, origin=[55, 55], x=bracket_at["x"] + 50, y=bracket_at["y"] + 40, rotation=210))
    return place.write()


# ---------------------------------------------------------------- the battery's drawer (Symbol130_685)

def drawer_look(battery):
    """The small steel chest of two drawers, its top drawer ajar: the battery shows in it until taken."""
    s = Svg(132, 126)
    s.rect(2, 14, 128, 106, s.linear([(0, "#e9edf0"), (1, "#b9c2c9")]), rx=4)
    s.rect(10, 70, 112, 42, "#d7dde2", sw=2, rx=3)
    s.rect(46, 86, 40, 9, METAL_DARK, sw=1.5, rx=4)
    s.rect(4, 2, 124, 16, "#5f6a75", sw=1.5, rx=2)
    if battery:
        s.rect(54, 0, 26, 12, "#2b3036", sw=1.2, rx=2)
        s.rect(60, 3, 14, 6, "#f0c23a", stroke=None)
    s.rect(6, 16, 120, 46, "#d7dde2", sw=2, rx=3)
    s.rect(46, 32, 40, 9, METAL_DARK, sw=1.5, rx=4)
    s.rect(6, 118, 14, 8, "#4f5963", stroke=None)
    s.rect(112, 118, 14, 8, "#4f5963", stroke=None)
    return s


def battery_clip():
    """The drawer's tray: the battery to take."""
    return write_clip("Symbol130_685", [clip("sk", take_target(23, 150), x=365, y=150)])


# ---------------------------------------------------------------- the light switch (Symbol134_687)

PLATE_AT = (75, 62)          # the plate's picture when it is fitted on the wall box
PLATE_SIZE = 330
TOGGLE = (240, 227)           # the middle of the plate's toggle window
LAMP = (560, 110)             # the wall lamp the switch lights
CODE = (560, 280)             # where the lit wall shows its numbers


def switch_look():
    """The room's light switch box, its cover plate missing and wires showing."""
    s = Svg(60, 66)
    s.rect(10, 4, 40, 56, "#d9d4c6", sw=1.5, rx=4)
    s.rect(16, 10, 28, 44, "#6f6a60", sw=1.5, rx=3)
    s.path("M 21 17 q 6 10 0 20", "none", stroke="#c0392b", sw=2.5)
    s.path("M 39 17 q -6 10 0 20", "none", stroke="#2d6fb0", sw=2.5)
    s.rect(24, 25, 12, 18, "#f2efe6", sw=1.5, rx=2)
    return s


def switch_fitted_look(lit):
    """The switch with its plate fitted; once pressed, its small lamp above is lit."""
    s = Svg(60, 66)
    s.rect(12, 4, 36, 58, s.linear([(0, "#f4f6f8"), (1, "#aab4bc")], x2=1, y2=1), sw=1.5, rx=4)
    s.rect(23, 20, 14, 24, "#343a40", sw=1, rx=2)
    s.rect(25, 32 if lit else 22, 10, 10, "#ffffff", sw=1, rx=1)
    for y in (10, 56):
        s.circle(30, y, 2.5, "#d3d9de", sw=0.8)
    return s


def switch_closeup():
    """The switch's wall box up close: an open back box with its wires and the two screw holes
    for a cover plate; beside it a wall lamp over a dark glass panel."""
    s = Svg(STAGE_W, STAGE_H)
    closeup_backdrop(s, SERVER_WALL)
    s.rect(140, 86, 220, 300, "#00000025", stroke=None, rx=16)
    s.rect(130, 76, 220, 300, "#d9d4c6", sw=3, rx=14)
    s.rect(160, 106, 160, 240, s.linear([(0, "#5b574e"), (1, "#7a7468")]), sw=3, rx=8)
    s.path("M 180 130 q 40 60 -4 130 q -10 30 20 60", "none", stroke="#c0392b", sw=8)
    s.path("M 300 130 q -40 60 4 130 q 10 30 -20 60", "none", stroke="#2d6fb0", sw=8)
    s.path("M 240 120 q 6 50 -6 90", "none", stroke="#d9b23a", sw=8)
    for y in (92, 360):
        s.circle(240, y, 7, "#3a3630", sw=2)
    s.text(240, 420, "LIGHT", size=16, fill="#4f5963")
    lx, ly = LAMP
    s.rect(lx - 40, ly - 50, 80, 14, METAL_DARK, sw=2, rx=4)
    s.path(f"M {lx - 60} {ly + 10} L {lx - 30} {ly - 36} L {lx + 30} {ly - 36} L {lx + 60} {ly + 10} Z", METAL, sw=2)
    cx, cy = CODE
    s.rect(cx - 170, cy - 80, 340, 160, "#1b2026", stroke="#8797a7", sw=4, rx=10)
    vignette(s)
    return s


def toggle(on_):
    """The plate's rocker, pressed at its top (off) or at its bottom (on)."""
    s = Svg(48, 84)
    s.rect(2, 2, 44, 80, s.linear([(0, "#ffffff"), (1, "#cfd6dc")]), sw=2, rx=6)
    y = 52 if on_ else 8
    s.rect(8, y, 32, 24, "#00000022", stroke=None, rx=4)
    s.circle(24, 70 if on_ else 14, 4, "#49e07a" if on_ else "#c0392b", sw=1)
    return s


def switch_clip():
    """The light switch: the plate fitted on its box (2), the switch pressed (3-10) lights the
    lamp over the panel, whose numbers show (11, "s1")."""
    plate = object_picture(24, PLATE_SIZE)
    off = save_picture("f6/switch/toggle_off.svg", toggle(False))
    lit = save_picture("f6/switch/toggle_on.svg", toggle(True))
    box_area = save_picture("f6/switch/box_touch.svg", Svg(220, 300))
    light = save_picture("f6/switch/light.svg", glow("#fff3c4", 200, 150))
    bulb = save_picture("f6/switch/bulb.svg", glow("#ffe27a", 50, 30))
    target_clip("SwitchBox", box_area, (220, 300))
    target_clip("SwitchToggle", off, (48, 84))
    toggle_at = dict(x=TOGGLE[0] - 24, y=TOGGLE[1] - 42)
    lx, ly = LAMP
    cx, cy = CODE

    switch = SceneObject("Symbol134_687", 11, labels={"s1": 11})
    switch.target("w1", "SwitchBox", 130, 76, frames=[1])
    switch.rest(2, pic(plate, x=PLATE_AT[0], y=PLATE_AT[1]), last=11)
    switch.target("w2", "SwitchToggle", toggle_at["x"], toggle_at["y"], frames=[2])
    switch.rest(3, pic(off, **toggle_at), last=4)
    switch.rest(5, pic(lit, **toggle_at), last=11)
    switch.animate(3, 10, pic(bulb, x=lx - 50, y=ly - 10, alpha=0), [key(5, alpha=0), key(7, alpha=1)])
    switch.animate(3, 10, pic(light, x=cx - 200, y=cy - 150, alpha=0), [key(5, alpha=0), key(10, alpha=1)])
    switch.animate(3, 10, clip("clue", "ClueWheelsCode", x=cx, y=cy, alpha=0), [key(6, alpha=0), key(10, alpha=1)])
    switch.rest(11, pic(bulb, x=lx - 50, y=ly - 10), pic(light, x=cx - 200, y=cy - 150))
    switch.rest(11, clip("clue", "ClueWheelsCode", x=cx, y=cy))
    return switch.write()


# ---------------------------------------------------------------- the view

def main():
    chip_panel = ("Symbol20_523", (166, 150))
    screw_board = ("Symbol21_541", (470, 150))
    server = ("Symbol18_517_server", (150, 88))
    pen_place = ("Symbol95_705", (318, 96))
    battery = ("Symbol91_684", (322, 276))
    switch = ("Symbol90_683_m4", (463, 210))
    cups = ("Symbol90_683_m5", (540, 200))

    chip_panel_state_clips()
    looks = {stage: save_picture(f"f6/server/chip_panel_{stage}.svg", chip_panel_look(stage))
             for stage in ("shut", "board", "drive", "open", "fixed")}
    content = [clip("progress", "Symbol4copy9_518", x=190, y=46), clip("hatch", "Symbol310_527", x=500, y=46),
               clip("chips", "Symbol23_524", x=CHIP_BOARD_AT[0], y=CHIP_BOARD_AT[1])]
    symbol, at = chip_panel
    hotspot_clip(symbol, at, looks["shut"], save_picture("f6/server/chip_panel_closeup.svg", chip_panel_closeup()),
                 content=content, later=[looks[k] for k in ("board", "drive", "open", "fixed")])
    symbol, at = screw_board
    hotspot_clip(symbol, at, save_picture("f6/server/screw_board.svg", screw_board_look()),
                 save_picture("f6/server/screw_board_closeup.svg", screw_board_closeup()),
                 content=[clip("board", "Symbol22_542", x=SCREW_BOARD_AT[0], y=SCREW_BOARD_AT[1])],
                 later=[save_picture("f6/server/screw_board_open.svg", screw_board_open_look())])
    controller_clip("Symbol179_522", hotspots([chip_panel, screw_board]))
    nested_container_clip(*server, save_picture("f6/server.svg", server_look()),
                          save_picture("f6/server_closeup.svg", server_closeup()), "Symbol179_522")

    symbol, at = pen_place
    niche = {stage: save_picture(f"f6/niche_{stage}.svg", niche_look(stage)) for stage in ("dark", "pen", "lit")}
    lit = [niche["lit"], clip("clue", "ClueTileDiamondLook", x=62, y=46, scale=0.36)]
    hotspot_clip(symbol, at, niche["dark"], save_picture("f6/niche_closeup.svg", niche_closeup()),
                 content=[clip("place", pen_place_clip())], later=[niche["pen"], lit])
    symbol, at = battery
    hotspot_clip(symbol, at, save_picture("f6/drawer.svg", drawer_look(True)),
                 save_picture("f6/drawer_closeup.svg", drawer_closeup()), content=[clip("tray", battery_clip())],
                 later=[save_picture("f6/drawer_empty.svg", drawer_look(False))])
    symbol, at = switch
    hotspot_clip(symbol, at, save_picture("f6/light_switch.svg", switch_look()),
                 save_picture("f6/light_switch_closeup.svg", switch_closeup()), content=[clip("switch", switch_clip())],
                 later=[save_picture("f6/light_switch_fitted.svg", switch_fitted_look(False)),
                        save_picture("f6/light_switch_on.svg", switch_fitted_look(True))])
    symbol, at = cups
    hotspot_clip(symbol, at, save_picture("f6/cups_cabinet.svg", cabinet_look()),
                 save_picture("f6/cups_cabinet_closeup.svg", cabinet_closeup()),
                 content=[clip("lock", "Symbol132_692")], later=[cabinet_look_open()])
    controller_clip("Symbol90_683", hotspots([server, pen_place, battery, switch, cups]))
    view_container_clip("f6", save_picture("f6/room.svg", f6_room()), "Symbol90_683")


if __name__ == "__main__":
    main()
