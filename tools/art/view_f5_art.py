#!/usr/bin/env python3
"""Generates the art of the view "f5" (corridor): its room picture, hotspot
looks and close-ups as SVG, and the timelines of every close-up: the key door
and its lock, the picture frame over the wall box that holds the card machine,
the keypad of the key sequence, the television the remote switches on, the
exit door with its card reader and end sequence, and the tube holder.

Run from anywhere: python3 tools/art/view_f5_art.py
Writes art/pictures/rooms_b/f5/** and art/clips/<Symbol>.json for the symbols of this view.
"""
from svg import (INK, METAL, METAL_DARK, METAL_LIGHT, STAGE_H, STAGE_W, Svg, TEAL, TEAL_DARK, WOOD, WOOD_DARK,
                 WOOD_LIGHT)
from object_drawings import object_picture
from timeline import (BANNER, SceneObject, clip, controller_clip, hit_area, hotspot_clip, hotspots, key, pic, shifted,
                      take_target, target_clip, view_container_clip)
from scenery import (BRASS, BRASS_DARK, CHARCOAL, ceiling, closeup_backdrop, door_plate, floor_shadow, picture_saver,
                     plain_wall, screw, skirting, soft_grain, vignette, woven_carpet)

save_picture = picture_saver("rooms_b")


def picture(rel, s):
    """Saves the picture `s` as pictures/rooms_b/f5/<rel> and returns its path."""
    return save_picture(f"f5/{rel}", s)


def hit(symbol, w, h):
    """A control that is only a touch area over what the pictures below draw."""
    return target_clip(symbol, hit_area(w, h), (w, h))


def centred(p, size, x, y, **props):
    """Picture `p` of `size` px a side, turning and scaling about its middle, which stands at (x, y)."""
    return pic(p, origin=[size / 2, size / 2], x=x, y=y, **props)


# Each room's own wall tint.
CORRIDOR_WALL = ("#e4ddc0", "#cfc7a4")     # pale sand-olive, darker wainscot
GREEN_LAMP, RED_LAMP, AMBER_LAMP = "#49e07a", "#e2453c", "#f0b43a"

# Where each hotspot stands in the room (its look's top-left corner). The exit door keeps
# and the key door clear of the arrows; the keypad is a fingertip wide and 8 px from its neighbours.
KEY_DOOR_AT = (144, 150)
TUBE_HOLDER_AT = (276, 214)
TV_AT = (344, 196)
PICTURE_AT = (354, 84)
KEYPAD_AT = (498, 206)
EXIT_AT = (566, 96)


def f5_room():
    s = Svg(STAGE_W, STAGE_H)
    ceiling(s, "#cfc8aa")
    plain_wall(s, 50, 402, CORRIDOR_WALL, dado=300)
    for x in range(20, STAGE_W, 64):  # wainscot panels
        s.rect(x, 312, 52, 78, "none", stroke="#00000018", sw=2, rx=2)
    skirting(s, 392)
    woven_carpet(s, 402)
    # A doormat in front of the exit.
    s.poly([(570, 408), (702, 408), (718, 430), (554, 430)], "#2f8a7e", stroke=INK, sw=2)
    s.poly([(578, 412), (694, 412), (706, 426), (566, 426)], "none", stroke="#ffffff55", sw=1.5)
    door_plate(s, 148, 104, 112, "CORRIDOR")
    # A low bench under the television.
    s.rect(336, 336, 160, 16, WOOD, rx=3)
    s.rect(348, 352, 10, 44, WOOD_DARK)
    s.rect(474, 352, 10, 44, WOOD_DARK)
    floor_shadow(s, 336, 398, 160)
    # A potted plant under the keypad.
    s.rect(510, 352, 36, 44, s.linear([(0, "#c8734a"), (1, "#9c5133")]), rx=3)
    for dx, dy, a in ((528, 350, -30), (528, 350, 10), (528, 350, 40), (528, 350, -60)):
        s.ellipse(dx, dy - 22, 8, 24, "#4f9a5a", sw=1.5, transform=f"rotate({a} {dx} {dy})")
    floor_shadow(s, 510, 398, 36)
    # An exit-route arrow sign on the far left wall.
    s.rect(148, 64, 112, 28, "#ffffff", rx=4)
    s.text(186, 85, "EXIT", size=14, fill="#2e8b3d")
    s.path("M 220 78 h 16 v -6 l 12 10 l -12 10 v -6 h -16 z", "#2e8b3d", stroke=None)
    return s


def indicator(words, colour, w=110, h=30, size=16):
    """A small dark window with one word lit in `colour`: LOCKED in red, OPEN in green."""
    s = Svg(w, h)
    s.rect(1, 1, w - 2, h - 2, "#1b2026", sw=2, rx=6)
    s.circle(16, h / 2, 6, colour, sw=1)
    s.text(w / 2 + 8, h / 2 + size * 0.36, words, size=size, fill=colour)
    return s


def lock_indicators(name, w=110):
    """The pair of lock windows, LOCKED and OPEN: the word tells them apart, not only the colour."""
    return (picture(f"{name}_locked.svg", indicator("LOCKED", RED_LAMP, w)),
            picture(f"{name}_open.svg", indicator("OPEN", GREEN_LAMP, w)))
def key_door_look():
    """The locked door to the server room: wooden leaf, handle and a brass lock."""
    s = Svg(120, 250)
    s.rect(1, 1, 118, 249, "#6d5646", rx=2)
    s.rect(9, 9, 102, 241, s.linear([(0, WOOD_LIGHT), (1, WOOD)], x2=1, y2=0))
    s.rect(22, 58, 76, 72, "#00000014", stroke=WOOD_DARK, sw=2, rx=2)
    s.rect(22, 146, 76, 90, "#00000014", stroke=WOOD_DARK, sw=2, rx=2)
    door_plate(s, 20, 20, 80, "SERVER")
    for y in (30, 220):  # hinges
        s.rect(7, y, 6, 18, METAL_DARK, sw=1)
    s.rect(84, 120, 14, 62, BRASS, rx=6, sw=1.5)
    s.path("M 91 132 h -24 a 4 4 0 0 1 0 -8 h 24 z", BRASS, sw=1.5)
    s.circle(91, 128, 5, BRASS_DARK, sw=1.5)
    s.circle(91, 160, 4.5, INK, stroke=None)
    s.rect(89.5, 161, 3, 10, INK, stroke=None)
    s.line(12, 249, 108, 249, stroke="#00000040", sw=2)
    return s


TV_LOOK_SCREEN = (9, 14, 126, 68)     # the screen in the room look: x, y, w, h


def tv_look(lit=False):
    """A flat television on a wall bracket, with a small red remote sensor; lit, its screen
    glows blue as in the close-up (the clue it shows is placed over it)."""
    x, y, w, h = TV_LOOK_SCREEN
    s = Svg(144, 96)
    s.rect(60, 0, 24, 10, METAL_DARK, sw=1.5)
    s.rect(2, 8, 140, 84, "#23272d", rx=5)
    if lit:
        s.rect(x, y, w, h, s.radial([(0, "#3d6f9a"), (1, "#142a40")], r=0.75), sw=1.5)
    else:
        s.rect(x, y, w, h, s.linear([(0, "#3a4a5a"), (1, "#141b22")], x2=1, y2=1), sw=1.5)
        s.poly([(20, 14), (56, 14), (30, 82), (9, 82), (9, 40)], "#ffffff12", stroke=None)
    s.circle(126, 87, 2.5, "#e2453c", stroke=None)
    s.rect(64, 84, 16, 4, "#555c64", stroke=None, rx=2)
    return s


def tv_closeup():
    """The television up close: a dark screen in a black bezel; the remote sensor
    window sits in the bezel at the bottom right."""
    s = Svg(STAGE_W, STAGE_H)
    closeup_backdrop(s, CORRIDOR_WALL)
    s.rect(130, 62, 560, 356, "#00000030", stroke=None, rx=14)
    s.rect(120, 52, 560, 356, "#23272d", sw=3, rx=12)
    s.rect(142, 72, 516, 300, s.linear([(0, "#3a4a5a"), (1, "#111820")], x2=1, y2=1), sw=2)
    s.poly([(190, 72), (330, 72), (230, 372), (142, 372), (142, 190)], "#ffffff10", stroke=None)
    s.rect(340, 382, 120, 12, "#4a5159", stroke=None, rx=6)
    s.rect(596, 380, 44, 18, "#15181c", sw=2, rx=8)
    s.circle(618, 389, 5, "#b83a33", stroke=None)
    s.text(180, 395, "TV", size=14, fill="#8a939c")
    vignette(s)
    return s


def exit_door_look():
    """The big exit door: a lit green EXIT sign over a teal steel door with a push bar, and
    at its right the card reader on the wall with its cable, as the close-up shows them."""
    s = Svg(164, 306)
    s.rect(20, 2, 100, 34, "#ffffff", rx=4)
    s.rect(24, 6, 92, 26, s.linear([(0, "#3fbf5a"), (1, "#238a39")]), sw=1.5, rx=3)
    s.text(70, 26, "EXIT", size=18, fill="#ffffff")
    s.rect(2, 44, 136, 262, "#59656f")
    s.rect(12, 54, 116, 252, s.linear([(0, "#3fa597"), (1, TEAL_DARK)], x2=1, y2=0), sw=2)
    s.rect(36, 74, 68, 64, "#cfe7ee", sw=2)
    s.path("M 36 74 l 68 64 M 104 74 l -68 64", "none", stroke="#9ab9c3", sw=1)
    s.rect(20, 178, 100, 14, METAL_LIGHT, rx=7)
    s.rect(20, 174, 12, 22, METAL, rx=3)
    s.rect(108, 174, 12, 22, METAL, rx=3)
    s.rect(20, 284, 100, 14, "#2c7f74", stroke=None)
    s.rect(150, 60, 4, 84, "#d8d2bb", sw=1)
    s.rect(142, 140, 20, 30, "#4a535c", sw=1.5, rx=3)
    s.rect(145, 144, 14, 8, "#1b2026", stroke=None, rx=1)
    s.rect(146, 158, 12, 2, "#111418", stroke=None)
    s.circle(152, 165, 2, AMBER_LAMP, stroke=None)
    s.line(12, 305, 128, 305, stroke="#00000040", sw=2)
    return s


# ---------------------------------------------------------------- the key door and its lock

def key_door_open_look():
    """The door to the server room standing open: the leaf swung in against its hinges and,
    through the doorway, the server racks blinking in the blue-lit room beyond."""
    s = Svg(120, 250)
    s.rect(1, 1, 118, 249, "#6d5646", rx=2)
    s.rect(9, 9, 102, 241, s.linear([(0, "#34465a"), (1, "#1b2430")]))
    s.rect(9, 200, 102, 50, "#5f6a75", stroke=None)
    for x in (40, 78):
        s.rect(x, 40, 28, 160, CHARCOAL, sw=1.5, rx=2)
        for k in range(7):
            s.circle(x + 20, 54 + k * 20, 2.5, (GREEN_LAMP, "#5ab6ff", AMBER_LAMP)[(k + x) % 3], stroke=None)
    s.poly([(9, 9), (30, 22), (30, 238), (9, 250)], s.linear([(0, WOOD_DARK), (1, WOOD)], x2=1, y2=0), sw=1.5)
    s.line(12, 249, 108, 249, stroke="#00000040", sw=2)
    return s


def key_door_closeup():
    """The door up close: the leaf with its panel and sign at the left, its edge against the
    frame at the right, and the long brass back plate of the lock near the edge; the lever,
    the lock's window and its cylinder are the lock's own."""
    s = Svg(STAGE_W, STAGE_H)
    closeup_backdrop(s, CORRIDOR_WALL)
    s.rect(-10, -4, 534, 490, s.linear([(0, WOOD_LIGHT), (0.6, WOOD), (1, "#9f6c3c")], x2=1, y2=0), sw=3)
    soft_grain(s, 0, 0, 520, 480, step=26)
    s.rect(60, 40, 220, 400, "#00000012", stroke=WOOD_DARK, sw=3, rx=4)
    door_plate(s, 80, 170, 180, "SERVER ROOM", h=36, size=17)
    s.text(170, 236, "STAFF ONLY", size=16, fill="#5b3d22")
    s.rect(520, -4, 48, 490, "#6d5646", sw=3)
    s.rect(524, -4, 10, 490, "#00000022", stroke=None)
    s.rect(540, 270, 20, 60, METAL, sw=2, rx=3)
    s.rect(368, 70, 84, 350, s.linear([(0, "#e6c172"), (1, BRASS_DARK)], x2=1, y2=0), rx=30, sw=3)
    s.rect(378, 80, 64, 330, "none", stroke="#ffffff55", sw=2, rx=24)
    for y in (160, 390):
        screw(s, 410, y, r=7, fill="#e6c172")
    vignette(s)
    return s


LEVER_PIVOT = (410, 102)
CYLINDER = (410, 300)          # the middle of the lock's keyhole


def lever_picture():
    """The door lever on its round rose; the rose's middle, (122, 25), is what it turns about."""
    s = Svg(150, 50)
    s.path("M 122 41 h -96 a 16 16 0 0 1 0 -32 h 96 z", s.linear([(0, "#f0cf86"), (1, BRASS_DARK)]), sw=3)
    s.circle(122, 25, 22, s.radial([(0, "#f0cf86"), (1, BRASS_DARK)], cx=0.4, cy=0.4), sw=3)
    return s


def lock_cylinder_picture():
    """The lock cylinder: a brass ring around a dark keyhole."""
    s = Svg(70, 70)
    s.circle(35, 35, 32, s.radial([(0, "#f0cf86"), (1, BRASS_DARK)], cx=0.4, cy=0.4), sw=3)
    s.circle(35, 35, 20, "#c9a04e", sw=2)
    s.circle(35, 27, 6, INK, stroke=None)
    s.rect(32, 27, 6, 20, INK, stroke=None, rx=2)
    return s


def key_in_lock_picture():
    """The key as it sits in the keyhole, seen end on: its brass bow edge-on with the ring's hole."""
    s = Svg(70, 70)
    s.rect(28, 4, 14, 62, s.linear([(0, "#ffe27a"), (1, "#c8961c")], x2=1, y2=0), sw=2.5, rx=7)
    s.rect(31, 12, 8, 16, "#b8860b", stroke=None, rx=4)
    return s


def door_lock():
    """`Symbol42_504`: the key (`w1` with object 13) goes into the cylinder (2-9) and turns
    (9-16); the window turns from LOCKED to OPEN and the lever is pressed (17-24). Frame 26
    closes the close-up on the door standing open in the room; 27 the key left turned."""
    lever = picture("lock/lever.svg", lever_picture())
    cylinder = picture("lock/cylinder.svg", lock_cylinder_picture())
    bow = picture("lock/key_in_lock.svg", key_in_lock_picture())
    locked, opened = lock_indicators("lock/window")
    key_size = 120
    cx, cy = CYLINDER
    lever_at = dict(origin=[122, 25], x=LEVER_PIVOT[0], y=LEVER_PIVOT[1])

    lock = SceneObject("Symbol42_504", frames=27)
    lock.rest(1, pic(lever, **lever_at), last=16)
    lock.animate(17, 26, pic(lever, **lever_at), [key(17, rotation=0), key(20, rotation=28), key(24, rotation=0)])
    lock.rest(27, pic(lever, **lever_at))
    lock.rest(1, pic(locked, x=cx - 55, y=196), last=16)
    lock.rest(17, pic(opened, x=cx - 55, y=196), last=27)
    lock.rest(1, pic(cylinder, x=cx - 35, y=cy - 35), last=27)
    lock.target("w1", hit("F5LockCylinder", 84, 84), cx - 42, cy - 42, frames=[1])
    lock.animate(2, 9, centred(object_picture(13, key_size), key_size, 620, 400, alpha=0),
                 [key(2, x=620, y=400, scale=1, alpha=0), key(4, alpha=1),
                  key(8, x=cx + 4, y=cy - 4, scale=0.55, alpha=1), key(9, alpha=0)])
    lock.animate(9, 26, centred(bow, 70, cx, cy, alpha=0), [key(9, rotation=0, alpha=0), key(10, alpha=1),
                                                              key(16, rotation=90)])
    lock.rest(27, centred(bow, 70, cx, cy, rotation=90))
    return lock.write()


def key_door(at):
    """`Symbol5_503`: the door in the room; its close-up holds the lock; frame 3, the door
    standing open, whose doorway `ww` leads into the server room."""
    look = picture("key_door.svg", key_door_look())
    doorway = hit("F5ServerDoorway", 84, 226)
    return hotspot_clip("Symbol5_503", at, look, picture("key_door_closeup.svg", key_door_closeup()),
                        content=[clip("lock", door_lock())],
                        later=[[pic(picture("key_door_open.svg", key_door_open_look())),
                                clip("ww", doorway, x=30, y=14)]])


# ---------------------------------------------------------------- the picture frame and its wall box

PAINTING = (200, 92, 420, 290)           # the framed landscape in the close-up: x, y, w, h
HOLDER = (262, 122, 130, 176)            # the photo holder at the box's left, under its hatch
CASE = (420, 122, 136, 232)              # the glass case at its right, with the card machine
MACHINE_SIZE = 130


def landscape(s, x, y, w, h, sw=3):
    """The painted landscape: sky, sun, hills and a lake, in the box x, y, w, h."""
    sx, sy = w / 416, h / 260
    s.rect(x, y, w, h, "#a6d8ea", sw=sw)
    s.circle(x + 338 * sx, y + 60 * sy, 30 * sx, "#ffd766", stroke=None)
    s.path(f"M {x} {y + 184 * sy} Q {x + 108 * sx} {y + 64 * sy} {x + 208 * sx} {y + 174 * sy} "
           f"Q {x + 288 * sx} {y + 94 * sy} {x + w} {y + 164 * sy} V {y + h} H {x} Z", "#6aa964", stroke=None)
    s.path(f"M {x} {y + 220 * sy} Q {x + 178 * sx} {y + 196 * sy} {x + w} {y + 220 * sy} V {y + h} H {x} Z",
           "#4e8fb0", stroke=None)
    s.rect(x, y, w, h, "none", sw=sw)


def gilt_frame(s, x, y, w, h, border, sw=3):
    s.rect(x, y, w, h, s.linear([(0, "#f0cf86"), (0.5, BRASS), (1, BRASS_DARK)], x2=1, y2=1), sw=sw, rx=4)
    s.rect(x + border * 0.4, y + border * 0.4, w - border * 0.8, h - border * 0.8, "none", stroke="#ffffff66",
           sw=max(1, sw - 1))


def painting_picture():
    """The framed landscape as it hangs on its hinge over the wall box."""
    _, _, w, h = PAINTING
    s = Svg(w + 10, h + 8)
    s.rect(10, 8, w, h, "#00000030", stroke=None, rx=6)
    gilt_frame(s, 0, 0, w, h, 36)
    landscape(s, 36, 30, w - 72, h - 60)
    return s


def painting_leaf_picture():
    """The painting swung open towards the viewer, seen edge on beside its hinge: the gilt edge
    and the brown board of its back."""
    s = Svg(60, 320)
    s.poly([(56, 14), (4, 0), (4, 320), (56, 304)], s.linear([(0, "#8a6a46"), (1, "#5f4630")], x2=1, y2=0), sw=2.5)
    s.poly([(4, 0), (14, 3), (14, 317), (4, 320)], s.linear([(0, BRASS), (1, BRASS_DARK)]), sw=2)
    return s


def wall_box(s, x, y, w, h):
    """The steel box set into the wall: its frame and dark inside."""
    s.rect(x + 6, y + 6, w, h, "#00000030", stroke=None, rx=6)
    s.rect(x, y, w, h, s.linear([(0, METAL_LIGHT), (1, METAL_DARK)], x2=1, y2=1), sw=3, rx=6)
    s.rect(x + 16, y + 16, w - 32, h - 32, "#4a535c", sw=2, rx=4)


def picture_frame_closeup():
    """The wall under the picture lamp, with the steel box that the painting hides: the photo
    holder at its left, labelled PHOTO, and the inside of the glass case at its right."""
    s = Svg(STAGE_W, STAGE_H)
    closeup_backdrop(s, CORRIDOR_WALL, dado=440)
    s.poly([(340, 64), (480, 64), (640, 440), (180, 440)], "#fff6d522", stroke=None)
    s.rect(342, 50, 136, 18, s.linear([(0, "#f0cf86"), (1, BRASS_DARK)]), rx=9, sw=2)
    s.rect(402, 40, 16, 14, BRASS_DARK, sw=2)
    wall_box(s, 230, 94, 360, 286)
    x, y, w, h = HOLDER
    s.rect(x, y, w, h, "#2b3036", sw=2, rx=4)
    for cx, cy, dx, dy in ((x + 14, y + 14, 1, 1), (x + w - 14, y + 14, -1, 1), (x + 14, y + h - 14, 1, -1),
                           (x + w - 14, y + h - 14, -1, -1)):   # the photo corners the print slides into
        s.poly([(cx, cy), (cx + 22 * dx, cy), (cx, cy + 22 * dy)], "#8d98a3", sw=1.5)
    s.text(x + w / 2, y + h / 2 + 6, "PHOTO", size=16, fill="#8d98a3")
    x, y, w, h = CASE
    s.rect(x, y, w, h, "#39414a", sw=2, rx=4)
    s.rect(x + 4, y + h - 40, w - 8, 8, METAL_DARK, sw=1.5)
    vignette(s)
    return s


def hatch_picture():
    """The steel hatch over the photo holder, with its knob."""
    _, _, w, h = HOLDER
    s = Svg(w, h)
    s.rect(1, 1, w - 2, h - 2, s.linear([(0, METAL_LIGHT), (1, METAL)], x2=1, y2=1), sw=2, rx=4)
    s.rect(10, 10, w - 20, h - 20, "none", stroke="#ffffff88", sw=1.5, rx=3)
    s.circle(w / 2, h - 30, 12, METAL_DARK, sw=2)
    s.circle(w / 2, h - 30, 5, METAL_LIGHT, stroke=None)
    return s


def hatch_open_picture():
    """The hatch flipped up over the holder, seen from below."""
    w = HOLDER[2]
    s = Svg(w, 24)
    s.rect(1, 1, w - 2, 22, s.linear([(0, METAL_DARK), (1, METAL)]), sw=2, rx=3)
    return s


def glass_picture():
    """The glass door of the case: a pale pane with two glints and a finger grip at the bottom."""
    _, _, w, h = CASE
    s = Svg(w, h)
    s.rect(1, 1, w - 2, h - 2, "#cfeefa", sw=2.5, rx=4, opacity=0.45)
    s.rect(1, 1, w - 2, h - 2, "none", sw=2.5, rx=4)
    s.path(f"M 20 {h - 40} L {w - 40} 20 M 36 {h - 30} L {w - 24} 36", "none", stroke="#ffffff", sw=4, opacity=0.7)
    s.rect(w / 2 - 24, h - 18, 48, 10, METAL_DARK, sw=1.5, rx=5)
    return s


def scan_picture():
    """The reading light that runs down over the photo."""
    s = Svg(110, 12)
    s.rect(0, 0, 110, 12, s.linear([(0, "#49e07a00"), (0.5, "#49e07acc"), (1, "#49e07a00")]), stroke=None)
    return s


def frame_box():
    """`Symbol30_508`: the painting (`w1`) swings open on its hinge (2-9) over the wall box
    ("ss"); its hatch (`ww`) opens on the empty photo holder ("s1"); the print (`w2` with
    object 14) goes in and is read (12-35), the box's window turns to OPEN ("s3"); the glass
    (`w3`) slides up (37-45) and the card machine can be taken ("s5")."""
    px, py, pw, ph = PAINTING
    hx, hy, hw, hh = HOLDER
    gx, gy, gw, gh = CASE
    painting = picture("frame/painting.svg", painting_picture())
    leaf = picture("frame/painting_open.svg", painting_leaf_picture())
    hatch = picture("frame/hatch.svg", hatch_picture())
    hatch_up = picture("frame/hatch_open.svg", hatch_open_picture())
    glass = picture("frame/glass.svg", glass_picture())
    scan = picture("frame/scan.svg", scan_picture())
    locked, opened = lock_indicators("frame/window")
    machine = object_picture(15, MACHINE_SIZE)
    machine_at = (gx + (gw - MACHINE_SIZE) / 2, gy + 40)
    print_size = 150
    print_in = dict(x=hx + hw / 2, y=hy + hh / 2, rotation=-7)      # upright in the holder

    box = SceneObject("Symbol30_508", frames=46,
                      labels={"ss": 10, "s1": 11, "s2": 12, "s3": 36, "s4": 37, "s5": 46})
    box.rest(2, pic(machine, x=machine_at[0], y=machine_at[1]), last=45)
    box.target("sk", take_target(15, MACHINE_SIZE), *machine_at, frames=[46])
    box.rest(2, pic(glass, x=gx, y=gy), last=35)
    box.target("w3", target_clip("F5CaseGlass", glass, (gw, gh)), gx, gy, frames=[36])
    box.animate(37, 45, pic(glass, x=gx, y=gy), [key(37, y=gy, alpha=1), key(45, y=gy - 190, alpha=0)])
    box.rest(2, pic(locked, x=hx + 10, y=hy + hh + 18), last=32)
    box.rest(33, pic(opened, x=hx + 10, y=hy + hh + 18), last=46)
    box.rest(2, pic(hatch, x=hx, y=hy), last=9)
    box.target("ww", target_clip("F5FrameHatch", hatch, (hw, hh)), hx, hy, frames=[10])
    box.rest(11, pic(hatch_up, x=hx, y=hy - 24), last=46)
    box.target("w2", hit("F5PhotoHolder", hw, hh), hx, hy, frames=[11])
    print_picture = object_picture(14, print_size)
    box.animate(12, 35, centred(print_picture, print_size, 560, 440, rotation=12, alpha=0),
                [key(12, x=560, y=440, rotation=12, alpha=0), key(14, alpha=1),
                 key(22, x=print_in["x"], y=print_in["y"], rotation=print_in["rotation"])])
    box.rest(36, centred(print_picture, print_size, **print_in), last=46)
    box.animate(23, 33, pic(scan, x=hx + 10, y=hy + 12, alpha=0),
                [key(23, y=hy + 12, alpha=0), key(25, alpha=1), key(31, y=hy + hh - 24, alpha=1), key(33, alpha=0)])
    box.target("w1", target_clip("F5Painting", painting, (pw + 10, ph + 8)), px, py, frames=[1])
    # The painting turns on its hinge until it is edge on, then its back comes round beside the hinge.
    box.animate(2, 7, pic(painting, origin=[0, ph / 2], x=px, y=py + ph / 2), [key(2, scaleX=1), key(7, scaleX=0.05)])
    box.animate(8, 9, pic(leaf, origin=[56, 0], x=px, y=py - 14), [key(8, scaleX=0.3), key(9, scaleX=1)])
    box.rest(10, pic(leaf, x=px - 56, y=py - 14), last=46)
    return box.write()


def picture_frame_look(stage):
    """The picture in the room: "hung" on the wall; swung open on the box with its hatch shut
    ("shut"), with the print in its holder and the window gone green ("print"), and with the
    glass case open ("open"; the card machine is a picture of its own)."""
    s = Svg(124, 96)
    if stage == "hung":
        s.line(62, 0, 40, 14, stroke=INK, sw=1.5)
        s.line(62, 0, 84, 14, stroke=INK, sw=1.5)
        gilt_frame(s, 2, 10, 120, 84, 10, sw=2)
        landscape(s, 12, 20, 100, 64, sw=1.5)
        return s
    wall_box(s, 14, 14, 108, 80)
    s.rect(34, 34, 34, 44, "#2b3036", sw=1.5, rx=2)
    if stage == "shut":
        s.rect(34, 34, 34, 44, s.linear([(0, METAL_LIGHT), (1, METAL)]), sw=1.5, rx=2)
        s.circle(51, 70, 3, METAL_DARK, sw=1)
    else:
        s.rect(37, 38, 28, 36, "#ffffff", sw=1)
        landscape(s, 40, 41, 22, 22, sw=1)
    s.rect(36, 80, 30, 6, GREEN_LAMP if stage != "shut" else RED_LAMP, sw=1, rx=3)
    s.rect(74, 34, 36, 52, "#39414a", sw=1.5, rx=2)
    if stage != "open":
        s.rect(74, 34, 36, 52, "#cfeefa", sw=1.5, rx=2, opacity=0.45)
    s.poly([(14, 12), (2, 8), (2, 96), (14, 92)], "#6f5538", sw=1.5)
    return s


def picture_frame(at):
    """`Symbol11_507`: the picture in the room and its close-up, the box behind it; later looks
    after the frame was opened (3), the print went in (4) and the glass was opened (5)."""
    looks = {stage: picture(f"picture_frame_{stage}.svg", picture_frame_look(stage))
             for stage in ("hung", "shut", "print", "open")}
    machine = pic(object_picture(15, 44), name="sk", x=70, y=38)
    return hotspot_clip("Symbol11_507", at, looks["hung"],
                        picture("picture_frame_closeup.svg", picture_frame_closeup()),
                        content=[clip("box", frame_box())],
                        later=[looks["shut"], looks["print"], [pic(looks["open"]), machine]])


# ---------------------------------------------------------------- the keypad of the key sequence

KEY_SEQUENCE_AT = (200, 88)         # the key sequence board (420 x 300), centred in the play area
KEY_SEQUENCE_SIZE = (420, 300)


def keypad_look():
    """The wall keypad in the room: a steel housing round a dark face with its ten keys in two
    rows of five, as the key sequence lays them out."""
    s = Svg(60, 60)
    s.rect(1, 1, 58, 58, s.linear([(0, METAL_LIGHT), (1, METAL_DARK)], x2=1, y2=1), rx=6)
    s.rect(6, 10, 48, 40, "#3d4555", sw=1.5, rx=3)
    for k in range(10):
        row, col = divmod(k, 5)
        s.rect(9 + col * 8.6, 17 + row * 14, 7, 10, METAL_LIGHT, sw=1, rx=1.5)
    return s


def keypad_closeup():
    """The keypad's steel housing up close, screwed to the wall around the key board."""
    x, y = KEY_SEQUENCE_AT
    w, h = KEY_SEQUENCE_SIZE
    s = Svg(STAGE_W, STAGE_H)
    closeup_backdrop(s, CORRIDOR_WALL)
    s.rect(x - 22, y - 26, w + 52, h + 58, "#00000030", stroke=None, rx=24)
    s.rect(x - 30, y - 34, w + 60, h + 60, s.linear([(0, METAL_LIGHT), (1, METAL_DARK)], x2=1, y2=1), sw=3, rx=24)
    s.rect(x - 18, y - 22, w + 36, h + 36, "none", stroke="#ffffff77", sw=2, rx=18)
    for sx, sy in ((x - 16, y - 20), (x + w + 16, y - 20), (x - 16, y + h + 12), (x + w + 16, y + h + 12)):
        screw(s, sx, sy, r=6)
    s.rect(x - 4, y - 4, w + 8, h + 8, "#2b3036", stroke=None, rx=14)
    vignette(s)
    return s


def keypad(at):
    return hotspot_clip("Symbol76_502_m3", at, picture("keypad.svg", keypad_look()),
                        picture("keypad_closeup.svg", keypad_closeup()),
                        content=[clip("keys", "Symbol61_430", x=KEY_SEQUENCE_AT[0], y=KEY_SEQUENCE_AT[1])])


# ---------------------------------------------------------------- the television

TV_SCREEN = (142, 72, 516, 300)
TV_SENSOR = (618, 389)


def tv_lit_picture():
    """The screen switched on: a deep blue glow behind what it shows."""
    _, _, w, h = TV_SCREEN
    s = Svg(w, h)
    s.rect(0, 0, w, h, s.radial([(0, "#3d6f9a"), (1, "#142a40")], r=0.75), stroke=None)
    return s


def sensor_blink_picture():
    s = Svg(30, 30)
    s.circle(15, 15, 14, s.radial([(0, "#ff8a7a"), (1, "#e2453c00")]), stroke=None)
    return s


def tv_device():
    """`Symbol28_513`: the remote (`w1` with object 16, on the screen) points at the set, the
    sensor blinks and the screen opens from a bright line (2-13) on the clue it shows (14)."""
    x, y, w, h = TV_SCREEN
    mid = (x + w / 2, y + h / 2)
    lit = picture("tv/lit.svg", tv_lit_picture())
    blink = picture("tv/sensor_blink.svg", sensor_blink_picture())
    remote_size = 150
    lit_at = dict(origin=[w / 2, h / 2], x=mid[0], y=mid[1])

    tv = SceneObject("Symbol28_513", frames=14)
    tv.target("w1", hit("F5TvScreen", w, h), x, y, frames=[1])
    tv.animate(2, 13, pic(blink, x=TV_SENSOR[0] - 15, y=TV_SENSOR[1] - 15, alpha=0),
               [key(4, alpha=0), key(5, alpha=1), key(6, alpha=0), key(7, alpha=1), key(8, alpha=0)])
    tv.animate(6, 13, pic(lit, **lit_at), [key(6, scaleY=0.02), key(10, scaleY=1)])
    tv.rest(14, pic(lit, **lit_at))
    tv.animate(10, 13, clip("clue", "ClueTileBlue", x=mid[0], y=mid[1], scale=1.4, alpha=0),
               [key(10, alpha=0), key(13, alpha=1)])
    tv.rest(14, clip("clue", "ClueTileBlue", x=mid[0], y=mid[1], scale=1.4))
    tv.animate(2, 13, centred(object_picture(16, remote_size), remote_size, 720, 470, rotation=-30, alpha=0),
               [key(2, x=720, y=470, alpha=0), key(4, x=640, y=330, alpha=1), key(10, alpha=1), key(13, alpha=0)])
    return tv.write()


def television(at):
    """`Symbol76_502_m4`: the set in the room, its close-up, and its look once lit by the remote (3)."""
    x, y, w, h = TV_LOOK_SCREEN
    clue_scale = 1.4 * w / TV_SCREEN[2]     # the clue as large on the screen as in the close-up
    lit = [picture("tv_lit.svg", tv_look(lit=True)),
           clip("clue", "ClueTileBlueLook", x=x + w / 2, y=y + h / 2, scale=round(clue_scale, 3))]
    return hotspot_clip("Symbol76_502_m4", at, picture("tv.svg", tv_look()), picture("tv_closeup.svg", tv_closeup()),
                        content=[clip("device", tv_device())], later=[lit])


# ---------------------------------------------------------------- the exit door, its card reader and the ending

EXIT_LEAF = (170, 150, 300, 330)      # the door leaf in the close-up: x, y, w, h, hinged at its left
READER = (540, 160, 150, 220)         # the card reader on the wall at the door's right
CARD_SLOT_Y = 310                     # the top of the reader's card slot


def exit_door_closeup():
    """The exit door up close, under its sign: the steel frame and, behind the leaf, the way
    out (sky, a tree and the street in daylight); a cable runs down the wall to the reader."""
    lx, ly, lw, lh = EXIT_LEAF
    s = Svg(STAGE_W, STAGE_H)
    closeup_backdrop(s, CORRIDOR_WALL)
    s.rect(230, 56, 180, 58, "#ffffff", sw=3, rx=6)
    s.rect(238, 64, 164, 42, s.linear([(0, "#3fbf5a"), (1, "#238a39")]), sw=2, rx=4)
    s.text(320, 96, "EXIT", size=30, fill="#ffffff")
    s.rect(lx - 20, ly - 26, lw + 40, lh + 30, "#59656f", sw=3)
    s.rect(lx, ly, lw, lh, s.linear([(0, "#8fd0ff"), (1, "#e6f6ff")]), sw=2)
    s.rect(lx, ly + 200, lw, lh - 200, "#8a939c", stroke=None)
    s.rect(lx, ly + 190, lw, 14, "#5bb85d", stroke=None)
    s.rect(lx + 200, ly + 80, 16, 120, "#7a5230", stroke=None)
    s.circle(lx + 208, ly + 70, 50, "#4f9a5a", stroke=None)
    s.rect(lx, ly, lw, lh, "none", sw=2)
    s.rect(606, 40, 14, 130, "#d8d2bb", sw=2)
    vignette(s)
    return s


def exit_leaf_picture():
    """The teal steel leaf of the exit door with its wired window and push bar."""
    _, _, w, h = EXIT_LEAF
    s = Svg(w, h)
    s.rect(1, 1, w - 2, h - 2, s.linear([(0, "#3fa597"), (1, TEAL_DARK)], x2=1, y2=0), sw=3)
    s.rect(60, 26, 180, 120, "#cfe7ee", sw=3)
    for i in range(1, 6):
        s.line(60 + i * 30, 26, 60 + i * 30, 146, stroke="#9ab9c3", sw=1.5)
        s.line(60, 26 + i * 20, 240, 26 + i * 20, stroke="#9ab9c3", sw=1.5)
    s.rect(16, 200, 268, 30, s.linear([(0, METAL_LIGHT), (1, METAL)]), rx=15, sw=3)
    s.rect(16, 190, 30, 50, METAL, rx=6, sw=3)
    s.rect(254, 190, 30, 50, METAL, rx=6, sw=3)
    return s


def daylight_picture():
    """Daylight pouring in through the open door, over the whole close-up."""
    s = Svg(STAGE_W, STAGE_H)
    s.rect(0, 0, STAGE_W, STAGE_H, s.radial([(0, "#ffffff"), (0.5, "#fff7d6"), (1, "#fff3c4")], cx=0.4, cy=0.6,
                                            r=0.8), stroke=None)
    return s


def reader_body_picture():
    """The reader's grey housing: the recess of its screen, the slot and its lamp's socket."""
    _, _, w, h = READER
    s = Svg(w, h)
    s.rect(2, 2, w - 4, h - 4, s.linear([(0, "#6b747d"), (1, "#3e464f")], x2=1, y2=1), sw=3, rx=14)
    s.rect(12, 12, w - 24, 66, "#1b2026", sw=2, rx=6)
    s.rect(20, CARD_SLOT_Y - READER[1] - 4, w - 40, 16, "#111418", sw=2, rx=4)
    s.circle(w / 2, 188, 13, "#2b3036", sw=2)
    return s


def reader_lip_picture():
    """The housing below the slot's upper edge, drawn over a card standing in the slot."""
    _, y, w, h = READER
    top = CARD_SLOT_Y - y + 4
    s = Svg(w, h - top)
    s.rect(2, -14, w - 4, h - top + 12, s.linear([(0, "#5a636c"), (1, "#3e464f")], x2=1, y2=1), sw=3, rx=14)
    s.rect(20, -2, w - 40, 8, "#111418", stroke=None, rx=3)
    s.circle(w / 2, 188 - top, 13, "#2b3036", sw=2)
    return s


def reader_screen(lines, colour):
    """The reader's screen with one or two lines of words."""
    s = Svg(118, 58)
    s.rect(0, 0, 118, 58, "#10171c" if colour is None else "#15242b", stroke=None, rx=4)
    fill = "#9fb3be" if colour is None else colour
    for k, words in enumerate(lines):
        s.text(59, 34 + (k - (len(lines) - 1) / 2) * 20, words, size=16, fill=fill)
    return s


def lamp_picture(colour):
    s = Svg(26, 26)
    s.circle(13, 13, 11, colour, sw=1.5)
    s.circle(9, 9, 3, "#ffffff88", stroke=None)
    return s


def card_reader():
    """`Symbol137copy2_703`: the reader wakes at a touch (`w1`) and asks for a card (2); the new
    ID card (`w2` with object 44) goes into its slot, is read and welcomed (3-37), and frame 37
    opens the door; 38 the card left in the reader."""
    rx, ry, rw, rh = READER
    body = picture("reader/body.svg", reader_body_picture())
    lip = picture("reader/lip.svg", reader_lip_picture())
    screens = {name: picture(f"reader/screen_{name}.svg", reader_screen(lines, colour))
               for name, lines, colour in (("asleep", ["TOUCH"], None), ("insert", ["INSERT", "CARD"], AMBER_LAMP),
                                           ("reading", ["READING"], AMBER_LAMP),
                                           ("welcome", ["WELCOME"], GREEN_LAMP))}
    lamps = {name: picture(f"reader/lamp_{name}.svg", lamp_picture(c))
             for name, c in (("off", "#3b4149"), ("amber", AMBER_LAMP), ("green", GREEN_LAMP))}
    card_size = 110
    card_x = rx + rw / 2 - card_size / 2
    screen_at = dict(x=rx + 16, y=ry + 16)
    lamp_at = dict(x=rx + rw / 2 - 13, y=ry + 175)

    reader = SceneObject("Symbol137copy2_703", frames=38)
    reader.rest(1, pic(body, x=rx, y=ry), last=38)
    reader.rest(1, pic(screens["asleep"], **screen_at))
    reader.rest(2, pic(screens["insert"], **screen_at), last=16)
    reader.rest(17, pic(screens["reading"], **screen_at), last=26)
    reader.rest(27, pic(screens["welcome"], **screen_at), last=38)
    # The card comes in from the right, over the slot, and goes down into it.
    reader.animate(3, 37, pic(object_picture(44, card_size), x=rx + rw, y=ry + 40, alpha=0),
                   [key(3, x=rx + rw, alpha=0), key(6, alpha=1), key(10, x=card_x), key(16, y=CARD_SLOT_Y - 60)])
    reader.rest(38, pic(object_picture(44, card_size), x=card_x, y=CARD_SLOT_Y - 60))
    reader.rest(1, pic(lip, x=rx, y=CARD_SLOT_Y + 4), last=38)
    reader.rest(1, pic(lamps["off"], **lamp_at))
    reader.rest(2, pic(lamps["amber"], **lamp_at), last=26)
    reader.rest(27, pic(lamps["green"], **lamp_at), last=38)
    reader.target("w1", hit("F5ReaderWake", rw, rh), rx, ry, frames=[1])
    reader.target("w2", hit("F5ReaderSlot", rw - 20, 80), rx + 10, CARD_SLOT_Y - 50, frames=[2])
    return reader.write()


def exit_door(at):
    """`Symbol94_702`: the exit door in the room (1) and up close with the card reader (2); the
    end sequence (3-44): the lock's window turns to OPEN, the door swings open and daylight fills
    the corridor; 45 the end."""
    lx, ly, lw, lh = EXIT_LEAF
    look = picture("exit_door.svg", exit_door_look())
    back = picture("exit_door_closeup.svg", exit_door_closeup())
    leaf = picture("exit/leaf.svg", exit_leaf_picture())
    daylight = picture("exit/daylight.svg", daylight_picture())
    locked, opened = (picture(f"exit/lock_{name}.svg", indicator(words, colour, w=96, h=24, size=14))
                      for name, words, colour in (("locked", "LOCKED", RED_LAMP), ("open", "OPEN", GREEN_LAMP)))
    lock_at = dict(x=272, y=125)

    def placed(child):
        return shifted(child, at)

    door = SceneObject("Symbol94_702", frames=45)
    door.rest(1, pic(look))
    door.rest(2, placed(pic(back)), last=45)
    door.rest(2, placed(pic(leaf, x=lx, y=ly)), last=7)
    door.animate(8, 44, placed(pic(leaf, x=lx, y=ly)), [key(8, scaleX=1), key(20, scaleX=0.75), key(40, scaleX=0.1)])
    door.rest(45, placed(pic(leaf, x=lx, y=ly, scaleX=0.1)))
    door.rest(2, placed(pic(locked, **lock_at)), last=5)
    door.rest(6, placed(pic(opened, **lock_at)), last=45)
    door.rest(2, placed(clip("reader", card_reader())), last=45)
    door.animate(14, 44, placed(pic(daylight, alpha=0)), [key(14, alpha=0), key(30, alpha=0.3), key(44, alpha=0.9)])
    door.rest(45, placed(pic(daylight, alpha=0.9)))
    return door.write()


# ---------------------------------------------------------------- the tube holder

CYLINDER_AT = (294, 190)              # the holder's body in the close-up
LID_CENTRE = (410, 182)               # its lid, sitting on top
TUBE_SIZE = 160


def tube_holder_look(opened=False):
    """The teal wall holder for the tube, a tube drawn on its label; opened, the lid is off and it stands empty."""
    s = Svg(56, 112)
    s.rect(6, 18, 44, 92, s.linear([(0, "#3fb3a4"), (0.5, TEAL), (1, TEAL_DARK)], x2=1, y2=0), rx=6)
    if opened:
        s.ellipse(28, 20, 20, 5, "#123c37", sw=1.5)
    else:
        s.rect(2, 6, 52, 16, s.linear([(0, "#48c2b2"), (1, TEAL_DARK)]), rx=5)
        s.rect(22, 1, 12, 7, METAL_DARK, sw=1.5, rx=2)
    for y in (34, 90):
        s.rect(4, y, 48, 7, METAL, sw=1.5, rx=2)
    s.rect(12, 50, 32, 30, "#ffffff", sw=1.5, rx=2)
    s.rect(25, 53, 6, 17, "#d9f1f6", sw=1)     # a small tube drawn on the label
    s.circle(28, 72, 4.5, "#d9f1f6", sw=1)
    return s


def tube_holder_closeup():
    """The wall where the holder hangs, under the dado rail."""
    s = Svg(STAGE_W, STAGE_H)
    closeup_backdrop(s, CORRIDOR_WALL, dado=360)
    s.rect(320, 200, 200, 240, "#00000026", stroke=None, rx=20)
    vignette(s)
    return s


def cylinder_picture():
    """The holder's teal body strapped to the wall, open at the top, with its label."""
    s = Svg(232, 244)
    s.rect(16, 6, 200, 234, s.linear([(0, "#3fb3a4"), (0.45, TEAL), (1, TEAL_DARK)], x2=1, y2=0), sw=3, rx=18)
    s.ellipse(116, 12, 96, 10, "#123c37", sw=2)
    s.rect(40, 26, 24, 204, "#ffffff22", stroke=None, rx=10)
    for y in (50, 190):
        s.rect(2, y, 228, 22, s.linear([(0, METAL_LIGHT), (1, METAL_DARK)]), sw=2, rx=5)
        screw(s, 14, y + 11, r=5)
        screw(s, 218, y + 11, r=5)
    s.rect(56, 100, 120, 64, "#ffffff", sw=2, rx=4)
    s.text(116, 142, "TUBE", size=24)
    return s


def tube_lid_picture():
    s = Svg(232, 52)
    s.rect(2, 10, 228, 40, s.linear([(0, "#56cbbb"), (1, TEAL_DARK)]), sw=3, rx=14)
    s.rect(88, 0, 56, 16, METAL_DARK, sw=2, rx=4)
    return s


def tube_holder_content():
    """`Symbol43_553`: the lid (`w1`) lifts off and is set down beside the holder (2-8), the
    tube rises out of it (8-15) and stands ready to take (`sk`, 16)."""
    body = picture("tube/holder.svg", cylinder_picture())
    lid = picture("tube/lid.svg", tube_lid_picture())
    cx, cy = CYLINDER_AT
    lx, ly = LID_CENTRE
    tube_x = lx - TUBE_SIZE / 2
    lid_at = dict(origin=[116, 26], x=lx, y=ly)

    holder = SceneObject("Symbol43_553", frames=16)
    risen = cy - TUBE_SIZE + 16      # the tube's top clear of the top bar
    holder.animate(8, 15, pic(object_picture(17, TUBE_SIZE), x=tube_x, y=cy + 10),
                   [key(8, y=cy + 10), key(15, y=risen)])
    holder.rest(1, pic(body, x=cx, y=cy), last=16)
    holder.rest(1, pic(lid, **lid_at))
    holder.animate(2, 15, pic(lid, **lid_at), [key(2, x=lx, y=ly, rotation=0), key(5, y=ly - 70),
                                              key(8, x=610, y=300, rotation=80)])
    holder.rest(16, pic(lid, origin=[116, 26], x=610, y=300, rotation=80))
    holder.target("sk", take_target(17, TUBE_SIZE), tube_x, risen, frames=[16])
    holder.target("w1", hit("F5TubeLid", 232, BANNER[1] - 4 - (ly - 26)), cx, ly - 26, frames=[1])
    return holder.write()


TUBE_LOOK_SIZE = 36                    # the tube standing in the opened holder in the room look


def tube_holder(at):
    """`Symbol19_552`: the holder in the room, its close-up, its look opened with the tube
    standing in it as the close-up leaves it (3), and opened and empty once the tube is taken (4)."""
    opened = picture("tube_holder_open.svg", tube_holder_look(opened=True))
    tube = pic(object_picture(17, TUBE_LOOK_SIZE), x=28 - TUBE_LOOK_SIZE / 2, y=22 - TUBE_LOOK_SIZE)
    return hotspot_clip("Symbol19_552", at, picture("tube_holder.svg", tube_holder_look()),
                        picture("tube_holder_closeup.svg", tube_holder_closeup()),
                        content=[clip("holder", tube_holder_content())],
                        later=[[opened, tube], opened])


# ---------------------------------------------------------------- the view

def main():
    spots = [("Symbol5_503", KEY_DOOR_AT), ("Symbol11_507", PICTURE_AT), ("Symbol76_502_m3", KEYPAD_AT),
             ("Symbol76_502_m4", TV_AT), ("Symbol94_702", EXIT_AT), ("Symbol19_552", TUBE_HOLDER_AT)]
    key_door(KEY_DOOR_AT)
    picture_frame(PICTURE_AT)
    keypad(KEYPAD_AT)
    television(TV_AT)
    exit_door(EXIT_AT)
    tube_holder(TUBE_HOLDER_AT)
    # The exit door stands last, above the others: when a continued game plays its ending in
    # the room itself, the whole-stage sequence covers the other hotspots.
    placed = hotspots(spots)
    exit_spot = next(p for p in placed if p["clip"] == "Symbol94_702")
    controller_clip("Symbol76_502", [p for p in placed if p is not exit_spot] + [exit_spot])
    view_container_clip("f5", picture("room.svg", f5_room()), "Symbol76_502")


if __name__ == "__main__":
    main()
