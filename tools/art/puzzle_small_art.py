#!/usr/bin/env python3
"""Generates the small puzzles and their clues: the key sequence
`Symbol61_430` with its keys and the address note on its last frame, the
music clue `ClueKeys1323`, the four glasses `Symbol145_216` with the cups
clue, the screw board `Symbol22_542` with its four screws, and the mail
computer `Symbol67_463` with the dial clue on its last frame.

The mail address is written once, here, into art/puzzles.json: the key
sequence's note shows it and the mail computer's code reads it from there.

Run from anywhere: python3 tools/art/puzzle_small_art.py
Writes art/pictures/puzzles/small/**, art/clips/ for these symbols and art/puzzles.json.
"""
import json
import os

from puzzle_dial_art import RING_COLOURS, RING_RADII, notch_at, ring_picture, ring_rotation, signed
from puzzle_locks_art import titled
from svg import ART, PENDRIVE, INK, METAL, METAL_LIGHT, SCREEN, Svg, TEAL, WHITE, WOOD, write_svg
from timeline import clip, hit_area, key, on, pic, target_clip, text_field, write_clip

# No look-alike characters (l, 1, I, O, 0) in what the player reads and types.
MAIL_ADDRESS = "PETER.HANS@WEBMARKS.NET"
MUSIC_KEYS = (1, 3, 2, 3)
CUPS_CODE = (6, 2, 3, 4)          # the cups lock's wheels, shown under the glasses
DIAL_CLUE_FRAMES = (34, 33)       # the ring frames the dial needs, each on a notch
KEY = 64                          # a key's side
# The drinks as the inventory draws them (first juice orange, second juice berry), each named under its glass.
DRINKS = (("#ffa21f", "ORANGE"), ("#d6336c", "BERRY"), ("#8a5530", "COFFEE"), ("#f0b640", "TEA"))


def save(rel, svg):
    return write_svg(f"puzzles/small/{rel}", svg.render())


def write_settings():
    with open(os.path.join(ART, "puzzles.json"), "w", encoding="utf-8") as f:
        json.dump({"mailAddress": MAIL_ADDRESS}, f, indent=2)
        f.write("\n")


def panel(w, h, fill, rel, rx=12):
    s = Svg(w, h)
    s.rect(2, 2, w - 4, h - 4, fill, stroke=INK, sw=3, rx=rx)
    return save(rel, s)


def button(rel, w, h, label, fill=TEAL, size=16):
    s = Svg(w, h)
    s.rect(2, 2, w - 4, h - 4, fill, stroke=INK, sw=2, rx=10)
    s.text(w / 2, h / 2 + size / 3, label, size=size, fill=WHITE)
    return save(rel, s)


# ---------------------------------------------------------------- key sequence

def key_clip(k):
    """Key k: at rest on frame 1, pressed in on frames 2-6, back at rest afterwards."""
    def look(pressed):
        s = Svg(KEY, KEY)
        s.rect(3, 3 + (3 if pressed else 0), KEY - 6, KEY - 8, "#b8c0c8" if pressed else METAL_LIGHT,
               stroke=INK, sw=2, rx=10)
        s.text(KEY / 2, KEY / 2 + 9 + (3 if pressed else 0), str(k), size=24, fill=INK)
        return save(f"key{k}_{'down' if pressed else 'up'}.svg", s)
    return write_clip(f"PuzzleKey{k}", [pic(look(False), **on(1)), pic(look(True), **on(2, 6))], frames=6,
                      cls="PuzzleKey", autoplay=False)


def key_sequence():
    w, h = 420, 300
    cover = panel(w, h, "#5c677d", "keypad_cover.svg")
    face = panel(w, h, "#3d4555", "keypad_face.svg")
    note = Svg(380, 120)
    note.rect(2, 2, 376, 116, "#fffbe6", stroke=INK, sw=2, rx=6)
    note.text(190, 36, "WRITE TO", size=18, fill=INK)
    note_pic = save("address_note.svg", note)
    lid = target_clip("KeypadLid", button("keypad_lid.svg", 160, 60, "OPEN"), (160, 60))
    children = [pic(cover, **on(1)), clip("w1", lid, x=130, y=120, **on(1)), pic(face, **on(2, 45))]
    for k in range(1, 11):
        row, col = divmod(k - 1, 5)
        children.append(clip(f"m{k}", key_clip(k), x=22 + col * (KEY + 14), y=90 + row * (KEY + 14), **on(2)))
    children += [
        text_field("strr", 300, 20, 14, "#ffffff", value="", x=60, y=20, visible=False, **on(2)),
        text_field("strr1", 300, 20, 14, "#ffffff", value="", x=60, y=40, visible=False, **on(2)),
        # the face slides away over the opening and shows the note behind it
        {"picture": cover, "from": 3, "to": 44, "x": 0, "y": 0, "keys": [key(3, y=0), key(44, y=-300)]},
        pic(note_pic, x=20, y=90, **on(45)),
        text_field("address", 360, 30, 20, "#1d3557", value=MAIL_ADDRESS, x=30, y=150, **on(45)),
    ]
    write_clip("Symbol61_430", children, frames=45, labels={"s1": 45}, autoplay=False)


def music_clue():
    """Four notes on a staff, each with the key it stands for beneath it."""
    w, h = 230, 110
    s = Svg(w, h)
    s.rect(1, 1, w - 2, h - 2, WHITE, stroke=INK, sw=2, rx=8)
    for k in range(5):
        s.line(14, 18 + k * 9, w - 14, 18 + k * 9, stroke=INK, sw=1.2)
    for i, n in enumerate(MUSIC_KEYS):
        x = 44 + i * 48
        y = 58 - n * 9
        s.ellipse(x, y, 8, 6, INK, stroke=None)
        s.line(x + 7, y, x + 7, y - 28, stroke=INK, sw=2)
        s.text(x, 98, str(n), size=22, fill="#c1121f")
    return write_clip("ClueKeys1323", [pic(save("clue_keys.svg", s))], autoplay=False)


# ---------------------------------------------------------------- the four glasses

def glass_clip(g):
    """Glass g (1..4): empty on frame 1, holding its drink on frame 2; the drink's name is printed under it."""
    colour, name = DRINKS[g - 1]
    def look(poured):
        s = Svg(70, 110)
        if poured:
            s.poly([(12, 34), (58, 34), (54, 86), (16, 86)], colour, stroke=None)
        s.poly([(6, 6), (64, 6), (56, 88), (14, 88)], "none", stroke=INK, sw=2.5)
        s.text(35, 105, name, size=14, fill=INK)
        return save(f"glass{g}_{'full' if poured else 'empty'}.svg", s)
    return write_clip(f"PuzzleGlass{g}", [pic(look(False), **on(1)), pic(look(True), **on(2))], frames=2,
                      autoplay=False)


def four_glasses():
    w, h = 420, 240
    s = Svg(w, h)
    s.rect(2, 2, w - 4, h - 4, WOOD, stroke=INK, sw=3, rx=12)
    titled(s, w / 2, 24, "CUPS", "cup", 18)    # the cups lock's own plate: its mark and word
    tray = save("glasses_tray.svg", s)
    code = Svg(w, 50)
    for i, digit in enumerate(CUPS_CODE):
        code.circle(60 + i * 100, 25, 20, WHITE, stroke=INK, sw=2)
        code.text(60 + i * 100, 34, str(digit), size=26, fill="#c1121f")
    code_pic = save("cups_code.svg", code)
    area = write_clip("GlassesUseArea", [pic(hit_area(400, 150))])
    children = [pic(tray), clip("w1", area, x=10, y=20, **on(1))]
    for g in range(1, 5):
        children.append(clip(f"b{g}", glass_clip(g), x=25 + (g - 1) * 100, y=30))
    children.append(pic(code_pic, x=0, y=178, **on(2)))
    write_clip("Symbol145_216", children, frames=2, autoplay=False)


# ---------------------------------------------------------------- screw board

SCREWS = (("weretre_544", 40, 40), ("rtetert_547", 300, 40), ("rtrete_549", 40, 190), ("retert_548", 300, 190))


def screw_clip(symbol):
    """A screw: in place (1, its use target `w1`), turning out (2-15), gone with its hole left (16, "s1")."""
    s = Svg(40, 40)
    s.circle(20, 20, 16, METAL, stroke=INK, sw=2)
    s.line(10, 20, 30, 20, stroke=INK, sw=3)
    head = save("screw_head.svg", s)
    hole = Svg(40, 40)
    hole.circle(20, 20, 7, "#222", stroke=INK, sw=1.5)
    hole_pic = save("screw_hole.svg", hole)
    target = write_clip("ScrewUseArea", [pic(hit_area(56, 56))])
    children = [
        pic(hole_pic, origin=[20, 20]),
        pic(head, origin=[20, 20], **on(1)),
        {"picture": head, "origin": [20, 20], "from": 2, "to": 15,
         "keys": [key(2, rotation=0, alpha=1), key(15, rotation=-170, alpha=0)]},
        clip("w1", target, x=-28, y=-28, **on(1)),
    ]
    return write_clip(symbol, children, frames=16, labels={"s1": 16}, autoplay=False)


def screw_board():
    w, h = 380, 260
    closed = panel(w, h, "#6c757d", "screw_closed.svg")
    plate = panel(w, h, METAL_LIGHT, "screw_plate.svg")
    bay = panel(w, h, "#2b2d42", "screw_bay.svg")
    board = Svg(260, 150)
    board.rect(1, 1, 258, 148, "#2d6a4f", stroke=INK, sw=2, rx=6)
    board.rect(190, 50, 50, 40, "#1b4332", stroke=METAL_LIGHT, sw=2, rx=4)
    board_pic = save("screw_board_pcb.svg", board)
    drive = Svg(70, 40)
    drive.rect(1, 6, 50, 28, drive.linear([(0, PENDRIVE[0]), (1, PENDRIVE[1])]), stroke=INK, sw=2, rx=5)
    drive.circle(12, 20, 4, "#e9f3f6", stroke=INK, sw=1)
    drive.circle(40, 13, 2.5, "#ff5252", stroke=None)
    drive.rect(50, 12, 18, 16, METAL, stroke=INK, sw=1.5)
    drive_pic = save("screw_pendrive.svg", drive)
    cover_btn = target_clip("ScrewCoverOpen", button("screw_open.svg", 140, 60, "LOOK"), (140, 60))
    board_spot = write_clip("ScrewBoardSpot", [pic(hit_area(260, 150))])
    drive_spot = write_clip("ScrewDriveSpot", [pic(hit_area(80, 60))])
    children = [
        pic(closed, **on(1)),
        clip("w1", cover_btn, x=120, y=100, **on(1)),
        pic(bay, **on(3, 25)),
        {"picture": plate, "from": 2, "to": 9, "keys": [key(2, y=0, alpha=1), key(9, y=260, alpha=0)]},
    ]
    for name, x, y in SCREWS:
        children.append(clip(name, screw_clip(name), x=x, y=y, **on(2)))
    children += [
        clip("w2", board_spot, x=60, y=55, **on(10)),
        {"picture": board_pic, "from": 11, "to": 25, "x": 60, "y": 55,
         "keys": [key(11, x=60, y=-160, alpha=0), key(23, x=60, y=55, alpha=1)]},
        clip("w3", drive_spot, x=245, y=100, **on(24)),
        pic(drive_pic, x=250, y=110, **on(25)),
    ]
    write_clip("Symbol22_542", children, frames=25, labels={"s1": 10, "s2": 11, "s3": 24, "s4": 25},
               autoplay=False)


# ---------------------------------------------------------------- mail computer

DIAL_CLUE_SIDE = 96   # room on each side of the rings for the notch numbers


def dial_clue():
    """The dial's rings at the frames the box needs, drawn as the dial draws them, with its fixed pointer,
    and the two notch numbers written beside them in the rings' colours."""
    r = RING_RADII[0] + 14
    size = 2 * r + 30
    side = DIAL_CLUE_SIDE
    s = Svg(size + 2 * side, size)
    c = size / 2
    cx = side + c
    s.circle(cx, c, r, "#2c3338", stroke=INK, sw=2)
    s.poly([(cx, c - RING_RADII[0] - 4), (cx - 9, c - RING_RADII[0] - 16), (cx + 9, c - RING_RADII[0] - 16)],
           "#f4d35e", stroke=INK, sw=1.5)
    for ring, (x, name) in enumerate(((side / 2, "OUTER"), (size + side * 1.5, "INNER"))):
        colour = RING_COLOURS[ring][1]
        s.text(x, c - 18, name, size=16, fill=colour)
        s.text(x, c + 26, str(notch_at(ring, DIAL_CLUE_FRAMES[ring])), size=40, fill=colour)
    well = save("dial_clue_well.svg", s)
    children = [pic(well)]
    for ring, frame in enumerate(DIAL_CLUE_FRAMES):
        picture, origin = ring_picture(ring)
        children.append(pic(picture, origin=list(origin), x=cx, y=c, rotation=signed(ring_rotation(ring, frame))))
    return write_clip("ClueDialRings", children, autoplay=False)


def mail_computer():
    w, h = 460, 300
    off = panel(w, h, "#1b1f24", "mail_off.svg")
    on_screen = panel(w, h, SCREEN, "mail_on.svg")
    form = Svg(w, h)
    form.rect(2, 2, w - 4, h - 4, "#e9f1f7", stroke=INK, sw=3, rx=12)
    form.text(w / 2, 50, "NEW MESSAGE", size=20, fill=INK)
    form.text(40, 112, "TO:", size=16, fill=INK, anchor="start")
    form.rect(90, 90, 340, 36, WHITE, stroke=INK, sw=2, rx=4)
    form_pic = save("mail_form.svg", form)
    sent = Svg(w, h)
    sent.rect(2, 2, w - 4, h - 4, "#e9f1f7", stroke=INK, sw=3, rx=12)
    sent.text(w / 2, 40, "REPLY", size=18, fill=INK)
    sent_pic = save("mail_reply.svg", sent)
    power = target_clip("MailPower", button("mail_power.svg", 120, 60, "POWER", fill="#2a9d8f"), (120, 60))
    children = [
        pic(off, **on(1)),
        clip("w1", power, x=170, y=120, **on(1)),
        {"picture": on_screen, "from": 2, "to": 7, "alpha": 0, "keys": [key(2, alpha=0), key(7, alpha=1)]},
        pic(form_pic, **on(8, 14)),
        text_field("txt1", 330, 30, 18, "#1d3557", value="", align="left", x=96, y=94, editable=True, **on(8)),
        {"picture": sent_pic, "from": 9, "to": 14, "alpha": 0, "keys": [key(9, alpha=0), key(14, alpha=1)]},
        pic(sent_pic, **on(15)),
        clip("clue", dial_clue(), x=w / 2 - 107 - DIAL_CLUE_SIDE, y=60, scale=1, **on(15)),
    ]
    write_clip("Symbol67_463", children, frames=15, labels={"s1": 8, "s2": 9, "s3": 15}, autoplay=False)


if __name__ == "__main__":
    write_settings()
    for k in range(1, 11):
        key_clip(k)
    key_sequence()
    music_clue()
    four_glasses()
    screw_board()
    mail_computer()
