#!/usr/bin/env python3
"""Generates the pull-down screen `Symbol5copy3_487`: a roller on the wall
with a pull ring hanging from it, the screen that unrolls one step per frame
behind the handle, the stops above and below the handle's travel and the goal
mark, and the screen down (2) and lit by the projector with the second
clue of the five-wheel lock on it (3).

The handle moves 5 pixels a step; its box starts just under the top stop and
reaches the goal mark after GOAL_STEPS steps, before the bottom stop.

Run from anywhere: python3 tools/art/puzzle_screen_art.py
Writes art/pictures/puzzles/screen/** and art/clips/ for these symbols.
"""
from svg import INK, METAL_DARK, METAL_LIGHT, Svg, write_svg
from timeline import clip, hit_area, on, pic, write_clip

WIDTH = 150                   # the roller's width
SCREEN_W = 136
ROLLER_H = 18
HANDLE = (56, 56)             # the handle's touch area
HANDLE_Y = 22                 # the handle's top at the start
STEP = 5
GOAL_STEPS = 30               # steps from the start to the goal mark
FRAMES = GOAL_STEPS + 1       # the unrolling frames: frame k shows k - 1 steps
GOAL_Y = HANDLE_Y + HANDLE[1] + STEP * (GOAL_STEPS - 1) + 1   # the goal's top: reached on the last step
BOTTOM_STOP_Y = GOAL_Y + 20


def save(rel, svg):
    return write_svg(f"puzzles/screen/{rel}", svg.render())


def roller_picture():
    s = Svg(WIDTH, ROLLER_H)
    s.rect(1, 1, WIDTH - 2, ROLLER_H - 2, s.linear([(0, METAL_LIGHT), (1, METAL_DARK)]), stroke=INK, sw=2, rx=8)
    return save("roller.svg", s)


def cloth(height, lit=False):
    """The unrolled screen `height` pixels long: white cloth with a dark bottom bar."""
    s = Svg(SCREEN_W, height + 8)
    s.rect(1, 0, SCREEN_W - 2, height, "#f7f7f2", stroke=INK, sw=1.5)
    s.rect(0, height, SCREEN_W, 8, "#4a4f55", stroke=INK, sw=1.5, rx=3)
    if lit:
        s.rect(8, 8, SCREEN_W - 16, height - 16, "#fff8d6", stroke="#e9c46a", sw=2)
    return s


def handle_picture():
    w, h = HANDLE
    s = Svg(w, h)
    s.line(w / 2, 0, w / 2, 18, stroke=INK, sw=2.5)
    s.circle(w / 2, 32, 13, "none", stroke="#d62828", sw=6)
    s.circle(w / 2, 32, 13, "none", stroke=INK, sw=1)
    # a small arrow that says "pull down"
    s.poly([(w / 2 - 7, 49), (w / 2 + 7, 49), (w / 2, 56)], "#d62828", stroke=None)
    return save("handle.svg", s)


def screen_clip():
    """The screen behind the handle: frame k unrolled k - 1 steps."""
    children = [pic(save(f"cloth_{k:02d}.svg", cloth(HANDLE_Y - ROLLER_H + 16 + STEP * (k - 1))), x=(WIDTH - SCREEN_W) / 2,
                    y=ROLLER_H - 2, **on(k)) for k in range(1, FRAMES + 1)]
    return write_clip("PullScreenCloth", children, frames=FRAMES, autoplay=False)


def marker(name, y, height):
    """An invisible box the rule tests the handle against."""
    return clip(name, write_clip(f"PullScreenMark{WIDTH}x{height}", [pic(hit_area(WIDTH, height))]), x=0, y=y)


def roller():
    full = GOAL_Y - ROLLER_H + 24
    handle = write_clip("PullScreenHandle", [pic(handle_picture())])
    children = [
        clip("mm", screen_clip(), **on(1)),
        pic(save("screen_down.svg", cloth(full)), x=(WIDTH - SCREEN_W) / 2, y=ROLLER_H - 2, **on(2)),
        pic(save("screen_lit.svg", cloth(full, lit=True)), x=(WIDTH - SCREEN_W) / 2, y=ROLLER_H - 2, **on(3)),
        # the projector's picture: the second clue of the five-wheel lock, centred on the lit cloth
        clip("picture", "ClueEarlySecond", x=WIDTH / 2, y=ROLLER_H - 2 + full / 2, scale=0.6, **on(3)),
        pic(roller_picture()),
        marker("upan", HANDLE_Y - 10, 11),
        marker("ss", GOAL_Y, 10),
        marker("dpan", BOTTOM_STOP_Y, 10),
        clip("n1", handle, x=(WIDTH - HANDLE[0]) / 2, y=HANDLE_Y, **on(1)),
    ]
    write_clip("Symbol5copy3_487", children, frames=3, autoplay=False)


if __name__ == "__main__":
    roller()
