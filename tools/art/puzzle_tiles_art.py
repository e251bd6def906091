#!/usr/bin/env python3
"""The art of the hexagonal tile swap board `Symbol71copy2_471`, drawn in
stage coordinates of its open close-up, and its two clue clips.

Seven rows of 4, 5, 6, 7, 6, 5 and 4 hexagonal tiles, each row offset by half
a tile. Four kinds that differ in shape as well as colour: a red circle, a
green triangle, an orange square and a blue diamond (kind 4). The clues point
at the diamonds on the right-hand border: one colours that border blue, the
other draws diamonds in it.
"""
import math

from svg import INK, WOOD, WOOD_DARK, WOOD_LIGHT, WHITE, Svg, write_svg
from timeline import SceneObject, clip, hit_area, key, on, pic, take_target, target_clip, write_clip

ROWS = [4, 5, 6, 7, 6, 5, 4]
PITCH = 58                       # between the centres of two tiles in a row
ROW_PITCH = 50                   # between rows
CENTRE = (410, 238)
HEX_W = 54                       # a tile, flat side to flat side
TOUCH = 56
KINDS = 4
BLUE = "#2f6fd6"
OPENED = 15


def cells():
    """(number, x, y) of every cell's centre, numbered left to right, top to bottom."""
    out, n = [], 1
    for r, length in enumerate(ROWS):
        for c in range(length):
            out.append((n, CENTRE[0] + (c - (length - 1) / 2) * PITCH, CENTRE[1] + (r - 3) * ROW_PITCH))
            n += 1
    return out


def border():
    """The last cell of every row."""
    out, n = [], 0
    for length in ROWS:
        n += length
        out.append(n)
    return out


def hexagon(cx, cy, w):
    """A pointy-top hexagon `w` wide across its flat sides."""
    r = w / math.sqrt(3)
    return [(round(cx + r * math.cos(math.radians(a)), 2), round(cy + r * math.sin(math.radians(a)), 2))
            for a in (30, 90, 150, 210, 270, 330)]


def frame_outline(cx, cy, r):
    """The board's outline: a hexagon with flat top and bottom, like the rows of tiles, `r` from middle to corner."""
    return [(round(cx + r * math.cos(math.radians(a)), 2), round(cy + r * math.sin(math.radians(a)), 2))
            for a in (0, 60, 120, 180, 240, 300)]


FRAME_R = 220


def symbol(g, kind, cx, cy, s, fill=True):
    """The mark of a kind, `s` px across."""
    colour = {1: "#d64545", 2: "#2e9e4f", 3: "#ee8a1f", 4: BLUE}[kind] if fill else "none"
    h = s / 2
    if kind == 1:
        g.circle(cx, cy, h * 0.9, colour, sw=2)
    elif kind == 2:
        g.poly([(cx, cy - h), (cx + h, cy + h * 0.8), (cx - h, cy + h * 0.8)], colour, sw=2)
    elif kind == 3:
        g.rect(cx - h * 0.8, cy - h * 0.8, h * 1.6, h * 1.6, colour, sw=2)
    else:
        g.poly([(cx, cy - h), (cx + h * 0.8, cy), (cx, cy + h), (cx - h * 0.8, cy)], colour, sw=2)


def tile_pictures():
    out = []
    size = int(HEX_W / math.sqrt(3) * 2) + 4
    for kind in range(1, KINDS + 1):
        g = Svg(size, size)
        g.poly(hexagon(size / 2, size / 2, HEX_W), "#f3ede0", sw=2)
        symbol(g, kind, size / 2, size / 2, 30)
        out.append(write_svg(f"puzzles/tiles/tile_{kind}.svg", g.render()))
    return out, size


def board_back():
    g = Svg(800, 480)
    g.poly(frame_outline(CENTRE[0], CENTRE[1], FRAME_R), WOOD_DARK, sw=4)
    g.poly(frame_outline(CENTRE[0], CENTRE[1], FRAME_R - 12), WOOD, sw=2)
    return write_svg("puzzles/tiles/board.svg", g.render())


def board_lid():
    g = Svg(800, 480)
    g.poly(frame_outline(CENTRE[0], CENTRE[1], FRAME_R), WOOD_DARK, sw=4)
    g.poly(frame_outline(CENTRE[0], CENTRE[1], FRAME_R - 24), WOOD_LIGHT, sw=2)
    for kind, dx in zip(range(1, 5), (-90, -30, 30, 90)):
        symbol(g, kind, CENTRE[0] + dx, CENTRE[1], 40)
    g.text(CENTRE[0], CENTRE[1] + 70, "tap to open", size=18)
    return write_svg("puzzles/tiles/lid.svg", g.render())


def board_solved():
    """The board as it rests once solved: diamonds down the right-hand border."""
    g = Svg(800, 480)
    g.poly(frame_outline(CENTRE[0], CENTRE[1], FRAME_R), WOOD_DARK, sw=4)
    g.poly(frame_outline(CENTRE[0], CENTRE[1], FRAME_R - 12), WOOD, sw=2)
    right = set(border())
    for n, x, y in cells():
        g.poly(hexagon(x, y, HEX_W), "#f3ede0" if n in right else "#d8cfbd", sw=2)
        if n in right:
            symbol(g, 4, x, y, 30)
    return write_svg("puzzles/tiles/board_solved.svg", g.render())


DRAWER = (510, 190, 120, 100)    # the drawer at rest, hidden behind the board's right side
DRAWER_OUT = 90


def drawer():
    x, y, w, h = DRAWER
    g = Svg(w, h)
    g.rect(1, 1, w - 2, h - 2, WOOD_LIGHT, sw=3, rx=6)
    g.rect(8, 8, w - 16, h - 16, "#5b4330", sw=2, rx=4)
    return write_svg("puzzles/tiles/drawer.svg", g.render())


def small_board(g, cx, cy, pitch, draw_border_cell):
    """The board drawn small around (cx, cy), as the clue cards and the goal card draw it: plain cells,
    and the right-hand border's cells drawn by draw_border_cell(g, x, y, hw)."""
    right = set(border())
    hw = pitch * 0.9
    for n, x, y in cells():
        x, y = cx + (x - CENTRE[0]) * pitch / PITCH, cy + (y - CENTRE[1]) * pitch / PITCH
        if n in right:
            draw_border_cell(g, x, y, hw)
        else:
            g.poly(hexagon(x, y, hw), "none", stroke="#8c8375", sw=1.5)


def clue(symbol_name, draw_border_cell, title):
    """A small card with the board's outline and its right-hand border marked. Its room look, too
    small for the title's words, shows the card without them (`symbol_name` + "Look")."""
    w, h = 220, 190
    for suffix, words in (("", title), ("Look", None)):
        g = Svg(w, h)
        g.rect(2, 2, w - 4, h - 4, "#f6efd9", rx=10, sw=3)
        if words:
            g.text(w / 2, 24, words, size=14)
        small_board(g, w / 2, 110, 22, draw_border_cell)
        picture = write_svg(f"puzzles/tiles/{(symbol_name + suffix).lower()}.svg", g.render())
        write_clip(symbol_name + suffix, [pic(picture, x=-w / 2, y=-h / 2)], autoplay=False)


GOAL_CARD = (90, 50, 118, 150)   # x, y, w, h: the board's goal, in the corner its outline leaves free


def goal_card():
    """What finishes the board, beside it: a title and the small board with its right-hand border
    to make, that edge waiting for the kind the clues name."""
    x, y, w, h = GOAL_CARD
    g = Svg(800, 480)
    g.rect(x, y, w, h, "#f6efd9", rx=10, sw=3)
    g.text(x + w / 2, y + 24, "FILL THIS", size=15)
    g.text(x + w / 2, y + 42, "EDGE", size=15)
    def waiting(g, cx, cy, hw):
        g.poly(hexagon(cx, cy, hw), "#ffe27a", stroke=INK, sw=2.5)
    small_board(g, x + w / 2, y + 100, 12, waiting)
    return write_svg("puzzles/tiles/goal.svg", g.render())


def blue_cell(g, x, y, hw):
    g.poly(hexagon(x, y, hw), BLUE, sw=1.5)


def diamond_cell(g, x, y, hw):
    g.poly(hexagon(x, y, hw), WHITE, stroke=INK, sw=1.5)
    symbol(g, 4, x, y, 14, fill=False)


def main():
    pictures, size = tile_pictures()
    write_clip("PuzzleHexTile", [pic(p, x=-size / 2, y=-size / 2, **on(k)) for k, p in enumerate(pictures, start=1)],
               frames=KINDS, autoplay=False)
    touch = target_clip("PuzzleHexCell", hit_area(TOUCH, TOUCH), (TOUCH, TOUCH))
    b = SceneObject("Symbol71copy2_471", frames=OPENED, labels={"s2": OPENED})
    dx, dy, dw, dh = DRAWER
    box = drawer()
    # The drawer lies under the board and slides out to its right.
    b.animate(3, OPENED - 1, pic(box, x=dx, y=dy), [key(3, x=dx), key(OPENED - 1, x=dx + DRAWER_OUT)])
    b.rest(OPENED, pic(box, x=dx + DRAWER_OUT, y=dy))
    b.rest(1, pic(board_lid()))
    lid_w = 7 * PITCH - 40
    b.target("w2", target_clip("PuzzleHexLid", hit_area(lid_w, 300), (lid_w, 300)),
             CENTRE[0] - lid_w / 2, CENTRE[1] - 150, frames=[1])
    b.rest(2, pic(board_back()), pic(goal_card()), last=OPENED - 1)
    for n, x, y in cells():
        b.children.append(clip(f"m{n}", "PuzzleHexTile", x=x, y=y, **on(2, OPENED - 1)))
    for n, x, y in cells():
        b.children.append(clip(f"c{n}", touch, x=x - TOUCH / 2, y=y - TOUCH / 2, **on(2, OPENED - 1)))
    b.rest(OPENED, pic(board_solved()))
    b.target("sk", take_target(10, 90), dx + DRAWER_OUT + (dw - 90) / 2, dy + (dh - 90) / 2, frames=[OPENED])
    b.write()
    clue("ClueTileBlue", blue_cell, "the blue edge")
    clue("ClueTileDiamond", diamond_cell, "diamonds here")


if __name__ == "__main__":
    main()
