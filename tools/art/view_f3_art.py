#!/usr/bin/env python3
"""Generates the art of the view "f3" (lounge): its room picture, hotspot
looks and close-ups as SVG, and their timeline files.

Run from anywhere: python3 tools/art/view_f3_art.py
Writes art/pictures/rooms_a/f3/** and art/clips/<Symbol>.json for the symbols of this view.
"""

from svg import INK, METAL_DARK, STAGE_H, STAGE_W, Svg, TEAL_DARK, WOOD, WOOD_DARK, WOOD_LIGHT
from object_drawings import object_picture
from timeline import (SceneObject, clip, controller_clip, hotspot_clip, hotspots, key, pic, take_target, target_clip,
                      view_container_clip, write_clip)
from puzzle_tiles_art import (CENTRE as TILE_CENTRE, DRAWER as TILE_DRAWER, DRAWER_OUT as TILE_DRAWER_OUT, FRAME_R as TILE_FRAME_R,
                              HEX_W, border as tile_border, cells as tile_cells, frame_outline as tile_frame,
                              hexagon, symbol as tile_mark)
from scenery import (FLOOR_Y, closeup_floor, closeup_wall, floor_lines, name_plate, picture_saver, plant, shadow,
                     table_top, wall, wall_lamp, window, wood_grain)

save_picture = picture_saver("rooms_a")


def planks(s, base, line):
    s.rect(0, FLOOR_Y, STAGE_W, STAGE_H - FLOOR_Y, s.linear([(0, line), (0.2, base), (1, base)]), stroke=None)
    floor_lines(s, 48, line, sw=1.2)
    for y, off in [(392, 0), (416, 30), (446, 60)]:
        s.line(0, y, STAGE_W, y, stroke=line, sw=1)


F3_WALL = ("#e8d3da", "#cfb3be")


F3_FLOOR = ("#c8955e", "#a47244")


def sofa(s, x, y, w, h):
    s.rect(x, y, w, h * 0.55, s.linear([(0, "#4f8fa0"), (1, "#3d7585")]), stroke=INK, rx=14)
    s.rect(x + 16, y + h * 0.45, w - 32, h * 0.3, "#5a9cad", stroke=INK, rx=8)
    s.line(x + w / 2, y + h * 0.47, x + w / 2, y + h * 0.73, stroke=INK, sw=1.5)
    s.rect(x - 10, y + h * 0.35, 30, h * 0.55, "#3d7585", stroke=INK, rx=10)
    s.rect(x + w - 20, y + h * 0.35, 30, h * 0.55, "#3d7585", stroke=INK, rx=10)
    s.rect(x + 6, y + h * 0.75, w - 12, h * 0.18, "#34697a", stroke=INK)
    s.rect(x + 14, y + h * 0.93, 10, h * 0.07, WOOD_DARK, stroke=INK, sw=1.5)
    s.rect(x + w - 24, y + h * 0.93, 10, h * 0.07, WOOD_DARK, stroke=INK, sw=1.5)


def room_f3():
    s = Svg(STAGE_W, STAGE_H)
    wall(s, *F3_WALL)
    planks(s, *F3_FLOOR)
    s.ellipse(450, 424, 230, 36, "#d7c7a0", stroke=INK, sw=1.5)
    s.ellipse(450, 424, 200, 28, "none", stroke="#b9a476", sw=3)
    window(s, 146, 86, 130, 112, sky=("#f3b27a", "#fbe3c0"), panes=2)
    name_plate(s, 640, 60, "LOUNGE")
    sofa(s, 302, 246, 286, 128)
    # side table under the music player
    s.ellipse(208, 338, 62, 10, WOOD_LIGHT, stroke=INK)
    s.rect(202, 346, 12, 52, WOOD_DARK, stroke=INK, sw=1.5)
    s.ellipse(208, 400, 34, 6, WOOD_DARK, stroke=INK, sw=1.5)
    wall_lamp(s, 560, 96)
    return save_picture("f3/room.svg", s)


BOARD_LOOK_SCALE = 0.3


def look_hex_board():
    """The tile board on the wall as its close-up first shows it, small: the closed lid with
    the four kinds' marks, nothing that looks solved."""
    k = BOARD_LOOK_SCALE
    r = TILE_FRAME_R * k
    w, h = round(2 * r + 8), round(r * 1.8 + 8)
    s = Svg(w, h)
    cx, cy = w / 2, h / 2
    s.poly(tile_frame(cx + 3, cy + 3, r), "#00000026", stroke=None)
    s.poly(tile_frame(cx, cy, r), WOOD_DARK, sw=2.5)
    s.poly(tile_frame(cx, cy, r - 24 * k), WOOD_LIGHT, sw=1.5)
    for kind, dx in zip(range(1, 5), (-90, -30, 30, 90)):
        tile_mark(s, kind, cx + dx * k, cy, 40 * k)
    return save_picture("f3/hex_board_look.svg", s)


def look_hex_board_solved():
    """The tile board solved, small, as its close-up leaves it: diamonds down the right-hand border
    and the drawer slid out on the slide (`sk`, hidden once taken)."""
    k = BOARD_LOOK_SCALE
    r = TILE_FRAME_R * k
    w, h = round(2 * r + 8), round(r * 1.8 + 8)
    cx, cy = w / 2, h / 2
    dx, dy, dw, dh = TILE_DRAWER
    left = (dx + TILE_DRAWER_OUT - TILE_CENTRE[0]) * k + cx
    s = Svg(round(left + dw * k + 4), h)
    s.rect(left, (dy - TILE_CENTRE[1]) * k + cy, dw * k, dh * k, "#5b4330", stroke=INK, sw=1.5, rx=2)
    s.poly(tile_frame(cx + 3, cy + 3, r), "#00000026", stroke=None)
    s.poly(tile_frame(cx, cy, r), WOOD_DARK, sw=2.5)
    right = set(tile_border())
    for n, x, y in tile_cells():
        x, y = cx + (x - TILE_CENTRE[0]) * k, cy + (y - TILE_CENTRE[1]) * k
        s.poly(hexagon(x, y, HEX_W * k), "#f3ede0" if n in right else "#d8cfbd", sw=1)
        if n in right:
            tile_mark(s, 4, x, y, 30 * k)
    board = save_picture("f3/hex_board_solved_look.svg", s)
    size = 30
    return [board, pic(object_picture(10, size), name="sk", x=left + dw * k / 2 - size / 2,
                       y=(dy - TILE_CENTRE[1]) * k + cy + dh * k / 2 - size / 2)]


def boombox(s, x, y, w, h, panel=True):
    """A portable music player; with `panel` its middle shows a blank dark panel."""
    s.path(f"M {x + w * 0.22} {y + h * 0.1} L {x + w * 0.26} {y - h * 0.12} L {x + w * 0.74} {y - h * 0.12} "
           f"L {x + w * 0.78} {y + h * 0.1}", "none", stroke=INK, sw=max(3, h * 0.06))
    s.rect(x, y + h * 0.05, w, h * 0.95, s.linear([(0, "#d9534f"), (1, "#a63a37")]), stroke=INK, rx=h * 0.12)
    for cx in (x + w * 0.2, x + w * 0.8):
        s.circle(cx, y + h * 0.55, h * 0.3, "#2b2b30", stroke=INK, sw=1.5)
        s.circle(cx, y + h * 0.55, h * 0.18, "#4a4a52", stroke=INK, sw=1)
        s.circle(cx, y + h * 0.55, h * 0.06, "#2b2b30", stroke=None)
    if panel:
        s.rect(x + w * 0.38, y + h * 0.25, w * 0.24, h * 0.6, "#2b2b30", stroke=INK, sw=1.5, rx=h * 0.04)


def look_music_player():
    w, h = 100, 62
    s = Svg(w, h)
    boombox(s, 4, 12, 92, 48, panel=False)
    s.rect(40, 26, 20, 12, "#a8d8c4", stroke=INK, sw=1)
    for k in range(3):
        s.circle(42 + k * 8, 48, 2.5, "#f4f1e8", stroke=INK, sw=0.8)
    s.text(86, 10, "\u266a", size=14, fill=TEAL_DARK)
    return save_picture("f3/music_look.svg", s)


def coffee_table(s, x, y, w, h):
    s.poly([(x + 10, y), (x + w - 10, y), (x + w, y + h * 0.32), (x, y + h * 0.32)], WOOD_LIGHT, stroke=INK)
    s.rect(x, y + h * 0.32, w, h * 0.14, WOOD_DARK, stroke=INK)
    s.rect(x + 10, y + h * 0.46, 10, h * 0.52, WOOD_DARK, stroke=INK, sw=1.5)
    s.rect(x + w - 20, y + h * 0.46, 10, h * 0.52, WOOD_DARK, stroke=INK, sw=1.5)
    s.rect(x + 20, y + h * 0.7, w - 40, 6, WOOD, stroke=INK, sw=1.5)


def look_coffee_table():
    w, h = 172, 80
    s = Svg(w, h)
    coffee_table(s, 2, 12, 168, 66)
    s.rect(118, 4, 18, 14, "#c96f4a", stroke=INK, sw=1.5)
    s.ellipse(127, 2, 14, 6, "#5aa852", stroke=INK, sw=1.2)
    return save_picture("f3/coffee_table_look.svg", s)


def cam_device(s, x, y, w, h, legs_to, mounted=False):
    """A box on a tripod stand: a wide dark screen, the cam's mount at the top right (empty,
    with a dashed outline of the cam, unless `mounted`) and the power button below it."""
    cx = x + w / 2
    for dx in (-0.4, 0, 0.4):
        s.line(cx, y + h, cx + dx * w, legs_to, stroke=INK, sw=max(3, w * 0.025))
        s.line(cx, y + h, cx + dx * w, legs_to, stroke=METAL_DARK, sw=max(1.5, w * 0.015))
    s.rect(cx - w * 0.05, y + h - 2, w * 0.1, h * 0.12, METAL_DARK, stroke=INK, sw=1.5)
    s.rect(x, y, w, h, s.linear([(0, "#e6e2d8"), (1, "#bdb8ae")]), stroke=INK, rx=w * 0.04)
    sx, sy, sw_, sh = cam_screen(x, y, w, h)
    s.rect(sx, sy, sw_, sh, "#20262d", stroke=INK, sw=1.5, rx=w * 0.015)
    mx, my, ms = cam_mount(x, y, w, h)
    s.rect(mx, my + ms * 0.8, ms, ms * 0.16, METAL_DARK, stroke=INK, sw=1.5, rx=2)
    if not mounted:
        mount_outline(s, mx, my, ms, max(1, w * 0.005))
    bx, by, bs = cam_power(x, y, w, h)
    s.circle(bx + bs / 2, by + bs / 2, bs * 0.42, "#c94f3d", stroke=INK, sw=max(1, w * 0.004))


def mount_outline(s, x, y, side, sw):
    """The empty mount's clamp, open for the cam: two jaws standing up from the plate with a screw between."""
    for jx in (x + side * 0.12, x + side * 0.78):
        s.rect(jx, y + side * 0.52, side * 0.1, side * 0.3, METAL_DARK, stroke=INK, sw=sw, rx=side * 0.02)
    s.circle(x + side / 2, y + side * 0.74, side * 0.05, "#cfd5da", stroke=INK, sw=sw)


def cam_screen(x, y, w, h):
    return x + w * 0.036, y + h * 0.085, w * 0.68, h * 0.83


def cam_mount(x, y, w, h):
    """The mount's box: x, y and its side."""
    side = w * 0.22
    return x + w * 0.745, y + h * 0.06, side


def cam_power(x, y, w, h):
    side = h * 0.24
    return x + w * 0.745 + (w * 0.22 - side) / 2, y + h * 0.66, side


CAM_LOOK = (2, 8, 100, 48)       # the device's box in its room look


def look_cam_device(mounted=False):
    """The device on its tripod in the room, its mount empty (or bare under the cam once `mounted`)."""
    w, h = 104, 210
    s = Svg(w, h)
    shadow(s, 52, 202, 48)
    cam_device(s, *CAM_LOOK, 202, mounted=mounted)
    return save_picture("f3/cam_device_mounted_look.svg" if mounted else "f3/cam_device_look.svg", s)


def cam_device_mounted_look():
    """Frame 3 of the device's hotspot: the look with the cam sitting on the mount."""
    mx, my, ms = cam_mount(*CAM_LOOK)
    size = 30
    return [pic(look_cam_device(mounted=True)),
            pic(object_picture(30, size), x=round(mx + ms / 2 - size / 2), y=round(my - 6))]


# ---------------------------------------------------------------- the music player

PLAYER = (110, 110, 600, 270)    # the music player's box in the close-up
PANEL = (322, 146, 176, 222)     # its control panel between the speakers
PADS_Y = 214
PAD = 44
PLAY_AT = (378, 292)
BEAT_PADS = [(1, 8, 30), (3, 38, 60), (2, 68, 90), (3, 98, 120)]   # pad, first and last frame it lights


def closeup_music_player():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F3_WALL)
    table_top(s, 40, 360, 760, 90, front=30)
    shadow(s, 410, 380, 300, 10)
    boombox(s, *PLAYER, panel=False)
    x, y, w, h = PANEL
    s.rect(x, y, w, h, "#2b2b30", stroke=INK, sw=2, rx=10)
    return save_picture("f3/music_closeup.svg", s)


def player_display(name, words):
    s = Svg(156, 40)
    s.rect(0, 0, 156, 40, "#a8d8c4", stroke=INK, sw=1.5, rx=4)
    if words:
        s.text(78, 26, words, size=16, fill="#10302a")
    return save_picture(f"f3/player_display_{name}.svg", s)


def pad_picture(n, lit):
    """A numbered pad of the player, as the key-sequence keypad numbers its keys; lit, it glows."""
    s = Svg(PAD, PAD)
    s.rect(1, 1, PAD - 2, PAD - 2, "#ffd84a" if lit else "#5a5a62", stroke=INK, sw=2, rx=8)
    if lit:
        s.rect(5, 5, PAD - 10, PAD - 10, "#fff4b8", stroke=None, rx=6, opacity=0.7)
    s.text(PAD / 2, PAD / 2 + 8, str(n), size=22, fill=INK if lit else "#e8e4da")
    return save_picture(f"f3/pad_{n}_{'lit' if lit else 'dark'}.svg", s)


def play_button_picture():
    s = Svg(64, 64)
    s.circle(32, 33.5, 29, "#1f5a38", stroke=None)
    s.circle(32, 32, 28, s.radial([(0, "#7fd48f"), (1, "#2f8f4f")], cx=0.4, cy=0.35, r=0.7), stroke=INK, sw=2)
    s.poly([(25, 18), (47, 32), (25, 46)], "#ffffff", stroke=INK, sw=1.5)
    return save_picture("f3/play_button.svg", s)


def note_picture():
    s = Svg(30, 40)
    s.text(15, 34, "\u266b", size=34, fill=TEAL_DARK, bold=False)
    return save_picture("f3/note.svg", s)


def speaker_cone_picture():
    r = PLAYER[3] * 0.18
    s = Svg(2 * r + 4, 2 * r + 4)
    s.circle(r + 2, r + 2, r, "#4a4a52", stroke=INK, sw=1)
    s.circle(r + 2, r + 2, r * 0.33, "#2b2b30", stroke=None)
    return save_picture("f3/speaker_cone.svg", s)


def music_player():
    """`Symbol29_516`: play (`w1`) and the player plays its tune (2-123) while its pads light
    one after the other, 1 3 2 3; the last frame holds."""
    x, y, w, h = PLAYER
    px, py, pw, ph = PANEL
    obj = SceneObject("Symbol29_516", frames=124)
    display_at = (px + 10, py + 12)
    obj.rest(1, pic(player_display("ready", "PRESS PLAY"), x=display_at[0], y=display_at[1]))
    obj.rest(2, pic(player_display("playing", "PLAYING \u266a"), x=display_at[0], y=display_at[1]), last=123)
    pad_x = [px + 14 + k * (PAD + 8) for k in range(3)]
    for n in (1, 2, 3):
        obj.rest(1, pic(pad_picture(n, False), x=pad_x[n - 1], y=PADS_Y), last=123)
    # Once played, the panel shows the tune's notes with the keys they stand for.
    obj.rest(124, clip("clue", "ClueKeys1323", x=px + 5, y=py + 12, scale=0.72))
    for n, first, last in BEAT_PADS:
        obj.rest(first, pic(pad_picture(n, True), x=pad_x[n - 1], y=PADS_Y), last=last)
    cone = speaker_cone_picture()
    r = h * 0.18 + 2
    for cx in (x + w * 0.2, x + w * 0.8):
        beat = [key(f, scale=1.12 if (f // 6) % 2 else 1) for f in range(2, 124, 6)] + [key(123, scale=1)]
        obj.animate(2, 123, pic(cone, origin=[r, r], x=cx, y=y + h * 0.55), beat)
    note = note_picture()
    for start, cx in ((2, x + w * 0.2), (22, x + w * 0.8), (42, x + w * 0.2), (62, x + w * 0.8),
                      (82, x + w * 0.2), (100, x + w * 0.8)):
        end = start + 22
        obj.animate(start, end, pic(note, x=cx - 15, y=y + 40),
                    [key(start, y=y + 40, alpha=1), key(end, y=y - 40, x=cx - 15 + (18 if cx > 400 else -18), alpha=0)])
    play = play_button_picture()
    obj.target("w1", target_clip("LoungePlay", play, (64, 64)), *PLAY_AT, frames=[1])
    obj.rest(2, pic(play, x=PLAY_AT[0], y=PLAY_AT[1], alpha=0.5), last=124)
    return obj.write()


def closeup_hex_board():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F3_WALL)
    return save_picture("f3/hex_board_closeup.svg", s)


def closeup_coffee_table():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F3_WALL)
    closeup_floor(s, 380, *F3_FLOOR)
    s.poly([(150, 170), (730, 170), (790, 380), (90, 380)], s.linear([(0, "#e2b37c"), (1, WOOD_LIGHT)]),
           stroke=INK, sw=2.5)
    wood_grain(s, 140, 180, 600, 190, WOOD_DARK, 24)
    s.rect(90, 380, 700, 40, WOOD_DARK, stroke=INK, sw=2.5)
    shadow(s, 660, 252, 30, 6)
    plant(s, 660, 250, 0.7, pot="#c96f4a")
    return save_picture("f3/coffee_table_closeup.svg", s)


def paper():
    """`Symbol69_477`: the sheet of paper (`sk`) lying on the coffee table."""
    obj = SceneObject("Symbol69_477", frames=1)
    obj.target("sk", take_target(2, 160), 300, 176, frames=[1])
    return obj.write()


# ---------------------------------------------------------------- the cam device

CAM_BOX = (130, 66, 560, 262)    # the device's box in the close-up


def closeup_cam_device():
    s = Svg(STAGE_W, STAGE_H)
    closeup_wall(s, *F3_WALL)
    closeup_floor(s, 420, *F3_FLOOR)
    cam_device(s, *CAM_BOX, 470, mounted=True)
    return save_picture("f3/cam_device_closeup.svg", s)


def cam_screen_glow():
    _, _, w, h = cam_screen(*CAM_BOX)
    s = Svg(round(w), round(h))
    s.rect(0, 0, round(w), round(h), s.linear([(0, "#e9f4ff"), (1, "#bcd6ea")]), stroke=INK, sw=1.5, rx=8)
    return save_picture("f3/cam_screen_on.svg", s)


def cam_mount_target():
    """The empty mount as the cam's use target: its box with the dashed outline of the cam."""
    n = round(cam_mount(*CAM_BOX)[2])
    s = Svg(n, n)
    mount_outline(s, 0, 0, n, 3)
    return target_clip("CamMount", save_picture("f3/cam_mount_empty.svg", s), (n, n))


def cam_power_picture(on_):
    _, _, side = cam_power(*CAM_BOX)
    n = round(side)
    s = Svg(n, n)
    s.circle(n / 2, n / 2, n * 0.42, "#5fd07a" if on_ else "#c94f3d", stroke=INK, sw=2)
    s.path(f"M {n / 2 - 8} {n / 2 - 9} A 12 12 0 1 0 {n / 2 + 8} {n / 2 - 9}", "none", stroke="#ffffff", sw=3.5,
           stroke_linecap="round")
    s.line(n / 2, n / 2 - 15, n / 2, n / 2 - 2, stroke="#ffffff", sw=3.5)
    return save_picture(f"f3/cam_power_{'on' if on_ else 'off'}.svg", s)


def cam_device_content():
    """`Symbol74copy_454`: the cam goes on the mount (`w1` with object 30, frame 2); the power
    button (`w2`) switches the screen on (3-7), which shows the first clue ("s1")."""
    sx, sy, sw_, sh = cam_screen(*CAM_BOX)
    mx, my, side = cam_mount(*CAM_BOX)
    bx, by, _ = cam_power(*CAM_BOX)
    glow = cam_screen_glow()
    obj = SceneObject("Symbol74copy_454", frames=8, labels={"s1": 8})
    obj.target("w1", cam_mount_target(), round(mx), round(my), frames=[1])
    obj.rest(2, pic(object_picture(30, round(side)), x=round(mx), y=round(my - side * 0.12)), last=8)
    obj.target("w2", target_clip("CamPower", cam_power_picture(False), (round(side),) * 2), round(bx), round(by),
               frames=[2])
    obj.rest(3, pic(cam_power_picture(True), x=round(bx), y=round(by)), last=8)
    obj.animate(3, 7, pic(glow, x=round(sx), y=round(sy)), [key(3, alpha=0), key(7, alpha=1)])
    obj.rest(8, pic(glow, x=round(sx), y=round(sy)), clip("clue", "ClueEarlyFirst", x=round(sx + sw_ / 2), y=round(sy + sh / 2), scale=1.6))
    return obj.write()


def lamp_light():
    """The soft cone of light below the lounge's wall lamp, fading towards the floor."""
    w, h = 200, 250
    s = Svg(w, h)
    s.poly([(84, 0), (116, 0), (w, h), (0, h)], s.linear([(0, "#fff3c4", 0.55), (1, "#fff3c4", 0)]), stroke=None)
    return save_picture("f3/lamp_light.svg", s)


def main():
    music_at, board_at, table_at, cam_at = (158, 280), (376, 60), (364, 322), (626, 192)
    hotspot_clip("Symbol72_452_m1", music_at, look_music_player(), closeup_music_player(),
                 content=[clip("player", music_player())])
    hotspot_clip("Symbol72_452_m2", board_at, look_hex_board(), closeup_hex_board(),
                 content=[clip("board", "Symbol71copy2_471")], later=[look_hex_board_solved()])
    hotspot_clip("Symbol72_452_m3", table_at, look_coffee_table(), closeup_coffee_table(),
                 content=[clip("paper", paper())])
    hotspot_clip("Symbol10_453", cam_at, look_cam_device(), closeup_cam_device(),
                 content=[clip("device", cam_device_content())], later=[cam_device_mounted_look()])
    controller_clip("Symbol72_452", hotspots([("Symbol72_452_m1", music_at), ("Symbol72_452_m2", board_at),
                                              ("Symbol72_452_m3", table_at), ("Symbol10_453", cam_at)]))
    write_clip("Symbol4copy5_491", [pic(lamp_light())])
    view_container_clip("f3", room_f3(), "Symbol72_452",
                        overlays=[clip("lamp_light", "Symbol4copy5_491", x=460, y=126)])


if __name__ == "__main__":
    main()
