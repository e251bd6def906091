#!/usr/bin/env python3
"""Generates the art of the view "main" (reception): its room picture, hotspot
looks and close-ups as SVG, and their timeline files.

Run from anywhere: python3 tools/art/view_main_art.py
Writes art/pictures/rooms_a/main/** and art/clips/<Symbol>.json for the symbols of this view.
"""
import math

from svg import (CARPET, CARPET_DARK, INK, METAL, METAL_DARK, METAL_LIGHT, PLASTIC, STAGE_H, STAGE_W, Svg, TEAL,
                 TEAL_DARK, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT)
from object_drawings import object_picture
from timeline import (SceneObject, clip, controller_clip, hotspot_clip, hotspots, key, pic, take_target, target_clip,
                      view_container_clip, write_clip)
from puzzle_lines_art import FIGURE as LINE_FIGURE, POSITIONS as LINE_POSITIONS, position as line_position
from scenery import (carpet, closeup_wall, make_down_arrow, name_plate, picture_saver, plant, shadow, wall, wall_lamp,
                     window, wood_grain)

save_picture = picture_saver("rooms_a")


def wall_clock(s, cx, cy, r=24):
    s.circle(cx + 2, cy + 3, r, "#00000022", stroke=None)
    s.circle(cx, cy, r, WHITE, stroke=INK, sw=3)
    for k in range(12):
        a = math.radians(k * 30)
        s.line(cx + math.sin(a) * (r - 4), cy - math.cos(a) * (r - 4),
               cx + math.sin(a) * (r - 8), cy - math.cos(a) * (r - 8), stroke=INK, sw=1.5)
    s.line(cx, cy, cx + r * 0.45, cy - r * 0.2, stroke=INK, sw=3)
    s.line(cx, cy, cx - r * 0.1, cy - r * 0.7, stroke=INK, sw=2)
    s.circle(cx, cy, 2.5, INK, stroke=None)


MAIN_WALL = ("#ecd8b4", "#d6bf95")


def line_figure(s, x, y, w, h, sw, dot):
    """The line board's figure in the box x, y, w, h: its dots on their oval and the one
    stroke through them, as the board and its clue draw them."""
    centre, radii = (x + w / 2, y + h / 2), (w / 2, h / 2)
    s.polyline([line_position(p, centre, radii) for p in LINE_FIGURE], stroke="#c03fc0", sw=sw)
    for p in range(1, LINE_POSITIONS + 1):
        s.circle(*line_position(p, centre, radii), dot, "#ffd34d", sw=max(1, dot / 3))


def picture_frame(s, x, y, w, h, border):
    s.rect(x + 4, y + 6, w, h, "#00000030", stroke=None)
    s.rect(x, y, w, h, s.linear([(0, "#c8924f"), (1, "#8a5a2b")], 0, 0, 1, 1), stroke=INK, sw=2.5)
    s.rect(x + border, y + border, w - 2 * border, h - 2 * border, "#f7f2e6", stroke=INK, sw=1.5)


def room_main():
    s = Svg(STAGE_W, STAGE_H)
    wall(s, *MAIN_WALL)
    carpet(s, CARPET, CARPET_DARK)
    window(s, 340, 78, 200, 120, panes=3)
    plant(s, 160, 404, 1.0)
    water_cooler(s, 262, 250)
    wall_clock(s, 668, 158)
    wall_lamp(s, 312, 96)
    wall_lamp(s, 568, 96)
    name_plate(s, 612, 60, "RECEPTION")
    return save_picture("main/room.svg", s)


def water_cooler(s, cx, top):
    s.rect(cx - 16, top, 32, 44, "#9fd3ec", stroke=INK, rx=10)
    s.rect(cx - 10, top + 8, 6, 26, "#d9f0fa", stroke=None, rx=3)
    s.rect(cx - 8, top + 42, 16, 8, "#7fb8d3", stroke=INK, sw=1.5)
    s.rect(cx - 22, top + 50, 44, 100, s.linear([(0, WHITE), (1, "#d6d2c8")]), stroke=INK, rx=4)
    s.rect(cx - 6, top + 70, 12, 8, "#4f6fa8", stroke=INK, sw=1.2)
    s.rect(cx - 14, top + 88, 28, 4, METAL_DARK, stroke=INK, sw=1)
    shadow(s, cx, top + 152, 26, 5)


def look_lines_frame():
    s = Svg(120, 100)
    picture_frame(s, 2, 2, 112, 92, 12)
    line_figure(s, 26, 20, 64, 56, 2, 3)
    return save_picture("main/lines_frame_look.svg", s)


def banknote(s, x, y, w, h):
    """One banknote: a green note with a round emblem and corner marks, no figures on it."""
    s.rect(x, y, w, h, "#8cc08a", stroke="#2f6a3a", sw=1.5, rx=2)
    s.rect(x + w * 0.06, y + h * 0.12, w * 0.88, h * 0.76, "none", stroke="#2f6a3a", sw=1, rx=2, opacity=0.6)
    s.circle(x + w / 2, y + h / 2, h * 0.26, "#b9ddb3", stroke="#2f6a3a", sw=1)
    for cx in (x + w * 0.16, x + w * 0.84):
        s.circle(cx, y + h / 2, h * 0.1, "#6fa86d", stroke=None)


def banknotes(s, x, y, n=3, w=58, h=28):
    """A small stack of notes, each lying a little up and right of the one below."""
    for k in range(n):
        banknote(s, x + k * w * 0.1, y - k * h * 0.14, w, h)


def drawer_lock(s, x, y, w, h, opened):
    """The five-wheel lock on the drawer front: a plate with five wheel windows; opened, a green bar."""
    s.rect(x, y, w, h, METAL, stroke=INK, sw=1.5, rx=3)
    step = (w - 6) / 5
    for k in range(5):
        s.rect(x + 3 + k * step + 0.6, y + 3, step - 1.2, h - 6, WHITE, stroke=INK, sw=1)
    if opened:
        s.rect(x, y + h + 2, w, 3, "#3f9a4a", stroke=None)


def pen_cup(s, cx, base, scale=1.0):
    """A teal pen cup holding two pens."""
    with s.group(f"translate({cx} {base}) scale({scale})"):
        s.line(-3, -20, -6, -32, stroke=INK, sw=2.5)
        s.line(3, -20, 8, -30, stroke="#c94f3d", sw=3)
        s.rect(-9, -20, 18, 20, TEAL_DARK, stroke=INK, sw=1.5, rx=2)


def look_reception_desk(opened=False):
    """The desk in the room: drawer with its lock and the pen cup; `opened`, the drawer pulled out. The notes
    and the key under them are pictures of their own (desk_look_parts), so that the look follows them."""
    w, h = 262, 176
    s = Svg(w, h)
    shadow(s, 131, 168, 126)
    s.poly([(6, 36), (256, 36), (246, 20), (16, 20)], WOOD_LIGHT, stroke=INK)
    s.rect(4, 36, 254, 12, WOOD_DARK, stroke=INK)
    s.rect(10, 48, 242, 118, s.linear([(0, WOOD), (1, WOOD_DARK)]), stroke=INK)
    s.rect(10, 56, 242, 8, TEAL, stroke=INK, sw=1.5)
    wood_grain(s, 10, 64, 242, 100, WOOD_DARK, 18)
    if opened:
        s.rect(66, 78, 130, 58, "#3b2a1c", stroke=INK, rx=3)
        s.rect(60, 90, 142, 60, WOOD_LIGHT, stroke=INK, rx=3)
        drawer_lock(s, 106, 108, 50, 22, opened=True)
    else:
        s.rect(66, 78, 130, 58, WOOD_LIGHT, stroke=INK, rx=3)
        drawer_lock(s, 106, 96, 50, 22, opened=False)
    pen_cup(s, 209, 24)
    return save_picture("main/desk_open_look.svg" if opened else "main/desk_look.svg", s)


DESK_KEY = 26    # the key under the notes, in the room look


def desk_look_parts(opened=False):
    """The desk's look with the key (`sk`) and the notes lying on it (`notes`), each hidden once gone."""
    notes = Svg(80, 40)
    banknotes(notes, 2, 10)
    notes_pic = save_picture("main/desk_notes_look.svg", notes)
    return [look_reception_desk(opened), pic(object_picture(13, DESK_KEY), name="sk", x=50, y=2),
            pic(notes_pic, name="notes", x=38, y=4)]


def printer_body(s, x, y, w, h):
    """A desktop printer seen from the front; (x, y) its top-left corner."""
    s.poly([(x + w * 0.2, y + h * 0.18), (x + w * 0.8, y + h * 0.18), (x + w * 0.74, y - h * 0.16),
            (x + w * 0.26, y - h * 0.16)], WHITE, stroke=INK, sw=1.5)
    s.rect(x, y + h * 0.12, w, h * 0.88, s.linear([(0, PLASTIC), (1, "#c9c5bc")]), stroke=INK, rx=h * 0.06)
    s.rect(x, y + h * 0.12, w, h * 0.16, "#d8d4cb", stroke=INK, sw=1.5, rx=h * 0.05)
    s.rect(x + w * 0.12, y + h * 0.5, w * 0.76, h * 0.08, "#3b3b40", stroke=INK, sw=1.5)
    s.poly([(x + w * 0.1, y + h * 0.58), (x + w * 0.9, y + h * 0.58), (x + w * 0.96, y + h * 0.72),
            (x + w * 0.04, y + h * 0.72)], "#bdb8ae", stroke=INK, sw=1.5)
    s.rect(x + w * 0.7, y + h * 0.3, w * 0.2, h * 0.13, "#5f8f7f", stroke=INK, sw=1.5, rx=2)
    s.rect(x + w * 0.72, y + h * 0.32, w * 0.16, h * 0.09, "#a8d8c4", stroke=None)


def look_printer():
    w, h = 140, 162
    s = Svg(w, h)
    shadow(s, 70, 154, 66)
    s.rect(8, 70, 124, 84, s.linear([(0, "#8d9aa5"), (1, "#66737e")]), stroke=INK)
    s.rect(16, 80, 108, 30, "#7c8893", stroke=INK, sw=1.5)
    s.rect(16, 116, 108, 30, "#7c8893", stroke=INK, sw=1.5)
    s.rect(58, 92, 24, 5, METAL_LIGHT, stroke=INK, sw=1)
    s.rect(58, 128, 24, 5, METAL_LIGHT, stroke=INK, sw=1)
    printer_body(s, 12, 14, 116, 58)
    return save_picture("main/printer_look.svg", s)


# ---------------------------------------------------------------- the lines clue

def closeup_wall_only():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *MAIN_WALL)
    return save_picture("main/lines_wall_closeup.svg", s)


LINES_FRAME = (246, 70, 328, 336)   # the framed picture in the close-up, x, y, w, h


def lines_frame_picture():
    """The framed figure as it hangs on the wall, seen close: the whole frame is what you touch to look closer."""
    x, y, w, h = LINES_FRAME
    s = Svg(w + 6, h + 8)
    picture_frame(s, 0, 0, w, h, 28)
    line_figure(s, 70, 64, w - 140, h - 128, 4, 7)
    s.rect(w / 2 - 26, h - 24, 52, 12, "#d8c08a", stroke=INK, sw=1, rx=2)
    return save_picture("main/lines_frame_closeup.svg", s)


def lines_zoom_picture():
    """The picture seen from a hand's breadth away: its mount fills the play area inside the frame's edge."""
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *MAIN_WALL)
    s.rect(86, 44, 648, 388, s.linear([(0, "#c8924f"), (1, "#8a5a2b")], 0, 0, 1, 1), stroke=INK, sw=3)
    s.rect(110, 62, 600, 352, "#f7f2e6", stroke=INK, sw=2)
    s.rect(110, 62, 600, 352, s.linear([(0, "#ffffff"), (0.4, "#ffffff00"), (1, "#ffffff00")], 0, 0, 1, 1),
           stroke=None, opacity=0.5)
    return save_picture("main/lines_zoom.svg", s)


def zoom_back_picture():
    """The back control of a zoomed view: a round button with a curved arrow pointing back."""
    n = 56
    s = Svg(n, n)
    c = n / 2
    s.circle(c, c + 1.5, c - 2, "#2b2f36", stroke=None, opacity=0.5)
    s.circle(c, c, c - 3, s.radial([(0, "#f6c65b"), (1, "#c98a1c")], cx=0.4, cy=0.35, r=0.7), stroke="#ffffff", sw=3)
    s.path(f"M {c + 11} {c + 10} C {c + 14} {c - 6}, {c + 2} {c - 11}, {c - 8} {c - 6}", "none", stroke="#ffffff",
           sw=5, stroke_linecap="round")
    s.poly([(c - 15, c - 9), (c - 3, c - 15), (c - 5, c - 1)], "#ffffff", stroke=None)
    return save_picture("main/zoom_back.svg", s)


ZOOM_BACK_AT = (732, 400)      # where a zoomed view's back control stands, in the Down arrow's corner


def zoom_back():
    """The back-control clip of a zoomed view inside a close-up (the lines clue's and the lift keypad's)."""
    return target_clip("ZoomBack", zoom_back_picture(), (56, 56))


def lines_clue():
    """`Symbol46_181`: the framed figure; a touch on the frame (`w1`) zooms in on it (frame 2),
    where the clue clip shows the figure and `ss` goes back."""
    x, y, _, _ = LINES_FRAME
    frame = target_clip("MainLinesFrame", lines_frame_picture(), (LINES_FRAME[2] + 6, LINES_FRAME[3] + 8))
    obj = SceneObject("Symbol46_181", frames=2)
    obj.target("w1", frame, x, y, frames=[1])
    obj.rest(2, pic(lines_zoom_picture()), clip("clue", "ClueLines", x=410, y=238, scale=1.55))
    obj.target("ss", zoom_back(), *ZOOM_BACK_AT, frames=[2])
    return obj.write()


# ---------------------------------------------------------------- the desk with the five-wheel lock

def closeup_desk():
    """The desk's front close to: the top a band along the top edge, the drawer below it, on
    which the five-wheel lock's box stands in the middle of the play area."""
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *MAIN_WALL)
    s.poly([(40, 110), (800, 110), (790, 30), (56, 30)], s.linear([(0, "#e2b37c"), (1, WOOD_LIGHT)]), stroke=INK)
    wood_grain(s, 70, 46, 700, 60, WOOD_DARK, 20)
    s.rect(30, 110, 780, 14, WOOD_DARK, stroke=INK)
    s.rect(30, 124, 780, 356, s.linear([(0, WOOD), (1, WOOD_DARK)]), stroke=INK)
    s.rect(30, 130, 780, 8, TEAL, stroke=INK, sw=1.5)
    # the drawer front, where the lock sits
    s.rect(170, 150, 480, 262, s.linear([(0, "#d7a46c"), (1, WOOD)]), stroke=INK, sw=3, rx=6)
    s.rect(184, 164, 452, 234, "none", stroke=WOOD_DARK, sw=2, rx=4)
    s.rect(360, 380, 100, 12, WOOD_DARK, stroke=INK, sw=1.5, rx=4)
    shadow(s, 662, 106, 26, 5)
    pen_cup(s, 662, 106, scale=1.9)
    return save_picture("main/desk_closeup.svg", s)


NOTES_SIZE = (136, 66)
NOTES_AT = (92, 44)            # where the notes lie on the desk top, at its left end
NOTES_MOVED = (262, 44)        # where the slide leaves them, clear of the key
KEY_AT = (96, 44)


def notes_picture():
    w, h = NOTES_SIZE
    s = Svg(w, h)
    s.ellipse(w / 2, h - 5, w / 2 - 6, 5, "#000000", stroke=None, opacity=0.18)
    banknotes(s, 4, 22, n=4, w=100, h=40)
    s.rect(52, 4, 16, 58, "#e9d9a8", stroke=INK, sw=1.2, opacity=0.9)
    return save_picture("main/notes.svg", s)


def money():
    """`Symbol325_175`: the notes on the desk (`w1`) slide aside (2-9) and uncover the key (`sk`, "s1")."""
    notes = notes_picture()
    key_size = 90
    obj = SceneObject("Symbol325_175", frames=10, labels={"s1": 10})
    obj.rest(2, pic(object_picture(13, key_size), x=KEY_AT[0], y=KEY_AT[1]), last=9)
    obj.target("sk", take_target(13, key_size), *KEY_AT, frames=[10])
    obj.target("w1", target_clip("MainNotes", notes, NOTES_SIZE), *NOTES_AT, frames=[1])
    obj.animate(2, 9, pic(notes, x=NOTES_AT[0], y=NOTES_AT[1]),
                [key(2, x=NOTES_AT[0], y=NOTES_AT[1], rotation=0), key(9, x=NOTES_MOVED[0], y=NOTES_MOVED[1], rotation=3)])
    obj.rest(10, pic(notes, x=NOTES_MOVED[0], y=NOTES_MOVED[1], rotation=3))
    return obj.write()


# ---------------------------------------------------------------- the printer

PRINTER = (170, 112, 480, 160)     # the body: x, y, w, h
SLOT_Y = 244                       # the output slot across the front
SHEET = (292, 236, 170)            # the printed sheet: x, width, height
PAPER_IN = (350, 40)               # where the fresh paper stands in the input tray


def closeup_printer():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *MAIN_WALL)
    s.rect(60, 404, 740, 76, s.linear([(0, "#8d9aa5"), (1, "#66737e")]), stroke=INK)
    s.rect(60, 404, 740, 12, "#a3aeb7", stroke=INK, sw=1.5)
    shadow(s, 410, 408, 270, 10)
    return save_picture("main/printer_closeup.svg", s)


def printer_tray_picture():
    """The input tray standing up behind the printer's top."""
    s = Svg(300, 80)
    s.poly([(20, 78), (280, 78), (262, 4), (38, 4)], s.linear([(0, "#f0ede6"), (1, "#cfcac0")]), stroke=INK)
    s.poly([(60, 78), (240, 78), (228, 26), (72, 26)], "#bdb8ae", stroke=INK, sw=1.2, opacity=0.6)
    return save_picture("main/printer_tray.svg", s)


def printer_lower_picture():
    """The printer's front below the output slot, with the output tray: under the sheet coming out."""
    x, y, w, h = PRINTER
    s = Svg(w + 40, 130)
    top = SLOT_Y - 8
    s.rect(20, 0, w, y + h - top, s.linear([(0, "#d2cec5"), (1, "#b9b4aa")]), stroke=INK, rx=10)
    s.poly([(60, y + h - top - 6), (w - 20, y + h - top - 6), (w + 20, 126), (20, 126)], "#bdb8ae", stroke=INK)
    s.line(70, 112, w - 30, 112, stroke="#9b968c", sw=2)
    return save_picture("main/printer_lower.svg", s)


def printer_upper_picture():
    """The printer's body above the output slot, with its display window and the slot's dark lip:
    drawn over the sheet, which comes out from under it."""
    x, y, w, h = PRINTER
    s = Svg(w, SLOT_Y - y + 6)
    body_h = SLOT_Y - y
    s.rect(0, 0, w, body_h, s.linear([(0, PLASTIC), (1, "#d0ccc3")]), stroke=INK, rx=12)
    s.rect(0, 0, w, 30, "#dcd8cf", stroke=INK, sw=1.5, rx=12)
    s.rect(64, body_h - 12, 280, 14, "#3b3b40", stroke=INK, sw=1.5, rx=3)
    s.rect(352, 38, 120, 90, "#cfcbc1", stroke=INK, sw=1.5, rx=8)
    s.text(170, 76, "PRINTER", size=18, fill="#8a867e")
    return save_picture("main/printer_upper.svg", s)


def printer_display(name, words, colour):
    """The printer's little display with `words` on it (at least 14 px)."""
    s = Svg(104, 30)
    s.rect(0, 0, 104, 30, colour, stroke=INK, sw=1.5, rx=3)
    s.text(52, 20, words, size=14, fill="#10302a")
    return save_picture(f"main/printer_display_{name}.svg", s)


def print_button_picture():
    """The round green print button with a sheet drawn on it."""
    s = Svg(60, 60)
    s.circle(30, 31.5, 27, "#1f5a38", stroke=None)
    s.circle(30, 30, 26, s.radial([(0, "#7fd48f"), (1, "#2f8f4f")], cx=0.4, cy=0.35, r=0.7), stroke=INK, sw=2)
    s.rect(21, 17, 18, 24, "#ffffff", stroke=INK, sw=1.5, rx=1)
    for yy in (24, 29, 34):
        s.line(24, yy, 36, yy, stroke="#5f8f7f", sw=1.5)
    return save_picture("main/print_button.svg", s)


def led_picture(colour):
    s = Svg(14, 14)
    s.circle(7, 7, 5.5, colour, stroke=INK, sw=1.2)
    return save_picture(f"main/printer_led_{colour.lstrip('#')}.svg", s)


def paper_sheet_picture():
    """A blank sheet standing in the input tray."""
    s = Svg(200, 130)
    s.rect(2, 2, 196, 126, "#ffffff", stroke=INK, sw=1.5)
    return save_picture("main/printer_paper.svg", s)


def printed_sheet_picture():
    """The printout: how the computer is brought back to work, one step to a line with the thing it needs."""
    _, w, h = SHEET
    s = Svg(w, h)
    s.rect(1, 1, w - 2, h - 2, "#ffffff", stroke=INK, sw=1.5)
    s.text(w / 2, 24, "COMPUTER SERVICE", size=15, fill=TEAL_DARK)
    s.line(16, 32, w - 16, 32, stroke=TEAL_DARK, sw=1.5)
    steps = [(3, "Take out 4 screws"), (4, "Fit the board"), (5, "Plug in the pendrive"), (None, "Set the chips")]
    for k, (n, words) in enumerate(steps):
        yy = 56 + k * 31
        s.text(16, yy, f"{k + 1}.", size=14, fill=INK, anchor="start")
        s.text(38, yy, words, size=14, fill=INK, bold=False, anchor="start")
    return save_picture("main/printout.svg", s)


def printer():
    """`Symbol52_186`: paper goes into the empty tray (`w1` with object 2, "s1"); the print button
    (`w2`) feeds it through (3-104) and the printout lies on the output tray ("s2")."""
    px, py, pw, ph = PRINTER
    sx, sw_, sh = SHEET
    tray = printer_tray_picture()
    paper = paper_sheet_picture()
    sheet = printed_sheet_picture()
    button = print_button_picture()
    led_off, led_on = led_picture("#6d7a72"), led_picture("#5fe07a")
    tray_at = (px + 90, 44)
    button_at = (px + 382, py + 76)
    obj = SceneObject("Symbol52_186", frames=105, labels={"s1": 2, "s2": 105})
    obj.target("w1", target_clip("MainPrinterTray", tray, (300, 80)), *tray_at, frames=[1])
    obj.rest(2, pic(tray, x=tray_at[0], y=tray_at[1]), last=105)
    obj.rest(2, pic(paper, x=PAPER_IN[0], y=PAPER_IN[1]))
    obj.animate(3, 40, pic(paper, x=PAPER_IN[0], y=PAPER_IN[1]),
                [key(3, y=PAPER_IN[1]), key(40, y=PAPER_IN[1] + 80)])
    obj.rest(1, pic(printer_lower_picture(), x=px - 20, y=SLOT_Y - 8), last=105)
    emerge_top = py + 2            # still wholly behind the body's front, under the slot's lip
    obj.animate(44, 104, pic(sheet, x=sx, y=emerge_top), [key(44, y=emerge_top), key(104, y=SLOT_Y - 4)])
    obj.rest(105, pic(sheet, x=sx, y=SLOT_Y - 4))
    obj.rest(1, pic(printer_upper_picture(), x=px, y=py), last=105)
    display_at = (px + 360, py + 44)
    obj.rest(1, pic(printer_display("paper", "ADD PAPER", "#e9b0a0"), x=display_at[0], y=display_at[1]))
    obj.rest(2, pic(printer_display("ready", "READY", "#a8d8c4"), x=display_at[0], y=display_at[1]))
    obj.rest(3, pic(printer_display("printing", "PRINTING", "#f3dc8c"), x=display_at[0], y=display_at[1]), last=104)
    obj.rest(105, pic(printer_display("done", "DONE", "#a8d8c4"), x=display_at[0], y=display_at[1]))
    led_at = (px + 450, py + 100)
    obj.rest(1, pic(led_off, x=led_at[0], y=led_at[1]), last=105)
    obj.animate(3, 104, pic(led_on, x=led_at[0], y=led_at[1]),
                [key(f, alpha=1 if (f - 3) // 8 % 2 == 0 else 0) for f in range(3, 105, 8)] + [key(104, alpha=1)])
    obj.target("w2", target_clip("MainPrintButton", button, (60, 60)), *button_at, frames=[2])
    obj.rest(1, pic(button, x=button_at[0], y=button_at[1]))
    obj.rest(3, pic(button, x=button_at[0], y=button_at[1]), last=105)
    return obj.write()


def hanging_ivy():
    """A pot hanging from the ceiling with ivy trailing down, laid over the room's top left corner."""
    w, h = 92, 200
    s = Svg(w, h)
    s.line(46, 0, 46, 22, stroke=METAL_DARK, sw=2)
    s.line(46, 22, 26, 40, stroke=METAL_DARK, sw=1.5)
    s.line(46, 22, 66, 40, stroke=METAL_DARK, sw=1.5)
    vines = [(28, [(20, 70), (30, 104), (18, 138), (26, 176)]),
             (46, [(50, 78), (40, 112), (52, 150), (44, 192)]),
             (64, [(72, 68), (62, 98), (74, 128)])]
    for top, points in vines:
        s.polyline([(top, 48)] + points, stroke="#2f6b2d", sw=2)
        for k, (x, y) in enumerate(points):
            side = -1 if k % 2 else 1
            s.ellipse(x + side * 7, y - 4, 8, 5, ["#4f9a4a", "#5aa852", "#68b65e"][k % 3], stroke=INK, sw=1,
                      transform=f"rotate({side * 35} {x + side * 7} {y - 4})")
    s.poly([(22, 40), (70, 40), (64, 62), (28, 62)], "#c8643b", stroke=INK)
    s.rect(20, 36, 52, 8, "#d77a4f", stroke=INK, rx=3)
    for dx, col in [(-14, "#5aa852"), (0, "#4f9a4a"), (14, "#68b65e")]:
        s.ellipse(46 + dx, 32, 9, 6, col, stroke=INK, sw=1)
    return save_picture("main/hanging_ivy.svg", s)




def main():
    make_down_arrow()
    lines_at, desk_at, printer_at = (170, 100), (299, 222), (592, 240)
    hotspot_clip("Symbol31_164_m1", lines_at, look_lines_frame(), closeup_wall_only(),
                 content=[clip("clue", lines_clue())])
    hotspot_clip("Symbol1_165", desk_at, desk_look_parts(), closeup_desk(),
                 content=[clip("lock", "Symbol48_166"), clip("money", money())],
                 later=[desk_look_parts(opened=True)])
    hotspot_clip("Symbol31_164_m3", printer_at, look_printer(), closeup_printer(),
                 content=[clip("printer", printer())])
    controller_clip("Symbol31_164", hotspots([("Symbol31_164_m1", lines_at), ("Symbol1_165", desk_at),
                                              ("Symbol31_164_m3", printer_at)]))
    write_clip("qwDS", [pic(hanging_ivy())])
    view_container_clip("main", room_main(), "Symbol31_164", overlays=[clip("ivy", "qwDS", x=80, y=44)])


if __name__ == "__main__":
    main()
