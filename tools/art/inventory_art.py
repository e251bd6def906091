#!/usr/bin/env python3
"""Generates the inventory art: the strip with its paging arrows and page
marks, the 45 object icons, the big object picture and the sparkle (pictures
and timeline files). The inspection panel is inspections_art.py's; the objects'
own drawings are object_drawings.py's.

    python3 tools/art/inventory_art.py          # writes below art/
"""

import math

from object_drawings import (CAPTIONS, DRINKS, ICON_DRAWINGS, OBJECTS, TRAY_GLASS_FOOT_Y, TRAY_GLASS_RIM_Y,
                             TRAY_GLASS_SCALE, TRAY_GLASS_XS, TUBE_BULB_CENTRE, fmt, object_svg, star4, tube_bulb,
                             tumbler)
from svg import write_svg
from timeline import clip, on, write_clip

# The strip, x 0-80 below the top bar (y 44) and its menu button (to y 55):
# the Down arrow, the five slots of the page shown, the Up arrow. Every
# control is at least 55 px a side; the arrows keep 8 px from their
# neighbours, the slots 4 px from each other (five 55-px slots and two arrows
# fill the height exactly). The page marks run down the right edge.
STRIP_W = 80
TOP_BAR = 44
ARROW_HIT = (76, 55)
DOWN_ARROW_AT = (2, 63)
UP_ARROW_AT = (2, 425)
SLOT_COUNT = 25
SLOTS_PER_PAGE = 5
SLOT_X = 36
SLOT_Y0 = 153.5
SLOT_STEP = 59
PAGE = 347
WINDOW_TOP = 122
WINDOW_BOTTOM = 421
PAGE_MARKS_AT = (70, 126)
PAGE_MARKS_SIZE = (8, 291)
ICON_PARK_Y = -400

# An icon is ICON_W x ICON_H (its touch area), centred on its slot; it draws the
# 100-space object into this box above its caption.
ICON_W, ICON_H = 64, 55
ICON_OBJ_X, ICON_OBJ_Y, ICON_OBJ_SCALE = 13, 1.5, 0.38
CAPTION_SIZE = 12
BIG_OBJ_X, BIG_OBJ_Y, BIG_OBJ_SCALE = 10, 2, 1.3

COUNTED = (33, 34, 35)


# ------------------------------------------------------------ icon pictures

CAPTION_EM = 0.7  # average advance of DejaVu Sans Bold, in ems
CAPTION = {"class": "caption"}   # words that only name what is drawn: the layout check lets them be 12 px


def caption_size(caption, room, largest):
    """Font size that fits the caption into `room` pixels (DejaVu Sans Bold)."""
    return min(largest, room / (len(caption) * CAPTION_EM))


def icon_picture(n):
    g = object_svg(ICON_W, ICON_H)
    with g.group(f"translate({ICON_OBJ_X},{ICON_OBJ_Y}) scale({ICON_OBJ_SCALE})"):
        ICON_DRAWINGS[n](g, 3.4)
    # Condensed, so that every name fits the icon at a readable size.
    g.text(ICON_W / 2, ICON_H - 4, CAPTIONS[n], CAPTION_SIZE, "#3a3226", font_stretch="condensed", **CAPTION)
    return g.render()


def big_picture(n):
    g = object_svg(150, 150)
    with g.group(f"translate({BIG_OBJ_X},{BIG_OBJ_Y}) scale({BIG_OBJ_SCALE})"):
        OBJECTS[n](g, 2.6)
    caption = CAPTIONS[n]
    size = caption_size(caption, 130, 13)
    width = len(caption) * size * CAPTION_EM + 14
    g.rect(75 - width / 2, 131, width, 18, "#1f6f6c", rx=9, stroke="#ffffff", sw=1.5, fill_opacity=0.92)
    g.text(75, 144.5, caption, size, "#ffffff", **CAPTION)
    return g.render()


def icon_tile(selected):
    g = object_svg(ICON_W, ICON_H)
    if selected:
        g.rect(1.3, 1.3, ICON_W - 2.6, ICON_H - 2.6,
               g.radial([(0, "#fffbd8", 1), (0.7, "#ffe27a", 1), (1, "#ffc93c", 1)]), rx=9, stroke="#e69500", sw=2.6)
    else:
        g.rect(1, 1, ICON_W - 2, ICON_H - 2, g.linear([(0, "#fbf6ea"), (1, "#e6d8bc")]), rx=8, stroke="#a8946c", sw=1.2)
    return g.render()


SLOT_PICTURE = (68, 59)   # a frame just around an icon


def slot_marker(selected):
    w, h = SLOT_PICTURE
    g = object_svg(w, h)
    if selected:
        g.rect(1.5, 1.5, w - 3, h - 3, "#ffd54a", rx=11, stroke="#ffd54a", sw=3, fill_opacity=0.35)
    else:
        g.rect(1, 1, w - 2, h - 2, "#ffffff", rx=11, stroke="#ffffff", sw=1.4, fill_opacity=0.07, stroke_opacity=0.3)
    return g.render()


def count_badge():
    g = object_svg(22, 22)
    g.circle(11, 11, 9.8, "#263238", stroke="#ffffff", sw=1.5)
    return g.render()


BULB_PICTURE = 20
GLASS_PICTURE = (12, 18)   # width, height; registration at the foot's centre (6, 16)


def bulb_picture(filled):
    g = object_svg(BULB_PICTURE, BULB_PICTURE)
    cx, cy = TUBE_BULB_CENTRE
    half = BULB_PICTURE / 2
    with g.group(f"translate({half},{half}) scale({ICON_OBJ_SCALE}) translate({-cx},{-cy})"):
        tube_bulb(g, 3, filled)
    return g.render()


def small_glass_picture(liquid):
    g = object_svg(*GLASS_PICTURE)
    with g.group(f"translate(6,16) scale({ICON_OBJ_SCALE}) translate(0,{-TRAY_GLASS_FOOT_Y})"):
        tumbler(g, 2.1, 0, TRAY_GLASS_RIM_Y, TRAY_GLASS_SCALE, liquid)
    return g.render()


def icon_local(x100, y100):
    """Where a point of the 100-space drawing lies in the icon's centred space."""
    return (round(ICON_OBJ_X + x100 * ICON_OBJ_SCALE - ICON_W / 2, 2),
            round(ICON_OBJ_Y + y100 * ICON_OBJ_SCALE - ICON_H / 2, 2))


# ---------------------------------------------------- strip and effects

STRIP_FILL = "#1c2a31"
STRIP_EDGE = "#3aa6a0"


def strip_edge(g, height):
    """The strip's opaque fill with its lit right edge, `height` tall."""
    g.rect(0, 0, STRIP_W, height, STRIP_FILL, stroke=None)
    g.rect(STRIP_W - 2, 0, 2, height, STRIP_EDGE, stroke=None)


def strip_back():
    """The opaque strip under the top bar; the window of slots is a shade darker."""
    g = object_svg(STRIP_W, 480 - TOP_BAR)
    strip_edge(g, g.h)
    g.rect(2, WINDOW_TOP - TOP_BAR, STRIP_W - 4, WINDOW_BOTTOM - WINDOW_TOP, "#142026", rx=6, stroke=None)
    return g.render()


def strip_cap(height):
    """Opaque strip over the slots of the other pages, above or below the window."""
    g = object_svg(STRIP_W, height)
    strip_edge(g, height)
    return g.render()


def arrow_button(points_up, lit):
    """A paging arrow: its drawing centred in a transparent area of ARROW_HIT, bright
    while objects lie beyond it, dimmed otherwise (it pages all the same)."""
    w, h = ARROW_HIT
    g = object_svg(w, h)
    bx, by, bw, bh = 4, 5.5, w - 8, h - 11
    cx, cy = w / 2, h / 2
    chevron = (f"M{cx - 13},{cy + 6} L{cx},{cy - 7} L{cx + 13},{cy + 6}" if points_up
               else f"M{cx - 13},{cy - 6} L{cx},{cy + 7} L{cx + 13},{cy - 6}")
    if lit:
        g.rect(bx, by, bw, bh, g.linear([(0, "#44c2bc"), (1, "#1f7a76")]), rx=9, stroke="#0f3f3d", sw=1.5)
        g.rect(bx + 3, by + 3, bw - 6, bh / 2 - 3, "#ffffff", rx=6, stroke=None, fill_opacity=0.18)
        g.path(chevron, stroke="#ffffff", sw=5)
    else:
        g.rect(bx, by, bw, bh, "#26353c", rx=9, stroke="#3b4c54", sw=1.5)
        g.path(chevron, stroke="#5d7079", sw=5)
    return g.render()


def page_marks(page):
    """The five pages down the strip's edge, page `page` (1..5) lit."""
    w, h = PAGE_MARKS_SIZE
    gap = 6
    step = (h + gap) / SLOT_COUNT * SLOTS_PER_PAGE
    g = object_svg(w, h)
    for k in range(1, SLOT_COUNT // SLOTS_PER_PAGE + 1):
        y = (k - 1) * step
        if k == page:
            g.rect(0, y, w, step - gap, "#ffd54a", rx=4, stroke="#fff3b0", sw=1)
        else:
            g.rect(1.5, y + 1.5, w - 3, step - gap - 3, "#33464f", rx=3, stroke=None)
    return g.render()


def sparkle():
    g = object_svg(200, 200)
    g.circle(100, 100, 99, g.radial([(0, "#fffbe0", 0.95), (0.35, "#ffeaa0", 0.6), (1, "#ffe08a", 0)]), stroke=None)
    pts = []
    for i in range(16):
        r = 96 if i % 2 == 0 else 18
        if i % 4 == 2:
            r = 62
        a = -math.pi / 2 + i * math.pi / 8
        pts.append(f"{fmt(100 + r * math.cos(a))},{fmt(100 + r * math.sin(a))}")
    g.path("M" + " L".join(pts) + " Z", "#fff3c4", stroke=None, fill_opacity=0.75)
    for i in range(8):
        a = i * math.pi / 4 + math.pi / 8
        r = 70 + (i % 3) * 8
        star4(g, 100 + r * math.cos(a), 100 + r * math.sin(a), 7 + (i % 2) * 4, "#fffbe6")
    g.circle(100, 100, 26, "#ffffff", stroke=None, fill_opacity=0.7)
    return g.render()


# ------------------------------------------------------------ timelines

def pic(name):
    return f"inventory/{name}"


def icon_clip(n):
    centre = [ICON_W / 2, ICON_H / 2]
    children = [
        {"picture": pic("icon_tile.svg"), "origin": centre, "from": 1, "to": 1},
        {"picture": pic("icon_tile_selected.svg"), "origin": centre, "from": 2, "to": 2},
        {"picture": pic(f"icons/icon{n:02d}.svg"), "origin": centre},
    ]
    if n in COUNTED:
        children += [
            {"picture": pic("count_badge.svg"), "origin": [11, 11], "x": 19, "y": -14},
            {"name": "gtxt", "text": {"width": 20, "height": 18, "size": 14, "color": "#ffffff",
                                      "align": "centre", "bold": True}, "value": "0", "x": 9, "y": -23},
        ]
    if n == 17:
        x, y = icon_local(*TUBE_BULB_CENTRE)
        children.append(clip("kk", "InvTubeBulb", x=x, y=y))
    if n == 45:
        for i, gx in enumerate(TRAY_GLASS_XS, start=1):
            x, y = icon_local(gx, TRAY_GLASS_FOOT_Y)
            children.append(clip(f"b{i}", f"InvGlassB{i}", x=x, y=y))
    write_clip(f"InvIcon{n}", children, frames=2, cls="fgfdgdfg_350" if n == 45 else None, autoplay=False)


def glass_clip(i):
    two_frame_clip(f"InvGlassB{i}", "glass_empty.svg", f"glass_filled_b{i}.svg", [6, 16])


def content_clip():
    def slot_y(i):
        page, place = divmod(i, SLOTS_PER_PAGE)
        return SLOT_Y0 + PAGE * page + SLOT_STEP * place
    children = [clip(f"nn{i}", "InvSlot", x=SLOT_X, y=slot_y(i)) for i in range(SLOT_COUNT)]
    children += [clip(f"md{n}", f"InvIcon{n}", x=SLOT_X, y=ICON_PARK_Y) for n in range(1, 46)]
    write_clip("InvContent", children)


def strip_clip():
    # The mask keeps parked icons out of sight; it spans all five pages because
    # it moves with `content`. The opaque caps above and below the window hide
    # the slots of the other pages and take the touches that land on them.
    write_clip("Symbol407copy2_255", [
        {"picture": pic("strip_back.svg"), "y": TOP_BAR},
        clip("content", "InvContent", mask=[0, WINDOW_TOP, STRIP_W, PAGE * 5]),
        {"picture": pic("strip_cap_top.svg")},
        {"picture": pic("strip_cap_bottom.svg"), "y": WINDOW_BOTTOM},
        clip("pages", "InvPages", x=PAGE_MARKS_AT[0], y=PAGE_MARKS_AT[1]),
        clip("Down_Arr", "InvArrowDown", x=DOWN_ARROW_AT[0], y=DOWN_ARROW_AT[1]),
        clip("Up_Arr", "InvArrowUp", x=UP_ARROW_AT[0], y=UP_ARROW_AT[1]),
    ])


def two_frame_clip(symbol, first, second, origin, cls=None):
    """A clip holding on the first of two pictures (a slot, a glass empty and filled)."""
    placed = {"origin": origin} if origin else {}
    write_clip(symbol, [{"picture": pic(first), **placed, "from": 1, "to": 1},
                        {"picture": pic(second), **placed, "from": 2, "to": 2}],
               frames=2, cls=cls, autoplay=False)


def one_picture_clip(symbol, picture, origin=None):
    child = {"picture": pic(picture)}
    if origin:
        child["origin"] = origin
    write_clip(symbol, [child])


def big_object_clip():
    write_clip("BigObject", [{"picture": pic(f"big/big{n:02d}.svg"), "origin": [75, 75], "from": n, "to": n}
                             for n in range(1, 46)], frames=45, autoplay=False)


# ------------------------------------------------------------------ output

def write(rel, content):
    """Writes the picture art/pictures/inventory/<rel>."""
    write_svg(f"inventory/{rel}", content)


def main():
    for n in range(1, 46):
        write(f"icons/icon{n:02d}.svg", icon_picture(n))
        write(f"big/big{n:02d}.svg", big_picture(n))
    write("icon_tile.svg", icon_tile(False))
    write("icon_tile_selected.svg", icon_tile(True))
    write("slot.svg", slot_marker(False))
    write("slot_selected.svg", slot_marker(True))
    write("count_badge.svg", count_badge())
    write("tube_bulb.svg", bulb_picture(False))
    write("tube_bulb_filled.svg", bulb_picture(True))
    write("glass_empty.svg", small_glass_picture(None))
    for i, colours in enumerate(DRINKS, start=1):
        write(f"glass_filled_b{i}.svg", small_glass_picture(colours))
    write("strip_back.svg", strip_back())
    write("strip_cap_top.svg", strip_cap(WINDOW_TOP))
    write("strip_cap_bottom.svg", strip_cap(480 - WINDOW_BOTTOM))
    # Up moves the strip up to the later slots below the window: its arrow points down.
    for name, points_up in (("arrow_down", True), ("arrow_up", False)):
        write(f"{name}.svg", arrow_button(points_up, lit=True))
        write(f"{name}_dimmed.svg", arrow_button(points_up, lit=False))
    for page in range(1, SLOT_COUNT // SLOTS_PER_PAGE + 1):
        write(f"pages{page}.svg", page_marks(page))
    write("sparkle.svg", sparkle())

    for n in range(1, 46):
        icon_clip(n)
    for i in range(1, 5):
        glass_clip(i)
    two_frame_clip("InvTubeBulb", "tube_bulb.svg", "tube_bulb_filled.svg", [BULB_PICTURE / 2, BULB_PICTURE / 2],
                   cls="Symbol350_282")
    two_frame_clip("InvSlot", "slot.svg", "slot_selected.svg", [SLOT_PICTURE[0] / 2, SLOT_PICTURE[1] / 2])
    content_clip()
    strip_clip()
    two_frame_clip("InvArrowUp", "arrow_up.svg", "arrow_up_dimmed.svg", None)
    two_frame_clip("InvArrowDown", "arrow_down.svg", "arrow_down_dimmed.svg", None)
    write_clip("InvPages", [{"picture": pic(f"pages{k}.svg"), **on(k)} for k in range(1, 6)], frames=5,
               autoplay=False)
    big_object_clip()
    one_picture_clip("Sparkle", "sparkle.svg", [100, 100])


if __name__ == "__main__":
    main()
