#!/usr/bin/env python3
"""Generates the rotary dial board `gdgdfg_443`: two rings that turn with
their frames, two slide tracks with a forward and a back handle each, and
the reset control. The mail computer's clue (puzzle_small_art.py) draws the
rings with `ring_picture` at the rotations of the frames the dial needs.

Run from anywhere: python3 tools/art/puzzle_dial_art.py
Writes art/pictures/puzzles/dial/** and art/clips/ for the board's symbols.
"""
from svg import INK, METAL, METAL_DARK, METAL_LIGHT, Svg, TEAL, TEAL_DARK, WHITE, WOOD_DARK, write_svg
from timeline import clip, key, pic, target_clip, text_field, write_clip

BOARD_W, BOARD_H = 570, 320
RING_FRAMES = (63, 72)
# Degrees a ring turns per frame: frame k stands at (k - 1) * step.
RING_STEPS = (5, 5)
RING_COLOURS = (("#e76f51", "#b5482e"), ("#2a9d8f", "#1d6f66"))
RING_RADII = (78, 50)
RING_CENTRE = (460, 160)
# Handles' placed x in the board's space; the rule lets back handles step down to 90 and forward ones up to 290.
FORWARD_X, BACK_X = 96, 284
TRACK_Y = (92, 212)
HANDLE = (56, 56)


def save(rel, svg):
    return write_svg(f"puzzles/dial/{rel}", svg.render())


def ring_rotation(ring, frame):
    """The angle, in degrees, that ring 0 or 1 stands at on `frame`."""
    return (frame - 1) * RING_STEPS[ring]


def ring_picture(ring):
    """One ring: a coloured band with twelve ticks and a white arrow at its top (angle 0)."""
    r = RING_RADII[ring]
    fill, dark = RING_COLOURS[ring]
    size = 2 * r + 8
    c = size / 2
    s = Svg(size, size)
    band = 26
    s.circle(c, c, r, fill, stroke=INK, sw=2.5)
    s.circle(c, c, r - band, "none", stroke=dark, sw=2)
    for k in range(12):
        s.group(f"rotate({k * 30} {c} {c})", lambda g: g.line(c, c - r + 3, c, c - r + 9, stroke=WHITE, sw=2))
    # The arrow: a white wedge pointing outwards, plus a ring-shaped mark (ring 1 a bar, ring 2 a dot).
    s.poly([(c, c - r - 2), (c - 11, c - r + band - 2), (c + 11, c - r + band - 2)], WHITE, stroke=INK, sw=1.5)
    if ring == 0:
        s.rect(c - 3, c - r + band + 2, 6, 14, WHITE, stroke=INK, sw=1)
    else:
        s.circle(c, c - r + band + 8, 4, WHITE, stroke=INK, sw=1)
    return save(f"ring{ring + 1}.svg", s), (c, c)


def signed(degrees):
    """An angle inside (-180, 180], as timeline files keep rotations."""
    return degrees - 360 if degrees > 180 else degrees


def ring_clip(ring):
    """Ring 1 or 2 as a clip of RING_FRAMES frames, turning with each frame.

    Rotations in the file run inside (-180, 180], so the turn is split where it passes 180 degrees."""
    picture, origin = ring_picture(ring)
    frames = RING_FRAMES[ring]
    half = 1 + 180 // RING_STEPS[ring]
    spans = [(1, half), (half + 1, frames)]
    children = [{"picture": picture, "origin": list(origin), "from": first, "to": last,
                 "rotation": signed(ring_rotation(ring, first)),
                 "keys": [key(first, rotation=signed(ring_rotation(ring, first))),
                          key(last, rotation=signed(ring_rotation(ring, last)))]}
                for first, last in spans]
    return write_clip(f"DialRing{ring + 1}", children, frames=frames, autoplay=False)


def dial_face():
    """The box's face: the ring well with its fixed pointer at the top, and the two tracks."""
    s = Svg(BOARD_W, BOARD_H)
    s.rect(2, 2, BOARD_W - 4, BOARD_H - 4, s.linear([(0, "#5b6670"), (1, "#3e4850")]), stroke=INK, sw=3, rx=18)
    cx, cy = RING_CENTRE
    s.circle(cx, cy, RING_RADII[0] + 14, "#2c3338", stroke=INK, sw=2)
    s.poly([(cx, cy - RING_RADII[0] - 4), (cx - 9, cy - RING_RADII[0] - 16), (cx + 9, cy - RING_RADII[0] - 16)],
           "#f4d35e", stroke=INK, sw=1.5)
    for ring, y in enumerate(TRACK_Y):
        dark = RING_COLOURS[ring][1]
        s.rect(70, y + 20, 300, 16, "#22292e", stroke=INK, sw=2, rx=8)
        s.rect(76, y + 25, 288, 6, dark, stroke=None, rx=3)
        s.text(70, y + 2, f"RING {ring + 1}", size=14, fill=WHITE, anchor="start")
    return save("face.svg", s)


def handle_picture(ring, forward):
    fill, dark = RING_COLOURS[ring]
    w, h = HANDLE
    s = Svg(w, h)
    s.rect(6, 4, w - 12, h - 8, s.linear([(0, METAL_LIGHT), (1, METAL)]), stroke=INK, sw=2, rx=10)
    s.rect(12, 10, w - 24, h - 20, fill, stroke=dark, sw=1.5, rx=6)
    m = h / 2
    if forward:
        s.poly([(w / 2 + 10, m), (w / 2 - 6, m - 10), (w / 2 - 6, m + 10)], WHITE, stroke=INK, sw=1.5)
    else:
        s.poly([(w / 2 - 10, m), (w / 2 + 6, m - 10), (w / 2 + 6, m + 10)], WHITE, stroke=INK, sw=1.5)
    return save(f"handle{ring + 1}_{'fwd' if forward else 'back'}.svg", s)


def reset_picture():
    s = Svg(64, 56)
    s.rect(2, 2, 60, 52, "#c8553d", stroke=INK, sw=2, rx=10)
    s.path("M 22 30 A 10 10 0 1 0 32 20", "none", stroke=WHITE, sw=4)
    s.poly([(30, 12), (40, 20), (30, 27)], WHITE, stroke=None)
    s.text(32, 51, "RESET", size=12, fill=WHITE)
    return save("reset.svg", s)


def board():
    face = dial_face()
    handles = []
    for ring, y in enumerate(TRACK_Y):
        fwd = target_clip(f"DialHandle{ring + 1}Fwd", handle_picture(ring, True), HANDLE)
        back = target_clip(f"DialHandle{ring + 1}Back", handle_picture(ring, False), HANDLE)
        handles += [clip(f"a{2 * ring + 1}", fwd, x=FORWARD_X, y=y, **{"from": 1, "to": 1}),
                    clip(f"a{2 * ring + 2}", back, x=BACK_X, y=y, **{"from": 1, "to": 1})]
    reset = target_clip("DialReset", reset_picture(), (64, 56))
    cx, cy = RING_CENTRE
    children = [
        pic(face),
        clip("m1", ring_clip(0), x=cx, y=cy, **{"from": 1, "to": 1}),
        clip("m2", ring_clip(1), x=cx, y=cy, **{"from": 1, "to": 1}),
        *handles,
        clip("st", reset, x=BOARD_W - 84, y=BOARD_H - 72),
    ]
    write_clip("gdgdfg_443", children, frames=2, labels={"reset": 2}, autoplay=False)


if __name__ == "__main__":
    board()
