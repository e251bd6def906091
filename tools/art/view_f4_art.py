#!/usr/bin/env python3
"""Generates the art of the view "f4", the break room upstairs: its room picture
with the four glasses, and its two nested close-ups, the kitchenette (fridge,
microwave, juice machine, coffee machine, card dispenser) and the utility
cupboard (parcel, spares crate, pan, water spout, pipe box, remote box), with
every close-up's scene object timeline.

Run from anywhere: python3 tools/art/view_f4_art.py
Writes art/pictures/rooms_a/f4/** and art/clips/<Symbol>.json for the symbols of this view.
"""
import math

from svg import (INK, METAL, METAL_DARK, METAL_LIGHT, STAGE_H, STAGE_W, Svg, TEAL, TEAL_DARK, TEAL_LIGHT, WHITE, WOOD,
                 WOOD_DARK, WOOD_LIGHT, write_svg)
from object_drawings import object_picture, object_svg, tumbler
from timeline import (BANNER, SceneObject, clip, controller_clip, hit_area, hotspot_clip, hotspots, key,
                      nested_container_clip, pic, take_target, target_clip, view_container_clip, write_clip)
from puzzle_blocks_art import BLOCK, FRAME_AT, FRAME_W, block_frame, slot_centre
from puzzle_pipes_art import COLS, PIPE as PIPE_COPPER, ROWS, RUN, WATER as PIPE_WATER
from scenery import FLOOR_Y, VANISH, closeup_wall, name_plate, picture_saver, shadow, wall, window

save_picture = picture_saver("rooms_a")

F4_WALL = ("#f3e6b3", "#dcc98c")
F4_FLOOR = ("#efe9dc", "#cfc5b3")
TILE_WALL = ("#f6f4ee", "#d8d3c6")
CUPBOARD = ("#aeb9c2", "#8995a0")
WATER = "#7cc3ea"
LAMP_YELLOW = "#ffe27a"
DISPLAY_GREEN = "#8ef0a8"
# The drinks' colours, as the inventory draws them: juice 1, juice 2, coffee, tea.
JUICE1, JUICE2, COFFEE, TEA = ("#ffa21f", "#e86d0c"), ("#d6336c", "#8e1b4a"), ("#8a5530", "#4e2a12"), \
    ("#f0b640", "#c47f16")


def picture(rel, w, h, draw):
    """Draws `draw(s)` on a w x h picture and saves it as pictures/rooms_a/f4/<rel>."""
    s = Svg(w, h)
    draw(s)
    return save_picture(f"f4/{rel}", s)


def at(p, xy, **props):
    """A placement of picture `p` with its top-left corner at `xy`."""
    return pic(p, x=xy[0], y=xy[1], **props)


def centred(p, size, centre, **props):
    """A placement of picture `p` of `size` turning and scaling about its centre, standing at `centre`."""
    return pic(p, origin=[size[0] / 2, size[1] / 2], x=centre[0], y=centre[1], **props)


def hit(symbol, size):
    """A control that is only a touch area over something the picture below draws."""
    return target_clip(symbol, hit_area(*size), size)


# ---------------------------------------------------------------- the room and its glasses

def checker(s, light, dark):
    s.rect(0, FLOOR_Y, STAGE_W, STAGE_H - FLOOR_Y, light, stroke=None)
    vx, vy = VANISH
    rows = [FLOOR_Y, 388, 408, 434, 466, 505]
    for r in range(len(rows) - 1):
        ya, yb = rows[r], rows[r + 1]
        for i, x0 in enumerate(range(-800, 1601, 60)):
            if (i + r) % 2:
                continue
            def on_floor(x, y):
                return round(vx + (x - vx) * (y - vy) / (FLOOR_Y - vy), 1)
            s.poly([(on_floor(x0, ya), ya), (on_floor(x0 + 60, ya), ya), (on_floor(x0 + 60, yb), yb),
                    (on_floor(x0, yb), yb)], dark, stroke=None)


# The four glasses stand two by two in the open shelves of a low sideboard:
# each is a 60 px touch square, 8 px from its neighbours and from the hotspots.
GLASS_SIZE = 60
GLASS_AT = [(436, 240), (504, 240), (436, 308), (504, 308)]     # pt1..pt4, top-left corners
GLASS_FOOT = 51                                                 # the glass's foot below its square's top
SIDEBOARD = (430, 228, 140)                                     # x, top, width


def sideboard(s):
    x, top, w = SIDEBOARD
    shadow(s, x + w / 2, FLOOR_Y + 2, w / 2 + 6, 6)
    s.rect(x, top, w, FLOOR_Y - top, s.linear([(0, WOOD_LIGHT), (1, WOOD)]), stroke=INK)
    for shelf_top in (GLASS_AT[0][1] + GLASS_FOOT, GLASS_AT[2][1] + GLASS_FOOT):
        s.rect(x + 8, shelf_top - 54, w - 16, 54, "#ecdcc0", stroke=INK, sw=1.5)
        s.rect(x + 8, shelf_top - 54, w - 16, 8, "#00000030", stroke=None)
        s.rect(x + 4, shelf_top, w - 8, 6, WOOD_DARK, stroke=INK, sw=1.5)
    s.rect(x - 4, top - 6, w + 8, 10, WOOD_DARK, stroke=INK, sw=1.5, rx=2)


def room_f4():
    s = Svg(STAGE_W, STAGE_H)
    wall(s, *F4_WALL)
    checker(s, *F4_FLOOR)
    name_plate(s, 150, 60, "BREAK ROOM")
    name_plate(s, 284, 60, "FLOOR 5")
    window(s, 446, 78, 104, 124, sky=("#7fb4e0", "#cfe6f7"), panes=1)
    sideboard(s)
    return save_picture("f4/room.svg", s)


# ---------------------------------------------------------------- kitchen appliances, drawn in any size

def fridge(s, x, y, w, h, opened=False):
    """The fridge, freezer above; opened, both doors stand open to the left and show the shelves."""
    split = y + h * 0.32
    if not opened:
        s.rect(x, y, w, h, s.linear([(0, "#f4f6f7"), (1, "#cdd3d8")], 0, 0, 1, 0), stroke=INK, sw=2, rx=w * 0.06)
        s.line(x + 2, split, x + w - 2, split, stroke=INK, sw=2)
        s.rect(x + w * 0.1, y + h * 0.06, w * 0.8, h * 0.03, "#e3e8ec", stroke=None)
        s.rect(x + w * 0.82, y + h * 0.1, w * 0.05, h * 0.16, METAL, stroke=INK, sw=1.5, rx=2)
        s.rect(x + w * 0.82, y + h * 0.38, w * 0.05, h * 0.24, METAL, stroke=INK, sw=1.5, rx=2)
        s.rect(x + w * 0.08, y + h * 0.96, w * 0.84, h * 0.03, METAL_DARK, stroke=None)
        return
    s.rect(x, y, w, h, "#cdd3d8", stroke=INK, sw=2, rx=w * 0.06)
    inner = (x + w * 0.06, w * 0.88)
    s.rect(inner[0], y + h * 0.03, inner[1], split - y - h * 0.05, "#dcecf5", stroke=INK, sw=1.5)
    s.rect(inner[0], split + h * 0.02, inner[1], h * 0.62, "#eef6fa", stroke=INK, sw=1.5)
    s.rect(inner[0], split + h * 0.02, inner[1], h * 0.05, "#fff7cc", stroke=None, opacity=0.8)
    for k in (1, 2):
        yy = split + h * 0.02 + h * 0.62 * k / 3
        s.rect(inner[0], yy, inner[1], h * 0.012, "#b5c9d6", stroke=INK, sw=1)
    # a milk carton, a jar and an apple on the shelves
    sy = split + h * 0.02 + h * 0.62 / 3
    s.rect(x + w * 0.16, sy - h * 0.12, w * 0.16, h * 0.12, WHITE, stroke=INK, sw=1.5)
    s.poly([(x + w * 0.16, sy - h * 0.12), (x + w * 0.24, sy - h * 0.16), (x + w * 0.32, sy - h * 0.12)],
           "#5aa0d8", stroke=INK, sw=1.5)
    s.rect(x + w * 0.56, sy - h * 0.08, w * 0.18, h * 0.08, "#e07f1f", stroke=INK, sw=1.5, rx=3)
    s.rect(x + w * 0.55, sy - h * 0.1, w * 0.2, h * 0.025, "#c94f3d", stroke=INK, sw=1)
    sy2 = split + h * 0.02 + h * 0.62 * 2 / 3
    s.circle(x + w * 0.4, sy2 - h * 0.035, h * 0.033, "#c94f3d", stroke=INK, sw=1.5)
    # the two doors, swung open towards the viewer
    d = w * 0.28
    s.poly([(x, y + h * 0.01), (x - d, y - h * 0.03), (x - d, split + h * 0.02), (x, split - h * 0.01)],
           s.linear([(0, "#cdd3d8"), (1, "#f4f6f7")], 0, 0, 1, 0), stroke=INK, sw=2)
    s.poly([(x, split + h * 0.01), (x - d, split + h * 0.03), (x - d, y + h * 1.02), (x, y + h * 0.98)],
           s.linear([(0, "#cdd3d8"), (1, "#f4f6f7")], 0, 0, 1, 0), stroke=INK, sw=2)
    for yy in (split + h * 0.15, split + h * 0.4):
        s.rect(x - d * 0.85, yy, d * 0.7, h * 0.02, "#dfe6ea", stroke=INK, sw=1)


FREEZER_SHELF = 0.26      # where the ice lies in the open freezer, as a share of the fridge's height


def microwave(s, x, y, w, h, shut=True):
    """The microwave: its body, the cavity with its turntable, the control panel; `shut` draws
    the door's darkened glass over the cavity (the open door is a layer of its own)."""
    s.rect(x, y, w, h, s.linear([(0, "#e9ebec"), (1, "#c4cacf")]), stroke=INK, sw=2, rx=h * 0.06)
    cavity(s, *microwave_cavity(x, y, w, h))
    if shut:
        microwave_door(s, x, y, w, h)
    panel_x = x + w * 0.74
    s.rect(panel_x, y + h * 0.12, w * 0.21, h * 0.76, "#d7dbde", stroke=INK, sw=1.5, rx=h * 0.03)
    s.rect(panel_x + w * 0.02, y + h * 0.17, w * 0.17, h * 0.15, "#1c2227", stroke=INK, sw=1.5, rx=2)
    for k in range(3):
        s.rect(panel_x + w * 0.04, y + h * (0.42 + k * 0.14), w * 0.13, h * 0.09, "#aab2b8", stroke=INK, sw=1, rx=2)


def microwave_cavity(x, y, w, h):
    return x + w * 0.05, y + h * 0.12, w * 0.64, h * 0.76


def cavity(s, x, y, w, h):
    s.rect(x, y, w, h, "#59636b", stroke=INK, sw=1.5, rx=h * 0.04)
    s.rect(x + w * 0.04, y + h * 0.06, w * 0.92, h * 0.1, "#ffffff", stroke=None, opacity=0.12)
    s.ellipse(x + w / 2, y + h * 0.86, w * 0.4, h * 0.08, "#dfe6ea", stroke=INK, sw=1.5, opacity=0.9)


def microwave_door(s, x, y, w, h):
    """The shut door: a frame and its darkened glass, see-through so the cavity shows."""
    cx, cy, cw, ch = microwave_cavity(x, y, w, h)
    s.rect(cx, cy, cw, ch, "#2d3339", stroke=INK, sw=1.5, rx=h * 0.04, opacity=0.55)
    s.rect(cx + cw * 0.06, cy + ch * 0.08, cw * 0.3, ch * 0.08, "#ffffff", stroke=None, opacity=0.18)
    s.rect(cx + cw * 0.92, cy + ch * 0.3, cw * 0.03, ch * 0.4, METAL, stroke=INK, sw=1.5, rx=2)


def drink_machine(s, x, y, w, h, body, tank):
    """A drinks machine: a tank on top, two nozzles over a bay with a drip tray, a display and a card slot."""
    s.rect(x + w * 0.12, y, w * 0.76, h * 0.3, "#e8f4f8", stroke=INK, sw=1.5, rx=w * 0.05)
    s.rect(x + w * 0.16, y + h * 0.1, w * 0.68, h * 0.18, tank, stroke=None, opacity=0.85)
    s.rect(x, y + h * 0.28, w, h * 0.72, s.linear([(0, body[0]), (1, body[1])]), stroke=INK, sw=2, rx=w * 0.05)
    bx, by, bw, bh = drink_bay(x, y, w, h)
    s.rect(bx, by, bw, bh, "#3a3e44", stroke=INK, sw=1.5, rx=w * 0.03)
    for nx in drink_nozzles(x, w):
        s.rect(nx - w * 0.05, by, w * 0.1, h * 0.06, METAL, stroke=INK, sw=1.2)
    s.rect(x + w * 0.06, y + h * 0.86, w * 0.88, h * 0.08, METAL_DARK, stroke=INK, sw=1.5, rx=2)
    s.rect(*drink_display(x, y, w, h), "#1c2227", stroke=INK, sw=1.2, rx=2)
    sx, sy, sw_, sh = card_slot(x, y, w, h)
    s.rect(sx, sy, sw_, sh, "#d7dbde", stroke=INK, sw=1.2, rx=2)
    s.rect(sx + sw_ * 0.15, sy + sh * 0.42, sw_ * 0.7, sh * 0.16, "#1c2227", stroke=None)
    if w >= 200:
        s.text(x + w * 0.9, sy + sh / 2 + 5, "CARD", size=14, fill=WHITE)
        for nx in drink_nozzles(x, w):     # where the two glasses go: a ring sunk in the drip tray
            s.ellipse(nx, y + h * 0.865, w * 0.07, h * 0.014, "#2b3036", stroke=METAL_LIGHT, sw=2)


def drink_bay(x, y, w, h):
    return x + w * 0.1, y + h * 0.46, w * 0.8, h * 0.42


def drink_nozzles(x, w):
    return x + w * 0.33, x + w * 0.67


def drink_display(x, y, w, h):
    return x + w * 0.22, y + h * 0.33, w * 0.36, h * 0.08


def display_picture(tag, text, w, h):
    """A drinks machine's display showing `text`, `w` x `h`."""
    def draw(s):
        s.rect(1, 1, w - 2, h - 2, "#1c2227", stroke=INK, sw=1.2, rx=2)
        s.text(w / 2, h / 2 + h * 0.2, text, size=h * 0.6, fill=DISPLAY_GREEN)
    return picture(f"{tag}_display_{text.lower()}.svg", round(w), round(h), draw)


def card_slot(x, y, w, h):
    return x + w * 0.62, y + h * 0.32, w * 0.18, h * 0.1


def machine_name(s, x, y, w, h, name):
    """The name a drinks machine shows on its display, where the display is big enough to read."""
    if w >= 200:
        s.text(x + w * 0.4, y + h * 0.39, name, size=h * 0.05, fill=DISPLAY_GREEN)


def juice_machine(s, x, y, w, h):
    drink_machine(s, x, y, w, h, ("#f7a440", "#e07f1f"), "#ffb13b")
    machine_name(s, x, y, w, h, "JUICE")
    for k in range(3):
        s.circle(x + w * (0.3 + k * 0.2), y + h * 0.18, w * 0.07, "#ff8c1a", stroke=INK, sw=1)


def coffee_machine(s, x, y, w, h):
    drink_machine(s, x, y, w, h, ("#5b4638", "#3d2f26"), "#6b4226")
    machine_name(s, x, y, w, h, "COFFEE")
    for k in range(5):
        s.ellipse(x + w * (0.26 + k * 0.12), y + h * 0.2, w * 0.04, h * 0.025, "#3d2416", stroke=INK, sw=0.8)


def card_dispenser(s, x, y, w, h, coins=0):
    """The dispenser: a display, a coin slot, two lamps that show the coins paid (a ring, then a
    coin with a star) and the slot the cards come out of."""
    s.rect(x, y, w, h, s.linear([(0, TEAL), (1, TEAL_DARK)]), stroke=INK, sw=2, rx=w * 0.06)
    s.rect(x + w * 0.1, y + h * 0.06, w * 0.8, h * 0.14, "#1c2227", stroke=INK, sw=1.5, rx=3)
    if w >= 120:
        s.text(x + w / 2, y + h * 0.11 + 6, "INSERT", size=h * 0.045, fill=TEAL_LIGHT)
        s.text(x + w / 2, y + h * 0.165 + 6, "COIN", size=h * 0.045, fill=TEAL_LIGHT)
    elif w >= 70:
        s.text(x + w / 2, y + h * 0.13 + 5, "CARDS", size=14, fill=TEAL_LIGHT)
    else:
        # too far off for words: a card drawn on the display says what it gives
        cw, ch = w * 0.36, h * 0.09
        s.rect(x + w / 2 - cw / 2, y + h * 0.13 - ch / 2, cw, ch, TEAL_LIGHT, stroke=None, rx=1.5)
        s.rect(x + w / 2 - cw / 2, y + h * 0.13 - ch * 0.2, cw, ch * 0.22, "#1c2227", stroke=None)
    sx, sy, sw_, sh = coin_slot(x, y, w, h)
    s.rect(sx, sy, sw_, sh, "#d7dbde", stroke=INK, sw=1.5, rx=3)
    s.rect(sx + sw_ * 0.44, sy + sh * 0.15, sw_ * 0.12, sh * 0.7, "#1c2227", stroke=None, rx=1)
    for k, (lx, ly) in enumerate(coin_lamps(x, y, w, h), start=1):
        coin_lamp(s, lx, ly, w * 0.12, lit=coins >= k)
    ox, oy, ow = card_exit(x, y, w, h)
    s.rect(ox - 6, oy - 8, ow + 12, 16, "#1c2227", stroke=INK, sw=1.5, rx=3)
    s.rect(ox, oy - 2, ow, 4, "#555d66", stroke=None)


def coin_slot(x, y, w, h):
    return x + w * 0.36, y + h * 0.27, w * 0.28, h * 0.13


def coin_lamps(x, y, w, h):
    return (x + w * 0.3, y + h * 0.5), (x + w * 0.7, y + h * 0.5)


def coin_lamp(s, cx, cy, r, lit):
    if lit:
        s.circle(cx, cy, r, "#f4c430", stroke=INK, sw=1.5)
        star = []
        for i in range(10):
            rr = r * (0.5 if i % 2 == 0 else 0.22)
            a = -math.pi / 2 + i * math.pi / 5
            star.append((round(cx + rr * math.cos(a), 2), round(cy + rr * math.sin(a), 2)))
        s.poly(star, "#b07d10", stroke=None)
    else:
        s.circle(cx, cy, r, "#1c2227", stroke=INK, sw=1.5)
        s.circle(cx, cy, r * 0.62, "none", stroke="#6b7680", sw=max(1, r * 0.12))


def card_exit(x, y, w, h):
    return x + w * 0.2, y + h * 0.78, w * 0.6


def wall_tiles(s, x, y, w, h, size=40):
    s.rect(x, y, w, h, TILE_WALL[0], stroke=None)
    x, y, w, h = int(x), int(y), int(w), int(h)
    for xx in range(x, x + w + 1, size):
        s.line(xx, y, xx, y + h, stroke=TILE_WALL[1], sw=1.5)
    for yy in range(y, y + h + 1, size):
        s.line(x, yy, x + w, yy, stroke=TILE_WALL[1], sw=1.5)


def base_cabinets(s, x, y, w, h, doors):
    s.rect(x, y, w, h, s.linear([(0, "#6fb3a8"), (1, "#4f958a")]), stroke=INK, sw=2)
    dw = w / doors
    for k in range(doors):
        s.rect(x + k * dw + 5, y + 6, dw - 10, h - 14, "#7fc1b6", stroke=INK, sw=1.5, rx=3)
        s.rect(x + k * dw + dw / 2 - 10, y + 14, 20, 5, METAL_LIGHT, stroke=INK, sw=1)


def counter(s, x, y, w):
    s.rect(x, y, w, 14, s.linear([(0, "#e8e2d6"), (1, "#c9c0ae")]), stroke=INK, sw=2)


# ---------------------------------------------------------------- the kitchenette: its look in the room and its close-up

KITCHEN_AT = (142, 94)        # 8 px clear of the room's Left arrow
FRIDGE_LOOK = (100, 64, 150, 362)          # x, y, w, h of each hotspot in the kitchen close-up
MICROWAVE_LOOK = (262, 186, 150, 100)
JUICE_LOOK = (424, 150, 104, 136)
COFFEE_LOOK = (540, 144, 104, 142)
DISPENSER_LOOK = (656, 118, 58, 168)


def look_kitchen():
    """The kitchenette as seen across the room: the same appliances as in its close-up."""
    w, h = 286, 310
    s = Svg(w, h)
    shadow(s, 143, 304, 140)
    wall_tiles(s, 80, 118, 202, 84, size=20)
    s.rect(86, 36, 120, 64, "#7fc1b6", stroke=INK, sw=1.5)
    s.line(146, 36, 146, 100, stroke=INK, sw=1.5)
    counter(s, 78, 200, 206)
    base_cabinets(s, 82, 214, 198, 90, 3)
    fridge(s, 4, 72, 76, 234)
    microwave(s, 84, 164, 58, 36)
    juice_machine(s, 146, 146, 40, 54)
    coffee_machine(s, 190, 142, 40, 58)
    card_dispenser(s, 236, 126, 40, 74)
    return save_picture("f4/kitchen_look.svg", s)


def closeup_kitchen():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F4_WALL)
    s.rect(0, 430, STAGE_W, 50, F4_FLOOR[1], stroke=INK)
    for x in range(0, STAGE_W, 60):
        s.rect(x, 430, 30, 50, F4_FLOOR[0], stroke=None)
    wall_tiles(s, 256, 140, 544, 146)
    s.rect(262, 56, 452, 74, "#7fc1b6", stroke=INK, sw=2)
    s.line(488, 56, 488, 130, stroke=INK, sw=2)
    s.rect(468, 86, 8, 20, METAL_LIGHT, stroke=INK, sw=1)
    s.rect(500, 86, 8, 20, METAL_LIGHT, stroke=INK, sw=1)
    counter(s, 252, 286, 548)
    base_cabinets(s, 258, 300, 542, 130, 5)
    return save_picture("f4/kitchen_closeup.svg", s)


def kitchen_counter_closeup(name):
    """The tiled wall and counter an appliance stands on in its close-up."""
    def draw(s):
        closeup_wall(s, *F4_WALL)
        wall_tiles(s, 0, 0, STAGE_W, 380, size=60)
        s.rect(0, 380, STAGE_W, 100, s.linear([(0, "#e8e2d6"), (1, "#c9c0ae")]), stroke=INK, sw=2)
        s.rect(0, 440, STAGE_W, 40, "#4f958a", stroke=INK, sw=2)
    return picture(f"{name}_closeup.svg", STAGE_W, STAGE_H, draw)


# -- the fridge: a click opens it on the ice

FRIDGE = (302, 52, 300, 392)
ICE_SIZE = 100


def fridge_closeup():
    def draw(s):
        closeup_wall(s, *F4_WALL)
        s.rect(0, 444, STAGE_W, 36, F4_FLOOR[1], stroke=INK)
        shadow(s, 410, 446, 230, 8)
    return picture("fridge_closeup.svg", STAGE_W, STAGE_H, draw)


def fridge_pictures(tag, w, h):
    """The fridge shut and opened, `w` x `h`; the opened picture is wider by its doors, on the left."""
    door = round(w * 0.28)
    shut = picture(f"fridge_{tag}.svg", w + 2, h + 2, lambda s: fridge(s, 1, 1, w, h))
    opened = picture(f"fridge_{tag}_open.svg", w + door + 2, h + 8,
                     lambda s: fridge(s, door + 1, 4, w, h, opened=True))
    return shut, opened, door


def fridge_content():
    """`Symbol107_600`: the shut fridge (`w1`) opens on the ice in the freezer (`sk`, frame 2)."""
    x, y, w, h = FRIDGE
    shut, opened, door = fridge_pictures("big", w, h)
    obj = SceneObject("Symbol107_600", frames=2)
    obj.rest(1, at(shut, (x - 1, y - 1)))
    obj.target("w1", hit("F4FridgeDoors", (w, BANNER[1] - 4 - y)), x, y, frames=[1])
    obj.rest(2, at(opened, (x - door - 1, y - 4)))
    obj.target("sk", take_target(36, ICE_SIZE), x + w / 2 - ICE_SIZE / 2, y + h * FREEZER_SHELF - ICE_SIZE + 6,
               frames=[2])
    return obj.write()


def fridge_hotspot():
    """`Symbol97_599`: the fridge in the kitchenette; frame 3 stands open, its ice `sk` hidden once taken."""
    x, y, w, h = FRIDGE_LOOK
    shut, opened, door = fridge_pictures("look", w - 2, h - 2)
    ice = 44
    return hotspot_clip("Symbol97_599", (x, y), shut, fridge_closeup(), content=[clip("fridge", fridge_content())],
                        later=[[pic(opened, x=-door, y=-3),
                                pic(object_picture(36, ice), name="sk", x=w / 2 - ice / 2,
                                    y=(h - 2) * FREEZER_SHELF - ice + 4)]])


# -- the microwave: opened, it takes the ice; it hums and lights while it runs, and the ice
# melts off the scissors frozen in it; a last click opens it on them

MICROWAVE = (176, 100, 520, 280)
SCISSORS_SIZE = 130


def microwave_pictures(tag, w, h, reach=0.16):
    """The microwave's layers at `w` x `h`, each drawn `pad` px right of its picture's left edge
    so that the open door fits: the body with its cavity, the cavity lit, the shut door, the
    open door (reaching `reach` of the width left of the cavity), the displays and the hum."""
    pad = round(w * (reach + 0.01))
    size = (w + pad + 2, h + 2)

    def layer(name, draw):
        return picture(f"microwave_{tag}_{name}.svg", *size, draw)

    def lit_cavity(s):
        cx, cy, cw, ch = microwave_cavity(pad + 1, 1, w, h)
        s.rect(cx, cy, cw, ch, LAMP_YELLOW, stroke=None, rx=h * 0.04, opacity=0.45)
        s.rect(cx + cw * 0.3, cy + ch * 0.04, cw * 0.4, ch * 0.05, "#ffffff", stroke=None, rx=3)

    def open_door(s):
        cx, cy, cw, ch = microwave_cavity(pad + 1, 1, w, h)
        r = w * reach
        s.poly([(cx, cy - h * 0.06), (cx - r, cy - h * 0.14), (cx - r, cy + ch + h * 0.14),
                (cx, cy + ch + h * 0.06)], s.linear([(0, "#c4cacf"), (1, "#e9ebec")], 0, 0, 1, 0), stroke=INK, sw=2)
        s.poly([(cx - r * 0.12, cy + h * 0.02), (cx - r * 0.8, cy - h * 0.04), (cx - r * 0.8, cy + ch + h * 0.04),
                (cx - r * 0.12, cy + ch - h * 0.02)], "#3b4148", stroke=INK, sw=1.5, opacity=0.8)

    def display(text):
        def draw(s):
            px, py = pad + 1 + w * 0.74, 1 + h * 0.12
            s.rect(px + w * 0.02, py + h * 0.05, w * 0.17, h * 0.15, "#1c2227", stroke=INK, sw=1.5, rx=2)
            if h * 0.09 >= 14:
                s.text(px + w * 0.105, py + h * 0.165, text, size=h * 0.09, fill=DISPLAY_GREEN)
            else:   # too far off for words: the display's bar lights instead
                s.rect(px + w * 0.04, py + h * 0.1, w * 0.13 * (1 if text == "END" else 0.5), h * 0.05,
                       DISPLAY_GREEN, stroke=None, rx=1)
        return draw

    def hum(s):
        for k in range(3):
            r = h * (0.1 + 0.07 * k)
            cx, cy = pad + 1 + w * 0.37, 1 + h * 0.02
            s.path(f"M {cx - r} {cy + r * 0.2} Q {cx} {cy - r * 0.9} {cx + r} {cy + r * 0.2}", "none",
                   stroke="#4a5560", sw=max(2, h * 0.018))

    return {
        "pad": pad,
        "body": layer("body", lambda s: microwave(s, pad + 1, 1, w, h, shut=False)),
        "lit": layer("lit", lit_cavity),
        "shut": layer("door_shut", lambda s: microwave_door(s, pad + 1, 1, w, h)),
        "open": layer("door_open", open_door),
        "run": layer("display_run", display("RUN")),
        "end": layer("display_end", display("END")),
        "hum": layer("hum", hum),
    }


def puddle_picture(w):
    h = round(w * 0.22)
    return picture(f"puddle_{w}.svg", w, h, lambda s: s.ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, "#bfe3f5",
                                                                stroke="#5a9fc4", sw=1.5, opacity=0.85))


def microwave_inside(x, y, w, h):
    """Where a thing lies on the turntable of a microwave at x, y, w, h: its centre."""
    cx, cy, cw, ch = microwave_cavity(x, y, w, h)
    return cx + cw / 2, cy + ch * 0.62


def microwave_content():
    """`Symbol109_604`."""
    x, y, w, h = MICROWAVE
    p = microwave_pictures("big", w, h)
    at_body = (x - p["pad"] - 1, y - 1)
    cx, cy, cw, ch = microwave_cavity(x, y, w, h)
    mid = microwave_inside(x, y, w, h)
    ice = object_picture(36, 110)
    scissors = object_picture(32, SCISSORS_SIZE)
    puddle = puddle_picture(200)
    puddle_at = (mid[0] - 100, mid[1] + 30)
    scissors_at = (mid[0] - SCISSORS_SIZE / 2, mid[1] - SCISSORS_SIZE / 2 + 10)
    door_area = hit("F4MicrowaveDoor", (round(cw), round(ch)))

    obj = SceneObject("Symbol109_604", frames=23, labels={"s1": 22, "s2": 23})
    obj.rest(1, at(p["body"], at_body), last=23)
    # the ice goes in, then shrinks away while the scissors and a puddle show through it
    obj.animate(3, 19, centred(ice, (110, 110), mid), [key(3, alpha=0, scale=0.8), key(6, alpha=1, scale=1),
                                                       key(9, scale=1), key(19, alpha=0, scale=0.45)])
    obj.animate(10, 21, at(puddle, puddle_at), [key(10, alpha=0), key(19, alpha=1)])
    obj.rest(22, at(puddle, puddle_at), last=23)
    obj.animate(10, 21, at(scissors, scissors_at), [key(10, alpha=0), key(19, alpha=1)])
    obj.rest(22, at(scissors, scissors_at))
    # the door: shut, open to take the ice, shut while it runs, open on the scissors
    obj.rest(1, at(p["shut"], at_body))
    obj.rest(2, at(p["open"], at_body), last=5)
    obj.rest(6, at(p["shut"], at_body), last=22)
    obj.rest(23, at(p["open"], at_body))
    obj.animate(7, 19, at(p["lit"], at_body), [key(7, alpha=0), key(9, alpha=1), key(17, alpha=1), key(19, alpha=0)])
    obj.animate(7, 19, at(p["hum"], (at_body[0], at_body[1] - h * 0.18)),
                [key(7, alpha=1), key(10, alpha=0.2), key(13, alpha=1), key(16, alpha=0.2), key(19, alpha=1)])
    obj.rest(7, at(p["run"], at_body), last=19)
    obj.rest(20, at(p["end"], at_body), last=23)
    obj.target("w1", door_area, cx, cy, frames=[1])
    obj.target("w2", door_area, cx, cy, frames=[2])
    obj.target("w3", door_area, cx, cy, frames=[22])
    obj.target("sk", take_target(32, SCISSORS_SIZE), *scissors_at, frames=[23])
    return obj.write()


def microwave_hotspot():
    """`Symbol98_603`: frames 3 (open, empty), 4 (shut on the scissors after the run), 5 (open on
    them) and 6 (open, emptied)."""
    x, y, w, h = MICROWAVE_LOOK
    w, h = w - 2, h - 2
    p = microwave_pictures("look", w, h, reach=0.07)      # seen from the front, 8 px clear of the fridge
    base = (-p["pad"], 0)
    mid = microwave_inside(p["pad"] + 1, 1, w, h)
    small = 40
    scissors = pic(object_picture(32, small), x=mid[0] - small / 2 + base[0], y=mid[1] - small / 2 + base[1])
    puddle = pic(puddle_picture(60), x=mid[0] - 30 + base[0], y=mid[1] + 6)
    body = at(p["body"], base)
    return hotspot_clip("Symbol98_603", (x, y), picture("microwave_look.svg", w + 2, h + 2,
                                                        lambda s: microwave(s, 1, 1, w, h)),
                        kitchen_counter_closeup("microwave"), content=[clip("microwave", microwave_content())],
                        later=[[body, at(p["open"], base)],
                               [body, puddle, scissors, at(p["shut"], base), at(p["end"], base)],
                               [body, puddle, scissors, at(p["open"], base), at(p["end"], base)],
                               [body, puddle, at(p["open"], base)]])


# -- the drinks machines: two glasses on the tray (`w1`), a card in the slot (`w2`), and they pour

MACHINE = (225, 52, 370, 372)
GLASS_IN_MACHINE = 116     # the size of the glasses and drinks standing on a machine's tray
CARD_SIZE = 90


def machine_glass_spots(x, y, w, h, size):
    """Top-left corners of the two squares of `size` whose glasses stand under the nozzles."""
    foot = y + h * 0.86
    return [(nx - size * 0.44, foot - size * 0.82) for nx in drink_nozzles(x, w)]


def glass_picture(size, liquid=None):
    """The inventory's glass, empty or filled with `liquid` (its two colours), `size` px a side."""
    g = object_svg(size, size)
    with g.group(f"scale({size / 100:g})"):
        tumbler(g, 2.2 * 100 / size, 44, 10, 1.0, liquid)
    name = "empty" if liquid is None else liquid[1].lstrip("#")
    return write_svg(f"rooms_a/f4/glass_{name}_{size}.svg", g.render())


def stream_picture(colour, length, width=12):
    return picture(f"stream_{colour.lstrip('#')}_{length}.svg", width, length,
                   lambda s: s.rect(1, 0, width - 2, length, colour, stroke=None, rx=width / 3, opacity=0.9))


def card_going_in(obj, first, last, x, y, w, h):
    """The token card flying into the machine's card slot over first..last."""
    sx, sy, sw_, sh = card_slot(x, y, w, h)
    card = object_picture(34, CARD_SIZE)
    slot = (sx + sw_ / 2, sy + sh / 2)
    obj.animate(first, last, centred(card, (CARD_SIZE, CARD_SIZE), (slot[0] + 90, slot[1] + 120)),
                [key(first, x=slot[0] + 90, y=slot[1] + 120, scale=1, alpha=1, rotation=-20),
                 key(last - 2, x=slot[0], y=slot[1], scale=0.5, alpha=1, rotation=0),
                 key(last, x=slot[0], y=slot[1] - 4, scale=0.5, alpha=0)])


def pouring(obj, first, last, x, y, w, h, drinks, takes):
    """Both nozzles pour over first..last: the glasses fill with `drinks` (two colour pairs), and
    over the last third of a second they turn into the drinks `takes` as the inventory draws them."""
    spots = machine_glass_spots(x, y, w, h, GLASS_IN_MACHINE)
    by = drink_bay(x, y, w, h)[1] + h * 0.06
    length = round(spots[0][1] + GLASS_IN_MACHINE * 0.3 - by)
    turn = last - 10
    empty = glass_picture(GLASS_IN_MACHINE)
    for nx, spot, liquid, n in zip(drink_nozzles(x, w), spots, drinks, takes):
        obj.animate(first, last, at(stream_picture(liquid[1], length), (nx - 6, by)),
                    [key(first, alpha=0), key(first + 3, alpha=1), key(turn - 4, alpha=1), key(turn, alpha=0)])
        obj.animate(first, last, at(empty, spot), [key(turn, alpha=1), key(last, alpha=0)])
        obj.animate(first, last, at(glass_picture(GLASS_IN_MACHINE, liquid), spot),
                    [key(first, alpha=0), key(turn, alpha=1), key(last, alpha=0)])
        obj.animate(turn, last, at(object_picture(n, GLASS_IN_MACHINE), spot), [key(turn, alpha=0), key(last, alpha=1)])


def drink_machine_content(symbol, draw, tag, frames, labels, pour, drinks, takes, start_button=False):
    """A drinks machine's close-up: frame 1 takes two glasses on `w1`, frame 2 a card on `w2`;
    the card goes in over `pour[0]`, the machine pours over `pour[1]` (after the start button
    `w3`, when it has one, is pressed on the rest frame between), and the last frame offers the
    two drinks `takes` as `sk` and `sk1`."""
    x, y, w, h = MACHINE
    machine = picture(f"{tag}_machine.svg", w + 2, h + 2, lambda s: draw(s, 1, 1, w, h))
    spots = machine_glass_spots(x, y, w, h, GLASS_IN_MACHINE)
    bx, by, bw, bh = drink_bay(x, y, w, h)
    sx, sy, sw_, sh = card_slot(x, y, w, h)
    empty = glass_picture(GLASS_IN_MACHINE)
    last = frames
    obj = SceneObject(symbol, frames=frames, labels=labels)
    obj.rest(1, at(machine, (x - 1, y - 1)), last=last)
    obj.target("w1", hit(f"F4{tag.capitalize()}Tray", (round(bw), round(bh))), bx, by, frames=[1])
    for spot in spots:
        obj.rest(2, at(empty, spot), last=pour[1][0] - 1)
    obj.target("w2", hit("F4CardSlot", (60, 60)), sx + sw_ / 2 - 30, sy + sh / 2 - 30, frames=[2])
    card_going_in(obj, *pour[0], x, y, w, h)
    if start_button:
        button = start_button_pictures()
        bx0, by0 = START_BUTTON_AT
        obj.rest(1, at(button[0], (bx0, by0)), last=pour[0][1] - 4)
        obj.animate(pour[0][1] - 3, pour[0][1], at(button[1], (bx0, by0)), [key(pour[0][1] - 3, alpha=0),
                                                                             key(pour[0][1], alpha=1)])
        obj.target("w3", target_clip("F4StartButton", button[1], START_BUTTON_SIZE), bx0, by0,
                   frames=[pour[0][1] + 1])
        obj.rest(pour[1][0], at(button[0], (bx0, by0)), last=last)
    pouring(obj, *pour[1], x, y, w, h, drinks, takes)
    dx, dy, dw, dh = drink_display(x, y, w, h)
    shows = [(pour[1][0], pour[1][1], "POURING"), (last, last, "READY")]
    if start_button:
        shows.insert(0, (pour[0][1] - 3, pour[0][1] + 1, "START"))
    for first, until, text in shows:
        obj.rest(first, at(display_picture(tag, text, dw, dh), (dx, dy)), last=until)
    for name, n, spot in zip(("sk", "sk1"), takes, spots):
        obj.target(name, take_target(n, GLASS_IN_MACHINE), *spot, frames=[last])
    return obj.write()


START_BUTTON_AT = (MACHINE[0] + 8, MACHINE[1] + MACHINE[3] * 0.3)
START_BUTTON_SIZE = (58, 58)


def start_button_pictures():
    """The coffee machine's start button, dark and lit: a round button with a pour symbol."""
    def button(lit):
        def draw(s):
            w, h = START_BUTTON_SIZE
            s.circle(w / 2, h / 2, w / 2 - 3, "#7fe08f" if lit else "#4a4f55", stroke=INK, sw=2.5)
            if lit:
                s.circle(w / 2, h / 2, w / 2 - 1, "none", stroke=LAMP_YELLOW, sw=2)
            s.poly([(w * 0.4, h * 0.3), (w * 0.72, h * 0.5), (w * 0.4, h * 0.7)], WHITE if lit else "#8a9096",
                   stroke=INK, sw=1.5)
        return picture(f"start_button_{'lit' if lit else 'dark'}.svg", *START_BUTTON_SIZE, draw)
    return button(False), button(True)


def juice_content():
    """`Symbol113_612`: glasses, card, and the two juices pour (3-61) into "s1"."""
    return drink_machine_content("Symbol113_612", juice_machine, "juice", 62, {"s1": 62},
                                 ((3, 14), (15, 61)), (JUICE1, JUICE2), (39, 40))


def coffee_content():
    """`Symbol114_615`: glasses, card (3-22), "s1" the start button `w3`, the pour "s2" (24-101)
    and "s3" the coffee and the tea."""
    return drink_machine_content("Symbol114_615", coffee_machine, "coffee", 102, {"s1": 23, "s2": 24, "s3": 102},
                                 ((3, 22), (24, 101)), (COFFEE, TEA), (37, 38), start_button=True)


def drink_machine_hotspot(symbol, look, draw, tag, drinks_given, content):
    """A drinks machine in the kitchenette: frame 3 the two glasses on its tray, frame 4 the two
    drinks, `sk` and `sk1`, each hidden once taken."""
    x, y, w, h = look
    w, h = w - 2, h - 2
    size = 40
    spots = machine_glass_spots(1, 1, w, h, size)
    empty = glass_picture(size)
    machine = picture(f"{tag}_look.svg", w + 2, h + 2, lambda s: draw(s, 1, 1, w, h))
    return hotspot_clip(symbol, (x, y), machine, kitchen_counter_closeup(tag), content=[clip(tag, content)],
                        later=[[pic(machine)] + [pic(empty, x=sx, y=sy) for sx, sy in spots],
                               [pic(machine)] + [pic(object_picture(n, size), name=name, x=sx, y=sy)
                                                 for name, n, (sx, sy) in zip(("sk", "sk1"), drinks_given, spots)]])


# -- the card dispenser: a coin in the slot gives a card, twice

DISPENSER = (300, 50, 220, 344)
COIN_SIZE = 70
DISPENSED_CARD = 120


def dispenser_content():
    """`Symbol115_617`: a coin on `w1` (2-39) gives the card `pt` ("s1"); once it is taken ("s2")
    a second coin on `w2` ("s3", 42-80) gives the card `pt1` ("s4"). The lamps count the coins."""
    x, y, w, h = DISPENSER
    machines = [picture(f"dispenser_{coins}.svg", w + 2, h + 2, lambda s, c=coins: card_dispenser(s, 1, 1, w, h, c))
                for coins in range(3)]
    sx, sy, sw_, sh = coin_slot(x, y, w, h)
    slot = (sx + sw_ / 2, sy + sh / 2)
    ox, oy, ow = card_exit(x, y, w, h)
    card_at = (ox + ow / 2 - DISPENSED_CARD / 2, oy - DISPENSED_CARD * 0.12)
    card = object_picture(34, DISPENSED_CARD)
    coin = object_picture(33, COIN_SIZE)
    coin_slot_area = hit("F4CoinSlot", (70, 60))
    slot_at = (slot[0] - 35, slot[1] - 30)

    obj = SceneObject("Symbol115_617", frames=81, labels={"s1": 40, "s2": 41, "s3": 42, "s4": 81})
    obj.rest(1, at(machines[0], (x - 1, y - 1)), last=14)
    obj.rest(15, at(machines[1], (x - 1, y - 1)), last=54)
    obj.rest(55, at(machines[2], (x - 1, y - 1)), last=81)
    for first, card_first, name, rest in ((2, 20, "pt", 40), (42, 62, "pt1", 81)):
        obj.animate(first, first + 12, centred(coin, (COIN_SIZE, COIN_SIZE), (slot[0] + 150, slot[1] + 140)),
                    [key(first, x=slot[0] + 150, y=slot[1] + 140, scale=1, alpha=1),
                     key(first + 10, x=slot[0], y=slot[1], scale=0.55, alpha=1),
                     key(first + 12, x=slot[0], y=slot[1] - 6, scale=0.5, alpha=0)])
        obj.animate(card_first, card_first + 16, at(card, (card_at[0], card_at[1] - 30)),
                    [key(card_first, y=card_at[1] - 30, alpha=0), key(card_first + 16, y=card_at[1], alpha=1)])
        obj.rest(card_first + 17, at(card, card_at), last=rest - 1)
        obj.target(name, take_target(34, DISPENSED_CARD), *card_at, frames=[rest])
    obj.target("w1", coin_slot_area, *slot_at, frames=[1])
    obj.target("w2", coin_slot_area, *slot_at, frames=[41])
    return obj.write()


def dispenser_hotspot():
    """The dispenser in the kitchen; its lamps show the coins paid as in its close-up: one (3), two (4)."""
    x, y, w, h = DISPENSER_LOOK
    look, one_coin, two_coins = [
        picture(f"card_dispenser_look{'' if coins == 0 else f'_{coins}'}.svg", w, h,
                lambda s, c=coins: card_dispenser(s, 1, 1, w - 2, h - 2, c))
        for coins in range(3)]
    def backdrop(s):
        closeup_wall(s, *F4_WALL)
        wall_tiles(s, 0, 0, STAGE_W, STAGE_H, size=60)
        dx, dy, dw, dh = DISPENSER
        s.rect(dx + 8, dy + 8, dw, dh, "#00000026", stroke=None, rx=16)
    return hotspot_clip("Symbol96_598_m5", (x, y), look, picture("card_dispenser_closeup.svg", STAGE_W, STAGE_H,
                                                                  backdrop),
                        content=[clip("dispenser", dispenser_content())], later=[one_coin, two_coins])


# ---------------------------------------------------------------- the utility cupboard: its look in the room and its close-up

UTILITY_AT = (576, 86)        # 8 px clear of the glasses and of the Right arrow
PARCEL_LOOK = (104, 100)
SPARES_LOOK = (246, 104)
PAN_LOOK = (368, 110)
REMOTE_BOX_LOOK = (530, 114)
SPOUT_LOOK = (130, 240)
PIPE_BOX_LOOK = (330, 230)


def look_utility():
    w, h = 160, 316
    s = Svg(w, h)
    shadow(s, w / 2, 310, 76)
    s.rect(4, 4, w - 8, 304, s.linear([(0, "#c4ccd3"), (1, "#9aa6b0")]), stroke=INK, sw=2.5, rx=4)
    for k in range(2):
        s.rect(12 + k * 70, 14, 66, 284, "#b6c0c8", stroke=INK, sw=1.5, rx=3)
        s.rect(12 + k * 70 + (54 if k == 0 else 6), 146, 6, 36, METAL_DARK, stroke=INK, sw=1)
        for yy in (40, 60, 80):
            s.rect(22 + k * 70, yy, 46, 5, "#8d99a4", stroke=None)
    s.rect(28, 100, 104, 26, WHITE, stroke=INK, sw=1.5, rx=3)
    s.text(80, 118.5, "UTILITY", size=14, fill=INK)
    return save_picture("f4/utility_look.svg", s)


def closeup_utility():
    s = Svg(STAGE_W, STAGE_H)
    s.rect(0, 0, STAGE_W, STAGE_H, s.linear([(0, "#8d99a4"), (1, "#76838f")]), stroke=None)
    s.rect(90, 52, 700, 372, s.linear([(0, CUPBOARD[0]), (1, CUPBOARD[1])]), stroke=INK, sw=2.5)
    s.rect(90, 190, 700, 18, "#d9dee2", stroke=INK, sw=2)
    s.rect(90, 420, 700, 60, "#d9dee2", stroke=INK, sw=2)
    # a mop and a bucket stand in the corner
    s.line(650, 250, 690, 412, stroke=WOOD_DARK, sw=6)
    s.poly([(604, 330), (664, 330), (656, 420), (612, 420)], "#e0b13e", stroke=INK, sw=2)
    s.path("M 608 334 C 608 300, 660 300, 660 334", "none", stroke=INK, sw=2.5)
    return save_picture("f4/utility_closeup.svg", s)


def pegboard(s, top, bottom):
    for y in range(top, bottom, 36):
        for x in range(118, STAGE_W, 44):
            s.circle(x, y, 3, "#77838e", stroke=None)


def shelf_backdrop(s):
    s.rect(0, 0, STAGE_W, STAGE_H, s.linear([(0, CUPBOARD[0]), (1, CUPBOARD[1])]), stroke=None)
    pegboard(s, 70, 290)
    s.poly([(60, 300), (790, 300), (800, 400), (40, 400)], "#d9dee2", stroke=INK, sw=2.5)
    s.rect(40, 400, 760, 80, "#c0c7cc", stroke=INK, sw=2.5)


def shelf_closeup(name):
    return picture(f"{name}_closeup.svg", STAGE_W, STAGE_H, shelf_backdrop)


# -- the parcel: the scissors cut its tape and it opens on a coin

PARCEL = (230, 120, 360, 250)       # x, top of the lid, width, height down to its foot


def parcel(s, x, y, w, h, opened=False):
    """A cardboard parcel seen from a little above: the lid's face, then the front. Closed, a tape
    runs across the lid, printed with scissors; opened, its flaps stand up and show the inside."""
    lid = h * 0.32
    front_top = y + lid
    shadow(s, x + w / 2, y + h, w / 2 + 10, 8)
    s.rect(x, front_top, w, h - lid, s.linear([(0, "#d8ad72"), (1, "#b98a52")]), stroke=INK, sw=2)
    s.rect(x + w * 0.44, front_top, w * 0.12, h - lid, "#e9d9a8", stroke=INK, sw=1.2)
    top = [(x + w * 0.06, y), (x + w * 0.94, y), (x + w, front_top), (x, front_top)]
    if not opened:
        s.poly(top, "#e3bd86", stroke=INK, sw=2)
        s.poly([(x + w * 0.03, y + lid * 0.42), (x + w * 0.97, y + lid * 0.42), (x + w * 0.98, y + lid * 0.62),
                (x + w * 0.02, y + lid * 0.62)], "#e9d9a8", stroke=INK, sw=1.2)
        s.line(x + w * 0.08, y + lid * 0.52, x + w * 0.92, y + lid * 0.52, stroke="#9a7a48", sw=max(1, w * 0.004),
               stroke_dasharray=f"{w * 0.02} {w * 0.015}")
        s.text(x + w * 0.14, y + lid * 0.5 + w * 0.035, "&#x2702;", size=max(14, w * 0.09), fill=INK, bold=False)
        return
    s.poly(top, "#5e4226", stroke=INK, sw=2)
    s.poly([(x + w * 0.1, y + lid * 0.15), (x + w * 0.9, y + lid * 0.15), (x + w * 0.92, front_top - lid * 0.1),
            (x + w * 0.08, front_top - lid * 0.1)], "#3e2c1a", stroke=None)
    s.poly([(x + w * 0.06, y), (x + w * 0.94, y), (x + w * 0.9, y - lid * 0.9), (x + w * 0.1, y - lid * 0.9)],
           "#d8ad72", stroke=INK, sw=2)
    s.poly([(x, front_top), (x + w, front_top), (x + w * 1.03, front_top + lid * 0.7),
            (x - w * 0.03, front_top + lid * 0.7)], "#e3bd86", stroke=INK, sw=2)


def parcel_pictures(tag, w, h):
    lid = h * 0.32
    pad = round(lid)
    shut = picture(f"parcel_{tag}.svg", round(w * 1.06) + 2, h + pad + 12,
                   lambda s: parcel(s, w * 0.03 + 1, pad, w, h))
    opened = picture(f"parcel_{tag}_open.svg", round(w * 1.06) + 2, h + pad + 12,
                     lambda s: parcel(s, w * 0.03 + 1, pad, w, h, opened=True))
    return shut, opened, (-(w * 0.03 + 1), -pad)


def parcel_content():
    """`Symbol126_652`: the scissors used on the tape (`w1`) cut it (2-40), the flaps open (41-55)
    and the coin `pt` lies inside (56)."""
    x, y, w, h = PARCEL
    shut, opened, off = parcel_pictures("big", w, h)
    place = (x + off[0], y + off[1])
    lid = h * 0.32
    tape_y = y + lid * 0.52
    scissors = object_picture(32, 120)
    cut = picture("parcel_cut.svg", round(w * 0.86), 6,
                  lambda s: s.rect(0, 1, w * 0.86, 4, "#3e2c1a", stroke=None, rx=2))
    coin_at = (x + w / 2 - COIN_SIZE * 0.44, y + lid * 0.46 - COIN_SIZE * 0.46)

    obj = SceneObject("Symbol126_652", frames=56)
    obj.rest(1, at(shut, place), last=40)
    obj.animate(41, 55, at(shut, place), [key(41, alpha=1), key(50, alpha=0)])
    obj.animate(41, 55, at(opened, place), [key(41, alpha=0), key(50, alpha=1)])
    obj.rest(56, at(opened, place))
    obj.animate(2, 40, pic(cut, origin=[0, 3], x=x + w * 0.07, y=tape_y), [key(4, scaleX=0), key(34, scaleX=1)])
    obj.animate(2, 40, centred(scissors, (120, 120), (x + w * 0.07, tape_y - 30)),
                [key(2, x=x + w * 0.07, alpha=0, rotation=90), key(4, alpha=1),
                 key(34, x=x + w * 0.93, alpha=1, rotation=90), key(40, x=x + w * 0.98, alpha=0, rotation=90)])
    obj.animate(50, 55, at(object_picture(33, COIN_SIZE), coin_at), [key(50, alpha=0), key(55, alpha=1)])
    obj.target("w1", hit("F4ParcelTape", (round(w * 0.9), round(lid))), x + w * 0.05, y, frames=[1])
    obj.target("pt", take_target(33, COIN_SIZE), *coin_at, frames=[56])
    return obj.write()


def parcel_hotspot():
    """The parcel on its shelf; once the scissors have cut its tape it stands open with the coin
    inside (3), and open and empty once the coin is taken (4)."""
    w, h = 120, 70
    shut, opened, (ox, oy) = parcel_pictures("look", w, h)
    scale = w / PARCEL[2]
    coin_size = round(COIN_SIZE * scale)
    lid = h * 0.32
    coin = pic(object_picture(33, coin_size), x=-ox + w / 2 - coin_size * 0.44, y=-oy + lid * 0.46 - coin_size * 0.46)
    return hotspot_clip("Symbol102_621_m1", PARCEL_LOOK, shut, shelf_closeup("parcel"),
                        content=[clip("parcel", parcel_content())], later=[[opened, coin], opened])


# -- the spares crate, where the switch plate lies

CRATE = (230, 230, 360, 150)


def crate(s, x, y, w, h, label=True):
    """A plastic crate of electrical spares: wires and a screwdriver stick out of it."""
    s.path(f"M {x + w * 0.2} {y + 4} C {x + w * 0.15} {y - h * 0.4}, {x + w * 0.45} {y - h * 0.45}, "
           f"{x + w * 0.38} {y + 4}", "none", stroke="#c94f3d", sw=max(2, w * 0.012))
    s.path(f"M {x + w * 0.62} {y + 4} C {x + w * 0.7} {y - h * 0.35}, {x + w * 0.9} {y - h * 0.3}, "
           f"{x + w * 0.8} {y + 4}", "none", stroke="#2f6fb0", sw=max(2, w * 0.012))
    s.line(x + w * 0.86, y + 6, x + w * 0.95, y - h * 0.3, stroke="#e0b13e", sw=max(3, w * 0.025))
    s.rect(x, y, w, h, s.linear([(0, "#5f8fb3"), (1, "#416f93")]), stroke=INK, sw=2, rx=w * 0.03)
    for k in range(4):
        s.rect(x + w * (0.1 + k * 0.21), y + h * 0.2, w * 0.14, h * 0.16, "#355a78", stroke=INK, sw=1, rx=2)
    if label:
        s.rect(x + w * 0.2, y + h * 0.5, w * 0.6, h * 0.3, WHITE, stroke=INK, sw=1.5, rx=3)
        s.text(x + w * 0.5, y + h * 0.5 + h * 0.22, "SPARES", size=max(14, h * 0.14), fill=INK)


PLATE_SIZE = 150


def spares_content():
    """`Symbol116_626`: the switch plate `sk` leans in the crate."""
    x, y, w, h = CRATE
    box = picture("crate_big.svg", w + 2, h + 80, lambda s: crate(s, 1, 79, w, h))
    obj = SceneObject("Symbol116_626", frames=1)
    obj.rest(1, at(box, (x - 1, y - 79)))
    obj.target("sk", take_target(24, PLATE_SIZE), x + w / 2 - PLATE_SIZE / 2, y - PLATE_SIZE * 0.6, frames=[1])
    return obj.write()


def spares_hotspot():
    look = picture("crate_look.svg", 110, 86, lambda s: crate(s, 1, 30, 108, 54))
    return hotspot_clip("Symbol102_621_m2", SPARES_LOOK, look, shelf_closeup("crate"),
                        content=[clip("spares", spares_content())])


# -- the pan on its hot plate: its lid lifts (2-5) off the bowl; once the bowl is taken it
# goes back (7-14)

PAN = (180, 300, 460, 96)          # the hot plate: x, y, w, h
LID_SHUT = (410, 218)
LID_UP = (500, 130)
LID_ASIDE = (660, 236)
LID_SIZE = (352, 96)
BOWL_SIZE = 150


def hot_plate(s, x, y, w, h):
    s.rect(x, y, w, h, s.linear([(0, "#e9ebec"), (1, "#c4cacf")]), stroke=INK, sw=2, rx=h * 0.1)
    s.ellipse(x + w / 2, y + h * 0.4, w * 0.34, h * 0.26, "#2d3339", stroke=INK, sw=1.5)
    s.ellipse(x + w / 2, y + h * 0.4, w * 0.2, h * 0.15, "none", stroke="#58626c", sw=max(1.5, w * 0.01))
    s.circle(x + w * 0.9, y + h * 0.5, h * 0.16, "#3b4148", stroke=INK, sw=1.5)


def pan(s, cx, rim_y, w, depth):
    """A pan without its lid: handle, body and the dark inside of its rim."""
    s.rect(cx + w * 0.46, rim_y + depth * 0.2, w * 0.42, depth * 0.16, "#2b2b30", stroke=INK, sw=1.5, rx=4)
    s.rect(cx - w / 2, rim_y, w, depth, s.linear([(0, "#5a5f66"), (1, "#34383e")]), stroke=INK, sw=2, rx=6)
    s.ellipse(cx, rim_y, w / 2, depth * 0.24, "#7c8893", stroke=INK, sw=2)
    s.ellipse(cx, rim_y + 2, w / 2 - 8, depth * 0.2, "#23262b", stroke=None)


def lid(s, w, h):
    s.ellipse(w / 2, h * 0.62, w / 2 - 2, h * 0.34, s.linear([(0, "#aab4bc"), (1, "#7c8893")]), stroke=INK, sw=2)
    s.ellipse(w / 2, h * 0.56, w * 0.42, h * 0.2, "none", stroke=METAL_LIGHT, sw=2)
    s.rect(w / 2 - w * 0.05, h * 0.08, w * 0.1, h * 0.3, "#2b2b30", stroke=INK, sw=1.5, rx=4)


def pan_content():
    """`Symbol118_623`."""
    x, y, w, h = PAN
    base = picture("pan_closeup_pan.svg", STAGE_W, STAGE_H,
                   lambda s: (hot_plate(s, x, y, w, h), pan(s, LID_SHUT[0], LID_SHUT[1], 320, 100)))
    cover = picture("pan_lid.svg", *LID_SIZE, lambda s: lid(s, *LID_SIZE))
    bowl_at = (LID_SHUT[0] - BOWL_SIZE / 2, LID_SHUT[1] - BOWL_SIZE * 0.6)

    def lid_at(xy, rotation=0):
        return centred(cover, LID_SIZE, xy, rotation=rotation)

    obj = SceneObject("Symbol118_623", frames=15, labels={"ss": 6, "s1": 7, "s2": 15})
    obj.rest(1, pic(base), last=15)
    obj.rest(1, lid_at(LID_SHUT))
    obj.target("w1", hit("F4PanLid", (LID_SIZE[0], 70)), LID_SHUT[0] - LID_SIZE[0] / 2, LID_SHUT[1] - 50, frames=[1])
    obj.rest(2, pic(object_picture(31, BOWL_SIZE), x=bowl_at[0], y=bowl_at[1]), last=5)
    obj.animate(2, 5, lid_at(LID_SHUT), [key(2, x=LID_SHUT[0], y=LID_SHUT[1], rotation=0),
                                         key(3, x=LID_UP[0], y=LID_UP[1], rotation=30),
                                         key(5, x=LID_ASIDE[0], y=LID_ASIDE[1], rotation=80)])
    obj.rest(6, lid_at(LID_ASIDE, 80))
    obj.animate(7, 14, lid_at(LID_ASIDE, 80), [key(7, x=LID_ASIDE[0], y=LID_ASIDE[1], rotation=80),
                                               key(10, x=LID_UP[0], y=LID_UP[1], rotation=30),
                                               key(14, x=LID_SHUT[0], y=LID_SHUT[1], rotation=0)])
    obj.rest(15, lid_at(LID_SHUT))
    obj.target("sk", take_target(31, BOWL_SIZE), *bowl_at, frames=[6])
    return obj.write()


def pan_hotspot():
    def draw(s):
        hot_plate(s, 8, 54, 134, 24)
        pan(s, 62, 36, 84, 26)
        with s.group("translate(16 4)"):
            lid(s, 92, 36)
    return hotspot_clip("Symbol102_621_m3", PAN_LOOK, picture("pan_look.svg", 150, 80, draw), shelf_closeup("pan"),
                        content=[clip("pan", pan_content())])


# -- the water spout: once the pipes are mended the water runs and washes out a coin

SPOUT = (250, 60, 300, 180)
BASIN = (300, 296, 300, 124)


def spout(s, x, y, w, h):
    """A pipe coming out of the back wall and bending down into a spout."""
    t = max(10, w * 0.14)
    s.rect(x, y, t, h * 0.4, METAL_DARK, stroke=INK, sw=2)
    s.path(f"M {x} {y + h * 0.4} Q {x} {y + h * 0.55} {x + w * 0.3} {y + h * 0.55} L {x + w * 0.55} {y + h * 0.55} "
           f"L {x + w * 0.55} {y + h * 0.55 + t} L {x + w * 0.3} {y + h * 0.55 + t} Q {x + t} {y + h * 0.55 + t} "
           f"{x + t} {y + h * 0.4} Z", METAL_DARK, stroke=INK, sw=2)
    s.rect(x + w * 0.5, y + h * 0.5, t * 0.8, t * 2.2, METAL, stroke=INK, sw=2)
    s.rect(x - t * 0.3, y + h * 0.1, t * 1.6, t * 0.6, METAL, stroke=INK, sw=1.5)


def spout_mouth(x, y, w, h):
    t = max(10, w * 0.14)
    return x + w * 0.5 + t * 0.4, y + h * 0.5 + t * 2.2


def basin(s, x, y, w, h):
    s.poly([(x, y), (x + w, y), (x + w * 0.9, y + h), (x + w * 0.1, y + h)], "#e9ebec", stroke=INK, sw=2)
    s.ellipse(x + w / 2, y + 2, w / 2, h * 0.18, "#9fb4c2", stroke=INK, sw=1.5)
    s.ellipse(x + w / 2, y + 2, w * 0.08, h * 0.05, "#3b4148", stroke=None)


def spout_closeup():
    def draw(s):
        s.rect(0, 0, STAGE_W, STAGE_H, s.linear([(0, CUPBOARD[0]), (1, CUPBOARD[1])]), stroke=None)
        pegboard(s, 70, 410)
        s.rect(0, 420, STAGE_W, 60, "#d9dee2", stroke=INK, sw=2)
        basin(s, *BASIN)
        spout(s, *SPOUT)
    return picture("water_flow_closeup.svg", STAGE_W, STAGE_H, draw)


def water_flow_content():
    """`Symbol120_628`: a coin shows in the dry spout; once the pipes are solved the clip plays
    by itself (2-27): the water runs and washes the coin into the basin, where it lies ("s1", `pt`)."""
    mx, my = spout_mouth(*SPOUT)
    bx, by, bw, bh = BASIN
    surface = (bx + bw / 2, by + 4)
    stream_len = round(surface[1] - my + 6)
    stream = stream_picture(WATER, stream_len, width=26)
    water = picture("basin_water.svg", round(bw * 0.86), round(bh * 0.28),
                    lambda s: s.ellipse(bw * 0.43, bh * 0.14, bw * 0.43 - 2, bh * 0.14 - 2, WATER, stroke=None,
                                        opacity=0.9))
    glint = picture("coin_edge.svg", 26, 10, lambda s: s.ellipse(13, 5, 11, 4, "#f4c430", stroke=INK, sw=1.2))
    coin = object_picture(33, COIN_SIZE)
    coin_rest = (surface[0] - COIN_SIZE * 0.44 + 30, surface[1] - COIN_SIZE * 0.5)
    drop = picture("drop.svg", 12, 18, lambda s: s.path("M 6 1 C 9 7, 11 10, 11 13 A 5 5 0 0 1 1 13 C 1 10, 3 7, 6 1 Z",
                                                         WATER, stroke=INK, sw=1))

    obj = SceneObject("Symbol120_628", frames=28, labels={"s1": 28})
    obj.rest(1, at(glint, (mx - 13, my - 6)))
    obj.animate(2, 27, pic(stream, origin=[13, 0], x=mx, y=my - 2),
                [key(2, scaleY=0, alpha=1), key(6, scaleY=1), key(21, alpha=1, scaleX=1), key(27, alpha=0, scaleX=0.4)])
    obj.animate(2, 27, centred(water, (bw * 0.86, bh * 0.28), (surface[0], surface[1] + 6)),
                [key(4, alpha=0, scale=0.5), key(18, alpha=1, scale=1)])
    obj.rest(28, centred(water, (bw * 0.86, bh * 0.28), (surface[0], surface[1] + 6)))
    obj.animate(2, 27, centred(coin, (COIN_SIZE, COIN_SIZE), (mx, my)),
                [key(5, x=mx, y=my, scale=0.4, alpha=0), key(7, alpha=1), key(15, x=coin_rest[0] + COIN_SIZE / 2,
                                                                           y=coin_rest[1] + COIN_SIZE / 2, scale=1),
                 key(27, x=coin_rest[0] + COIN_SIZE / 2, y=coin_rest[1] + COIN_SIZE / 2, scale=1)])
    obj.rest(28, at(drop, (mx - 6, my + 4)))
    obj.target("pt", take_target(33, COIN_SIZE), *coin_rest, frames=[28])
    return obj.write()


SPOUT_LOOK_BASIN = (40, 118, 120, 58)     # the basin in the spout's room look: x, y, w, h


def water_flow_look(wet=False):
    """The spout over its basin; wet, water stands in the basin and a drop hangs from the spout,
    as the close-up leaves them once the water has run."""
    bx, by, bw, bh = SPOUT_LOOK_BASIN

    def draw(s):
        spout(s, 20, 4, 120, 100)
        basin(s, bx, by, bw, bh)
        if wet:
            s.ellipse(bx + bw / 2, by + 8, bw * 0.43 - 2, bh * 0.14 - 2, WATER, stroke=None, opacity=0.9)
            mx, my = spout_mouth(20, 4, 120, 100)
            s.path(f"M {mx} {my + 1} C {mx + 2} {my + 4}, {mx + 3} {my + 6}, {mx + 3} {my + 7} "
                   f"A 3 3 0 0 1 {mx - 3} {my + 7} C {mx - 3} {my + 6}, {mx - 2} {my + 4}, {mx} {my + 1} Z",
                   WATER, stroke=INK, sw=0.8)
    return picture("water_flow_look_wet.svg" if wet else "water_flow_look.svg", 170, 180, draw)


def water_flow_hotspot():
    """The spout: once the water has run it is wet with the coin lying in the basin (3); once
    the coin is taken it is wet and empty (4)."""
    bx, by, bw, _ = SPOUT_LOOK_BASIN
    scale = bw / BASIN[2]
    coin_size = round(COIN_SIZE * scale)
    coin = pic(object_picture(33, coin_size), x=bx + bw / 2 - coin_size * 0.44 + round(30 * scale),
               y=by + 4 * scale - coin_size * 0.5)
    wet = water_flow_look(wet=True)
    return hotspot_clip("Symbol102_621_m4", SPOUT_LOOK, water_flow_look(), spout_closeup(),
                        content=[clip("flow", water_flow_content())], later=[[wet, coin], wet])


# -- the pipe box, holding the pipe puzzle

def pipe_box(s, x, y, w, h):
    s.rect(x, y, w, h, s.linear([(0, "#6c7a86"), (1, "#4f5b66")]), stroke=INK, sw=2.5, rx=6)
    s.rect(x + w * 0.06, y + h * 0.08, w * 0.88, h * 0.84, "#39424b", stroke=INK, sw=1.5, rx=4)
    s.rect(x - w * 0.12, y + h * 0.3, w * 0.12, h * 0.12, METAL_DARK, stroke=INK, sw=2)
    s.rect(x + w, y + h * 0.62, w * 0.1, h * 0.12, METAL_DARK, stroke=INK, sw=2)


def mended_pipes(s, x, y, w, h):
    """The mended board in small, as its close-up leaves it: copper pipes along the run with the
    water through them."""
    pitch = min(w / COLS, h / ROWS)
    gx, gy = x + (w - pitch * COLS) / 2, y + (h - pitch * ROWS) / 2
    points = [(gx + (c + 0.5) * pitch, gy + (r + 0.5) * pitch) for r, c in RUN]
    points = [(gx - 6, points[0][1])] + points + [(points[-1][0], gy + ROWS * pitch + 6)]
    s.polyline(points, stroke=PIPE_COPPER, sw=pitch * 0.42)
    s.polyline(points, stroke=PIPE_WATER, sw=pitch * 0.16, opacity=0.9)


def pipe_box_hotspot():
    """The pipe box behind its cover; once the pipes are mended it stands open on the board (3)."""
    def look(s):
        pipe_box(s, 24, 8, 156, 176)
        s.rect(40, 26, 124, 140, "#7c8893", stroke=INK, sw=1.5, rx=3)
        s.rect(150, 84, 8, 30, METAL_LIGHT, stroke=INK, sw=1)
        s.poly([(70, 70), (102, 70), (86, 46)], "#e0b13e", stroke=INK, sw=1.5)
        s.text(86, 68, "!", size=16, fill=INK)
        s.text(102, 140, "PIPES", size=14, fill="#e9ebec")

    def mended(s):
        pipe_box(s, 24, 8, 156, 176)
        mended_pipes(s, 40, 26, 124, 140)

    def closeup(s):
        s.rect(0, 0, STAGE_W, STAGE_H, s.linear([(0, CUPBOARD[0]), (1, CUPBOARD[1])]), stroke=None)
        pegboard(s, 70, 460)
    return hotspot_clip("Symbol102_621_m5", PIPE_BOX_LOOK, picture("pipe_box_look.svg", 200, 190, look),
                        picture("pipe_box_closeup.svg", STAGE_W, STAGE_H, closeup),
                        content=[clip("pipes", "Symbol128_656")],
                        later=[picture("pipe_box_look_mended.svg", 200, 190, mended)])


# -- the remote box: a click opens it on the colour-box board; solved, the board lifts out
# (3-22) and uncovers the remote lying on the felt below

BOX = (220, 150, 380, 230)           # the shut box: x, top of the lid, width, height down to the foot
BOX_INSIDE = (150, 60, 520, 356)     # the opened box seen from above
BOARD_AT = (175, 82)                 # where the colour-box board lies in it
REMOTE_SIZE = 160


def remote_box(s, x, y, w, h, opened=False):
    """A blue box seen from a little above; on its front the frame its board fills, four slots in
    the shape of the blocks standing upright with their dots, as the board's own frame has them.
    Opened, the lid is gone and the dark felt inside shows."""
    lid = h * 0.22
    shadow(s, x + w / 2, y + h, w / 2 + 8, 8)
    s.rect(x, y + lid, w, h - lid, s.linear([(0, "#4f6fa8"), (1, "#3a5485")]), stroke=INK, sw=2, rx=4)
    top = [(x + w * 0.06, y), (x + w * 0.94, y), (x + w, y + lid), (x, y + lid)]
    if opened:
        s.poly(top, "#1f2d4a", stroke=INK, sw=2)
        return
    s.poly(top, "#6a88bf", stroke=INK, sw=2)
    k = w * 0.6 / FRAME_W
    fx, fy = x + w * 0.2, y + lid + (h - lid) * 0.22
    with s.group(f"translate({fx:.2f} {fy:.2f}) scale({k:.4f})"):
        block_frame(s)


def box_inside(s):
    shelf_backdrop(s)
    x, y, w, h = BOX_INSIDE
    s.rect(x + 8, y + 10, w, h, "#00000030", stroke=None, rx=14)
    s.rect(x, y, w, h, s.linear([(0, "#6a88bf"), (1, "#3a5485")]), stroke=INK, sw=3, rx=14)
    s.rect(x + 18, y + 18, w - 36, h - 36, "#1f2d4a", stroke=INK, sw=2, rx=8)


def solved_colour_board():
    """The colour-box board with its four blocks in the frame, as it lifts out of the box: the
    board's own pictures, where its generator places them."""
    children = [pic("puzzles/blocks/colour_board.svg"), pic("puzzles/blocks/frame.svg", x=FRAME_AT[0], y=FRAME_AT[1])]
    for n in range(1, 5):
        x, y = slot_centre(n)
        children.append(pic(f"puzzles/blocks/block{n}.svg", origin=[BLOCK / 2, BLOCK / 2], x=FRAME_AT[0] + x,
                            y=FRAME_AT[1] + y))
    return write_clip("F4SolvedColourBoard", children)


def remote_box_content():
    """`Symbol123_632`: the shut box (`w1`) opens on the colour-box board (frame 2); once it is
    solved the board lifts out ("s1", 3-22) and the remote `sk` lies on the felt ("s2")."""
    x, y, w, h = BOX
    shut = picture("remote_box_big.svg", w + 2, h + 12, lambda s: remote_box(s, 1, 1, w, h))
    inside = picture("remote_box_inside.svg", STAGE_W, STAGE_H, box_inside)
    remote_at = (BOX_INSIDE[0] + BOX_INSIDE[2] / 2 - REMOTE_SIZE / 2,
                 BOX_INSIDE[1] + BOX_INSIDE[3] / 2 - REMOTE_SIZE / 2)
    bx, by = BOARD_AT

    obj = SceneObject("Symbol123_632", frames=23, labels={"s1": 3, "s2": 23})
    obj.rest(1, at(shut, (x - 1, y - 1)))
    obj.target("w1", hit("F4RemoteBox", (w, h)), x, y, frames=[1])
    obj.rest(2, pic(inside), last=23)
    obj.rest(2, clip("board", "sfdgfd_633", x=bx, y=by))
    obj.rest(3, pic(object_picture(16, REMOTE_SIZE), x=remote_at[0], y=remote_at[1]), last=22)
    obj.animate(3, 22, {"clip": solved_colour_board(), "x": bx, "y": by},
                [key(3, x=bx, y=by, alpha=1), key(10, x=bx + 20, y=by - 40, alpha=1),
                 key(22, x=bx + 420, y=by - 60, alpha=0)])
    obj.target("sk", take_target(16, REMOTE_SIZE), *remote_at, frames=[23])
    return obj.write()


def remote_box_hotspot():
    """`Symbol106_630`: frame 3 the opened box, its remote `sk` hidden once taken."""
    w, h = 130, 76
    shut = picture("remote_box_look.svg", w, h, lambda s: remote_box(s, 4, 4, w - 8, h - 12))
    opened = picture("remote_box_look_open.svg", w, h, lambda s: remote_box(s, 4, 4, w - 8, h - 12, opened=True))
    small = 56
    return hotspot_clip("Symbol106_630", REMOTE_BOX_LOOK, shut, shelf_closeup("remote_box"),
                        content=[clip("remote_box", remote_box_content())],
                        later=[[pic(opened), pic(object_picture(16, small), name="sk", x=w / 2 - small / 2,
                                                 y=-small * 0.45)]])


# ---------------------------------------------------------------- the view

def main():
    controller_clip("Symbol96_598", hotspots([
        (fridge_hotspot(), FRIDGE_LOOK[:2]),
        (microwave_hotspot(), MICROWAVE_LOOK[:2]),
        (drink_machine_hotspot("Symbol99_611", JUICE_LOOK, juice_machine, "juice", (39, 40), juice_content()),
         JUICE_LOOK[:2]),
        (drink_machine_hotspot("Symbol100_614", COFFEE_LOOK, coffee_machine, "coffee", (37, 38), coffee_content()),
         COFFEE_LOOK[:2]),
        (dispenser_hotspot(), DISPENSER_LOOK[:2]),
    ]))
    controller_clip("Symbol102_621", hotspots([
        (parcel_hotspot(), PARCEL_LOOK),
        (spares_hotspot(), SPARES_LOOK),
        (pan_hotspot(), PAN_LOOK),
        (water_flow_hotspot(), SPOUT_LOOK),
        (pipe_box_hotspot(), PIPE_BOX_LOOK),
        (remote_box_hotspot(), REMOTE_BOX_LOOK),
    ]))
    nested_container_clip("Symbol18_517_kitchen", KITCHEN_AT, look_kitchen(), closeup_kitchen(), "Symbol96_598")
    nested_container_clip("Symbol18_517_utility", UTILITY_AT, look_utility(), closeup_utility(), "Symbol102_621")
    glass = take_target(35, GLASS_SIZE)
    glasses = [clip(f"pt{k}", glass, x=gx, y=gy) for k, (gx, gy) in enumerate(GLASS_AT, start=1)]
    controller_clip("Symbol85_593", hotspots([("Symbol18_517_kitchen", KITCHEN_AT), ("Symbol18_517_utility",
                                                                                      UTILITY_AT)]) + glasses)
    view_container_clip("f4", room_f4(), "Symbol85_593")


if __name__ == "__main__":
    main()
