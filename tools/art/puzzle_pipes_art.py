#!/usr/bin/env python3
"""The art of the pipe rotation board `Symbol128_656`, drawn in stage
coordinates of its open close-up.

A 5 x 4 grid of pipe pieces. The water comes in from the left through the
first gap `b1` (object 25), runs through pieces 1-13 and leaves downwards
through the second gap `b2` (object 26). Every piece is drawn as it stands
right at rotation 0, so the run is complete exactly when pieces 1-3 and 5-13
stand at 0: piece 11 is a straight pipe (right either way up), piece 4 a
cross (any way round carries the water); pieces 14-20 lie off the run.
Those are stubs: a single pipe closed by a cap at the tile's middle, so that
however they are turned no route but the run ever looks connected.
"""
from svg import INK, METAL, METAL_DARK, METAL_LIGHT, WHITE, Svg, write_svg
from timeline import SceneObject, clip, hit_area, key, on, pic, target_clip, write_clip

CELL = 68                 # grid pitch
TILE = 60                 # a piece's tile; 8 px between neighbours
COLS, ROWS = 5, 4
GRID_X, GRID_Y = 240, 92  # top-left of the grid
PIPE = "#c0843d"
PIPE_DARK = "#8a5a26"
WATER = "#2f9be0"
OPENED = 19
# The fitted pipes look like their inventory icons: the first (object 25) steel, the second (26) copper.
FITTED = [(METAL, METAL_DARK), (PIPE, PIPE_DARK)]

# The run through the grid: cells (row, column) in the order the water passes them.
RUN = [(0, 0), (0, 1), (1, 1), (1, 2), (0, 2), (0, 3), (0, 4), (1, 4), (1, 3), (2, 3), (2, 4), (3, 4), (3, 3)]
ENTRY, EXIT = "L", "D"    # the water enters the first cell from the left and leaves the last one downwards
STEP = {"R": (0, 1), "L": (0, -1), "U": (-1, 0), "D": (1, 0)}
OPPOSITE = {"R": "L", "L": "R", "U": "D", "D": "U"}
# Pieces off the run: the one side each stub opens to; its cap carries no water on.
DECOYS = ["R", "D", "L", "U", "R", "D", "L"]


def side_of(a, b):
    """The side of cell a that leads to the neighbouring cell b."""
    d = (b[0] - a[0], b[1] - a[1])
    return next(s for s, v in STEP.items() if v == d)


def run_sides():
    """The two sides each cell of the run connects."""
    out = []
    for i, cell in enumerate(RUN):
        before = ENTRY if i == 0 else side_of(cell, RUN[i - 1])
        after = EXIT if i == len(RUN) - 1 else side_of(cell, RUN[i + 1])
        out.append(before + after)
    return out


def pieces():
    """(piece number, cell, sides) for all twenty: the straight cells of the run take 11 and the cross 4."""
    sides = run_sides()
    straights = [i for i, s in enumerate(sides) if set(s) in ({"L", "R"}, {"U", "D"})]
    assert len(straights) == 2, straights
    numbers = {straights[0]: 4, straights[1]: 11}
    others = iter(n for n in range(1, 14) if n not in (4, 11))
    out = []
    for i, cell in enumerate(RUN):
        n = numbers.get(i) or next(others)
        out.append((n, cell, "UDLR" if n == 4 else sides[i]))
    free = [(r, c) for r in range(ROWS) for c in range(COLS) if (r, c) not in RUN]
    out += [(14 + k, cell, DECOYS[k]) for k, cell in enumerate(free)]
    return sorted(out)


def centre(cell):
    r, c = cell
    return GRID_X + c * CELL + CELL / 2, GRID_Y + r * CELL + CELL / 2


def piece_picture(sides):
    """A tile with pipes from its middle to each side in `sides`; origin at its middle."""
    g = Svg(TILE, TILE)
    g.rect(1, 1, TILE - 2, TILE - 2, g.linear([(0, METAL_LIGHT), (1, METAL)]), rx=8, sw=2)
    h = TILE / 2
    ends = {"U": (h, 0), "D": (h, TILE), "L": (0, h), "R": (TILE, h)}
    for s in sides:
        x, y = ends[s]
        g.line(h, h, x, y, stroke=PIPE_DARK, sw=18)
    for s in sides:
        x, y = ends[s]
        g.line(h, h, x, y, stroke=PIPE, sw=12)
    if len(sides) == 1:   # a stub: its capped end, a dark plug with a bolt
        g.circle(h, h, 13, METAL_DARK, stroke=INK, sw=3)
        g.circle(h, h, 4, INK, stroke=None)
    else:
        g.circle(h, h, 10, PIPE, stroke=PIPE_DARK, sw=3)
    return write_svg(f"puzzles/pipes/piece_{''.join(sorted(sides))}.svg", g.render())


def inlet_outlet():
    """Where the gaps lie: left of the first cell, below the last."""
    ix, iy = centre(RUN[0])
    ox, oy = centre(RUN[-1])
    return (GRID_X - 44, iy - 14, 40, 28), (ox - 14, GRID_Y + ROWS * CELL + 4, 28, 40)


def board_back(fitted):
    """The open box behind the door: the wall pipes and the grid's frame; the gaps filled when `fitted`."""
    g = Svg(800, 480)
    g.rect(GRID_X - 70, GRID_Y - 30, COLS * CELL + 100, ROWS * CELL + 90, "#4a5560", rx=12, sw=4)
    g.rect(GRID_X - 4, GRID_Y - 4, COLS * CELL + 8, ROWS * CELL + 8, "#2d353c", rx=6, sw=2)
    (ix, iy, iw, ih), (ox, oy, ow, oh) = inlet_outlet()
    g.line(GRID_X - 70, iy + ih / 2, ix, iy + ih / 2, stroke=PIPE_DARK, sw=22)
    g.line(GRID_X - 70, iy + ih / 2, ix, iy + ih / 2, stroke=WATER, sw=14)
    g.line(ox + ow / 2, oy + oh, ox + ow / 2, GRID_Y + ROWS * CELL + 70, stroke=PIPE_DARK, sw=22)
    if fitted:
        for (x, y, w, h), (colour, edge) in zip(inlet_outlet(), FITTED):
            g.rect(x, y, w, h, colour, stroke=edge, sw=3)
    g.text(GRID_X + COLS * CELL / 2, GRID_Y - 10, "WATER", size=14, fill=WHITE)
    return write_svg(f"puzzles/pipes/board_{'fitted' if fitted else 'gaps'}.svg", g.render())


def gap_clip(symbol, rect, colour, edge):
    """A gap: frame 1 empty (the open pipe ends with their flanges, nothing between), frame 2 the pipe
    fitted, in the colours of its inventory icon."""
    x, y, w, h = rect
    empty, full = Svg(w, h), Svg(w, h)
    empty.rect(1, 1, w - 2, h - 2, "#1c2227", stroke=INK, sw=2, rx=3)
    for flange in ((1, 1, 7, h - 2), (w - 8, 1, 7, h - 2)) if w > h else ((1, 1, w - 2, 7), (1, h - 8, w - 2, 7)):
        empty.rect(*flange, METAL_DARK, stroke=INK, sw=1.5, rx=2)
    full.rect(1, 1, w - 2, h - 2, colour, stroke=edge, sw=3)
    name = symbol.lower()
    write_clip(symbol, [pic(write_svg(f"puzzles/pipes/{name}_empty.svg", empty.render()), **on(1)),
                        pic(write_svg(f"puzzles/pipes/{name}_fitted.svg", full.render()), **on(2))],
               frames=2, autoplay=False)
    return x, y


def door():
    """The small door over the box, shut."""
    g = Svg(800, 480)
    x, y, w, h = GRID_X - 70, GRID_Y - 30, COLS * CELL + 100, ROWS * CELL + 90
    g.rect(x, y, w, h, g.linear([(0, METAL_LIGHT), (1, METAL_DARK)]), rx=12, sw=4)
    g.rect(x + 16, y + 16, w - 32, h - 32, "none", stroke=METAL_DARK, sw=2, rx=8)
    g.rect(x + w - 40, y + h / 2 - 30, 14, 60, INK, rx=6)
    g.text(x + w / 2, y + 50, "PIPES", size=20, fill=INK)
    return write_svg("puzzles/pipes/door.svg", g.render()), (x, y, w, h)


def water():
    """The water running through the finished run."""
    g = Svg(800, 480)
    (ix, iy, iw, ih), (ox, oy, ow, oh) = inlet_outlet()
    points = [(ix, iy + ih / 2)] + [centre(c) for c in RUN] + [(ox + ow / 2, oy + oh)]
    g.polyline(points, stroke=WATER, sw=8, opacity=0.9)
    return write_svg("puzzles/pipes/water.svg", g.render())


def main():
    door_picture, (dx, dy, dw, dh) = door()
    piece_clips = {}
    for n, cell, sides in pieces():
        key_ = "".join(sorted(sides))
        if key_ not in piece_clips:
            picture = piece_picture(sides)
            piece_clips[key_] = write_clip(f"PuzzlePipe{key_}", [pic(picture, x=-TILE / 2, y=-TILE / 2)],
                                           autoplay=False)
    b = SceneObject("Symbol128_656", frames=OPENED, labels={"s1": OPENED})
    b.rest(1, pic(door_picture))
    b.target("w2", target_clip("PuzzlePipeDoor", hit_area(dw, dh), (dw, dh)), dx, dy, frames=[1])
    b.rest(2, pic(board_back(False)))
    b.rest(3, pic(board_back(True)), last=OPENED)
    inlet, outlet = inlet_outlet()
    for name, symbol, rect, (colour, edge) in (("b1", "PuzzlePipeGap1", inlet, FITTED[0]),
                                               ("b2", "PuzzlePipeGap2", outlet, FITTED[1])):
        x, y = gap_clip(symbol, rect, colour, edge)
        b.target(name, symbol, x, y, frames=[2])
    w, h = COLS * CELL + 100, ROWS * CELL + 90
    b.target("w1", target_clip("PuzzlePipeBoardArea", hit_area(w, h), (w, h)), GRID_X - 70, GRID_Y - 30, frames=[2])
    for n, cell, sides in pieces():
        x, y = centre(cell)
        b.children.append(clip(f"d{n}", piece_clips["".join(sorted(sides))], x=x, y=y, **on(3, OPENED)))
    flow = water()
    b.animate(4, 18, pic(flow), [key(4, alpha=0), key(18, alpha=1)])
    b.rest(OPENED, pic(flow))
    b.write()


if __name__ == "__main__":
    main()
