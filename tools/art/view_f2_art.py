#!/usr/bin/env python3
"""Generates the art of the view "f2" (workstations): its room picture, hotspot
looks and close-ups as SVG, and their timeline files.

Run from anywhere: python3 tools/art/view_f2_art.py
Writes art/pictures/rooms_a/f2/** and art/clips/<Symbol>.json for the symbols of this view.
"""
from svg import (INK, METAL, METAL_DARK, METAL_LIGHT, SCREEN, STAGE_H, STAGE_W, Svg, TEAL, TEAL_DARK, WHITE, WOOD,
                 WOOD_DARK, WOOD_LIGHT)
from object_drawings import object_picture
from timeline import (SceneObject, clip, controller_clip, hit_area, hotspot_clip, hotspots, key, pic, take_target,
                      target_clip, view_container_clip)
from puzzle_dial_art import (BOARD_H as DIAL_H, BOARD_W as DIAL_W, RING_CENTRE as DIAL_RING_CENTRE,
                             RING_COLOURS as DIAL_RING_COLOURS, RING_RADII as DIAL_RING_RADII)
from scenery import carpet, closeup_wall, name_plate, picture_saver, plant, shadow, table_top, wall, wall_lamp, window

save_picture = picture_saver("rooms_a")


F2_WALL = ("#f0d4b8", "#dab592")


F2_CARPET = ("#6f8098", "#56667c")


def office_chair(s, cx, seat_y):
    s.rect(cx - 26, seat_y - 70, 52, 62, TEAL_DARK, stroke=INK, rx=10)
    s.rect(cx - 34, seat_y - 10, 68, 14, TEAL, stroke=INK, rx=6)
    s.rect(cx - 4, seat_y + 4, 8, 40, METAL_DARK, stroke=INK, sw=1.5)
    s.line(cx - 30, seat_y + 50, cx + 30, seat_y + 50, stroke=INK, sw=5)
    for dx in (-30, 0, 30):
        s.circle(cx + dx, seat_y + 54, 4, "#333", stroke=None)


def filing_cabinet(s, x, top, w, bottom):
    s.rect(x, top, w, bottom - top, s.linear([(0, "#a3aeb7"), (1, "#7c8893")]), stroke=INK)
    s.rect(x - 4, top - 6, w + 8, 8, METAL_LIGHT, stroke=INK, sw=1.5)
    h = (bottom - top - 12) / 2
    for k in range(2):
        y = top + 6 + k * h
        s.rect(x + 8, y, w - 16, h - 6, "#8d99a4", stroke=INK, sw=1.5)
        s.rect(x + w / 2 - 14, y + 8, 28, 5, METAL_LIGHT, stroke=INK, sw=1)


def room_f2():
    s = Svg(STAGE_W, STAGE_H)
    wall(s, *F2_WALL)
    carpet(s, *F2_CARPET)
    window(s, 330, 74, 180, 96, panes=2)
    name_plate(s, 586, 58, "WORKSTATIONS")
    # wall shelf under the supplies box
    s.rect(146, 188, 140, 10, WOOD_DARK, stroke=INK)
    s.poly([(160, 198), (172, 198), (160, 214)], METAL_DARK, stroke=INK, sw=1.5)
    s.poly([(260, 198), (272, 198), (272, 214)], METAL_DARK, stroke=INK, sw=1.5)
    office_chair(s, 256, 330)
    filing_cabinet(s, 576, 336, 112, 402)
    shadow(s, 632, 404, 62)
    wall_lamp(s, 560, 96)
    return save_picture("f2/room.svg", s)


def look_supplies_box():
    w, h = 112, 68
    s = Svg(w, h)
    s.poly([(8, 14), (30, 2), (56, 14)], "#c49a62", stroke=INK, sw=1.5)
    s.poly([(56, 14), (84, 2), (104, 14)], "#c49a62", stroke=INK, sw=1.5)
    s.rect(4, 14, 104, 52, s.linear([(0, "#d8ad72"), (1, "#b98a52")]), stroke=INK)
    s.rect(12, 27, 88, 22, WHITE, stroke=INK, sw=1.2, rx=2)
    s.text(56, 43, "SUPPLIES", size=14, fill=INK)
    return save_picture("f2/supplies_look.svg", s)


def monitor(s, x, y, w, h):
    """A flat screen on a stand; (x, y, w, h) is the bezel."""
    s.rect(x + w / 2 - w * 0.06, y + h, w * 0.12, h * 0.16, METAL_DARK, stroke=INK, sw=1.5)
    s.rect(x + w / 2 - w * 0.2, y + h * 1.14, w * 0.4, h * 0.05, METAL_DARK, stroke=INK, sw=1.5, rx=3)
    s.rect(x, y, w, h, "#2c2f35", stroke=INK, rx=max(3, w * 0.02))
    b = max(4, w * 0.035)
    s.rect(x + b, y + b, w - 2 * b, h - 2 * b, s.linear([(0, "#2f5d78"), (1, SCREEN)], 0, 0, 1, 1),
           stroke=None)


def look_computer_desk(sent=False):
    """The desk with the mail computer; `sent`, the screen shows the mail gone with a tick."""
    w, h = 240, 206
    s = Svg(w, h)
    shadow(s, 120, 200, 114)
    s.rect(8, 112, 224, 14, WOOD_LIGHT, stroke=INK)
    s.rect(14, 126, 10, 76, METAL_DARK, stroke=INK, sw=1.5)
    s.rect(216, 126, 10, 76, METAL_DARK, stroke=INK, sw=1.5)
    s.rect(150, 126, 66, 62, WOOD, stroke=INK, sw=1.5)
    s.rect(174, 140, 18, 5, METAL_LIGHT, stroke=INK, sw=1)
    monitor(s, 50, 10, 130, 82)
    s.text(115, 56, "\u2709", size=30, fill="#9fd3e8", bold=False)
    if sent:
        s.circle(150, 30, 13, "#3f9a4a", stroke="#ffffff", sw=2)
        s.polyline([(143, 30), (148, 36), (157, 24)], stroke="#ffffff", sw=3)
    s.poly([(64, 106), (158, 106), (162, 114), (60, 114)], "#d9d9d9", stroke=INK, sw=1.5)
    s.ellipse(182, 110, 7, 4, "#d9d9d9", stroke=INK, sw=1.2)
    return save_picture("f2/computer_sent_look.svg" if sent else "f2/computer_look.svg", s)


def look_camera():
    """The camera on the cabinet, drawn as its inventory icon is."""
    return object_picture(6, 80)


def look_dial_box():
    """The dial box on the wall: its hatch with the handle and the window over the rings, small."""
    w, h = 120, 86
    k = (w - 8) / (DIAL_W + 60)
    s = Svg(w, h)
    s.rect(6, 8, w - 8, h - 8, "#00000022", stroke=None, rx=8)
    s.rect(2, 2, w - 8, h - 8, s.linear([(0, DIAL_TEAL[0]), (1, DIAL_TEAL[1])]), stroke=INK, sw=2.5, rx=8)
    dial_rings(s, 2 + (30 + DIAL_RING_CENTRE[0]) * k, 2 + (26 + DIAL_RING_CENTRE[1]) * k, k)
    s.rect(2 + 70 * k, 2 + (26 + DIAL_H / 2 - 40) * k, 6, 80 * k, METAL_LIGHT, stroke=INK, sw=1, rx=2)
    return save_picture("f2/dial_box_look.svg", s)


DIAL_LOOK_CARD = 40


def look_dial_box_open():
    """The dial box solved, small: its board swung aside on its left edge and the card in the open
    compartment (`sk`, hidden once taken), as its close-up leaves them."""
    w, h = 120, 86
    k = (w - 8) / (DIAL_W + 60)
    s = Svg(w, h)
    s.rect(6, 8, w - 8, h - 8, "#00000022", stroke=None, rx=8)
    s.rect(2, 2, w - 8, h - 8, s.linear([(0, DIAL_TEAL[0]), (1, DIAL_TEAL[1])]), stroke=INK, sw=2.5, rx=8)
    s.rect(2 + 26 * k, 2 + 22 * k, DIAL_W * k + 8 * k, DIAL_H * k + 8 * k, s.linear([(0, "#182426"), (1, "#2a3b3d")]),
           stroke=INK, sw=1.5, rx=4)
    s.rect(2 + 22 * k, 2 + 18 * k, DIAL_W * 0.12 * k + 6, DIAL_H * k + 16 * k, s.linear(
        [(0, "#6fa09c"), (1, DIAL_TEAL[1])], x2=1, y2=0), stroke=INK, sw=1.5, rx=2)
    box = save_picture("f2/dial_box_open_look.svg", s)
    cx, cy = 2 + (30 + DIAL_W / 2) * k + 4, 2 + (26 + DIAL_H / 2) * k
    return [box, pic(object_picture(9, DIAL_LOOK_CARD), name="sk", x=cx - DIAL_LOOK_CARD / 2,
                     y=cy - DIAL_LOOK_CARD / 2)]


def closeup_supplies_box():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F2_WALL)
    s.rect(40, 380, 760, 100, WOOD_DARK, stroke=INK)
    s.poly([(150, 110), (250, 40), (320, 110)], "#c49a62", stroke=INK)
    s.poly([(560, 110), (640, 40), (730, 110)], "#c49a62", stroke=INK)
    s.poly([(150, 110), (730, 110), (760, 390), (120, 390)], "#d8ad72", stroke=INK, sw=2.5)
    s.poly([(176, 128), (704, 128), (726, 372), (154, 372)], s.linear([(0, "#8f6a3c"), (1, "#b48650")]),
           stroke=INK, sw=2)
    s.poly([(176, 128), (704, 128), (690, 160), (190, 160)], "#7a5a32", stroke=None, opacity=0.6)
    s.rect(120, 390, 640, 34, "#c29660", stroke=INK, sw=2.5)
    return save_picture("f2/supplies_closeup.svg", s)


MAIL_SCREEN = (178, 66)          # where the mail computer's screen (460 x 300) stands in the monitor


def closeup_computer():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F2_WALL)
    table_top(s, 40, 410, 760, 70, front=24)
    monitor(s, 161, 49, 496, 334)
    plant(s, 716, 424, 0.8)
    return save_picture("f2/computer_closeup.svg", s)


def closeup_cabinet_top():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F2_WALL)
    s.poly([(70, 300), (790, 300), (800, 420), (40, 420)], s.linear([(0, METAL_LIGHT), (1, METAL)]), stroke=INK)
    s.rect(30, 420, 770, 60, s.linear([(0, "#a3aeb7"), (1, "#7c8893")]), stroke=INK)
    s.rect(380, 440, 60, 8, METAL_LIGHT, stroke=INK, sw=1.5)
    for k, colour in enumerate(["#c94f3d", TEAL, "#e0b13e"]):
        s.rect(110 + k * 34, 170, 30, 150, colour, stroke=INK, rx=3)
        s.rect(116 + k * 34, 200, 18, 30, WHITE, stroke=INK, sw=1)
    return save_picture("f2/cabinet_closeup.svg", s)


def supplies():
    """`Symbol60_425`: the brush (`sk`) and the cable (`sk1`) lying in the open supplies box."""
    obj = SceneObject("Symbol60_425", frames=1)
    obj.target("sk", take_target(7, 170), 214, 160, frames=[1])
    obj.target("sk1", take_target(8, 170), 440, 160, frames=[1])
    return obj.write()


def camera():
    """`Symbol63_427`: the camera (`sk`) on the cabinet top."""
    obj = SceneObject("Symbol63_427", frames=1)
    obj.target("sk", take_target(6, 200), 310, 140, frames=[1])
    return obj.write()


# ---------------------------------------------------------------- the dial box

DIAL_BOARD_AT = (410 - DIAL_W // 2, 238 - DIAL_H // 2)   # the dial board, centred in the play area
DIAL_BOX = (DIAL_BOARD_AT[0] - 30, DIAL_BOARD_AT[1] - 26, DIAL_W + 60, DIAL_H + 52)   # the box round it
DIAL_TEAL = ("#5e8d8a", "#3f6a67")


def closeup_dial_box():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F2_WALL)
    return save_picture("f2/dial_box_closeup.svg", s)


def dial_box_picture():
    """The teal box with its deep compartment, where the dial board stands and the card lies behind it."""
    x, y, w, h = DIAL_BOX
    s = Svg(w + 10, h + 10)
    s.rect(8, 8, w, h, "#00000026", stroke=None, rx=20)
    s.rect(0, 0, w, h, s.linear([(0, DIAL_TEAL[0]), (1, DIAL_TEAL[1])]), stroke=INK, sw=3, rx=20)
    bx, by = DIAL_BOARD_AT[0] - x, DIAL_BOARD_AT[1] - y
    s.rect(bx - 4, by - 4, DIAL_W + 8, DIAL_H + 8, s.linear([(0, "#182426"), (1, "#2a3b3d")]), stroke=INK, sw=2,
           rx=14)
    s.rect(bx + 8, by + DIAL_H - 70, DIAL_W - 16, 66, "#22302f", stroke=None, rx=8)
    for cx, cy in [(14, 14), (w - 14, 14), (14, h - 14), (w - 14, h - 14)]:
        s.circle(cx, cy, 6, METAL, stroke=INK, sw=1.5)
    return save_picture("f2/dial_box.svg", s)


def dial_rings(s, cx, cy, k):
    """The dial's two rings, `k` times their size on the board, seen through a window."""
    s.circle(cx, cy, (DIAL_RING_RADII[0] + 22) * k, "#2a3b3d", stroke=INK, sw=max(1.5, 3 * k))
    for r, (fill, _) in zip(DIAL_RING_RADII, DIAL_RING_COLOURS):
        s.circle(cx, cy, r * k, fill, stroke=INK, sw=max(1, 2 * k))
    s.circle(cx, cy, (DIAL_RING_RADII[0] + 8) * k, "#ffffff", stroke=None, opacity=0.18)


def dial_cover_picture():
    """The hatch over the dial: a teal door with a round window over the two rings, and its handle."""
    s = Svg(DIAL_W, DIAL_H)
    s.rect(1, 1, DIAL_W - 2, DIAL_H - 2, s.linear([(0, "#6fa09c"), (1, DIAL_TEAL[1])]), stroke=INK, sw=2.5, rx=14)
    s.rect(14, 14, DIAL_W - 28, DIAL_H - 28, "none", stroke="#9cc6c1", sw=2, rx=10)
    dial_rings(s, *DIAL_RING_CENTRE, 1)
    s.rect(40, DIAL_H / 2 - 40, 22, 80, METAL_LIGHT, stroke=INK, sw=2, rx=8)
    return save_picture("f2/dial_cover.svg", s)


def dial_board_edge():
    """The solved dial board swung aside on its left edge: its back seen edge-on, a narrow teal leaf."""
    w = round(DIAL_W * 0.12)
    s = Svg(w + 2, DIAL_H)
    s.rect(1, 1, w, DIAL_H - 2, s.linear([(0, DIAL_TEAL[1]), (1, "#6fa09c")], x2=1, y2=0), stroke=INK, sw=2.5, rx=6)
    s.rect(w / 2 - 1, 20, 3, DIAL_H - 40, "#9cc6c1", stroke=None, rx=1.5)
    return save_picture("f2/dial_board_edge.svg", s)


def dial_box():
    """`Symbol65_436`: the closed hatch (`w1`) opens on the dial board (frame 2); solved, the
    board swings aside on its left edge ("s1", 3-9) and shows the card (`sk`, "s2") behind it."""
    x, y, _, _ = DIAL_BOX
    bx, by = DIAL_BOARD_AT
    card_size = 200
    card_at = (bx + DIAL_W // 2 - card_size // 2, by + DIAL_H // 2 - card_size // 2)
    obj = SceneObject("Symbol65_436", frames=10, labels={"s1": 3, "s2": 10})
    obj.rest(1, pic(dial_box_picture(), x=x, y=y), last=10)
    obj.rest(3, pic(object_picture(9, card_size), x=card_at[0], y=card_at[1]), last=9)
    obj.target("sk", take_target(9, card_size), *card_at, frames=[10])
    # The board stands in the box from frame 2 on; solved, it swings aside on its left edge, where it
    # rests as its edge: its controls are not drawn squeezed.
    obj.animate(2, 9, clip("board", "gdgdfg_443", x=bx, y=by), [key(3, scaleX=1), key(9, scaleX=0.12)])
    obj.rest(10, pic(dial_board_edge(), x=bx, y=by))
    obj.target("w1", target_clip("DialBoxCover", dial_cover_picture(), (DIAL_W, DIAL_H)), bx, by, frames=[1])
    return obj.write()


def main():
    spots = [
        ("Symbol70_423_m1", (160, 122), look_supplies_box(), closeup_supplies_box()),
        ("Symbol12_462", (300, 196), look_computer_desk(), closeup_computer()),
        ("Symbol7_426", (594, 262), look_camera(), closeup_cabinet_top()),
        ("Symbol70_423_m4", (606, 110), look_dial_box(), closeup_dial_box()),
    ]
    contents = {
        "Symbol70_423_m1": dict(content=[clip("supplies", supplies())]),
        "Symbol12_462": dict(content=[clip("mail", "Symbol67_463", x=MAIL_SCREEN[0], y=MAIL_SCREEN[1])],
                             later=[look_computer_desk(sent=True)]),
        # Once the camera is taken the cabinet top is bare; the spot keeps its size, touchable but inert.
        "Symbol7_426": dict(content=[clip("camera", camera())], later=[hit_area(80, 80)]),
        "Symbol70_423_m4": dict(content=[clip("box", dial_box())], later=[look_dial_box_open()]),
    }
    for symbol, at, look, closeup in spots:
        hotspot_clip(symbol, at, look, closeup, **contents[symbol])
    controller_clip("Symbol70_423", hotspots(spots))
    view_container_clip("f2", room_f2(), "Symbol70_423")


if __name__ == "__main__":
    main()
