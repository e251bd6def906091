#!/usr/bin/env python3
"""Generates the art of the view "f1" (lift lobby): its room picture, hotspot
looks and close-ups as SVG, and their timeline files.

Run from anywhere: python3 tools/art/view_f1_art.py
Writes art/pictures/rooms_a/f1/** and art/clips/<Symbol>.json for the symbols of this view.
"""
import math

from svg import INK, METAL, METAL_DARK, METAL_LIGHT, STAGE_H, STAGE_W, Svg, TEAL, TEAL_DARK, TEAL_LIGHT, WOOD, WOOD_DARK
from object_drawings import object_picture
from timeline import (SceneObject, clip, closeup_picture, controller_clip, hotspot_clip, hotspots, key, on, pic,
                      shifted, spanned, take_target, target_clip, view_container_clip, write_clip)
from view_main_art import ZOOM_BACK_AT, zoom_back
from scenery import (FLOOR_Y, closeup_floor, closeup_wall, floor_lines, floor_rows, name_plate, picture_saver, plant,
                     shadow, table_top, wall, wall_lamp)

save_picture = picture_saver("rooms_a")


def tiles(s, base, line):
    s.rect(0, FLOOR_Y, STAGE_W, STAGE_H - FLOOR_Y, s.linear([(0, line), (0.2, base), (1, base)]), stroke=None)
    floor_lines(s, 70, line)
    floor_rows(s, [386, 404, 428, 458], line)


F1_WALL = ("#d5dfc4", "#b9c8a2")


def room_f1():
    s = Svg(STAGE_W, STAGE_H)
    wall(s, *F1_WALL)
    tiles(s, "#dcd8cf", "#b3ada1")
    name_plate(s, 610, 60, "LIFT LOBBY")
    # side table under the line box
    s.rect(146, 332, 130, 12, WOOD_DARK, stroke=INK)
    s.rect(156, 344, 10, 56, WOOD_DARK, stroke=INK, sw=1.5)
    s.rect(256, 344, 10, 56, WOOD_DARK, stroke=INK, sw=1.5)
    shadow(s, 211, 402, 66)
    # bench under the bag
    shadow(s, 655, 402, 86)
    s.rect(572, 336, 168, 16, TEAL, stroke=INK, rx=4)
    s.rect(580, 352, 152, 8, METAL_DARK, stroke=INK, sw=1.5)
    s.rect(588, 360, 8, 40, METAL_DARK, stroke=INK, sw=1.5)
    s.rect(716, 360, 8, 40, METAL_DARK, stroke=INK, sw=1.5)
    # floor directory beside the lift: the lift keypad's floor 5 is the break room
    s.rect(562, 100, 168, 118, "#394a52", stroke=INK, sw=2.5, rx=4)
    s.text(646, 121, "DIRECTORY", size=14, fill=TEAL_LIGHT)
    s.line(574, 128, 718, 128, stroke=TEAL_LIGHT, sw=1)
    s.text(576, 152, "5", size=16, fill="#ffd36a", anchor="start")
    s.text(598, 152, "BREAK ROOM", size=15, fill="#ffffff", anchor="start")
    s.text(576, 178, "1", size=16, fill="#ffd36a", anchor="start")
    s.text(598, 178, "OFFICE", size=15, fill="#ffffff", anchor="start")
    s.text(646, 207, "YOU ARE ON 1", size=14, fill=TEAL_LIGHT)
    wall_lamp(s, 210, 100)
    plant(s, 118, 410, 0.8, pot="#c96f4a")
    return save_picture("f1/room.svg", s)


def lift_doors(s, x, y, w, h):
    """Two closed steel door leaves."""
    half = w / 2
    for k in range(2):
        s.rect(x + k * half, y, half, h, s.linear([(0, METAL_LIGHT), (0.5, METAL), (1, "#a2acb4")], 0, 0, 1, 0),
               stroke=INK, sw=1.5)
    s.line(x + half, y, x + half, y + h, stroke=INK, sw=2)


def call_plate(s, x, y, w, h):
    s.rect(x, y, w, h, s.linear([(0, METAL_LIGHT), (1, METAL)]), stroke=INK, rx=4)


def floor_keypad(s, x, y, w, h):
    """The lift's call plate: a small floor display over an up and a down key, as its zoomed keypad has."""
    call_plate(s, x, y, w, h)
    s.rect(x + w * 0.18, y + h * 0.08, w * 0.64, h * 0.22, "#1c2227", stroke=INK, sw=1.5, rx=2)
    for k, up in enumerate((True, False)):
        cx, cy = x + w / 2, y + h * (0.5 + k * 0.28)
        r = w * 0.24
        s.circle(cx, cy, r, "#f4f1e8", stroke=INK, sw=1.5)
        tip = -r * 0.5 if up else r * 0.5
        s.poly([(cx, cy + tip), (cx - r * 0.5, cy - tip * 0.8), (cx + r * 0.5, cy - tip * 0.8)], INK, stroke=None)


def look_lift():
    w, h = 232, 306
    s = Svg(w, h)
    s.rect(2, 2, 178, 302, s.linear([(0, "#9aa5ae"), (1, "#7c8893")]), stroke=INK, sw=2.5)
    lift_doors(s, 16, 38, 150, 266)     # its display over the doors is the state picture LiftLampLook
    floor_keypad(s, 192, 124, 38, 80)
    return save_picture("f1/lift_look.svg", s)


# ---------------------------------------------------------------- the line-connect box

BOX = (176, 61, 468, 358)          # the box seen from above; the line board's lid fills it
LID = (190, 75, 440, 330)          # the lid the board lies on, as the board draws it
BOARD_DOTS = "#ffd34d"


def look_line_box(opened=False):
    """The box on the side table, its dark lid dotted like the board; `opened`, the lid off."""
    w, h = 104, 56
    s = Svg(w, h)
    if opened:
        s.poly([(10, 4), (94, 4), (102, 24), (2, 24)], "#5a3a20", stroke=INK)
        s.poly([(14, 8), (90, 8), (96, 22), (8, 22)], "#2f7f74", stroke=None)
    else:
        s.poly([(10, 4), (94, 4), (102, 24), (2, 24)], WOOD, stroke=INK)
        s.poly([(15, 7), (89, 7), (95, 21), (9, 21)], "#2b2233", stroke=None)
        for k in range(10):
            a = math.radians(-90 + k * 36)
            s.circle(52 + 26 * math.cos(a), 14 + 5 * math.sin(a), 1.6, BOARD_DOTS, stroke=None)
    s.rect(2, 24, 100, 30, WOOD_DARK, stroke=INK)
    s.rect(44, 34, 16, 8, METAL, stroke=INK, sw=1)
    return save_picture("f1/line_box_open_look.svg" if opened else "f1/line_box_look.svg", s)


def line_box_open_look():
    """Frame 3 of the box's hotspot: the opened box, with the screw and the board lying in it until taken."""
    return [pic(look_line_box(opened=True)),
            pic(object_picture(4, 30), name="sk1", x=22, y=-8),
            pic(object_picture(3, 30), name="sk", x=56, y=-8)]


def closeup_line_box():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F1_WALL)
    table_top(s, 40, 300, 760, 150, front=30)
    x, y, w, h = BOX
    s.rect(x + 10, y + 14, w, h, "#000000", stroke=None, opacity=0.2, rx=16)
    return save_picture("f1/line_box_closeup.svg", s)


def line_box_walls():
    """The box's rim round its lid or its open inside."""
    x, y, w, h = BOX
    s = Svg(w, h)
    s.rect(1, 1, w - 2, h - 2, s.linear([(0, WOOD_DARK), (1, "#5e3e22")]), stroke=INK, sw=2.5, rx=16)
    return save_picture("f1/line_box_walls.svg", s)


def line_box_lid():
    """The lid as the board draws it, without the dots: what lifts off once the figure is drawn."""
    x, y, w, h = LID
    s = Svg(w, h)
    s.rect(2, 2, w - 4, h - 4, WOOD, stroke=INK, sw=4, rx=14)
    s.rect(14, 14, w - 28, h - 28, "#2b2233", stroke=INK, sw=2, rx=8)
    return save_picture("f1/line_box_lid.svg", s)


def line_box_inside():
    """The open box seen from above: a teal felt floor inside its rim."""
    x, y, w, h = LID
    s = Svg(w, h)
    s.rect(1, 1, w - 2, h - 2, s.linear([(0, "#24675f"), (1, "#2f8f82")]), stroke=INK, sw=2, rx=10)
    s.rect(1, 1, w - 2, 18, "#000000", stroke=None, opacity=0.25, rx=8)
    return save_picture("f1/line_box_inside.svg", s)


def line_box():
    """`Symbol55_390`: the box with the line board on its lid (frame 1); solved, the lid lifts
    off (2-4) and the open box ("s1") offers the screw (`sk`) and the board (`sk1`)."""
    bx, by, _, _ = BOX
    lx, ly, _, _ = LID
    lid = line_box_lid()
    obj = SceneObject("Symbol55_390", frames=5, labels={"s1": 5})
    obj.rest(1, pic(line_box_walls(), x=bx, y=by), last=5)
    obj.rest(2, pic(line_box_inside(), x=lx, y=ly), last=5)
    obj.rest(1, clip("board", "dfdss_391"))
    obj.animate(2, 4, pic(lid, x=lx, y=ly), [key(2, y=ly - 30, alpha=1), key(4, y=ly - 200, alpha=0.2)])
    obj.target("sk1", take_target(4, 170), 220, 150, frames=[5])
    obj.target("sk", take_target(3, 150), 430, 160, frames=[5])
    return obj.write()


# ---------------------------------------------------------------- the lift

DOORWAY = (300, 100, 220, 325)    # x, y, w, h of the lift's doorway in the close-up
SURROUND = (180, 56, 460, 372)    # the wall round it, which hides the door leaves as they open
CALL_PLATE = (654, 176, 70, 150)  # the call plate beside the lift, the control that opens the keypad


def closeup_lift():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F1_WALL)
    closeup_floor(s, 428, "#dcd8cf", "#b3ada1")
    return save_picture("f1/lift_closeup.svg", s)


def lift_cabin():
    """The inside of the lift seen through its doorway, with its own floor display showing 5."""
    x, y, w, h = DOORWAY
    s = Svg(w, h)
    s.rect(0, 0, w, h, "#c9a27a", stroke=INK, sw=2)
    s.poly([(0, 0), (w, 0), (w - 40, 40), (40, 40)], "#fff3d6", stroke=INK, sw=1.5)
    s.rect(40, 40, w - 80, h - 100, "#b48a62", stroke=INK, sw=1.5)
    s.poly([(0, 0), (40, 40), (40, h - 60), (0, h)], "#a87f58", stroke=INK, sw=1.5)
    s.poly([(w, 0), (w - 40, 40), (w - 40, h - 60), (w, h)], "#a87f58", stroke=INK, sw=1.5)
    s.poly([(40, h - 60), (w - 40, h - 60), (w, h), (0, h)], "#8d949b", stroke=INK, sw=1.5)
    s.rect(40, 170, w - 80, 8, METAL_LIGHT, stroke=INK, sw=1.5)
    s.rect(w / 2 - 24, 60, 48, 30, "#1c2227", stroke=INK, sw=1.5, rx=3)
    s.text(w / 2, 82, "5", size=20, fill="#5fe07a")
    return save_picture("f1/lift_cabin.svg", s)


def lift_leaf():
    x, y, w, h = DOORWAY
    s = Svg(w / 2, h)
    s.rect(0, 0, w / 2, h, s.linear([(0, METAL_LIGHT), (0.5, METAL), (1, "#a2acb4")], 0, 0, 1, 0), stroke=INK, sw=1.5)
    s.line(w / 2 - 10, 30, w / 2 - 10, h - 30, stroke="#8a949c", sw=2)
    return save_picture("f1/lift_leaf.svg", s)


def lift_surround():
    """The lobby wall round the doorway with its steel frame; the leaves slide in behind it."""
    sx, sy, sw_, sh = SURROUND
    x, y, w, h = DOORWAY
    s = Svg(sw_, sh)
    dx, dy = x - sx, y - sy
    hole = f"M {dx} {dy} h {w} v {h} h {-w} Z"
    s.path(f"M 1 1 H {sw_ - 1} V {sh - 1} H 1 Z {hole}", s.linear([(0, "#c3cdb2"), (1, "#aab794")]), stroke=INK, sw=2,
           fill_rule="evenodd")
    for yy in range(40, sh, 70):
        s.line(2, yy, dx - 24, yy, stroke="#ffffff", sw=1.5, opacity=0.35)
        s.line(dx + w + 24, yy, sw_ - 2, yy, stroke="#ffffff", sw=1.5, opacity=0.35)
    frame = f"M {dx - 22} {dy - 30} h {w + 44} v {h + 30} h -16 V {dy - 12} H {dx - 6} V {dy + h} h -16 Z"
    s.path(frame, s.linear([(0, "#9aa5ae"), (1, "#7c8893")]), stroke=INK, sw=2.5)
    s.line(dx, dy, dx, dy + h, stroke=INK, sw=2)
    s.line(dx + w, dy, dx + w, dy + h, stroke=INK, sw=2)
    return save_picture("f1/lift_surround.svg", s)


def lift_doorway_target():
    """The open doorway as a control: a pale arrow on the cabin floor invites the player in."""
    x, y, w, h = DOORWAY
    s = Svg(w, h)
    s.poly([(w / 2, h - 96), (w / 2 + 34, h - 56), (w / 2 + 14, h - 56), (w / 2 + 14, h - 24), (w / 2 - 14, h - 24),
            (w / 2 - 14, h - 56), (w / 2 - 34, h - 56)], "#fff7c8", stroke="#b38a1e", sw=2, opacity=0.85)
    return save_picture("f1/lift_doorway.svg", s)


def lift_door():
    """`Symbol37_405`: the lift's door; called, its leaves slide apart (2-59) and the open
    doorway ("s1") is the control `w1` that rides the lift up."""
    x, y, w, h = DOORWAY
    sx, sy, _, _ = SURROUND
    leaf = lift_leaf()
    half = w / 2
    obj = SceneObject("Symbol37_405", frames=60, labels={"s1": 60})
    obj.rest(1, pic(lift_cabin(), x=x, y=y), last=60)
    obj.rest(1, pic(leaf, x=x, y=y), pic(leaf, x=x + half, y=y))
    obj.animate(2, 59, pic(leaf, x=x, y=y), [key(2, x=x), key(59, x=x - half - 4)])
    obj.animate(2, 59, pic(leaf, x=x + half, y=y), [key(2, x=x + half), key(59, x=x + w + 4)])
    obj.rest(1, pic(lift_surround(), x=sx, y=sy), last=60)
    obj.target("w1", target_clip("LiftDoorway", lift_doorway_target(), (w, h)), x, y, frames=[60])
    return obj.write()


def lift_lamp(stage):
    """The display over the lift: "dark" while it has no power (both arrows unlit), "ready" once the
    server is mended (its floor, 1, lit in amber and both arrows showing), "called" (a green up arrow and 5)."""
    s = Svg(140, 30)
    s.rect(0, 0, 140, 30, "#22262b", stroke=INK, sw=1.5, rx=4)
    if stage == "called":
        s.text(52, 22, "\u25b2", size=18, fill="#5fe07a")
        s.text(88, 23, "5", size=20, fill="#5fe07a")
    elif stage == "ready":
        s.text(40, 22, "\u25b2", size=18, fill="#e8b64a")
        s.text(70, 23, "1", size=20, fill="#ffd36a")
        s.text(100, 22, "\u25bc", size=18, fill="#e8b64a")
    else:
        s.text(52, 22, "\u25b2", size=18, fill="#4a545c")
        s.text(88, 22, "\u25bc", size=18, fill="#4a545c")
    return save_picture(f"f1/lift_lamp_{stage}.svg", s)


LIFT_LOOK_LAMP = (60, 8, 62, 22)     # the display over the doors in the room look: x, y, w, h


def lift_lamp_look(stage):
    """The lift's display as the room look shows it, drawn in shapes: as lift_lamp, dark, ready
    (both arrows amber) or called (the up arrow green)."""
    _, _, w, h = LIFT_LOOK_LAMP
    s = Svg(w, h)
    s.rect(1, 1, w - 2, h - 2, "#22262b", stroke=INK, sw=1.5, rx=3)
    up, down = {"dark": ("#5d6872", "#5d6872"), "ready": ("#e8b64a", "#e8b64a"), "called": ("#5fe07a", None)}[stage]
    s.poly([(20, 6), (27, 16), (13, 16)], up, stroke=None)
    if down:
        s.poly([(42, 16), (49, 6), (35, 6)], down, stroke=None)
    else:
        s.circle(42, 11, 4.5, up, stroke=None)
    return save_picture(f"f1/lift_lamp_look_{stage}.svg", s)


def lift_called_look():
    """`LiftLampLook`: the state picture of the display in the room look, with lift_called's frames."""
    return write_clip("LiftLampLook", [pic(lift_lamp_look(stage), **on(k))
                                       for k, stage in enumerate(("dark", "ready", "called"), start=1)],
                      frames=3, autoplay=False)


def lift_called():
    """`Symbol320_407`: the state picture of the lift display: dark, ready once the server works (2),
    called (3)."""
    return write_clip("Symbol320_407", [pic(lift_lamp(stage), **on(k))
                                        for k, stage in enumerate(("dark", "ready", "called"), start=1)],
                      frames=3, autoplay=False)


def call_plate_picture():
    x, y, w, h = CALL_PLATE
    s = Svg(w, h)
    floor_keypad(s, 1, 1, w - 2, h - 2)
    return save_picture("f1/call_plate.svg", s)


def closeup_lift_keypad():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F1_WALL)
    s.rect(246, 62, 320, 370, "#00000026", stroke=None, rx=18)
    call_plate(s, 240, 56, 320, 370)
    for cx, cy in [(262, 78), (538, 78), (262, 404), (538, 404)]:
        s.circle(cx, cy, 6, METAL_DARK, stroke=INK, sw=1.5)
    return save_picture("f1/lift_keypad_closeup.svg", s)


def lift_panel(at):
    """`Symbol32_404`, the lift call panel and its own hotspot clip: frame 1 its look, frame 2
    the close-up with the door, the display and the call plate `w1`, frame 3 the zoomed
    keypad with its back control `ff`."""
    cx, cy, _, _ = CALL_PLATE
    plate = target_clip("LiftCallPlate", call_plate_picture(), CALL_PLATE[2:])
    lobby = [closeup_picture(closeup_lift(), at),
             clip("door", lift_door()),
             clip("display", lift_called(), x=340, y=62),
             clip("w1", plate, x=cx, y=cy)]
    keypad = [closeup_picture(closeup_lift_keypad(), at),
              clip("keypad", "Symbol34_410"),
              clip("ff", zoom_back(), x=ZOOM_BACK_AT[0], y=ZOOM_BACK_AT[1])]
    children = [pic(look_lift(), **on(1)),
                clip("display", lift_called_look(), x=LIFT_LOOK_LAMP[0], y=LIFT_LOOK_LAMP[1], **on(1))]
    children += [spanned(shifted(c, at) if "clip" in c else c, 2) for c in lobby]
    children += [spanned(shifted(c, at) if "clip" in c else c, 3) for c in keypad]
    return write_clip("Symbol32_404", children, frames=3, autoplay=False)


# ---------------------------------------------------------------- the bag on the bench

BAG = (262, 128, 300, 180)      # the bag on the bench in the close-up: x, y, w, h
FLAP_H = 92


def closeup_bench():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F1_WALL)
    closeup_floor(s, 420, "#dcd8cf", "#b3ada1")
    shadow(s, 440, 430, 330, 10)
    s.rect(90, 300, 700, 56, s.linear([(0, TEAL_LIGHT), (1, TEAL)]), stroke=INK, sw=2.5, rx=12)
    s.rect(110, 356, 660, 22, METAL_DARK, stroke=INK, sw=2)
    s.rect(140, 378, 20, 52, METAL_DARK, stroke=INK, sw=2)
    s.rect(720, 378, 20, 52, METAL_DARK, stroke=INK, sw=2)
    for x in range(170, 760, 100):
        s.line(x, 306, x, 350, stroke=TEAL_DARK, sw=1.5, opacity=0.6)
    shadow(s, 412, 306, 160, 9)
    return save_picture("f1/bench_closeup.svg", s)


BAG_LEATHER = ("#b8663a", "#8a4b2a")


def bag_body(s, w, h, top, opened):
    """The bag's body below its handle; opened, the dark mouth shows along its top."""
    s.path(f"M {w * 0.32} {top + 4} C {w * 0.32} {top - 50}, {w * 0.68} {top - 50}, {w * 0.68} {top + 4}", "none",
           stroke=INK, sw=14)
    s.path(f"M {w * 0.32} {top + 4} C {w * 0.32} {top - 50}, {w * 0.68} {top - 50}, {w * 0.68} {top + 4}", "none",
           stroke=BAG_LEATHER[1], sw=8)
    s.rect(4, top, w - 8, h - top - 4, s.linear([(0, BAG_LEATHER[0]), (1, BAG_LEATHER[1])]), stroke=INK, sw=2.5, rx=18)
    if opened:
        s.rect(20, top + 6, w - 40, 26, "#2b1a10", stroke=INK, sw=1.5, rx=8)
    s.line(16, h - 40, w - 16, h - 40, stroke="#6e3a20", sw=2)


def bag_flap(s, w, x0=0, y0=0):
    """The flap with its brass clasp, hanging from its hinge at (x0, y0)."""
    s.path(f"M {x0 + 4} {y0} H {x0 + w - 4} V {y0 + FLAP_H - 30} Q {x0 + w / 2} {y0 + FLAP_H + 10} {x0 + 4} "
           f"{y0 + FLAP_H - 30} Z", s.linear([(0, "#c4744a"), (1, "#9a5532")]), stroke=INK, sw=2.5)
    s.rect(x0 + w / 2 - 18, y0 + FLAP_H - 34, 36, 30, "#e1c16e", stroke=INK, sw=2, rx=4)
    s.rect(x0 + w / 2 - 8, y0 + FLAP_H - 26, 16, 12, "#b8902e", stroke=INK, sw=1.2, rx=2)


def bag_picture(opened):
    x, y, w, h = BAG
    s = Svg(w, h)
    top = 44
    bag_body(s, w, h, top, opened)
    if not opened:
        bag_flap(s, w, 0, top)
    return save_picture(f"f1/bag_{'open' if opened else 'closed'}.svg", s)


def bag_flap_picture():
    w = BAG[2]
    s = Svg(w, FLAP_H + 12)
    bag_flap(s, w)
    return save_picture("f1/bag_flap.svg", s)


def bag():
    """`Symbol53_417`: the bag on the bench (`w1`); its flap swings up (2-4) and the pendrive
    (`sk`) stands in the open bag ("s1")."""
    x, y, w, h = BAG
    hinge = (x + w / 2, y + 44)
    opened = bag_picture(True)
    flap = pic(bag_flap_picture(), origin=[w / 2, 0], x=hinge[0], y=hinge[1])
    obj = SceneObject("Symbol53_417", frames=5, labels={"s1": 5})
    obj.target("w1", target_clip("LobbyBag", bag_picture(False), (w, h)), x, y, frames=[1])
    obj.rest(2, pic(opened, x=x, y=y), last=5)
    obj.animate(2, 4, flap, [key(2, scaleY=0.6), key(4, scaleY=-0.35)])
    obj.rest(5, {**flap, "scaleY": -0.35})
    obj.target("sk", take_target(5, 120), hinge[0] - 60, y - 40, frames=[5])
    return obj.write()


def look_bag(opened=False):
    w, h = 98, 72
    s = Svg(w, h)
    s.path("M 30 22 C 30 2, 68 2, 68 22", "none", stroke=INK, sw=6)
    s.path("M 30 22 C 30 2, 68 2, 68 22", "none", stroke="#8a4b2a", sw=3)
    s.rect(4, 20, 90, 50, s.linear([(0, "#b8663a"), (1, "#8a4b2a")]), stroke=INK, rx=8)
    if opened:
        s.rect(10, 22, 78, 9, "#2b1a10", stroke=INK, sw=1, rx=3)
        s.path("M 8 22 H 90 L 84 6 H 14 Z", "#9a5532", stroke=INK, sw=1.5)
    else:
        s.rect(4, 34, 90, 6, "#6e3a20", stroke=INK, sw=1.2)
        s.rect(42, 30, 14, 16, "#e1c16e", stroke=INK, sw=1.5, rx=2)
    return save_picture("f1/bag_open_look.svg" if opened else "f1/bag_look.svg", s)


def main():
    box_at, lift_at, bag_at = (162, 280), (318, 94), (606, 266)
    hotspot_clip("Symbol3_388", box_at, look_line_box(), closeup_line_box(),
                 content=[clip("box", line_box())], later=[line_box_open_look()])
    lift_panel(lift_at)
    hotspot_clip("Symbol38_416", bag_at, look_bag(), closeup_bench(),
                 content=[clip("bag", bag())], later=[look_bag(opened=True)])
    controller_clip("Symbol61_387", hotspots([("Symbol3_388", box_at), ("Symbol32_404", lift_at),
                                              ("Symbol38_416", bag_at)]))
    view_container_clip("f1", room_f1(), "Symbol61_387")


if __name__ == "__main__":
    main()
