#!/usr/bin/env python3
"""Generates the inspection panel `panel` and the seven inspection close-ups
on its frames: camera (2), water (3), pen (4), card machine (6), tube (7),
liquid (8) and slide (9). Frame 5 places the four glasses, a puzzle drawn by
its own generator.

Each close-up is a scene object drawn over the panel's card, in stage
coordinates: the inspected object as its inventory icon shows it, the steps
that change it, and its product as a take target drawn exactly like the
product's own icon. Targets are transparent touch areas over the part drawn
beneath them, placed on the frames where the close-up arms them.

    python3 tools/art/inspections_art.py        # writes below art/
"""

from object_drawings import (CAMERA_DOOR, CAPTIONS, camera_body, flash_shoe, flash_unit, fmt, object_picture,
                             object_svg, plastic_bottle, tube_bulb)
from svg import write_drawing
from timeline import SceneObject, clip, hit_area, key, on, pic, take_target, target_clip, write_clip

FOLDER = "inventory/panel"
CARD = (92, 50, 696, 376)          # the panel's card: x, y, w, h, clear of the strip and the banner
CLOSE_AT = (726, 63)               # 8 px below the top bar buttons' touch areas
CLOSE_SIZE = 58
TITLE_AT = (106, 62)
TITLE_SIZE = 16
TITLE_EM = 0.7                     # average advance of DejaVu Sans Bold, in ems


# ---------------------------------------------------------------- pictures

def picture(name, w, h, draw):
    """Writes pictures/inventory/panel/<name>.svg of w x h, drawn by draw(g) with the objects' pen."""
    return write_drawing(f"{FOLDER}/{name}.svg", object_svg(w, h), draw)


def in_100(g, scale, dx=0, dy=0):
    """The group of g that takes the objects' 100-unit design space, scaled and shifted into the picture."""
    return g.group(f"translate({dx},{dy}) scale({scale})")


def outline(scale):
    """The outline width, in the 100-unit space, that the objects' own pictures have at `scale`."""
    return 2.2 / scale


def drawing(name, size, draw100):
    """A picture `size` px a side of draw100(g, sw), drawn in the objects' 100-unit space."""
    scale = size / 100

    def draw(g):
        with in_100(g, scale):
            draw100(g, outline(scale))
    return picture(name, size, size, draw)


def object_at(n, size, centre, **props):
    """Object n's own drawing (its icon's, without caption), `size` px, centred at `centre`."""
    return pic(object_picture(n, size), x=centre[0] - size / 2, y=centre[1] - size / 2, **props)


def area(symbol, x, y, w, h):
    """A target's clip: a transparent touch area of w x h (at least 55 a side), placed at (x, y)."""
    w, h = round(w), round(h)
    target_clip(symbol, hit_area(w, h), (w, h))
    return symbol, x, y


def arm(scene, name, target, frames):
    symbol, x, y = target
    scene.target(name, symbol, x, y, frames)


def take(scene, name, n, size, centre, frames):
    """The take target of product n, drawn like its icon, `size` px, centred at `centre`."""
    scene.target(name, take_target(n, size), centre[0] - size / 2, centre[1] - size / 2, frames)


def cell_seat(name, size):
    """The pen's open end where its cell goes, seen end-on: a dark round seat with its spring contact."""
    c = size / 2

    def draw(g):
        g.circle(c, c, c - 2, g.linear([(0, "#d5dbe0"), (1, "#7c868e")]), stroke="#2b2f36", sw=3)
        g.circle(c, c, c - 10, "#1b1f23", stroke="#2b2f36", sw=2)
        g.path(f"M{c - 10},{c} q 3.3,-6 6.6,0 t 6.6,0 t 6.6,0", stroke="#d9b44a", sw=3)
    return picture(name, size, size, draw)


def bowl_mat(name, w, h):
    """The round mat beside the tube where the bowl stands: a shallow ring sunk in the card."""
    def draw(g):
        g.ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, "#b3c4c7", stroke="#6f8589", sw=3)
        g.ellipse(w / 2, h / 2 + 3, w / 2 - 16, h / 2 - 14, "#9fb3b6", stroke="#6f8589", sw=2)
    return picture(name, w, h, draw)


# ---------------------------------------------------------------- the panel

# What each frame inspects, and what it turns into: the title names the object as it is now, the
# first until the close-up hands over the product, then the product (None: it stays what it is).
PANEL_OBJECTS = {2: (6, 30), 3: (21, 22), 4: (27, 29), 5: (45, None), 6: (15, None), 7: (17, 41), 8: (1, 19),
                 9: (10, 14)}
# The close-up of each frame and where it stands: ours are drawn in stage
# coordinates, the glasses (420 x 240) are centred on the card.
CLOSEUPS = {2: ("Symbol141_204", 0, 0), 3: ("Symbol142_207", 0, 0), 4: ("Symbol144_213", 0, 0),
            5: ("Symbol145_216", 230, 142), 6: ("Symbol150_230", 0, 0), 7: ("Symbol152_238", 0, 0),
            8: ("Symbol181_244", 0, 0), 9: ("Symbol152_247", 0, 0)}


def rounded_rect(x, y, w, h, r):
    """Path data of a rectangle with corners of radius r, clockwise."""
    return (f"M{fmt(x + r)},{fmt(y)} H{fmt(x + w - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w)},{fmt(y + r)} "
            f"V{fmt(y + h - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w - r)},{fmt(y + h)} H{fmt(x + r)} "
            f"A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x)},{fmt(y + h - r)} V{fmt(y + r)} "
            f"A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + r)},{fmt(y)} Z")


def panel_card(g):
    """The dimmed stage and the card every frame shows. The card's wooden border is filled only where
    it shows, around the board: a gradient costs as much for every pixel it covers, and the board's own
    outline covers the seam."""
    x, y, w, h = CARD
    bx, by, bw, bh = x + 10, y + 10, w - 20, h - 20   # the board
    g.rect(0, 0, 800, 480, "#000000", stroke=None, fill_opacity=0.55)
    g.path(rounded_rect(x, y, w, h, 18) + " " + rounded_rect(bx, by, bw, bh, 10),
           g.linear([(0, "#9a6a40"), (1, "#5e3c1f")], x2=1), stroke=None, fill_rule="evenodd")
    g.rect(x, y, w, h, rx=18, stroke="#3a2410", sw=3)
    g.rect(bx, by, bw, bh, g.linear([(0, "#eef2f2"), (1, "#c9d6d8")]), rx=10, stroke="#4a3218", sw=2)
    for gx in range(x + 50, x + w - 10, 40):
        g.line(gx, y + 12, gx, y + h - 12, "#b3c4c7", 1, stroke_opacity=0.6)
    for gy in range(y + 50, y + h - 10, 40):
        g.line(x + 12, gy, x + w - 12, gy, "#b3c4c7", 1, stroke_opacity=0.6)


def panel_title(n):
    """The title badge naming object n as the inventory does, placed at TITLE_AT (less its outline's margin)."""
    title = CAPTIONS[n]
    width = len(title) * TITLE_SIZE * TITLE_EM + 24
    m = 2  # room for the outline

    def draw(g):
        g.rect(m, m, width, 30, "#1f6f6c", rx=15, stroke="#ffffff", sw=2)
        g.text(m + width / 2, m + 21, title, TITLE_SIZE, "#ffffff")
    return pic(picture(f"title{n:02d}", width + 2 * m, 30 + 2 * m, draw), x=TITLE_AT[0] - m, y=TITLE_AT[1] - m)


def titled_scene(scene, frame, handover):
    """Titles over `scene`, the close-up of panel frame `frame`: the inspected object's name up to the
    rest `handover` that offers its product, the product's name from there on."""
    first, product = PANEL_OBJECTS[frame]
    scene.rest(1, panel_title(first), last=handover - 1)
    scene.rest(handover, panel_title(product), last=scene.frames)


def close_button():
    c = CLOSE_SIZE / 2

    def draw(g):
        g.circle(c, c, 24, g.linear([(0, "#ef5350"), (1, "#b71c1c")]), stroke="#ffffff", sw=3)
        g.path(f"M{c - 9},{c - 9} L{c + 9},{c + 9} M{c + 9},{c - 9} L{c - 9},{c + 9}", stroke="#ffffff", sw=5)
    return picture("close_button", CLOSE_SIZE, CLOSE_SIZE, draw)


def panel_clip():
    children = [pic(picture("card", 800, 480, panel_card), **on(2, 9))]
    for f, (first, product) in PANEL_OBJECTS.items():
        if product is None:   # an object that stays itself keeps one title; the others' close-ups title themselves
            children.append({**panel_title(first), **on(f)})
    children += [clip("closeup", symbol, **({"x": x, "y": y} if x or y else {}), **on(f))
                 for f, (symbol, x, y) in CLOSEUPS.items()]
    children.append(clip("btn", "InvPanelClose", x=CLOSE_AT[0], y=CLOSE_AT[1]))
    write_clip("InvPanelClose", [pic(close_button())])
    write_clip("InspectionPanel", children, frames=9, autoplay=False)


# ---------------------------------------------------------------- camera (6) → cam (30)
# 1 →(w1 ← flash) 2 →(w2, the battery door) 3 →(w3 ← battery) 4-12 → 13 take the cam.

CAMERA_SIZE = 340
CAMERA_AT = (440, 250)


def camera_state(flash, door):
    """The camera with or without its flash (its empty shoe); its battery door "shut" (no battery yet),
    "open" (the empty compartment with its contacts) or "done" (shut on the battery)."""
    def draw(g, sw):
        camera_body(g, sw, working=False)
        flash_shoe(g, sw)
        if flash:
            with g.group("translate(35,0) scale(0.3)"):
                flash_unit(g, sw / 0.3)
        x, y, w, h = CAMERA_DOOR
        if door == "open":
            g.rect(x, y, w, h, "#111417", rx=2, sw=sw * 0.8)
            g.rect(x + 3, y + 2, 4, 2, "#d9b44a", rx=0.5, stroke=None)
            g.rect(x + w - 7, y + 2, 4, 2, "#d9b44a", rx=0.5, stroke=None)
            g.path(f"M{x},{y + h} L{x + w},{y + h} L{x + w + 6},{y + h + 12} L{x + 6},{y + h + 12} Z",
                   "#4a5158", sw=sw * 0.8)
        else:
            g.rect(x, y, w, h, "#4a5158", rx=2, sw=sw * 0.8)
            g.rect(x + w / 2 - 3, y + 3, 6, 3, "#aab3ba", rx=1, stroke=None)
    return draw


def camera_point(x100, y100):
    """Where a point of the camera's 100-unit drawing lies on the stage."""
    s = CAMERA_SIZE / 100
    return CAMERA_AT[0] + (x100 - 50) * s, CAMERA_AT[1] + (y100 - 50) * s


def camera():
    scene = SceneObject("Symbol141_204", frames=13, labels={"s1": 13})
    left, top = camera_point(0, 0)
    at = {"x": left, "y": top}
    flash = drawing("camera_flash", CAMERA_SIZE, camera_state(True, "shut"))
    opened = drawing("camera_open", CAMERA_SIZE, camera_state(True, "open"))
    done = drawing("camera_done", CAMERA_SIZE, camera_state(True, "done"))
    scene.rest(1, object_at(6, CAMERA_SIZE, CAMERA_AT))
    scene.rest(2, pic(flash, **at))
    scene.rest(3, pic(opened, **at), last=9)
    scene.rest(10, pic(done, **at), last=12)
    # The battery comes in from the right and slides into its compartment.
    bx, by = camera_point(CAMERA_DOOR[0] + CAMERA_DOOR[2] / 2, CAMERA_DOOR[1] + CAMERA_DOOR[3] / 2)
    scene.animate(4, 9, pic(object_picture(23, 120), origin=[60, 60]),
                  [key(4, x=660, y=300, scale=1, alpha=1), key(8, x=bx, y=by, scale=0.45),
                   key(9, alpha=0)])
    shoe_x, shoe_y = camera_point(38, 4)
    arm(scene, "w1", area("InspCameraShoe", shoe_x - 12, shoe_y - 14, 96, 64), [1])
    door_x, door_y = camera_point(CAMERA_DOOR[0], CAMERA_DOOR[1])
    door = area("InspCameraDoor", door_x - 10, door_y - 6, 68, 84)
    arm(scene, "w2", door, [2])
    arm(scene, "w3", door, [3])
    take(scene, "sk", 30, CAMERA_SIZE, CAMERA_AT, [13])
    titled_scene(scene, 2, 13)
    scene.write()


# ---------------------------------------------------------------- water (21) → spray (22)
# 1 →(w1 ← new liquid) 2-23 → 24 "s1" →(w2 ← cap) 25 "s2" take the spray.

BOTTLE_SIZE = 300
BOTTLE_AT = (440, 270)
MIXED = ("#f3a6e6", "#c03aa8")


def water():
    scene = SceneObject("Symbol142_207", frames=25, labels={"s1": 24, "s2": 25})
    mixed = drawing("water_mixed", BOTTLE_SIZE, lambda g, sw: plastic_bottle(g, sw, True, MIXED))
    left, top = BOTTLE_AT[0] - BOTTLE_SIZE / 2, BOTTLE_AT[1] - BOTTLE_SIZE / 2
    scene.rest(1, object_at(21, BOTTLE_SIZE, BOTTLE_AT))
    # The new liquid tips over the open neck and pours; the water turns pink.
    scene.animate(2, 23, object_at(21, BOTTLE_SIZE, BOTTLE_AT), [key(2, alpha=1), key(10, alpha=1), key(20, alpha=0)])
    scene.animate(2, 23, pic(mixed, x=left, y=top), [key(2, alpha=0), key(10, alpha=0), key(20, alpha=1)])
    stream = picture("water_stream", 12, 70,
                     lambda g: g.rect(2, 0, 8, 70, g.linear([(0, "#f7b5ec"), (1, "#d04ab8")]), rx=4, stroke=None))
    scene.animate(8, 19, pic(stream, x=BOTTLE_AT[0] - 6, y=top + 44),
                  [key(8, scaleY=0), key(10, scaleY=1), key(17, scaleY=1, alpha=1), key(19, alpha=0)])
    scene.animate(2, 23, pic(object_picture(19, 130), origin=[65, 65]),
                  [key(2, x=660, y=200, rotation=0, alpha=0), key(6, x=500, y=150, rotation=-110, alpha=1),
                   key(18, x=500, y=150, rotation=-110, alpha=1), key(23, x=660, y=200, rotation=0, alpha=0)])
    scene.rest(24, pic(mixed, x=left, y=top))
    bottle = area("InspWaterBottle", BOTTLE_AT[0] - 70, top + 20, 140, 270)
    arm(scene, "w1", bottle, [1])
    arm(scene, "w2", bottle, [24])
    take(scene, "sk", 22, BOTTLE_SIZE, BOTTLE_AT, [25])
    titled_scene(scene, 3, 25)
    scene.write()


# ---------------------------------------------------------------- pen (27) → new pen (29)
# 1 →(w1) 2-5 → 6 "s1" →(w1 ← cell) 7-12 → 13 "s3" →(w2) 14-18 → 19 "s5" take the new pen.

PEN_SCALE = 4.4
PEN_BOX = (8, 34, 92, 58)           # the pen's part of the 100-unit space
PEN_CENTRE = (440, 262)
PEN_OPEN = 100                       # how far the front slides off


def pen_part(name, parts):
    x0, y0, x1, y1 = PEN_BOX
    w, h = (x1 - x0) * PEN_SCALE, (y1 - y0) * PEN_SCALE
    def draw(g):
        with in_100(g, PEN_SCALE, -x0 * PEN_SCALE, -y0 * PEN_SCALE):
            parts(g, outline(PEN_SCALE))
    return picture(name, w, h, draw)


def pen_back(g, sw):
    g.path("M16,44 L16,39 Q16,37 18,37 L40,37 Q42,37 42,39 L42,44", stroke="#cfd5da", sw=sw * 1.1)
    g.rect(10, 44, 48, 12, g.linear([(0, "#4f8ff0"), (1, "#1f56b0")]), rx=5, sw=sw)
    g.rect(14, 46, 38, 2.5, "#ffffff", rx=1.2, stroke=None, opacity=0.4)


def pen_front(g, sw):
    g.path("M70,45 L84,48.5 L84,51.5 L70,55 Z", g.linear([(0, "#eef1f3"), (1, "#aab3ba")]), sw=sw)
    g.path("M84,48.5 L90,50 L84,51.5 Z", "#2b2f36", sw=sw * 0.5)
    g.rect(58, 44, 13, 12, "#2b2f36", rx=2, sw=sw)
    g.line(61, 44, 61, 56, "#555c64", sw * 0.4)
    g.line(65, 44, 65, 56, "#555c64", sw * 0.4)


def pen():
    scene = SceneObject("Symbol144_213", frames=19,
                        labels={"s1": 6, "s2": 7, "s3": 13, "s4": 14, "s5": 19})
    x0, y0, x1, y1 = PEN_BOX
    left = PEN_CENTRE[0] - (50 - x0) * PEN_SCALE
    top = PEN_CENTRE[1] - ((y0 + y1) / 2 - y0) * PEN_SCALE
    back, front = pen_part("pen_back", pen_back), pen_part("pen_front", pen_front)
    split = left + (58 - x0) * PEN_SCALE          # where the front meets the back
    seat = (split + PEN_OPEN / 2, PEN_CENTRE[1])
    scene.rest(1, pic(back, x=left, y=top), last=18)
    # The front twists off; later it goes back on over the cell.
    scene.rest(1, pic(front, x=left, y=top))
    scene.animate(2, 5, pic(front), [key(2, x=left, y=top), key(5, x=left + PEN_OPEN, y=top)])
    place = cell_seat("pen_cell_place", 70)
    scene.rest(6, pic(place, x=seat[0] - 35, y=seat[1] - 35))
    scene.animate(7, 12, object_at(28, 80, seat), [key(7, y=seat[1] - 180, alpha=0.4), key(12, y=seat[1] - 40, alpha=1)])
    scene.rest(13, object_at(28, 80, seat), last=18)
    scene.rest(6, pic(front, x=left + PEN_OPEN, y=top), last=13)
    scene.animate(14, 18, pic(front), [key(14, x=left + PEN_OPEN, y=top), key(18, x=left, y=top)])
    arm(scene, "w1", area("InspPenWhole", left, top - 10, (x1 - x0) * PEN_SCALE, 120), [1])
    arm(scene, "w1", area("InspPenCellPlace", seat[0] - 45, seat[1] - 50, 90, 100), [6])
    arm(scene, "w2", area("InspPenFront", split + PEN_OPEN + 8, top - 10, (x1 - 58) * PEN_SCALE - 8, 120), [13])
    take(scene, "sk", 29, 300, PEN_CENTRE, [19])
    titled_scene(scene, 4, 19)
    scene.write()


# ---------------------------------------------------------------- card machine (15) → new ID card (44)
# 1 →(w1 ← card) 2 take the ID card → 3 →(ww) and (w2 ← ID card) 4-27 → 28 "s1" take the print card
# and (w3 ← print card) 29-33 → 34 "s3" take the new ID card.

MACHINE_SIZE = 300
MACHINE_AT = (470, 262)
TRAY_AT = (230, 262)                 # where the cards the machine gives out lie
CARD_SIZE = 150


def machine_switch_pictures():
    def look(on_):
        def draw(g):
            lit = [(0, "#5ee08a"), (1, "#1f8a45")] if on_ else [(0, "#d9dee2"), (1, "#8f9aa3")]
            g.circle(32, 32, 27, g.linear(lit), stroke="#2b2f36", sw=3)
            g.path("M32,16 L32,32 M22,22 Q14,32 22,42 Q32,50 42,42 Q50,32 42,22", stroke="#ffffff", sw=4)
        return draw
    return [picture("machine_switch_off", 64, 64, look(False)), picture("machine_switch_on", 64, 64, look(True))]


def machine_slot_point():
    s = MACHINE_SIZE / 100
    return MACHINE_AT[0], MACHINE_AT[1] + (8 - 50) * s


def card_machine():
    scene = SceneObject("Symbol150_230", frames=34, labels={"s1": 28, "s2": 29, "s3": 34})
    scene.rest(1, object_at(15, MACHINE_SIZE, MACHINE_AT), last=34)
    slot_x, slot_y = machine_slot_point()
    # The ID card goes into the slot; the screen works; the print card comes out onto the tray.
    scene.animate(4, 12, pic(object_picture(42, CARD_SIZE), origin=[CARD_SIZE / 2, CARD_SIZE / 2]),
                  [key(4, x=TRAY_AT[0], y=TRAY_AT[1], scale=1), key(10, x=slot_x, y=slot_y - 10, scale=0.7),
                   key(12, y=slot_y + 20, scale=0.6, alpha=0)])
    s = MACHINE_SIZE / 100
    bar = picture("machine_progress", 100, 12, lambda g: g.rect(0, 0, 100, 12, "#1d7c78", rx=4, stroke=None))
    scene.animate(12, 27, pic(bar, x=MACHINE_AT[0] + (35 - 50) * s, y=MACHINE_AT[1] + (36 - 50) * s),
                  [key(12, scaleX=0), key(24, scaleX=0.84), key(27, scaleX=0.84, alpha=0.3)])
    scene.animate(22, 27, object_at(43, CARD_SIZE, TRAY_AT), [key(22, alpha=0), key(27, alpha=1)])
    scene.animate(29, 33, pic(object_picture(43, CARD_SIZE), origin=[CARD_SIZE / 2, CARD_SIZE / 2]),
                  [key(29, x=TRAY_AT[0], y=TRAY_AT[1], scale=1), key(33, x=slot_x, y=slot_y, scale=0.6, alpha=0)])
    machine = area("InspMachine", MACHINE_AT[0] - 85, MACHINE_AT[1] - 140, 170, 280)
    arm(scene, "w1", machine, [1])
    arm(scene, "w2", machine, [3])
    arm(scene, "w3", machine, [28])
    take(scene, "sk", 42, CARD_SIZE, TRAY_AT, [2])
    take(scene, "sk1", 43, CARD_SIZE, TRAY_AT, [28])
    take(scene, "sk2", 44, CARD_SIZE, TRAY_AT, [34])
    target_clip("InspMachineSwitch", None, (64, 64), frames=machine_switch_pictures())
    scene.target("ww", "InspMachineSwitch", MACHINE_AT[0] + 100, MACHINE_AT[1] + 40, [3])
    scene.write()


# ---------------------------------------------------------------- tube (17) → new brush (41)
# 1 →(w1, the cap) 2-9 → 10 "s1" →(w2 ← bowl) 11 "ss" →(ww, the bulb) 12-18 → 19 "s3"
# →(w3 ← brush) 20-26 → 27 "s5" take the new brush.

TUBE_SCALE = 3.2
TUBE_AT = (440, 255)                 # where the tube's (50, 48) lies
BOWL_AT = (250, 340)
BOWL_SIZE = 150


def tube_point(x100, y100):
    return TUBE_AT[0] + (x100 - 50) * TUBE_SCALE, TUBE_AT[1] + (y100 - 48) * TUBE_SCALE


def tube_picture(name, parts):
    size = round(100 * TUBE_SCALE)

    def draw(g):
        with in_100(g, TUBE_SCALE):
            parts(g, outline(TUBE_SCALE))
    return picture(name, size, size, draw)


def tube_without_cap(g, sw):
    # The tube's body drawn without its cap: the cap is a part of its own here.
    g.rect(42, 14, 16, 56, g.linear([(0, "#eaf8fb"), (1, "#b9e1ea")], x2=1, y2=0), rx=4, sw=sw)
    g.rect(45, 18, 3, 46, "#ffffff", rx=1.5, stroke=None)
    for y in (26, 36, 46, 56):
        g.line(52, y, 57, y, "#6a93a0", sw * 0.5)


def tube():
    scene = SceneObject("Symbol152_238", frames=27,
                        labels={"s1": 10, "ss": 11, "s2": 12, "s3": 19, "s4": 20, "s5": 27})
    left, top = tube_point(0, 0)
    at = {"x": left, "y": top}
    body = tube_picture("tube_body", tube_without_cap)

    def draw_cap(g):
        with in_100(g, TUBE_SCALE):
            g.rect(0, 0, 22, 13, g.linear([(0, "#7c858c"), (1, "#4a5157")]), rx=3, sw=outline(TUBE_SCALE))
    cap = picture("tube_cap", 22 * TUBE_SCALE, 13 * TUBE_SCALE, draw_cap)
    empty = tube_picture("tube_bulb_empty", lambda g, sw: tube_bulb(g, sw, False))
    filled = tube_picture("tube_bulb_filled", lambda g, sw: tube_bulb(g, sw, True))
    scene.rest(1, object_at(17, round(100 * TUBE_SCALE), tube_point(50, 50)))
    scene.rest(2, pic(body, **at), pic(empty, **at), last=26)
    cap_x, cap_y = tube_point(39, 4)
    scene.animate(2, 9, pic(cap), [key(2, x=cap_x, y=cap_y, rotation=0), key(9, x=cap_x + 170, y=cap_y + 10,
                                                                          rotation=25)])
    scene.rest(10, pic(cap, x=cap_x + 170, y=cap_y + 10, rotation=25), last=26)
    scene.rest(10, pic(bowl_mat("tube_bowl_place", 160, 100),
                       x=BOWL_AT[0] - 80, y=BOWL_AT[1] - 40))
    # The bulb draws the bowl's liquid up and fills.
    scene.rest(11, object_at(31, BOWL_SIZE, BOWL_AT), last=26)
    s = BOWL_SIZE / 100
    dip = picture("tube_bowl_liquid", 56 * s, 12 * s, lambda g: g.ellipse(
        28 * s, 6 * s, 28 * s - 1, 6 * s - 1, g.linear([(0, "#43d1c6"), (1, "#167f7a")]), stroke=None))
    dip_at = {"x": BOWL_AT[0] - 28 * s, "y": BOWL_AT[1] + (47 - 50) * s - 6 * s}
    scene.rest(11, pic(dip, **dip_at))
    scene.animate(12, 18, pic(dip, **dip_at), [key(12, alpha=1), key(18, alpha=0)])
    scene.animate(12, 18, pic(filled, **at), [key(12, alpha=0), key(18, alpha=1)])
    scene.rest(19, pic(filled, **at), last=26)
    # The brush dips into the open tube and comes out wet.
    dip_x, dip_y = tube_point(50, 0)
    scene.animate(20, 23, pic(object_picture(7, 160), origin=[80, 80]),
                  [key(20, x=dip_x + 120, y=dip_y - 10, rotation=0), key(23, x=dip_x + 40, y=dip_y + 20, rotation=10)])
    scene.animate(24, 26, pic(object_picture(41, 160), origin=[80, 80]),
                  [key(24, x=dip_x + 40, y=dip_y + 20, rotation=10), key(26, x=dip_x + 120, y=dip_y - 10, rotation=0)])
    cap_hit = area("InspTubeCap", cap_x - 12, cap_y - 10, 22 * TUBE_SCALE + 24, 64)
    arm(scene, "w1", cap_hit, [1])
    arm(scene, "w2", area("InspTubeBowlPlace", BOWL_AT[0] - 85, BOWL_AT[1] - 50, 170, 110), [10])
    bulb_x, bulb_y = tube_point(50, 78)
    arm(scene, "ww", area("InspTubeBulb", bulb_x - 50, bulb_y - 50, 100, 100), [11])
    mouth_x, mouth_y = tube_point(42, 14)
    arm(scene, "w3", area("InspTubeMouth", mouth_x - 22, mouth_y - 50, 16 * TUBE_SCALE + 44, 120), [19])
    take(scene, "sk", 41, 260, TUBE_AT, [27])
    titled_scene(scene, 7, 27)
    scene.write()


# ---------------------------------------------------------------- liquid (1) → new liquid (19)
# 1 →(w1, the cork) 2 take the new liquid.

VIAL_SIZE = 300
VIAL_AT = (440, 262)


def liquid():
    scene = SceneObject("Symbol181_244", frames=2)
    scene.rest(1, object_at(1, VIAL_SIZE, VIAL_AT))
    s = VIAL_SIZE / 100
    cork_x, cork_y = VIAL_AT[0] + (39 - 50) * s, VIAL_AT[1] + (8 - 50) * s
    arm(scene, "w1", area("InspVialCork", cork_x - 16, cork_y - 12, 22 * s + 32, 18 * s + 24), [1])
    take(scene, "sk", 19, VIAL_SIZE, VIAL_AT, [2])
    titled_scene(scene, 8, 2)
    scene.write()


# ---------------------------------------------------------------- slide (10) → print (14)
# 1 →(w1 ← new brush) 2-32 → 33 "s1" take the print.

SLIDE_SIZE = 300
SLIDE_AT = (440, 262)


def slide():
    scene = SceneObject("Symbol152_247", frames=33, labels={"s1": 33})
    scene.rest(1, object_at(10, SLIDE_SIZE, SLIDE_AT))
    # The wet brush paints across the slide twice; the picture on it comes out as a print.
    scene.animate(2, 32, object_at(10, SLIDE_SIZE, SLIDE_AT), [key(2, alpha=1), key(14, alpha=1), key(30, alpha=0)])
    scene.animate(2, 32, object_at(14, SLIDE_SIZE, SLIDE_AT), [key(2, alpha=0), key(14, alpha=0), key(30, alpha=1)])
    scene.animate(2, 32, pic(object_picture(41, 160), origin=[80, 80]),
                  [key(2, x=640, y=150, rotation=0, alpha=0), key(5, x=560, y=180, alpha=1),
                   key(12, x=320, y=260, rotation=-20), key(19, x=560, y=300, rotation=0),
                   key(26, x=320, y=360, rotation=-20), key(29, x=560, y=200, alpha=1), key(32, x=640, alpha=0)])
    arm(scene, "w1", area("InspSlide", SLIDE_AT[0] - 120, SLIDE_AT[1] - 120, 240, 240), [1])
    take(scene, "sk", 14, SLIDE_SIZE, SLIDE_AT, [33])
    titled_scene(scene, 9, 33)
    scene.write()


def main():
    for closeup in (camera, water, pen, card_machine, tube, liquid, slide):
        closeup()
    panel_clip()


if __name__ == "__main__":
    main()
