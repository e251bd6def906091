"""Scenery the room pictures share: walls, floors, windows, plants, plates and
shadows, drawn with the `Svg` builder in the office palette, and the close-up
back arrow every view shows.

The reception side (views main to f4) draws walls with a cornice and floors in
perspective; the back offices (views f5 to f8) draw a ceiling strip over flat
walls with a dado rail. Each style's helpers keep their own names.

    from scenery import picture_saver, wall, carpet
    save_picture = picture_saver("rooms_a")      # pictures go below pictures/rooms_a/
    s = Svg(STAGE_W, STAGE_H)
    wall(s, "#ecd8b4", "#d6bf95")
    room = save_picture("main/room.svg", s)
"""
import math

from svg import (CARPET, CARPET_DARK, INK, METAL_DARK, METAL_LIGHT, STAGE_H, STAGE_W, Svg, TEAL, TEAL_DARK, WHITE,
                 WOOD, WOOD_DARK, WOOD_LIGHT, write_svg)
from timeline import DOWN_ARROW, pic, write_clip


def picture_saver(area):
    """A function that writes an `Svg` to pictures/<area>/<rel> and returns its path below pictures/."""
    def save_picture(rel, svg):
        return write_svg(f"{area}/{rel}", svg.render())
    return save_picture


save_rooms_a = picture_saver("rooms_a")
save_rooms_b = picture_saver("rooms_b")

def back_office_pictures(room, name, look, closeup):
    """Draws and writes a back-office hotspot's look and close-up, pictures/rooms_b/<room>/<name>.svg
    and <name>_closeup.svg, from the functions `look` and `closeup`; returns both paths."""
    return save_rooms_b(f"{room}/{name}.svg", look()), save_rooms_b(f"{room}/{name}_closeup.svg", closeup())


# ---------------------------------------------------------------- the close-up back arrow

DOWN_ARROW_SIZE = 56      # a touch area of at least 55 x 55


def make_down_arrow():
    """The close-up back button: a round teal button with a white down arrow."""
    n = DOWN_ARROW_SIZE
    s = Svg(n, n)
    c = n / 2
    s.circle(c, c + 1.5, c - 2, "#174f49", stroke=None)
    s.circle(c, c, c - 3, s.radial([(0, "#48b9aa"), (1, TEAL_DARK)], cx=0.4, cy=0.35, r=0.7),
             stroke="#ffffff", sw=3)
    s.path(f"M {c - 6} {c - 14} H {c + 6} V {c - 2} H {c + 13} L {c} {c + 14} L {c - 13} {c - 2} H {c - 6} Z",
           "#ffffff", stroke=None)
    arrow = save_rooms_a("ui/closeup_down.svg", s)
    write_clip(DOWN_ARROW, [pic(arrow)])


# ---------------------------------------------------------------- reception side: views main to f4

FLOOR_Y = 372          # where the back wall meets the floor in every room
VANISH = (440, 150)    # vanishing point of the floor lines


def wall(s, tint, shade, top=0, bottom=FLOOR_Y):
    """Back wall with a soft vertical gradient, a cornice and a skirting board."""
    s.rect(0, top, STAGE_W, bottom - top, s.linear([(0, shade), (0.35, tint), (1, tint)]), stroke=None)
    s.rect(0, 44, STAGE_W, 8, shade, stroke=None)
    s.line(0, 52, STAGE_W, 52, stroke=INK, sw=1.5, opacity=0.35)
    s.rect(-2, bottom - 14, STAGE_W + 4, 14, WHITE, stroke=INK, sw=1.5)


def floor_lines(s, spacing, colour, sw=1.5, top=FLOOR_Y):
    """Lines running from the back wall towards the viewer."""
    vx, vy = VANISH
    for x0 in range(-800, 1601, spacing):
        x1 = vx + (x0 - vx) * (STAGE_H - vy) / (top - vy)
        s.line(x0, top, round(x1, 1), STAGE_H, stroke=colour, sw=sw)


def floor_rows(s, rows, colour, sw=1.5):
    for y in rows:
        s.line(0, y, STAGE_W, y, stroke=colour, sw=sw)


def carpet(s, base, line):
    s.rect(0, FLOOR_Y, STAGE_W, STAGE_H - FLOOR_Y, s.linear([(0, line), (0.25, base), (1, base)]), stroke=None)
    floor_lines(s, 90, line, sw=1)
    floor_rows(s, [392, 420, 456], line, sw=1)


def name_plate(s, x, y, label, w=None):
    w = w or 18 + 10 * len(label)
    s.rect(x + 2, y + 3, w, 28, "#00000033", stroke=None, rx=5)
    s.rect(x, y, w, 28, TEAL, stroke=TEAL_DARK, sw=2, rx=5)
    s.text(x + w / 2, y + 19.5, label, size=14, fill="#ffffff")


def window(s, x, y, w, h, sky=("#8fc6e8", "#d9eefa"), panes=2):
    """A window onto the city."""
    s.rect(x - 6, y - 6, w + 12, h + 12, WHITE, stroke=INK)
    s.rect(x, y, w, h, s.linear([(0, sky[0]), (1, sky[1])]), stroke=INK, sw=1.5)
    base = y + h
    bx = x + 4
    heights = [0.45, 0.7, 0.35, 0.6, 0.5, 0.8, 0.4]
    i = 0
    while bx < x + w - 4:
        bw = min(22 + (i * 7) % 14, x + w - 4 - bx)
        bh = h * heights[i % len(heights)]
        s.rect(bx, base - bh, bw, bh, "#9fb3c4" if i % 2 else "#8aa1b5", stroke=None)
        for wy in range(int(base - bh + 6), int(base - 4), 10):
            s.rect(bx + 4, wy, max(bw - 8, 2), 3, "#dbe7ef", stroke=None)
        bx += bw + 3
        i += 1
    for k in range(1, panes):
        s.rect(x + w * k / panes - 3, y, 6, h, WHITE, stroke=INK, sw=1)
    s.rect(x - 10, y + h + 4, w + 20, 8, WHITE, stroke=INK, sw=1.5)


def plant(s, x, base, scale=1.0, pot=TEAL):
    """A potted plant standing on `base`, centred on x."""
    with s.group(f"translate({x} {base}) scale({scale})"):
        for ang, ln, col in [(-55, 60, "#4f9a4a"), (-25, 78, "#3f8a3c"), (0, 88, "#5aa852"),
                             (25, 76, "#3f8a3c"), (55, 58, "#4f9a4a"), (-40, 45, "#68b65e"), (40, 46, "#68b65e")]:
            with s.group(f"rotate({ang} 0 -40)"):
                s.ellipse(0, -40 - ln / 2, 11, ln / 2, col, stroke=INK, sw=1.5)
                s.line(0, -40, 0, -40 - ln + 8, stroke="#2f6b2d", sw=1)
        s.poly([(-26, -44), (26, -44), (20, 0), (-20, 0)], pot, stroke=INK)
        s.rect(-29, -50, 58, 10, pot, stroke=INK, rx=3)


def wall_lamp(s, cx, cy):
    s.rect(cx - 4, cy - 2, 8, 14, METAL_DARK, stroke=INK, sw=1.5)
    s.path(f"M {cx - 18} {cy + 30} L {cx - 10} {cy + 8} L {cx + 10} {cy + 8} L {cx + 18} {cy + 30} Z",
           "#fff2c4", stroke=INK, sw=1.5)
    s.ellipse(cx, cy + 44, 26, 10, "#fff7dd", stroke=None, opacity=0.5)


def shadow(s, cx, y, rx, ry=7):
    s.ellipse(cx, y, rx, ry, "#000000", stroke=None, opacity=0.18)


def wood_grain(s, x, y, w, h, colour=WOOD_DARK, step=14):
    for k, yy in enumerate(range(int(y + step / 2), int(y + h), step)):
        off = (k * 37) % 60
        s.path(f"M {x + 6} {yy} C {x + w * 0.3} {yy - 3}, {x + w * 0.5 + off} {yy + 4}, {x + w - 6} {yy}",
               "none", stroke=colour, sw=1, opacity=0.35)


def closeup_wall(s, tint, shade):
    """Full-stage wall for a close-up, with a faint vertical pattern."""
    s.rect(0, 0, STAGE_W, STAGE_H, s.linear([(0, shade), (0.5, tint), (1, shade)]), stroke=None)
    for x in range(40, STAGE_W, 80):
        s.rect(x, 0, 40, STAGE_H, "#ffffff", stroke=None, opacity=0.06)


def closeup_floor(s, top, base, line):
    s.rect(0, top, STAGE_W, STAGE_H - top, s.linear([(0, line), (0.3, base), (1, base)]), stroke=None)
    s.line(0, top, STAGE_W, top, stroke=INK, sw=2)


def table_top(s, x, y, w, h, colour=WOOD, dark=WOOD_DARK, front=16):
    """A table top seen from slightly above: the surface and its front edge."""
    s.rect(x, y, w, h, s.linear([(0, WOOD_LIGHT if colour == WOOD else colour), (1, colour)]), stroke=INK)
    wood_grain(s, x, y, w, h, dark, step=22)
    s.rect(x, y + h, w, front, dark, stroke=INK)


# ---------------------------------------------------------------- back offices: views f5 to f8

# Colours of these rooms beside the office palette.
BRASS = "#d1a54a"
BRASS_DARK = "#9c7426"
CHARCOAL = "#3b4149"


def door_plate(s, x, y, w, label, h=28, size=14):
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


def woven_carpet(s, y, base=CARPET, dark=CARPET_DARK):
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


def plain_wall(s, top, bottom, colours, dado=None):
    """A flat wall from `top` to `bottom`; with a dado rail the lower part gets the darker tint."""
    upper, lower = colours
    s.rect(0, top, STAGE_W, bottom - top, upper, stroke=None)
    if dado:
        s.rect(0, dado, STAGE_W, bottom - dado, lower, stroke=None)
        s.rect(-2, dado - 4, STAGE_W + 4, 8, WOOD_LIGHT, sw=1.5)


def floor_shadow(s, x, y, w, h=10):
    """A soft floor shadow under a standing object."""
    s.ellipse(x + w / 2, y, w / 2 + 6, h / 2, "#00000030", stroke=None)


def soft_grain(s, x, y, w, h, step=18, colour="#00000018"):
    for i in range(int(y + step / 2), int(y + h), step):
        s.path(f"M {x + 6} {i} q {w / 4} -4 {w / 2} 0 t {w / 2 - 12} 0", "none", stroke=colour, sw=1.5)


def closeup_backdrop(s, colours, dado=None, floor=None):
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
    """Darkens the close-up's edges a little so the middle reads as zoomed in.

    The shade is clear inside an ellipse that leaves out only the stage's corners, so only the corners are
    filled: a gradient costs as much for every pixel it covers, clear or not. The corners span the whole
    stage, so the gradient's bounding box is the stage's, as if it filled it all."""
    reach, clear_to = 0.75, 0.75  # the gradient's radius, in halves of the stage; where its shade starts
    cx, cy = STAGE_W / 2, STAGE_H / 2
    rx, ry = reach * clear_to * STAGE_W, reach * clear_to * STAGE_H
    across = rx * math.sqrt(1 - (cy / ry) ** 2)  # where the clear ellipse meets the top and bottom edges
    down = ry * math.sqrt(1 - (cx / rx) ** 2)    # and the left and right edges, from the middle
    corners = []
    for sx in (-1, 1):
        for sy in (-1, 1):
            sweep = 1 if sx * sy > 0 else 0
            corners.append(f"M{cx + sx * cx:g},{cy + sy * cy:g} L{cx + sx * across:.2f},{cy + sy * cy:g} "
                           f"A{rx:g},{ry:g} 0 0 {sweep} {cx + sx * cx:g},{cy + sy * down:.2f} Z")
    s.path(" ".join(corners), s.radial([(0, "#00000000"), (clear_to, "#00000000"), (1, "#00000038")], r=reach),
           stroke=None)
