#!/usr/bin/env python3
"""The art of the line-connect board `dfdss_391` on the lid of the box
`Symbol55_390`, drawn in stage coordinates of the open close-up, and its
clue clip `ClueLines`.

The ten dots stand on an oval, P1 at the top and on clockwise, so that every
segment of the figure runs across the inside of the oval and passes no other
dot: the small pen tip then touches only the dot it is drawn to. Each dot is a
small spot (what the pen tip must touch) inside a larger transparent touch
area. The clue draws the same figure with the order in which each dot is
reached written beside it.
"""
import math

from svg import INK, WHITE, WOOD, Svg, write_svg
from timeline import clip, hit_area, pic, write_clip

CENTRE = (410, 240)
RADII = (150, 115)
POSITIONS = 10
SPOT = 22
PEN = 8
TOUCH = 56
LINE = "#ff66ff"
# The figure over the positions, as the answer reaches them.
FIGURE = [1, 7, 3, 9, 5, 10, 4, 8, 2, 6, 7, 2, 1]


def position(p, centre=CENTRE, radii=RADII):
    """Where position P<p> stands."""
    a = math.radians(-90 + (p - 1) * 360 / POSITIONS)
    return round(centre[0] + radii[0] * math.cos(a), 1), round(centre[1] + radii[1] * math.sin(a), 1)


def dot_clip():
    g = Svg(SPOT, SPOT)
    g.circle(SPOT / 2, SPOT / 2, SPOT / 2 - 2, "#ffd34d", sw=3)
    spot = write_svg("puzzles/lines/dot.svg", g.render())
    return write_clip("PuzzleLineDot", [pic(hit_area(TOUCH, TOUCH), x=-TOUCH / 2, y=-TOUCH / 2),
                                        {"name": "spot", **pic(spot, x=-SPOT / 2, y=-SPOT / 2)}], autoplay=False)


def pen_clip():
    g = Svg(PEN, PEN)
    g.circle(PEN / 2, PEN / 2, PEN / 2 - 1, WHITE, stroke=INK, sw=1)
    return write_clip("PuzzleLinePen", [pic(write_svg("puzzles/lines/pen.svg", g.render()), x=-PEN / 2, y=-PEN / 2)],
                      autoplay=False)


def lid():
    g = Svg(800, 480)
    x, y, w, h = CENTRE[0] - 220, CENTRE[1] - 165, 440, 330
    g.rect(x, y, w, h, WOOD, rx=14, sw=4)
    g.rect(x + 14, y + 14, w - 28, h - 28, "#2b2233", rx=8, sw=2)
    return write_svg("puzzles/lines/lid.svg", g.render())


def clue():
    w, h = 260, 220
    centre, radii = (w / 2, h / 2 + 6), (88, 70)
    g = Svg(w, h)
    g.rect(2, 2, w - 4, h - 4, "#f6efd9", rx=10, sw=3)
    g.polyline([position(p, centre, radii) for p in FIGURE], stroke="#c03fc0", sw=3)
    order = {}
    for step, p in enumerate(FIGURE, start=1):
        order.setdefault(p, []).append(str(step))
    for p in range(1, POSITIONS + 1):
        x, y = position(p, centre, radii)
        g.circle(x, y, 6, "#ffd34d", sw=2)
        lx, ly = position(p, centre, (radii[0] + 24, radii[1] + 18))
        g.text(lx, ly + 5, ",".join(order[p]), size=14, fill=INK)
    picture = write_svg("puzzles/lines/clue.svg", g.render())
    write_clip("ClueLines", [pic(picture, x=-w / 2, y=-h / 2)], autoplay=False)


def main():
    dot = dot_clip()
    pen = pen_clip()
    children = [pic(lid())]
    for k in range(1, POSITIONS + 1):
        x, y = position(k)
        children.append(clip(f"d{k}", dot, x=x, y=y))
    # The helper dots for the second visits wait off the board until the code puts them on P7, P2 and P1.
    for k in (11, 12, 13):
        children.append(clip(f"d{k}", dot, x=1000, y=CENTRE[1], visible=False))
    children.append(clip("dragclip", pen, x=-100, y=-100))
    write_clip("dfdss_391", children, autoplay=False)
    clue()


if __name__ == "__main__":
    main()
