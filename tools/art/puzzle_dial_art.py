#!/usr/bin/env python3
"""Generates the rotary dial board `gdgdfg_443`: two rings with twelve
numbered notches that turn with their frames, read at the fixed pointer
through a window; two slide tracks with a forward and a back grip each; and
the reset control. The mail computer's clue (puzzle_small_art.py) draws the
rings with `ring_picture` at the rotations of the frames the dial needs and
names their notches with `notch_at`.

Run from anywhere: python3 tools/art/puzzle_dial_art.py
Writes art/pictures/puzzles/dial/** and art/clips/ for the board's symbols.
"""
from svg import INK, METAL_DARK, METAL_LIGHT, Svg, WHITE, write_svg
from timeline import clip, key, pic, target_clip, write_clip

BOARD_W, BOARD_H = 570, 320
RING_FRAMES = (63, 72)
# Frames from one notch to the next (the dial's rule); twelve notches make a turn.
FRAMES_PER_NOTCH = (3, 4)
NOTCHES = 12
# Degrees a ring turns per frame: frame k stands at (k - 1) * step.
RING_STEPS = tuple(360 / NOTCHES / per for per in FRAMES_PER_NOTCH)
# Where each ring's numbers stand from its centre, and their size.
LABEL_RADII = (65, 41)
LABEL_SIZES = (17, 14)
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


def notch_at(ring, frame):
    """The number ring 0 or 1 shows at the pointer on `frame` (a frame on a notch)."""
    assert (frame - 1) % FRAMES_PER_NOTCH[ring] == 0, f"frame {frame} of ring {ring + 1} is between notches"
    return (frame - 1) // FRAMES_PER_NOTCH[ring] % NOTCHES


def ring_picture(ring):
    """One ring: a coloured band with twelve notches numbered 0 to 11. Turning forward brings the next
    number to the top, so the numbers run anticlockwise; each stands upright when it is at the top."""
    r = RING_RADII[ring]
    fill, dark = RING_COLOURS[ring]
    size = 2 * r + 8
    c = size / 2
    s = Svg(size, size)
    band = 26
    s.circle(c, c, r, fill, stroke=INK, sw=2.5)
    s.circle(c, c, r - band, "none", stroke=dark, sw=2)
    label_r, label_size = LABEL_RADII[ring], LABEL_SIZES[ring]
    for n in range(NOTCHES):
        with s.group(f"rotate({-n * 360 / NOTCHES:g} {c} {c})"):
            s.line(c, c - r + 1, c, c - r + 6, stroke=INK, sw=2.5)
            # Two digits close up, so that the inner ring's numbers keep apart.
            s.text(c, c - label_r + label_size * 0.36, str(n), size=label_size, fill=WHITE, stroke=INK,
                   stroke_width=0.6, letter_spacing=-1 if n >= 10 else 0)
    return save(f"ring{ring + 1}.svg", s), (c, c)


def signed(degrees):
    """An angle inside (-180, 180], as timeline files keep rotations."""
    degrees %= 360
    return degrees - 360 if degrees > 180 else degrees


def ring_clip(ring):
    """Ring 1 or 2 as a clip of RING_FRAMES frames, turning with each frame.

    Rotations in the file run inside (-180, 180], so the turn is split wherever it passes 180 degrees."""
    picture, origin = ring_picture(ring)
    frames = RING_FRAMES[ring]
    spans, first = [], 1
    for frame in range(2, frames + 1):
        if signed(ring_rotation(ring, frame)) < signed(ring_rotation(ring, frame - 1)):
            spans.append((first, frame - 1))
            first = frame
    spans.append((first, frames))
    children = [{"picture": picture, "origin": list(origin), "from": a, "to": b,
                 "rotation": signed(ring_rotation(ring, a)),
                 "keys": [key(a, rotation=signed(ring_rotation(ring, a))),
                          key(b, rotation=signed(ring_rotation(ring, b)))]}
                for a, b in spans]
    return write_clip(f"DialRing{ring + 1}", children, frames=frames, autoplay=False)


def reading_window():
    """The fixed window at the top of the rings through which the pointer reads both numbers."""
    top, bottom = RING_RADII[0] + 2, RING_RADII[1] - 26 + 2
    w = 36
    s = Svg(w + 6, top - bottom + 6)
    s.rect(3, 3, w, top - bottom, "none", stroke="#f4d35e", sw=3, rx=8)
    return save("reading_window.svg", s), (w / 2 + 3, top + 3)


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
        s.text(70, y + 2, ("OUTER RING", "INNER RING")[ring], size=14, fill=WHITE, anchor="start")
    return save("face.svg", s)


def handle_picture(ring, forward):
    """A slide grip standing in its track: a ridged thumb, taller than the track, with a small chevron
    on the side it slides to, in its ring's colour."""
    fill, dark = RING_COLOURS[ring]
    w, h = HANDLE
    s = Svg(w, h)
    gx, gw = w / 2 - 11, 22
    s.rect(gx, 3, gw, h - 6, s.linear([(0, METAL_LIGHT), (1, METAL_DARK)], x2=1, y2=0), stroke=INK, sw=2, rx=7)
    for k in (-6, 0, 6):
        s.line(w / 2 + k, 14, w / 2 + k, h - 14, stroke=METAL_DARK, sw=2)
        s.line(w / 2 + k + 1.2, 14, w / 2 + k + 1.2, h - 14, stroke=METAL_LIGHT, sw=1)
    m = h / 2
    if forward:
        s.poly([(w - 2, m), (w - 10, m - 8), (w - 10, m + 8)], fill, stroke=dark, sw=1.5)
    else:
        s.poly([(2, m), (10, m - 8), (10, m + 8)], fill, stroke=dark, sw=1.5)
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
    window, window_origin = reading_window()
    children = [
        pic(face),
        clip("m1", ring_clip(0), x=cx, y=cy, **{"from": 1, "to": 1}),
        clip("m2", ring_clip(1), x=cx, y=cy, **{"from": 1, "to": 1}),
        pic(window, origin=list(window_origin), x=cx, y=cy),
        *handles,
        clip("st", reset, x=BOARD_W - 84, y=BOARD_H - 72),
    ]
    write_clip("gdgdfg_443", children, frames=2, labels={"reset": 2}, autoplay=False)


if __name__ == "__main__":
    board()
