#!/usr/bin/env python3
"""Generates the two block-fitting boards: the colour-box board `sfdgfd_633`
(four blocks, each with its own colour, pattern and number of dots, the frame
`ff` that fills slot by slot, and the drag copy) with its clue
`ClueColourBox`, and the chip board `Symbol23_524` (six chips of three
shapes, one pair per shape, and the sockets of the same shapes).

Run from anywhere: python3 tools/art/puzzle_blocks_art.py
Writes art/pictures/puzzles/blocks/** and art/clips/ for these symbols.
"""
from svg import PENDRIVE, INK, METAL, METAL_LIGHT, Svg, TEAL, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, write_svg
from timeline import clip, key, on, pic, target_clip, write_clip

BLOCK = 64                       # a block's side
BLOCKS = (("#e63946", "dots"), ("#f4a261", "stripes"), ("#2a9d8f", "checks"), ("#457b9d", "rings"))
BLOCK_START_ANGLES = (180, 0, 180, 0)
BLOCK_HOMES = ((70, 250), (170, 250), (270, 250), (370, 250))   # centres on the board
FRAME_AT = (96, 60)              # the block frame's top-left on the board
SLOT_GAP = 8
MARK = 16                        # the side of the `cc` marks the overlap test compares
OFF_BOARD = (0, 900)             # where the drag copy waits

CHIP = 56
CHIP_SHAPES = ("square", "circle", "triangle")
CHIP_COLOURS = ("#6a4c93", "#1982c4", "#8ac926")
SOCKETS = ((90, 56), (90, 146), (220, 56), (220, 146), (350, 56), (350, 146))   # centres
CHIPS_AT = ((60, 254), (140, 254), (220, 254), (300, 254), (380, 254), (460, 254))


def save(rel, svg):
    return write_svg(f"puzzles/blocks/{rel}", svg.render())


# ---------------------------------------------------------------- colour box

def block_picture(n):
    """Block n: a coloured tile with n dots in a pattern and a roof-shaped top edge that shows which way is up."""
    colour, pattern = BLOCKS[n - 1]
    s = Svg(BLOCK, BLOCK)
    s.poly([(2, 14), (BLOCK / 2, 2), (BLOCK - 2, 14), (BLOCK - 2, BLOCK - 2), (2, BLOCK - 2)], colour, stroke=INK,
           sw=2.5)
    if pattern == "stripes":
        for y in (26, 38, 50):
            s.line(8, y, BLOCK - 8, y, stroke=WHITE, sw=3, opacity=0.6)
    elif pattern == "checks":
        for i in range(3):
            for j in range(3):
                if (i + j) % 2 == 0:
                    s.rect(10 + 15 * i, 20 + 13 * j, 13, 11, WHITE, stroke=None, opacity=0.45)
    elif pattern == "rings":
        s.circle(BLOCK / 2, 38, 18, "none", stroke=WHITE, sw=3, opacity=0.6)
    for k in range(n):
        s.circle(BLOCK / 2 - (n - 1) * 7 + 14 * k, 36, 5, WHITE, stroke=INK, sw=1.5)
    return save(f"block{n}.svg", s)


def mark_picture(colour, opacity):
    s = Svg(MARK, MARK)
    s.rect(0, 0, MARK, MARK, colour, stroke=None, opacity=opacity)
    return save(f"mark_{colour.lstrip('#')}.svg", s)


def block_clip(n):
    """A block standing on its centre, so that half turns keep it in place."""
    return write_clip(f"ColourBlock{n}", [pic(block_picture(n), origin=[BLOCK / 2, BLOCK / 2])])


def slot_centre(k):
    """Centre of slot k (1..4) in the frame's space."""
    return (SLOT_GAP + BLOCK / 2 + (k - 1) * (BLOCK + SLOT_GAP), SLOT_GAP + BLOCK / 2)


def block_recess(s, k, x, y):
    """Slot k sunk into the frame in the shape of its block standing upright (roof at the top),
    with the holes of its k dots: the frame shows which block goes where and which way up."""
    h = BLOCK / 2
    s.poly([(x - h + 2, y - h + 14), (x, y - h + 2), (x + h - 2, y - h + 14), (x + h - 2, y + h - 2),
            (x - h + 2, y + h - 2)], "#3b2a1e", stroke=INK, sw=1.5)
    for d in range(k):
        s.circle(x - (k - 1) * 7 + 14 * d, y + 18, 5, "#241910", stroke="#6b4a30", sw=1.5)


FRAME_W, FRAME_H = 4 * BLOCK + 5 * SLOT_GAP, BLOCK + 2 * SLOT_GAP


def block_frame(s):
    """The empty block frame at (0, 0) of `s`, FRAME_W x FRAME_H: its four sunk slots."""
    s.rect(1, 1, FRAME_W - 2, FRAME_H - 2, WOOD_DARK, stroke=INK, sw=2.5, rx=6)
    for k in range(1, 5):
        block_recess(s, k, *slot_centre(k))


def frame_clip():
    """The block frame: frame f shows f - 1 blocks in place; `cc` marks the next slot."""
    s = Svg(FRAME_W, FRAME_H)
    block_frame(s)
    empty = save("frame.svg", s)
    mark = mark_picture("#f4d35e", 0.9)
    children = [pic(empty)]
    for k in range(1, 5):
        x, y = slot_centre(k)
        children.append(pic(block_picture(k), origin=[BLOCK / 2, BLOCK / 2], x=x, y=y, **{"from": k + 1, "to": 5}))
    for k in range(1, 5):
        x, y = slot_centre(k)
        children.append({"name": "cc", "picture": mark, "origin": [MARK / 2, MARK / 2], "x": x, "y": y,
                         "from": k, "to": k})
    return write_clip("ColourBoxFrame", children, frames=5, autoplay=False)


def drag_copy_clip():
    """The drag copy: frame n shows block n over its `cc` mark (hidden under the block)."""
    mark = mark_picture("#000000", 1)
    children = [{"name": "cc", "picture": mark, "origin": [MARK / 2, MARK / 2]}]
    children += [pic(block_picture(n), origin=[BLOCK / 2, BLOCK / 2], **on(n)) for n in range(1, 5)]
    return write_clip("ColourBoxDragCopy", children, frames=4, autoplay=False)


def colour_board():
    w, h = 470, 310
    s = Svg(w, h)
    s.rect(2, 2, w - 4, h - 4, s.linear([(0, WOOD_LIGHT), (1, WOOD)]), stroke=INK, sw=3, rx=14)
    s.rect(20, 200, w - 40, 100, "#8a5a32", stroke=INK, sw=2, rx=8)
    s.text(w / 2, 40, "FILL THE FRAME", size=16, fill=INK)
    board_pic = save("colour_board.svg", s)
    children = [pic(board_pic), clip("ff", frame_clip(), x=FRAME_AT[0], y=FRAME_AT[1])]
    for n in range(1, 5):
        x, y = BLOCK_HOMES[n - 1]
        children.append(clip(f"b{n}", block_clip(n), x=x, y=y, rotation=BLOCK_START_ANGLES[n - 1]))
    children.append(clip("dup", drag_copy_clip(), x=OFF_BOARD[0], y=OFF_BOARD[1]))
    write_clip("sfdgfd_633", children)


def colour_clue():
    """The order of the blocks as the colour box shows it: 1 2 3 4, each upright."""
    w = 4 * 52 + 5 * 8
    s = Svg(w, 84)
    s.rect(1, 1, w - 2, 82, WHITE, stroke=INK, sw=2, rx=8)
    children = [pic(save("clue_colour_box.svg", s))]
    for n in range(1, 5):
        children.append(pic(block_picture(n), x=8 + (n - 1) * 60, y=8, scale=52 / BLOCK))
    write_clip("ClueColourBox", children, autoplay=False)


# ---------------------------------------------------------------- chips

def chip_shape(s, shape, c, r, fill, stroke, sw):
    if shape == "square":
        s.rect(c - r, c - r, 2 * r, 2 * r, fill, stroke=stroke, sw=sw, rx=3)
    elif shape == "circle":
        s.circle(c, c, r, fill, stroke=stroke, sw=sw)
    else:
        s.poly([(c, c - r), (c + r, c + r * 0.8), (c - r, c + r * 0.8)], fill, stroke=stroke, sw=sw)


def chip_picture(n):
    pair = (n - 1) // 2
    s = Svg(CHIP, CHIP)
    chip_shape(s, CHIP_SHAPES[pair], CHIP / 2, CHIP / 2 - 4, CHIP_COLOURS[pair], INK, 2.5)
    for k in range(pair + 1):
        s.circle(CHIP / 2 - pair * 6 + 12 * k, CHIP / 2 + 4, 3.5, WHITE, stroke=None)
    return save(f"chip{n}.svg", s)


def socket_clip(k):
    """Socket k: its shape sunk into the board (frame 1) or holding its chip (frame 2)."""
    pair = (k - 1) // 2
    s = Svg(CHIP, CHIP)
    chip_shape(s, CHIP_SHAPES[pair], CHIP / 2, CHIP / 2 - 2, "#1b2a22", METAL_LIGHT, 2)
    empty = save(f"socket{pair + 1}.svg", s)
    return write_clip(f"ChipSocket{k}", [pic(empty, origin=[CHIP / 2, CHIP / 2], **on(1)),
                                         pic(chip_picture(k), origin=[CHIP / 2, CHIP / 2], **on(2))],
                      frames=2, autoplay=False)


def chip_clip(n):
    return write_clip(f"Chip{n}", [pic(chip_picture(n), origin=[CHIP / 2, CHIP / 2])])


def chip_drag_copy():
    children = [pic(chip_picture(n), origin=[CHIP / 2, CHIP / 2], **on(n)) for n in range(1, 7)]
    return write_clip("ChipDragCopy", children, frames=6, autoplay=False)


def chip_board():
    """The chip panel's bay: empty (1), the circuit board in (2), the pen drive too (3, `w1` opens the
    chip close-up), the chip close-up (4), the chips lighting up (5-24), done (25)."""
    bay = Svg(520, 320)
    bay.rect(2, 2, 516, 316, "#3a4046", stroke=INK, sw=3, rx=12)
    bay.rect(30, 30, 460, 260, "#22272b", stroke=INK, sw=2, rx=6)
    bay_pic = save("bay.svg", bay)
    board = Svg(460, 260)
    board.rect(1, 1, 458, 258, "#2d6a4f", stroke=INK, sw=2, rx=6)
    for y in range(30, 250, 30):
        board.line(20, y, 440, y, stroke="#95d5b2", sw=1.5, opacity=0.5)
    board_pic = save("circuit_board.svg", board)
    drive = Svg(70, 40)
    drive.rect(1, 6, 50, 28, drive.linear([(0, PENDRIVE[0]), (1, PENDRIVE[1])]), stroke=INK, sw=2, rx=5)
    drive.circle(12, 20, 4, "#e9f3f6", stroke=INK, sw=1)
    drive.circle(40, 13, 2.5, "#ff5252", stroke=None)
    drive.rect(50, 12, 18, 16, METAL, stroke=INK, sw=1.5)
    drive_pic = save("pendrive.svg", drive)
    close = Svg(520, 320)
    close.rect(2, 2, 516, 316, "#2d6a4f", stroke=INK, sw=3, rx=10)
    for y in range(28, 190, 30):
        close.line(20, y, 400, y, stroke="#95d5b2", sw=2, opacity=0.4)
    close.rect(20, 204, 480, 100, "#1b4332", stroke=INK, sw=2, rx=8)
    close_pic = save("chip_closeup.svg", close)
    lit = Svg(460, 260)
    lit.rect(1, 1, 458, 258, "#2d6a4f", stroke=INK, sw=2, rx=6)
    for k, (sx, sy) in enumerate(SOCKETS):
        pair = k // 2
        # the board picture stands at (30, 30): each chip where its socket is, with a lit lamp beside it
        with lit.group(f"translate({sx - 30 - CHIP / 2},{sy - 30 - CHIP / 2})"):
            chip_shape(lit, CHIP_SHAPES[pair], CHIP / 2, CHIP / 2 - 4, CHIP_COLOURS[pair], INK, 2.5)
        lit.circle(sx - 30 + 40, sy - 30 - 22, 6, "#ffe66d", stroke=INK, sw=1.5)
    lit_pic = save("chips_lit.svg", lit)
    open_btn = target_clip("ChipPanelOpen", save("open_btn.svg", button_svg("CHIPS")), (96, 56))
    back_btn = target_clip("ChipPanelBack", save("back_btn.svg", button_svg("BACK")), (96, 56))
    children = [
        pic(bay_pic, **on(1, 3)),
        pic(board_pic, x=30, y=30, **on(2, 3)),
        pic(drive_pic, x=420, y=270, **on(3)),
        clip("w1", open_btn, x=212, y=132, **on(3)),
        pic(close_pic, **on(4)),
    ]
    for k in range(1, 7):
        x, y = SOCKETS[k - 1]
        children.append(clip(f"g{k}", socket_clip(k), x=x, y=y, **on(4)))
    for n in range(1, 7):
        x, y = CHIPS_AT[n - 1]
        children.append(clip(f"c{n}", chip_clip(n), x=x, y=y, **on(4)))
    children.append(clip("ff", back_btn, x=414, y=10, **on(4)))
    children.append(clip("dup", chip_drag_copy(), x=OFF_BOARD[0], y=OFF_BOARD[1], **on(4)))
    children.append(pic(bay_pic, **on(5, 25)))
    children.append({"picture": lit_pic, "x": 30, "y": 30, "from": 5, "to": 25, "alpha": 0,
                     "keys": [key(5, alpha=0), key(24, alpha=1)]})
    write_clip("Symbol23_524", children, frames=25, labels={"s1": 5, "s2": 25}, autoplay=False)


def button_svg(label):
    s = Svg(96, 56)
    s.rect(2, 2, 92, 52, TEAL, stroke=INK, sw=2, rx=10)
    s.text(48, 34, label, size=16, fill=WHITE)
    return s


if __name__ == "__main__":
    colour_board()
    colour_clue()
    chip_board()
