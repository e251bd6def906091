#!/usr/bin/env python3
"""The art of the digit-wheel locks and the lift keypad, with the clue clips of
the locks' codes.

Every lock is a steel lock box drawn in stage coordinates of its open close-up
(placed at the close-up picture's own offset): frame 1 the box with the
cover `w2` over its wheel window; frame 2 the wheels `d1`..`dN`; frames 3 to
the unlock frame the door swinging open; the opened frame "s1" the
compartment with its objects `sk` (and `sk1`). Wheel frame k shows the digit
k, and the clue clips draw the codes in the same windows.
"""
from svg import INK, METAL, METAL_DARK, METAL_LIGHT, SCREEN, WHITE, Svg, write_svg
from timeline import SceneObject, clip, hit_area, key, on, pic, take_target, target_clip, write_clip

DIGITS = 9
WHEEL_W, WHEEL_H = 56, 76
WHEEL_GAP = 14
BOX_MARGIN = 44          # from the wheel window to the box's sides, room for the handle
BOX_H = 250
CENTRE = (410, 238)      # the middle of the play area
DIGIT_FONT = 44
CLUE_SCALE = 0.6         # clue cards draw the wheels smaller; their digits stay over 24 px
CLUE_TITLE = 26          # a clue card's title, over 14 px at the card's scale


def wheel_window(g, x, y, digit):
    """A wheel in its window at (x, y): the digit drawn large, with the neighbours above and below."""
    g.rect(x, y, WHEEL_W, WHEEL_H, SCREEN, rx=6, sw=3)
    g.rect(x + 4, y + 4, WHEEL_W - 8, WHEEL_H - 8, g.linear([(0, "#5b6770"), (0.3, WHITE), (0.7, WHITE),
                                                               (1, "#5b6770")]), stroke=None, rx=4)
    if digit:
        g.text(x + WHEEL_W / 2, y + WHEEL_H / 2 + DIGIT_FONT * 0.36, str(digit), size=DIGIT_FONT, fill=INK)
    else:
        g.line(x + 14, y + WHEEL_H - 20, x + WHEEL_W - 14, y + WHEEL_H - 20, stroke=INK, sw=4)


def wheel_pictures():
    """One picture per digit: a wheel showing it."""
    out = []
    for d in range(1, DIGITS + 1):
        g = Svg(WHEEL_W, WHEEL_H)
        wheel_window(g, 0, 0, d)
        out.append(write_svg(f"puzzles/locks/wheel_{d}.svg", g.render()))
    return out


def wheels_row(count):
    """Top-left corners of `count` wheels centred in the box's window."""
    width = count * WHEEL_W + (count - 1) * WHEEL_GAP
    x0 = CENTRE[0] - width / 2
    y0 = CENTRE[1] - WHEEL_H / 2 + 10
    return [(x0 + i * (WHEEL_W + WHEEL_GAP), y0) for i in range(count)]


def box_width(count):
    return count * WHEEL_W + (count - 1) * WHEEL_GAP + 28 + 2 * BOX_MARGIN


def box_rect(count):
    """Top-left corner, width and height of the box of a lock with `count` wheels."""
    w = box_width(count)
    return CENTRE[0] - w / 2, CENTRE[1] - BOX_H / 2, w, BOX_H


def code_mark(g, kind, cx, cy, size, fill=WHITE):
    """The mark a lock shares with its clue, `size` px tall around (cx, cy): a cup for the cups
    code, a drop for the washroom's, none for a lock whose clues no other lock's resemble."""
    h = size / 2
    if kind == "cup":
        g.path(f"M {cx - h * 0.8} {cy - h * 0.7} H {cx + h * 0.5} L {cx + h * 0.35} {cy + h} H {cx - h * 0.65} Z",
               fill, stroke=INK, sw=2)
        g.path(f"M {cx + h * 0.48} {cy - h * 0.35} Q {cx + h} {cy - h * 0.3} {cx + h * 0.42} {cy + h * 0.35}",
               "none", stroke=fill, sw=max(2, size / 9))
    elif kind == "drop":
        g.path(f"M {cx} {cy - h} C {cx + h * 0.2} {cy - h * 0.5}, {cx + h * 0.75} {cy}, {cx + h * 0.75} {cy + h * 0.3} "
               f"A {h * 0.75} {h * 0.7} 0 0 1 {cx - h * 0.75} {cy + h * 0.3} C {cx - h * 0.75} {cy}, "
               f"{cx - h * 0.2} {cy - h * 0.5}, {cx} {cy - h} Z", fill, stroke=INK, sw=2)


def titled(g, cx, baseline, title, mark, size, fill=WHITE):
    """A title line with its code mark before the words, centred on cx."""
    if not mark:
        g.text(cx, baseline, title, size=size, fill=fill)
        return
    words = len(title) * size * 0.7
    g.text(cx + size * 0.7, baseline, title, size=size, fill=fill)
    code_mark(g, mark, cx + size * 0.7 - words / 2 - size * 0.95, baseline - size * 0.38, size * 1.3, fill)


def box_front(name, count, title, accent, covered, mark=None):
    """The box's door: its steel face, a title plate with the code's mark and the wheel window (covered or open)."""
    bx, by, bw, _ = box_rect(count)
    g = Svg(800, 480)
    g.rect(bx, by, bw, BOX_H, g.linear([(0, METAL_LIGHT), (1, METAL)]), rx=14, sw=4)
    g.rect(bx + 14, by + 14, bw - 28, 34, accent, rx=6)
    titled(g, CENTRE[0], by + 38, title, mark, 18)
    for cx, cy in ((bx + 22, by + BOX_H - 22), (bx + bw - 22, by + BOX_H - 22)):
        g.circle(cx, cy, 6, METAL_DARK)
    width = count * WHEEL_W + (count - 1) * WHEEL_GAP
    wx, wy = CENTRE[0] - width / 2 - 14, CENTRE[1] - WHEEL_H / 2 - 4
    if covered:
        g.rect(wx, wy, width + 28, WHEEL_H + 28, g.linear([(0, accent), (1, INK)]), rx=10, sw=3)
        g.text(CENTRE[0], wy + (WHEEL_H + 28) / 2 + 8, "tap to open", size=20, fill=WHITE)
    else:
        g.rect(wx, wy, width + 28, WHEEL_H + 28, INK, rx=10, sw=3)
        for x, y in wheels_row(count):
            g.poly([(x + WHEEL_W / 2 - 7, y + WHEEL_H + 8), (x + WHEEL_W / 2 + 7, y + WHEEL_H + 8),
                    (x + WHEEL_W / 2, y + WHEEL_H + 2)], WHITE, stroke=None)
    g.rect(bx + bw - 30, CENTRE[1] - 30, 12, 60, METAL_DARK, rx=5)
    return write_svg(f"puzzles/locks/{name}_{'shut' if covered else 'wheels'}.svg", g.render())


def box_inside(name, count):
    """The open compartment behind the door, with the door swung aside."""
    bx, by, bw, _ = box_rect(count)
    g = Svg(800, 480)
    g.rect(bx, by, bw, BOX_H, METAL_DARK, rx=14, sw=4)
    g.rect(bx + 18, by + 18, bw - 36, BOX_H - 36, "#3d4852", rx=8)
    g.rect(bx + 18, by + BOX_H - 60, bw - 36, 42, "#56626c", stroke=None)
    g.poly([(bx - 8, by), (bx - 70, by + 28), (bx - 70, by + BOX_H - 28), (bx - 8, by + BOX_H)], METAL, sw=3)
    return write_svg(f"puzzles/locks/{name}_inside.svg", g.render())


def face_target(count):
    """The touch area of the covered wheel window: the cover itself is drawn on the box."""
    width = count * WHEEL_W + (count - 1) * WHEEL_GAP + 28
    return target_clip(f"PuzzleLockFace{count}", hit_area(width, WHEEL_H + 28), (width, WHEEL_H + 28))


def lock(symbol, count, title, accent, unlock, opened, icons, mark=None):
    """One wheel lock: closed 1, wheels 2, opening 3..unlock, opened "s1"."""
    name = symbol.lower()
    shut, wheels = (box_front(name, count, title, accent, covered, mark) for covered in (True, False))
    inside = box_inside(name, count)
    obj = SceneObject(symbol, frames=opened, labels={"s1": opened})
    obj.rest(1, pic(shut))
    obj.children.append({"picture": inside, **on(3, opened)})
    obj.animate(2, unlock, pic(wheels), [key(2, scaleX=1, alpha=1), key(3, scaleX=1, alpha=1),
                                        key(unlock, scaleX=0.15, alpha=0)])
    width = count * WHEEL_W + (count - 1) * WHEEL_GAP + 28
    fx, fy = CENTRE[0] - width / 2, CENTRE[1] - WHEEL_H / 2 - 4
    obj.target("w2", face_target(count), fx, fy, frames=[1])
    for i, (x, y) in enumerate(wheels_row(count), start=1):
        obj.children.append(clip(f"d{i}", "PuzzleDigitWheel", x=x, y=y, **on(2, unlock),
                                 keys=[key(3, x=x, alpha=1), key(unlock, x=x - (x - box_rect(count)[0]) * 0.85, alpha=0)]))
    bx, by, _, _ = box_rect(count)
    slots = [(CENTRE[0] - 110, by + 70), (CENTRE[0] + 10, by + 70)] if len(icons) > 1 else [(CENTRE[0] - 50, by + 70)]
    for (name_, n), (x, y) in zip(icons, slots):
        obj.target(name_, take_target(n, 100), x, y, frames=[opened])
    obj.write()


def keypad():
    """The lift keypad: the floor counter `nn` between the up `d1` and down `d2` buttons."""
    g = Svg(800, 480)
    px, py, pw, ph = 300, 90, 220, 300
    g.rect(px, py, pw, ph, g.linear([(0, METAL_LIGHT), (1, METAL)]), rx=16, sw=4)
    g.text(px + pw / 2, py + 34, "CALL TO FLOOR", size=16)
    g.rect(px + 60, py + 52, 100, 90, SCREEN, rx=8, sw=3)
    panel = write_svg("puzzles/locks/keypad.svg", g.render())
    lit = Svg(800, 480)
    lit.rect(px, py, pw, ph, lit.linear([(0, METAL_LIGHT), (1, METAL)]), rx=16, sw=4)
    lit.text(px + pw / 2, py + 34, "LIFT CALLED", size=16, fill="#1d6f66")
    called = write_svg("puzzles/locks/keypad_called.svg", lit.render())
    floors = []
    for f in range(1, DIGITS + 1):
        d = Svg(100, 90)
        d.rect(0, 0, 100, 90, SCREEN, rx=8, sw=3)
        d.text(50, 64, str(f), size=56, fill="#ffb347")
        floors.append(write_svg(f"puzzles/locks/floor_{f}.svg", d.render()))
    write_clip("PuzzleFloorCounter", [pic(p, **on(k)) for k, p in enumerate(floors, start=1)], frames=DIGITS,
               autoplay=False)
    buttons = []
    for name, up in (("up", True), ("down", False)):
        b = Svg(80, 64)
        b.rect(2, 2, 76, 60, "#3a4650", rx=12, sw=3)
        pts = [(40, 14), (62, 48), (18, 48)] if up else [(40, 50), (62, 16), (18, 16)]
        b.poly(pts, WHITE, stroke=None)
        buttons.append(target_clip(f"PuzzleKeypad{name.title()}", write_svg(f"puzzles/locks/key_{name}.svg", b.render()),
                                   (80, 64)))
    write_clip("Symbol34_410", [
        pic(panel, **on(1)), pic(called, **on(2)),
        clip("nn", "PuzzleFloorCounter", x=px + 60, y=py + 52, **on(1)),
        clip("d1", buttons[0], x=px + 70, y=py + 160, **on(1)),
        clip("d2", buttons[1], x=px + 70, y=py + 236, **on(1)),
    ], frames=2, autoplay=False)


def code_clue(symbol, digits, title=None, mark=None):
    """A clue card showing a code in the wheels' own windows; None leaves a window blank. A `title`
    (with its `mark`) names the lock the code opens, as that lock's own plate does."""
    count = len(digits)
    w = count * WHEEL_W + (count - 1) * 10 + 40
    top = CLUE_TITLE + 10 if title else 0
    h = WHEEL_H + 40 + top
    g = Svg(w, h)
    g.rect(2, 2, w - 4, h - 4, "#f6efd9", rx=10, sw=3)
    if title:
        titled(g, w / 2, 14 + CLUE_TITLE * 0.8, title, mark, CLUE_TITLE, fill=INK)
    for i, d in enumerate(digits):
        wheel_window(g, 20 + i * (WHEEL_W + 10), 20 + top, d)
    picture = write_svg(f"puzzles/locks/{symbol.lower()}.svg", g.render())
    write_clip(symbol, [pic(picture, x=-w * CLUE_SCALE / 2, y=-h * CLUE_SCALE / 2, scale=CLUE_SCALE)], autoplay=False)


def main():
    write_clip("PuzzleDigitWheel", [pic(p, **on(k)) for k, p in enumerate(wheel_pictures(), start=1)],
               frames=DIGITS, autoplay=False)
    lock("Symbol132_692", 4, "CUPS", "#8e4a3a", 15, 16, [("sk", 27), ("sk1", 28)], mark="cup")
    lock("Symbol48_166", 5, "DESK SAFE", "#2a6f97", 16, 17, [("sk", 1)])
    for symbol in ("Symbol88_579", "Symbol88_572"):
        lock(symbol, 4, "WASHROOM", "#1d6f66", 11, 12, [("sk", 25)], mark="drop")
    keypad()
    code_clue("ClueEarlyFirst", [6, 5, 4, None, None])
    code_clue("ClueEarlySecond", [None, None, None, 3, 2])
    code_clue("ClueWheelsCode", [4, 3, 7, 6], "WASHROOM", "drop")


if __name__ == "__main__":
    main()
