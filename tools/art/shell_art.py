#!/usr/bin/env python3
"""Generates the shell art: the SVG pictures in art/pictures/shell/ and the
timeline files of the main timeline "Ads" and of every shell clip in art/clips/.

Run from anywhere: python3 tools/art/shell_art.py
Everything is drawn from one palette so that the screens, panels and buttons
look like one game. Output is deterministic; rerunning rewrites the same files.
"""

import math

from svg import STAGE_H, STAGE_W, flat, write_drawing, write_svg
from timeline import MIN_TOUCH, clip, hit_area, pic, text_field, write_clip

# The screens' palette; the house ads use the same colours.
WALL_LIGHT = "#f3e7cf"
WALL_DARK = "#e2cfa9"
WOOD = "#b07a4a"
WOOD_DARK = "#7f532e"
WOOD_LIGHT = "#cf9a64"
CARPET = "#7d8fa3"
CARPET_DARK = "#62748a"
TEAL = "#1f8a8a"
TEAL_LIGHT = "#2fb5aa"
TEAL_DARK = "#14605f"
INK = "#26323d"
CREAM = "#fdf8ee"
PALE = "#b9c6cf"
RED = "#d9534f"
RED_DARK = "#a73733"
GREEN = "#3aa655"
GREEN_DARK = "#277a3c"
GOLD = "#f4b835"
GOLD_DARK = "#c98a12"
GREY = "#a9b1b8"
GREY_DARK = "#7c858d"


# ---------------------------------------------------------------- SVG pieces

def write_picture(name, g):
    """Writes the picture g as pictures/shell/<name>.svg and returns its path below pictures/."""
    return write_svg(f"shell/{name}.svg", g.render())


def drawn(name, w, h, draw):
    """Writes pictures/shell/<name>.svg, a flat picture of w x h drawn by draw(g); returns its path."""
    return write_drawing(f"shell/{name}.svg", flat(w, h), draw)


def polygon(g, points, fill, **style):
    """A polygon through `points`, written to a tenth of a pixel."""
    g.poly([(round(x, 1), round(y, 1)) for x, y in points], fill, **style)


def outlined_text(g, x, y, s, size, fill, outline, width):
    """Text with a solid outline: the stroked copy lies under the filled one."""
    g.text(x, y, s, size, outline, stroke=outline, stroke_width=width, stroke_linejoin="round")
    g.text(x, y, s, size, fill)


def star_points(cx, cy, outer, inner, tips=5):
    pts = []
    for i in range(tips * 2):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / tips
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def dim_backdrop(g, opacity=0.6):
    g.rect(0, 0, STAGE_W, STAGE_H, "#0b141c", opacity=opacity)


def wrap(s, size, width):
    """Splits s into lines that fit `width` pixels, estimating DejaVu Sans at 0.52 em per character."""
    per_line = max(1, int(width / (size * 0.52)))
    lines, current = [], ""
    for word in s.split():
        candidate = f"{current} {word}".strip()
        if len(candidate) > per_line and current:
            lines.append(current)
            current = word
        else:
            current = candidate
    if current:
        lines.append(current)
    return lines


# ---------------------------------------------------------------- icons

def speaker_icon(g, cx, cy, scale, colour):
    """A loudspeaker centred at (cx, cy); its cone faces right."""
    pts = [(-14, -6), (-6, -6), (6, -16), (6, 16), (-6, 6), (-14, 6)]
    polygon(g, [(cx + x * scale, cy + y * scale) for x, y in pts], colour)


def sound_waves(g, cx, cy, colour):
    g.path(f"M {cx + 12} {cy - 8} Q {cx + 18} {cy} {cx + 12} {cy + 8}", stroke=colour, sw=3.5)
    g.path(f"M {cx + 18} {cy - 15} Q {cx + 29} {cy} {cx + 18} {cy + 15}", stroke=colour, sw=3.5)


def clock_icon(g, cx, cy, r, face, hands, rim):
    g.circle(cx, cy, r, face, stroke=rim, sw=max(2, r / 6))
    g.line(cx, cy, cx, cy - r * 0.62, hands, max(2, r / 7))
    g.line(cx, cy, cx + r * 0.45, cy + r * 0.1, hands, max(2, r / 7))
    g.circle(cx, cy, max(1.5, r / 9), hands)


def key_shape(g, x, y, s, fill, edge):
    """A key lying left to right with its bow at (x, y), s pixels per unit."""
    g.circle(x, y, 14 * s, fill, stroke=edge, sw=2.5 * s)
    g.circle(x, y, 5 * s, edge)
    g.rect(x + 52 * s, y + 3 * s, 6 * s, 10 * s, fill, stroke=edge, sw=2 * s)   # the teeth, under the shaft
    g.rect(x + 62 * s, y + 3 * s, 6 * s, 14 * s, fill, stroke=edge, sw=2 * s)
    g.rect(x + 12 * s, y - 4 * s, 58 * s, 8 * s, fill, rx=2 * s, stroke=edge, sw=2 * s)


def wifi_icon(g, cx, cy, colour):
    for r in (14, 28, 42):
        a = math.radians(45)
        x1, y1 = cx - r * math.sin(a), cy - r * math.cos(a)
        x2, y2 = cx + r * math.sin(a), cy - r * math.cos(a)
        g.path(f"M {x1:.1f} {y1:.1f} A {r} {r} 0 0 1 {x2:.1f} {y2:.1f}", stroke=colour, sw=7)
    g.circle(cx, cy + 2, 6, colour)


def network_icon(g, cx, cy, colour):
    """A small connection sign for the top bar: three arcs over a dot at (cx, cy)."""
    for r in (7, 13, 19):
        d = r * math.sin(math.radians(45))
        g.path(f"M {cx - d:.1f} {cy - d:.1f} A {r} {r} 0 0 1 {cx + d:.1f} {cy - d:.1f}", stroke=colour, sw=3)
    g.circle(cx, cy - 1, 2.5, colour)


def bulb_icon(g, cx, cy, s, glass, mark):
    """A light bulb with a question mark in it."""
    g.circle(cx, cy - 3 * s, 11 * s, glass, stroke=GOLD_DARK, sw=1.5 * s)
    g.rect(cx - 5 * s, cy + 7 * s, 10 * s, 7 * s, GREY, rx=1.5 * s, stroke=GREY_DARK, sw=1 * s)
    g.line(cx - 5 * s, cy + 10.5 * s, cx + 5 * s, cy + 10.5 * s, GREY_DARK, 1 * s)
    g.text(cx, cy + 2.5 * s, "?", 15 * s, mark)


# ---------------------------------------------------------------- buttons

def pill_button(name, w, h, label, top, bottom, edge, size=20, icon=None, label_dx=0, label_fill="#ffffff",
                icon_dy=0):
    """A raised rounded button: a darker base under a gradient face, a soft shine, an icon drawn by
    icon(g) if any and a label. `icon_dy` moves the icon down, for icons drawn for a lower face."""
    face_h = h - 4
    r = min(16, face_h / 2)
    g = flat(w, h)
    g.rect(0, 4, w, face_h, edge, rx=r)
    g.rect(1, 1, w - 2, face_h - 1, g.linear([(0, top), (1, bottom)]), rx=r, stroke=edge, sw=2)
    g.rect(8, 4, w - 16, face_h / 2 - 5, "#ffffff", rx=r / 2, opacity=0.22)
    if icon and icon_dy:
        with g.group(f"translate(0 {icon_dy})"):
            icon(g)
    elif icon:
        icon(g)
    g.text(w / 2 + label_dx, face_h / 2 + size * 0.36 + 1, label, size, label_fill)
    return write_picture(name, g)


def square_button(name, w, h, inner):
    """A small dark rounded square for the top bar, with the icon inner(g) on it."""
    g = flat(w, h)
    g.rect(1, 1, w - 2, h - 2, g.linear([(0, "#2b4550"), (1, "#16262e")]), rx=9, stroke=TEAL_LIGHT, sw=2, opacity=0.92)
    inner(g)
    return write_picture(name, g)


def round_arrow(name, w, h, direction):
    """A round, semi-transparent dark button with a white chevron pointing `direction`."""
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2 - 1
    d = r * 0.38
    chevrons = {
        "left": [(cx + d * 0.5, cy - d), (cx - d * 0.6, cy), (cx + d * 0.5, cy + d)],
        "right": [(cx - d * 0.5, cy - d), (cx + d * 0.6, cy), (cx - d * 0.5, cy + d)],
        "up": [(cx - d, cy + d * 0.45), (cx, cy - d * 0.55), (cx + d, cy + d * 0.45)],
        "down": [(cx - d, cy - d * 0.45), (cx, cy + d * 0.55), (cx + d, cy - d * 0.45)],
    }[direction]
    (x1, y1), (x2, y2), (x3, y3) = chevrons
    g = flat(w, h)
    if direction == "up":
        g.rect(1, 1, w - 2, h - 2, "#102028", rx=(h - 2) / 2, stroke="#ffffff", sw=2, opacity=0.6)
        g.rect(1, 1, w - 2, h - 2, "none", rx=(h - 2) / 2, stroke="#ffffff", sw=2, opacity=0.85)
    else:
        g.circle(cx, cy, r, "#102028", opacity=0.6)
        g.circle(cx, cy, r - 1, "none", stroke="#ffffff", sw=2, opacity=0.85)
    g.path(f"M {x1:.1f} {y1:.1f} L {x2:.1f} {y2:.1f} L {x3:.1f} {y3:.1f}", stroke="#ffffff", sw=6)
    return write_picture(name, g)


def close_x(name, size=44):
    """A red round button with a white X: closes the panel it sits on."""
    c = size / 2
    d = size * 0.18
    g = flat(size, size)
    g.circle(c, c, c - 1, g.linear([(0, "#ea6a66"), (1, RED_DARK)]), stroke="#ffffff", sw=2.5)
    g.line(c - d, c - d, c + d, c + d, "#ffffff", 5)
    g.line(c + d, c - d, c - d, c + d, "#ffffff", 5)
    return write_picture(name, g)


def play_icon(g):
    polygon(g, [(34, 18), (34, 42), (54, 30)], "#ffffff")


def next_icon(g):
    g.path("M 114 16 L 126 24 L 114 32", stroke="#ffffff", sw=4.5)


def house_icon(g):
    polygon(g, [(22, 25), (36, 13), (50, 25)], "#ffffff")
    g.rect(26, 24, 20, 14, "#ffffff")
    g.rect(33, 29, 6, 9, "#3d6fd1")


def small_star(g):
    polygon(g, star_points(36, 24, 13, 5.5), "#ffffff")


def again_icon(g):
    g.path("M 40 22 A 12 12 0 1 0 42 38", stroke="#ffffff", sw=4.5)
    polygon(g, [(34, 15), (46, 17), (39, 27)], "#ffffff")


def video_icon(g):
    g.rect(14, 16, 26, 20, "#ffffff", rx=4)
    polygon(g, [(23, 20), (23, 32), (33, 26)], GREEN_DARK)


def menu_bars(g):
    for y in (9.5, 16, 22.5):
        g.rect(11, y, 22, 4.5, "#ffffff", rx=2)


def door_icon(g):
    g.rect(22, 12, 18, 26, "#ffffff", rx=2)
    g.rect(26, 16, 10, 22, RED_DARK)
    polygon(g, [(44, 25), (52, 19), (52, 31)], "#ffffff")
    g.rect(40, 23, 6, 4, "#ffffff")


def help_button(g):
    g.rect(0, 4, 120, 40, "#1d5c87", rx=20)
    g.rect(1, 1, 118, 39, g.linear([(0, "#4fb7e8"), (1, "#2a7fb8")]), rx=19, stroke="#1d5c87", sw=2)
    g.circle(22, 20.5, 13, "#ffffff")
    g.text(22, 27, "i", 19, "#2a7fb8")
    g.text(74, 28, "HELP", 19, "#ffffff")


def sound_button(g, on):
    face = [(0, TEAL_LIGHT), (1, TEAL_DARK)] if on else [(0, "#bfc5ca"), (1, GREY_DARK)]
    g.circle(32, 32, 31, g.linear(face), stroke="#ffffff", sw=2.5)
    if on:
        speaker_icon(g, 26, 32, 1.0, "#ffffff")
        sound_waves(g, 26, 32, "#ffffff")
    else:
        speaker_icon(g, 26, 32, 1.0, "#eef0f2")
        g.line(14, 50, 50, 14, "#ffffff", 10)
        g.line(14, 50, 50, 14, RED, 6)


def make_buttons():
    p = {}
    p["play"] = pill_button("btn_play", 200, 64, "PLAY", "#3fc9bd", TEAL, TEAL_DARK, size=28, icon=play_icon,
                            label_dx=14)
    p["continue_off"] = pill_button("btn_continue_off", 200, 56, "CONTINUE", "#d5d9dc", "#b3babf", GREY_DARK,
                                    size=21, label_fill="#eef0f2")
    p["continue_on"] = pill_button("btn_continue_on", 200, 56, "CONTINUE", "#f7bf5a", "#e0901f", "#a8650c",
                                   size=21)
    p["next"] = pill_button("btn_next", 150, 56, "NEXT", "#3fc9bd", TEAL, TEAL_DARK, size=22, icon=next_icon,
                            label_dx=-10, icon_dy=2)
    p["more"] = pill_button("btn_more", 190, 56, "MORE GAMES", "#8d7be0", "#6552c2", "#46368f", size=19)
    p["home"] = pill_button("btn_home", 190, 56, "HOME", "#6aa1f0", "#3d6fd1", "#274c97", size=21, icon=house_icon,
                            label_dx=10, icon_dy=2)
    p["rate"] = pill_button("btn_rate", 190, 56, "RATE", "#f9cc56", GOLD_DARK, "#8f600a", size=21,
                            icon=small_star, label_dx=10, icon_dy=2)
    p["again"] = pill_button("btn_again", 240, 62, "PLAY AGAIN", "#3fc9bd", TEAL, TEAL_DARK, size=24,
                             icon=again_icon, label_dx=18)
    p["video_yes"] = pill_button("btn_video_yes", 240, 56, "WATCH A VIDEO", "#5cc873", GREEN, GREEN_DARK, size=18,
                                 icon=video_icon, label_dx=16)
    p["video_no"] = pill_button("btn_video_no", 206, 56, "NO THANKS", "#c6ccd1", GREY, GREY_DARK, size=19,
                                label_fill=INK)
    p["hint_more"] = pill_button("btn_hint_more", 240, 56, "TELL ME MORE", "#f9cc56", GOLD_DARK, "#8f600a", size=19,
                                 label_fill=INK)

    p["menu"] = square_button("btn_menu", 44, 36, menu_bars)
    p["star"] = square_button("btn_star", 46, 36,
                              lambda g: polygon(g, star_points(23, 19, 14, 6), GOLD, stroke=GOLD_DARK, sw=1.5))
    p["hint"] = square_button("btn_hint", 46, 36, lambda g: bulb_icon(g, 23, 18, 1.05, "#ffe27a", INK))

    p["arrow_left"] = round_arrow("arrow_left", 50, 56, "left")
    p["arrow_right"] = round_arrow("arrow_right", 50, 56, "right")
    p["arrow_up"] = round_arrow("arrow_up", 60, 38, "up")
    p["arrow_down"] = round_arrow("arrow_down", 56, 48, "down")
    p["close"] = close_x("btn_close")

    p["help"] = drawn("btn_help", 120, 44, help_button)
    p["sound_on"] = drawn("sound_on", 64, 64, lambda g: sound_button(g, True))
    p["sound_off"] = drawn("sound_off", 64, 64, lambda g: sound_button(g, False))

    p["quit"] = pill_button("btn_quit", 190, 56, "QUIT", "#ea6a66", RED, RED_DARK, size=21, icon=door_icon,
                            label_dx=10, icon_dy=2)
    p["ok"] = pill_button("btn_ok", 150, 56, "OK", "#3fc9bd", TEAL, TEAL_DARK, size=22)
    p["cancel"] = pill_button("btn_cancel", 150, 56, "CANCEL", "#c6ccd1", GREY, GREY_DARK, size=19, label_fill=INK)
    p["network"] = drawn("network_on", 36, 30, lambda g: network_icon(g, 18, 25, TEAL_LIGHT))
    return p


# ---------------------------------------------------------------- screens

def office_wall(g, top=WALL_LIGHT, bottom=WALL_DARK, floor_y=372):
    """Wall, skirting board and grey-blue carpet: the office every shell screen stands in."""
    g.rect(0, 0, STAGE_W, floor_y, g.linear([(0, top), (1, bottom)]))
    g.rect(0, floor_y - 14, STAGE_W, 14, WOOD)
    g.rect(0, floor_y - 14, STAGE_W, 3, WOOD_LIGHT)
    g.rect(0, floor_y, STAGE_W, STAGE_H - floor_y, g.linear([(0, CARPET), (1, CARPET_DARK)]))
    for y in range(floor_y + 16, 480, 18):
        g.line(0, y, STAGE_W, y, "#ffffff", 1, opacity=0.08)


def exit_door(g, x, y, w, h):
    """An office door in a wooden frame with a lit EXIT sign above it."""
    sign_w = 92
    sx = x + (w - sign_w) / 2
    g.rect(sx, y - 38, sign_w, 28, "#1f9d4f", rx=4, stroke="#13663a", sw=2)
    g.text(sx + 36, y - 17, "EXIT", 17, "#ffffff")
    polygon(g, [(sx + 68, y - 30), (sx + 82, y - 24), (sx + 68, y - 18)], "#ffffff")
    g.rect(x - 10, y - 8, w + 20, h + 8, WOOD_DARK, rx=3)
    g.rect(x, y, w, h, g.linear([(0, "#c58d57"), (1, "#9c6a3c")]))
    g.rect(x + 16, y + 18, w - 32, h * 0.3, "#bfe3ea", rx=3, stroke=WOOD_DARK, sw=3)
    g.rect(x + 20, y + 22, (w - 40) * 0.45, h * 0.3 - 8, "#ffffff", opacity=0.35)
    g.rect(x + 16, y + h * 0.45, w - 32, h * 0.42, "none", rx=3, stroke=WOOD_DARK, sw=2, opacity=0.5)
    g.circle(x + w - 20, y + h * 0.56, 7, GOLD, stroke=GOLD_DARK, sw=2)
    g.rect(x + w - 36, y + h * 0.56 - 3, 16, 6, GOLD, rx=3, stroke=GOLD_DARK, sw=1.5)


def desk_scene(g, x, y):
    """A desk with a monitor, a lamp, a mug and a potted plant; (x, y) is the top-left of the desk top."""
    w = 250
    # the desk
    g.rect(x, y, w, 14, WOOD_LIGHT, rx=3, stroke=WOOD_DARK, sw=2)
    g.rect(x + 10, y + 14, 14, 80, WOOD_DARK)
    g.rect(x + w - 110, y + 14, 100, 70, WOOD, stroke=WOOD_DARK, sw=2)
    for dy in (24, 52):
        g.rect(x + w - 100, y + dy, 80, 22, WOOD_LIGHT, rx=2, stroke=WOOD_DARK, sw=1.5)
        g.rect(x + w - 68, y + dy + 9, 16, 4, WOOD_DARK, rx=2)
    # the monitor
    g.rect(x + 50, y - 76, 104, 66, INK, rx=5)
    g.rect(x + 56, y - 70, 92, 52, g.linear([(0, "#3fa9c9"), (1, "#1f6f8a")]), rx=2)
    g.rect(x + 94, y - 10, 16, 10, INK)
    g.rect(x + 78, y - 3, 48, 4, INK, rx=2)
    g.line(x + 66, y - 58, x + 110, y - 58, "#ffffff", 3, opacity=0.6)
    g.line(x + 66, y - 48, x + 130, y - 48, "#ffffff", 3, opacity=0.45)
    g.line(x + 66, y - 38, x + 100, y - 38, "#ffffff", 3, opacity=0.45)
    # the lamp
    g.rect(x + 18, y - 4, 26, 5, INK, rx=2)
    g.line(x + 30, y - 4, x + 22, y - 46, INK, 4)
    g.line(x + 22, y - 46, x + 40, y - 64, INK, 4)
    polygon(g, [(x + 30, y - 74), (x + 54, y - 62), (x + 40, y - 50)], TEAL, stroke=TEAL_DARK, sw=2)
    # the mug
    g.rect(x + 168, y - 22, 16, 22, "#ffffff", rx=3, stroke=GREY_DARK, sw=1.5)
    g.path(f"M {x + 184} {y - 17} q 8 5 0 11", stroke=GREY_DARK, sw=2.5)
    # the plant
    polygon(g, [(x + 200, y - 30), (x + 230, y - 30), (x + 226, y), (x + 204, y)], "#c8643b", stroke="#8f4424", sw=2)
    g.path(f"M {x + 215} {y - 30} q -26 -20 -16 -52 q 10 26 16 52", "#4f9a54", stroke="#2f6b35", sw=1.5)
    g.path(f"M {x + 215} {y - 30} q 4 -38 26 -54 q -4 34 -26 54", "#5fb065", stroke="#2f6b35", sw=1.5)
    g.path(f"M {x + 215} {y - 30} q -6 -28 4 -60 q 10 30 -4 60", "#6cc273", stroke="#2f6b35", sw=1.5)


def office_window(g, x, y, w, h):
    g.rect(x - 6, y - 6, w + 12, h + 12, "#ffffff", rx=3, stroke=GREY_DARK, sw=2)
    g.rect(x, y, w, h, g.linear([(0, "#8fd0f0"), (1, "#cfeefa")]))
    g.circle(x + w * 0.75, y + h * 0.3, 14, "#fff3b0", opacity=0.9)
    g.path(f"M {x} {y + h * 0.78} q {w * 0.25} -24 {w * 0.5} -6 q {w * 0.25} -18 {w * 0.5} 4 "
           f"L {x + w} {y + h} L {x} {y + h} Z", "#8cc48a")
    for yy in range(y + 14, y + h - 4, 12):   # the blind's slats
        g.line(x + 6, yy, x + w - 6, yy, "#ffffff", 2, opacity=0.55)
    g.line(x + w / 2, y, x + w / 2, y + h, "#ffffff", 4)


def title_banner(g, cx, y, title, subtitle):
    w = 560
    x = cx - w / 2
    polygon(g, [(x - 28, y + 20), (x + 10, y + 20), (x + 10, y + 86), (x - 28, y + 86), (x - 12, y + 53)], TEAL_DARK)
    polygon(g, [(x + w + 28, y + 20), (x + w - 10, y + 20), (x + w - 10, y + 86), (x + w + 28, y + 86),
                (x + w + 12, y + 53)], TEAL_DARK)
    g.rect(x, y, w, 96, g.linear([(0, TEAL_LIGHT), (1, TEAL)]), rx=14, stroke=TEAL_DARK, sw=3)
    outlined_text(g, cx, y + 62, title, 56, "#ffffff", INK, 7)
    g.text(cx, y + 86, subtitle, 15, "#e8fbf8", bold=False)


def title_background(g):
    office_wall(g)
    office_window(g, 70, 150, 170, 120)
    exit_door(g, 590, 158, 124, 214)
    desk_scene(g, 40, 300)
    clock_icon(g, 400, 196, 26, "#ffffff", INK, WOOD_DARK)
    title_banner(g, 400, 22, "OFFICE ESCAPE", "Find the way out of the office")


def instruction_icon(g, kind, cx, cy):
    g.circle(cx, cy, 16, TEAL)
    white = "#ffffff"
    if kind == "look":
        g.circle(cx - 3, cy - 3, 7, "none", stroke=white, sw=3)
        g.line(cx + 2, cy + 2, cx + 9, cy + 9, white, 4)
    elif kind == "take":
        g.circle(cx, cy, 4, white)
        g.circle(cx, cy, 9, "none", stroke=white, sw=2, opacity=0.8)
        g.circle(cx, cy, 13, "none", stroke=white, sw=1.5, opacity=0.5)
    elif kind == "use":
        g.rect(cx - 9, cy - 10, 12, 12, "none", stroke=white, sw=2.5)
        g.path(f"M {cx - 1} {cy - 2} L {cx + 10} {cy + 4} L {cx + 5} {cy + 6} L {cx + 8} {cy + 11}", stroke=white,
               sw=2.5)
    elif kind == "inspect":
        g.rect(cx - 9, cy - 9, 18, 18, "none", stroke=white, sw=2.5)
        g.path(f"M {cx + 1} {cy - 5} L {cx + 5} {cy - 5} L {cx + 5} {cy - 1}", stroke=white, sw=2)
        g.path(f"M {cx - 1} {cy + 5} L {cx - 5} {cy + 5} L {cx - 5} {cy + 1}", stroke=white, sw=2)
    elif kind == "walk":
        g.path(f"M {cx - 4} {cy - 7} L {cx - 11} {cy} L {cx - 4} {cy + 7}", stroke=white, sw=3)
        g.path(f"M {cx + 4} {cy - 7} L {cx + 11} {cy} L {cx + 4} {cy + 7}", stroke=white, sw=3)
    elif kind == "clock":
        clock_icon(g, cx, cy, 10, TEAL, white, white)


INSTRUCTIONS = [
    ("look", "Tap places in a room to look closer.", "The down arrow at the bottom right steps back."),
    ("take", "Tap objects to collect them.", "They fly into the strip on the left."),
    ("use", "Tap an object in the strip to select it,", "then tap the place where you want to use it."),
    ("inspect", "Some objects open a larger view.", "Use other objects on it there to combine them."),
    ("walk", "Walk between the rooms with the side arrows.", "Locks and puzzles stand between you and the exit."),
    ("clock", "The clock at the top counts your play time.", "Every second adds 7 points to your score."),
]


def paper_card(g, x, y, w, h, title, title_size=30):
    """A cream card pinned to the wall with a teal title."""
    g.rect(x + 5, y + 7, w, h, "#000000", rx=16, opacity=0.15)
    g.rect(x, y, w, h, CREAM, rx=16, stroke=WOOD_DARK, sw=3)
    g.circle(x + 22, y + 20, 6, RED, stroke=RED_DARK, sw=1.5)
    g.circle(x + w - 22, y + 20, 6, RED, stroke=RED_DARK, sw=1.5)
    g.text(x + w / 2, y + 44, title, title_size, TEAL_DARK)


def instructions_background(g):
    office_wall(g, top="#eadfca", bottom="#d9c6a2")
    paper_card(g, 100, 50, 600, 352, "HOW TO PLAY")
    y = 124
    for kind, main, sub in INSTRUCTIONS:
        instruction_icon(g, kind, 140, y)
        g.text(170, y - 3, main, 17, INK, anchor="start")
        g.text(170, y + 16, sub, 14, "#5b6670", bold=False, anchor="start")
        y += 46


MORE_HELP = [
    "Look everywhere: drawers, screens and pictures hide clues.",
    "Numbers, colours and shapes you find open the locks.",
    "Stuck? The light bulb at the top offers the walkthrough.",
    "The menu button at the top left pauses the game, turns the sound on or off and takes you home.",
    "Your progress is kept: choose CONTINUE on the title screen to carry on.",
    "After every 8 minutes of play comes a short ad break: the clock waits while it counts down, "
    "then runs on while the ad that follows is shown.",
]


def instructions_overlay(g):
    dim_backdrop(g, 0.6)
    paper_card(g, 140, 54, 520, 364, "MORE HELP", title_size=28)
    y = 132
    for item in MORE_HELP:
        g.circle(182, y - 5, 5, TEAL)
        for ln in wrap(item, 15, 430):
            g.text(198, y, ln, 15, INK, bold=False, anchor="start")
            y += 20
        y += 8


def end_background(g):
    g.rect(0, 0, STAGE_W, STAGE_H, g.linear([(0, "#7cc8ef"), (1, "#d8f1fb")]))
    g.circle(735, 205, 40, g.radial([(0, "#fff7c2"), (1, "#ffd94a")]))
    g.path("M 0 380 Q 200 330 400 370 Q 600 410 800 350 L 800 480 L 0 480 Z",
           g.linear([(0, "#7cc46f"), (1, "#4f9a4a")]))
    g.path("M 0 420 Q 260 395 520 430 Q 680 450 800 420 L 800 480 L 0 480 Z", "#5aa653")
    for tx, ty, s in ((610, 330, 1.0), (700, 310, 1.3), (150, 350, 0.9)):   # trees
        g.rect(tx - 5 * s, ty, 10 * s, 40 * s, "#7a5230")
        g.circle(tx, ty - 12 * s, 28 * s, "#3f8e45")
        g.circle(tx - 14 * s, ty, 18 * s, "#4fa055")
        g.circle(tx + 15 * s, ty - 2 * s, 20 * s, "#4fa055")
    # The office wall with its open exit door on the left.
    g.rect(0, 150, 70, 250, WALL_DARK, stroke=WOOD_DARK, sw=3)
    g.rect(12, 200, 50, 200, "#fff4d6")
    polygon(g, [(12, 200), (44, 212), (44, 392), (12, 400)], WOOD, stroke=WOOD_DARK, sw=2)
    g.rect(8, 168, 58, 24, "#1f9d4f", rx=3)
    g.text(37, 186, "EXIT", 14, "#ffffff")
    colours = [RED, GOLD, TEAL_LIGHT, "#8d7be0", GREEN, "#f08a3c"]
    for i in range(34):   # confetti, clear of the title
        cx = 90 + (i * 137) % 640
        cy = 20 + (i * 71) % 170
        if 180 < cx < 620 and 40 < cy < 140:
            continue
        rot = (i * 47) % 180
        g.rect(cx, cy, 12, 6, colours[i % len(colours)], rx=1, transform=f"rotate({rot} {cx + 6} {cy + 3})")
    outlined_text(g, 400, 112, "YOU ESCAPED!", 60, "#ffffff", TEAL_DARK, 9)
    g.rect(196, 196, 420, 124, "#000000", rx=20, opacity=0.15)
    g.rect(190, 188, 420, 124, g.linear([(0, "#ffffff"), (1, "#eef5f4")]), rx=20, stroke=TEAL, sw=4)
    g.text(290, 264, "SCORE", 30, TEAL_DARK)
    g.line(372, 210, 372, 290, TEAL, 2, opacity=0.5)
    polygon(g, star_points(226, 222, 13, 5.5), GOLD, stroke=GOLD_DARK, sw=1.5)
    g.text(400, 460, "Thanks for playing!", 16, INK, bold=False)


def top_bar(g):
    g.rect(0, 0, STAGE_W, 44, g.linear([(0, "#14212b"), (1, "#1d2e3a")]), opacity=0.78)
    g.rect(0, 42, STAGE_W, 2, TEAL_LIGHT, opacity=0.9)
    g.rect(294, 5, 182, 33, "#0a1218", rx=16, stroke=TEAL, sw=1.5, opacity=0.75)
    clock_icon(g, 314, 21.5, 10, "none", "#ffffff", "#ffffff")
    g.rect(480, 9, 116, 25, "#0a1218", rx=12, opacity=0.55)
    g.text(542, 26, "s to ad", 12, PALE, bold=False, anchor="start")


def panel_card(g, x, y, w, h, title):
    """A menu card: cream body under a teal header band."""
    g.rect(x + 5, y + 7, w, h, "#000000", rx=18, opacity=0.25)
    g.rect(x, y, w, h, CREAM, rx=18, stroke=TEAL_DARK, sw=3)
    g.path(f"M {x + 1.5} {y + 52} L {x + 1.5} {y + 18} Q {x + 1.5} {y + 1.5} {x + 18} {y + 1.5} "
           f"L {x + w - 18} {y + 1.5} Q {x + w - 1.5} {y + 1.5} {x + w - 1.5} {y + 18} L {x + w - 1.5} {y + 52} Z",
           g.linear([(0, TEAL_LIGHT), (1, TEAL)]))
    g.text(x + w / 2, y + 36, title, 26, "#ffffff")


def game_menu_panel(g):
    dim_backdrop(g, 0.55)
    panel_card(g, 230, 56, 340, 360, "MENU")
    g.text(400, 132, "Game paused", 15, "#5b6670", bold=False)
    g.text(420, 377, "SOUND", 20, TEAL_DARK, anchor="end")


def title_menu_panel(g):
    dim_backdrop(g, 0.55)
    panel_card(g, 230, 56, 340, 340, "MENU")


def quit_message(g):
    dim_backdrop(g, 0.6)
    g.rect(225, 147, 360, 200, "#000000", rx=20, opacity=0.25)
    g.rect(220, 140, 360, 200, CREAM, rx=20, stroke=RED_DARK, sw=3)
    g.circle(400, 142, 30, g.linear([(0, "#ea6a66"), (1, RED)]), stroke="#ffffff", sw=3)
    g.rect(389, 127, 22, 30, "#ffffff", rx=2)
    g.rect(394, 132, 12, 25, RED_DARK)
    g.text(400, 208, "Leave Office Escape?", 24, TEAL_DARK)
    g.text(400, 240, "Any saved game stays for next time.", 15, "#5b6670", bold=False)


def hint_prompt(g):
    """The hint prompt's card: the hint for now in its text field, a button for the next level, and the
    two video buttons below a line that says what they do."""
    dim_backdrop(g, 0.6)
    g.rect(135, 63, 530, 362, "#000000", rx=20, opacity=0.25)
    g.rect(130, 58, 530, 362, CREAM, rx=20, stroke=GOLD_DARK, sw=3)
    g.circle(395, 60, 34, g.linear([(0, GOLD), (1, GOLD_DARK)]), stroke="#ffffff", sw=3)
    bulb_icon(g, 395, 58, 1.7, "#fff1a8", INK)
    g.text(395, 122, "A HINT FOR NOW", 22, TEAL_DARK)
    g.rect(150, 132, 490, 140, "#ffffff", rx=10, stroke=GOLD, sw=2)
    g.text(395, 346, "Or watch a short video to unlock the walkthrough.", 14, "#5b6670", bold=False)


def offline_popup(g):
    dim_backdrop(g, 0.7)
    g.rect(155, 137, 500, 220, "#000000", rx=20, opacity=0.25)
    g.rect(150, 130, 500, 220, CREAM, rx=20, stroke=RED_DARK, sw=3)
    wifi_icon(g, 400, 222, GREY_DARK)
    g.line(362, 168, 438, 230, RED, 7)
    g.text(400, 272, "OFFLINE", 24, RED_DARK)
    g.text(400, 304, "No internet connection — please connect to continue", 16, INK, bold=False)
    g.text(400, 330, "The game waits here until you are back online.", 14, "#5b6670", bold=False)



# ---------------------------------------------------------------- ad break

def ad_break_cover(g):
    dim_backdrop(g, 0.75)
    g.rect(250, 104, 300, 272, g.linear([(0, "#1f4b55"), (1, "#13303a")]), rx=22, stroke=TEAL_LIGHT, sw=3)
    g.text(400, 152, "Ad break", 30, "#ffffff")
    g.text(400, 180, "A short ad comes next", 16, PALE, bold=False)
    g.circle(400, 258, 58, "none", stroke="#ffffff", sw=3, opacity=0.25)
    g.rect(300, 336, 200, 10, "#ffffff", rx=5, opacity=0.2)


def countdown_face(label, size, baseline, top, bottom):
    """A round countdown face with `label` on it."""
    def draw(g):
        g.circle(55, 55, 52, g.linear([(0, top), (1, bottom)]), stroke="#ffffff", sw=4)
        g.text(55, baseline, label, size, "#ffffff")
    return draw


def make_ad_break():
    pictures = {"cover": drawn("adbreak_cover", STAGE_W, STAGE_H, ad_break_cover)}
    for n in (3, 2, 1):
        pictures[n] = drawn(f"adbreak_{n}", 110, 110, countdown_face(str(n), 72, 81, TEAL_LIGHT, TEAL_DARK))
    pictures["now"] = drawn("adbreak_now", 110, 110, countdown_face("AD", 38, 68, GOLD, GOLD_DARK))
    pictures["bar"] = drawn("adbreak_bar", 200, 10, lambda g: g.rect(0, 0, 200, 10, GOLD, rx=5))
    return pictures


# ---------------------------------------------------------------- intro

def intro_background(g):
    g.rect(0, 0, STAGE_W, STAGE_H, g.linear([(0, "#0f2a33"), (1, "#081820")]))
    g.ellipse(400, 250, 420, 300, g.radial([(0, "#2a6f7a", 0.8), (1, "#0f2a33", 0)]))
    g.rect(0, 430, STAGE_W, 50, "#06131a")
    g.line(0, 430, STAGE_W, 430, TEAL, 2, opacity=0.5)
    # the silhouettes of two desks with a monitor, a lamp and a plant
    for x, y, w, h, rx in ((60, 330, 150, 12, 0), (70, 342, 10, 88, 0), (190, 342, 10, 88, 0), (100, 270, 70, 50, 4),
                           (128, 320, 14, 10, 0), (600, 320, 150, 12, 0), (610, 332, 10, 98, 0), (730, 332, 10, 98, 0),
                           (640, 250, 36, 70, 6)):
        g.rect(x, y, w, h, "#0b1e26", rx=rx)
    g.path("M 700 320 q -20 -40 0 -80 q 20 40 0 80", "#0b1e26")


def exit_sign(g):
    g.rect(64, 0, 92, 32, "#1f9d4f", rx=4, stroke="#13663a", sw=2)
    g.text(100, 23, "EXIT", 18, "#ffffff")
    polygon(g, [(134, 9), (148, 16), (134, 23)], "#ffffff")


def door_leaf(g):
    """The intro's door leaf, 180 x 248."""
    g.rect(0, 0, 180, 248, g.linear([(0, "#c58d57"), (1, "#9c6a3c")]), stroke=WOOD_DARK, sw=2)
    g.rect(18, 18, 144, 80, "#bfe3ea", rx=3, stroke=WOOD_DARK, sw=3)
    g.rect(22, 22, 60, 72, "#ffffff", opacity=0.3)
    g.rect(18, 116, 144, 112, "none", rx=3, stroke=WOOD_DARK, sw=2, opacity=0.5)
    g.circle(150, 130, 8, GOLD, stroke=GOLD_DARK, sw=2)
    g.rect(146, 138, 8, 12, INK, rx=2)


def doorway(closed):
    """The doorway: 220 x 300, EXIT sign on top, the lit opening at x 20..200, y 52..300, its leaf shut
    or gone."""
    def draw(g):
        exit_sign(g)
        g.rect(6, 42, 208, 258, WOOD_DARK, rx=4)
        g.rect(20, 52, 180, 248, g.radial([(0, "#fffbe6"), (1, "#ffd978")], cy=0.7, r=0.8))
        if closed:
            with g.group("translate(20 52)"):
                door_leaf(g)
    return draw


def logo(g):
    key_shape(g, 14, 22, 0.42, GOLD, GOLD_DARK)
    g.text(56, 30, "a little room-escape game", 22, "#d6f5f1", bold=False, anchor="start")


def make_intro_pictures():
    return {
        "bg": drawn("intro_bg", STAGE_W, STAGE_H, intro_background),
        "doorway_closed": drawn("intro_doorway_closed", 220, 300, doorway(True)),
        "doorway_open": drawn("intro_doorway_open", 220, 300, doorway(False)),
        "leaf": drawn("intro_door_leaf", 180, 248, door_leaf),
        "light": drawn("intro_floor_light", 360, 50, lambda g: polygon(
            g, [(90, 0), (270, 0), (360, 50), (0, 50)], g.linear([(0, "#ffe9a0"), (1, "#081820")]), opacity=0.55)),
        "key": drawn("intro_key", 120, 40, lambda g: key_shape(g, 18, 20, 1.25, GOLD, GOLD_DARK)),
        "title": drawn("intro_title", 640, 100, lambda g: outlined_text(
            g, 320, 72, "OFFICE ESCAPE", 72, g.linear([(0, "#ffffff"), (1, "#d6f5f1")]), TEAL_DARK, 10)),
        "logo": drawn("intro_logo", 380, 44, logo),
        "sparkle": drawn("intro_sparkle", 40, 40, lambda g: polygon(g, star_points(20, 20, 19, 4, tips=4), "#fff6c8")),
    }


# ---------------------------------------------------------------- timelines

def button_clip(symbol, picture):
    """A one-frame clip whose only content is its picture: the picture is also its touch area."""
    write_clip(symbol, [pic(picture)])
    return symbol


def touch_clip(symbol, picture, area, at):
    """A button drawn smaller than a fingertip: a transparent touch area of `area` (w, h), at least
    MIN_TOUCH a side, with the picture standing at `at` inside it. The clip's origin is the area's
    top-left corner."""
    w, h = area
    if w < MIN_TOUCH or h < MIN_TOUCH:
        raise ValueError(f"{symbol}: a touch area of {w} x {h} is smaller than {MIN_TOUCH} a side")
    write_clip(symbol, [pic(hit_area(w, h)), pic(picture, x=at[0], y=at[1])])
    return symbol


TOP_BAR_TOUCH = (56, 55)
CLOSE_TOUCH = (56, 56)


def make_button_clips(p):
    return {
        "play": button_clip("ShellPlayButton", p["play"]),
        "next": button_clip("ShellNextButton", p["next"]),
        "more": button_clip("ShellMoreButton", p["more"]),
        "home": button_clip("ShellHomeButton", p["home"]),
        "rate": button_clip("ShellRateMenuButton", p["rate"]),
        "again": button_clip("ShellAgainButton", p["again"]),
        "video_yes": button_clip("ShellVideoYesButton", p["video_yes"]),
        "video_no": button_clip("ShellVideoNoButton", p["video_no"]),
        "hint_more": button_clip("ShellHintMoreButton", p["hint_more"]),
        # The top bar is 44 high: its buttons' touch areas reach 11 pixels below it.
        "menu": touch_clip("ShellMenuButton", p["menu"], TOP_BAR_TOUCH, (6, 4)),
        "star": touch_clip("ShellRateButton", p["star"], TOP_BAR_TOUCH, (5, 4)),
        "hint": touch_clip("ShellHintButton", p["hint"], TOP_BAR_TOUCH, (5, 4)),
        # The side arrows keep 8 pixels from the strip's icons and from the room's hotspots.
        "left": touch_clip("ShellArrowLeft", p["arrow_left"], (55, 64), (3, 4)),
        "right": touch_clip("ShellArrowRight", p["arrow_right"], (55, 64), (2, 4)),
        "up": touch_clip("ShellArrowUp", p["arrow_up"], (64, 56), (2, 9)),
        "down": touch_clip("ShellArrowDown", p["arrow_down"], (64, 56), (4, 4)),
        "help_face": touch_clip("ShellHelpFace", p["help"], (120, 56), (0, 6)),
        "close_face": touch_clip("ShellCloseFace", p["close"], CLOSE_TOUCH, (6, 6)),
        "quit": button_clip("ShellQuitButton", p["quit"]),
        "ok": button_clip("ShellOkButton", p["ok"]),
        "cancel": button_clip("ShellCancelButton", p["cancel"]),
    }


def make_small_clips(p, b):
    # The continue button: frame 1 greyed (nothing saved), frame 2 available.
    write_clip("ShellContinueButton", [pic(p["continue_off"], to=1), pic(p["continue_on"], **{"from": 2})],
               frames=2, autoplay=False)
    # The sound toggle: frame 1 sound on, frame 2 sound off.
    # The falling snow of the title screen: a component that builds its own layers.
    write_clip("SnowEffect", [])
    write_clip("ShellSoundToggle", [pic(p["sound_on"], to=1), pic(p["sound_off"], **{"from": 2})], frames=2,
               autoplay=False)
    # Self-handling close buttons of the two menu panels.
    touch_clip("sytrhujcopy4_384", p["close"], CLOSE_TOUCH, (6, 6))
    touch_clip("sytrhujcopy3_111", p["close"], CLOSE_TOUCH, (6, 6))
    # Instructions button and the overlay's close button: each wraps its touchable `mc`.
    write_clip("Symbol66copy_120", [clip("mc", b["help_face"])])
    write_clip("Symbol68copy_124", [clip("mc", b["close_face"])])
    # The top bar's connection sign: on its first frame it checks the connection.
    write_clip("Symbol6copy4_385", [pic(p["network"])])


def make_panels(b, panels, pictures):
    write_clip("Symbol199copy2_373", [
        pic(panels["game"]),
        clip("hm_btn", b["home"], x=305, y=144),
        clip("rateBtn", b["rate"], x=305, y=208),
        clip("more_btn", b["more"], x=305, y=272),
        clip("bg_snd", "ShellSoundToggle", x=432, y=338),
        clip("close_btn", "sytrhujcopy4_384", x=508, y=54),
    ])
    write_clip("ShellTitleMenu", [
        pic(panels["title"]),
        clip("hm_btn", b["home"], x=305, y=124),
        clip("rateBtn", b["rate"], x=305, y=188),
        clip("more_btn", b["more"], x=305, y=252),
        clip("quit_btn", b["quit"], x=305, y=316),
        clip("close_btn", "sytrhujcopy3_111", x=508, y=54),
    ])
    # The message the title menu's QUIT opens: OK closes the application, CANCEL goes back.
    write_clip("Symbol1copy41_35", [
        pic(pictures["quit"]),
        clip("okBtn", b["ok"], x=236, y=268),
        clip("cancelBtn", b["cancel"], x=414, y=268),
    ])
    write_clip("ShellInstructionsOverlay", [
        pic(pictures["overlay"]),
        clip("close_btn", "Symbol68copy_124", x=580, y=56),
    ])
    write_clip("Symbol2copy30_370", [
        pic(pictures["hint"]),
        text_field("hint_txt", 470, 130, 16, INK, value="", align="left", bold=False, x=160, y=137),
        clip("more_btn", b["hint_more"], x=275, y=278),
        clip("vid_Btn", b["video_yes"], x=151, y=356),
        clip("vidNo_Btn", b["video_no"], x=437, y=356),
    ])
    write_clip("ShellOfflinePopup", [pic(pictures["offline"])])


def countdown_number(picture, start, length):
    """One number of the ad-break countdown: it pops in, holds, and fades out within `length` frames."""
    end = start + length - 1
    return pic(picture, origin=[55, 55], x=400, y=258, **{"from": start, "to": end}, scale=1.7, alpha=0,
               keys=[{"frame": start + 7, "scale": 1.0, "alpha": 1},
                     {"frame": start + 10, "scale": 1.08},
                     {"frame": start + 13, "scale": 1.0},
                     {"frame": end - 6, "scale": 1.0, "alpha": 1},
                     {"frame": end, "scale": 0.6, "alpha": 0}])


def make_ad_break_clips(ad):
    write_clip("Symbol69copy3_29", [
        pic(ad["cover"]),
        pic(ad["bar"], x=300, y=336, scaleX=0.01, keys=[{"frame": 112, "scaleX": 1.0}]),
        countdown_number(ad[3], 1, 36),
        countdown_number(ad[2], 37, 36),
        countdown_number(ad[1], 73, 36),
        pic(ad["now"], origin=[55, 55], x=400, y=258, **{"from": 109}, scale=1.7, alpha=0,
            keys=[{"frame": 116, "scale": 1.0, "alpha": 1}]),
    ], frames=122)
    # Frame 5, which the ad break never reaches by itself, holds the clip that shows a waiting
    # interstitial and then ends the break.
    write_clip("Symbol1copy18_34", [pic(ad["cover"]), pic(ad["now"], x=345, y=203)], frames=2)
    write_clip("Symbol70copy3_28", [clip("ins", "Symbol69copy3_29", **{"from": 2, "to": 2}),
                                    clip("pending", "Symbol1copy18_34", **{"from": 5, "to": 5})],
               frames=5, labels={"adv": 2, "ends": 3})


def make_intro_clip(ip):
    # Frame 1 holds the maker's line while the code waits; then the door fades in, the key
    # flies into its lock, the door swings open and the title pops up above it.
    door_x, door_y = 400, 430            # bottom centre of the doorway
    leaf_x, leaf_y = door_x - 90, door_y - 248
    lock_x, lock_y = leaf_x + 150, leaf_y + 130
    children = [
        pic(ip["bg"]),
        pic(ip["light"], x=220, y=430, alpha=0, **{"from": 150},
            keys=[{"frame": 160, "alpha": 0}, {"frame": 195, "alpha": 1}]),
        pic(ip["doorway_closed"], origin=[110, 300], x=door_x, y=door_y, to=149, scale=0.6, alpha=0,
            keys=[{"frame": 30, "scale": 0.6, "alpha": 0}, {"frame": 80, "scale": 1.0, "alpha": 1}]),
        pic(ip["doorway_open"], origin=[110, 300], x=door_x, y=door_y, **{"from": 150}),
        pic(ip["leaf"], x=leaf_x, y=leaf_y, **{"from": 150},
            keys=[{"frame": 152, "scaleX": 1.0}, {"frame": 185, "scaleX": 0.16}]),
        pic(ip["key"], origin=[60, 20], x=-80, y=200, rotation=-270, **{"from": 90, "to": 149},
            keys=[{"frame": 128, "x": lock_x - 50, "y": lock_y, "rotation": 0},
                  {"frame": 138, "x": lock_x - 40},
                  {"frame": 149, "x": lock_x - 36, "alpha": 0}]),
        pic(ip["title"], origin=[320, 50], x=400, y=74, scale=0.3, alpha=0,
            keys=[{"frame": 180, "scale": 0.3, "alpha": 0},
                  {"frame": 205, "scale": 1.15, "alpha": 1},
                  {"frame": 218, "scale": 0.95},
                  {"frame": 228, "scale": 1.0}]),
        pic(ip["sparkle"], origin=[20, 20], x=118, y=46, scale=0.2, alpha=0, **{"from": 212},
            keys=[{"frame": 222, "scale": 1.2, "alpha": 1, "rotation": 90},
                  {"frame": 236, "scale": 0.3, "alpha": 0, "rotation": 180}]),
        pic(ip["sparkle"], origin=[20, 20], x=684, y=100, scale=0.2, alpha=0, **{"from": 220},
            keys=[{"frame": 230, "scale": 1.0, "alpha": 1, "rotation": 90},
                  {"frame": 244, "scale": 0.3, "alpha": 0, "rotation": 180}]),
        pic(ip["logo"], origin=[190, 22], x=400, y=240,
            keys=[{"frame": 20, "y": 240, "scale": 1.0}, {"frame": 48, "y": 456, "scale": 0.75, "alpha": 0.85}]),
    ]
    write_clip("Symbol1copy15_27", children, frames=250)


def span(first, last):
    return {"from": first, "to": last}


VIEWS = ["main", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8"]


def make_main_timeline(b, screens):
    labels = {"playpage": 2, "instrcutionpage": 3, "finalpages": 13}
    labels.update({label: 4 + i for i, label in enumerate(VIEWS)})
    play = span(4, 12)
    children = [
        clip("intro", "Symbol1copy15_27", **span(1, 1)),
        pic(screens["title"], **span(2, 2)),
        clip("snow", "SnowEffect", **span(2, 2)),
        pic(screens["instructions"], **span(3, 3)),
        pic(screens["end"], **span(13, 13)),
    ]
    for i, label in enumerate(VIEWS):
        children.append(clip(f"dor{i + 1}", f"Symbol121_682_{label}", **span(4 + i, 4 + i)))
    children += [
        # The room arrows lie under the inspection panel, which covers them and takes their touches;
        # the strip, the big object and the top bar stay above it.
        clip("Right_btn", b["right"], x=745, y=208, **play),
        clip("Left_btn", b["left"], x=78, y=208, **play),
        clip("Up_btn", b["up"], x=368, y=52, **play),
        clip("Down_btn", b["down"], x=368, y=364, **play),
        clip("panel", "InspectionPanel", x=1000, y=0, **play),
        clip("pannals", "Symbol407copy2_255", **play),
        clip("called", "BigObject", x=-500, y=0, **play),
        clip("drops", "Sparkle", x=-500, y=0, **play),
        pic(screens["top_bar"], **play),
        clip("menubtn", b["menu"], **play),
        {"name": "timer_txt", "text": {"width": 140, "height": 30, "size": 22, "color": "#ffffff",
                                       "bold": True, "align": "centre"},
         "value": "00:00", "x": 330, "y": 6, **play},
        {"name": "txt1", "text": {"width": 60, "height": 24, "size": 16, "color": PALE, "align": "centre"},
         "value": "480", "x": 480, "y": 10, **play},
        clip("walk_btn", b["hint"], x=676, **play),
        clip("wifi_mc", "Symbol6copy4_385", x=634, y=7, **play),
        clip("play_btn", b["play"], x=300, y=252, **span(2, 2)),
        clip("loadbtn", "ShellContinueButton", x=300, y=332, **span(2, 2)),
        clip("more_btn", b["more"], x=20, y=412, **span(3, 3)),
        clip("next_btn", b["next"], x=630, y=412, **span(3, 3)),
        clip("insbtn", "Symbol66copy_120", x=546, y=56, **span(3, 3)),
        clip("menubtn1", b["menu"], **span(2, 3)),
        {"name": "total_txt", "text": {"width": 220, "height": 60, "size": 48, "color": TEAL_DARK,
                                       "bold": True, "align": "centre"},
         "value": "0", "x": 382, "y": 218, **span(13, 13)},
        clip("again_btn", b["again"], x=280, y=348, **span(13, 13)),
        clip("rateBtn", b["star"], x=742, **span(2, 13)),
        clip("watch_vid", "Symbol2copy30_370", visible=False, **play),
        clip("menubg", "Symbol199copy2_373", x=0, y=-700, **play),
        clip("insbg", "ShellInstructionsOverlay", x=0, y=-700, **span(3, 3)),
        clip("menubg1", "ShellTitleMenu", x=0, y=-700, **span(2, 3)),
        clip("quit_msg", "Symbol1copy41_35", x=0, y=-700, **span(2, 3)),
        clip("popUp", "ShellOfflinePopup", visible=False),
        clip("nMc", "Symbol70copy3_28"),
        clip("saveNotice", "ShellSaveNotice", x=230, y=58, **span(2, 13)),  # save_notice_art.py
        {"name": "ftxt", "text": {"width": 1, "height": 1, "size": 1, "color": "#000000"},
         "x": 0, "y": 479, "alpha": 0},
    ]
    write_clip("Ads", children, frames=13, labels=dict(sorted(labels.items(), key=lambda kv: kv[1])))


def main():
    pictures = make_buttons()
    screens = {
        "title": drawn("title_bg", STAGE_W, STAGE_H, title_background),
        "instructions": drawn("instructions_bg", STAGE_W, STAGE_H, instructions_background),
        "end": drawn("end_bg", STAGE_W, STAGE_H, end_background),
        "top_bar": drawn("top_bar", STAGE_W, 44, top_bar),
    }
    panel_pictures = {
        "overlay": drawn("instructions_overlay", STAGE_W, STAGE_H, instructions_overlay),
        "hint": drawn("hint_prompt", STAGE_W, STAGE_H, hint_prompt),
        "offline": drawn("offline_popup", STAGE_W, STAGE_H, offline_popup),
        "quit": drawn("quit_message", STAGE_W, STAGE_H, quit_message),
    }
    menu_panels = {"game": drawn("menu_panel", STAGE_W, STAGE_H, game_menu_panel),
                   "title": drawn("title_menu_panel", STAGE_W, STAGE_H, title_menu_panel)}
    buttons = make_button_clips(pictures)
    make_small_clips(pictures, buttons)
    make_panels(buttons, menu_panels, panel_pictures)
    make_ad_break_clips(make_ad_break())
    make_intro_clip(make_intro_pictures())
    make_main_timeline(buttons, screens)


if __name__ == "__main__":
    main()
