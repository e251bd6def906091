#!/usr/bin/env python3
"""Generates the house-ad art: the maker's own "More Office Escape rooms
coming soon" promotion, as a banner strip (standard 320 x 50 and smart
468 x 50), an interstitial card and a rewarded-video animation, with the
close button they share. Pictures go to art/pictures/ads/, timelines to
art/clips/HouseAd*.json.

    python3 tools/art/ads_art.py          # writes below art/

The code finds these by name: the banner's labels "standard" and "smart",
the covers' `countdown_txt`, `close` and (rewarded) `bar`, and the close
button's labels "off" and "on". Output is deterministic.
"""

from svg import STAGE_H, STAGE_W, flat, write_drawing, write_svg
from timeline import MIN_TOUCH, clip, hit_area, pic, write_clip

# The game's palette, so that the promotion looks like the game it promotes.
TEAL = "#1f8a8a"
TEAL_LIGHT = "#2fb5aa"
TEAL_DARK = "#14605f"
NIGHT = "#0f2a33"
NIGHT_DARK = "#081820"
INK = "#26323d"
CREAM = "#fdf8ee"
PALE = "#b9c6cf"
GOLD = "#f4b835"
GOLD_DARK = "#c98a12"
WOOD = "#b07a4a"
WOOD_DARK = "#7f532e"
RED_DARK = "#a73733"
GREY = "#a9b1b8"
GREY_DARK = "#7c858d"
LIGHT = "#ffe9a0"

# Where the covers place their parts (stage pixels).
CARD_X, CARD_Y, CARD_W, CARD_H = 140, 70, 520, 340
SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H = 120, 60, 560, 315
CLOSE_SIZE = 44
MIN_CAPTION = 12         # smallest text a player reads, in stage pixels
PROMO_FRAMES = 150


# ---------------------------------------------------------------- SVG pieces

def write_picture(name, g):
    """Writes the picture g as pictures/ads/<name>.svg and returns its path below pictures/."""
    return write_svg(f"ads/{name}.svg", g.render())


def drawn(name, w, h, draw):
    """Writes pictures/ads/<name>.svg, a flat picture of w x h drawn by draw(g); returns its path."""
    return write_drawing(f"ads/{name}.svg", flat(w, h), draw)


def star(g, cx, cy, r, fill):
    """A four-pointed sparkle."""
    k = r * 0.28
    g.path(f"M {cx} {cy - r} L {cx + k} {cy - k} L {cx + r} {cy} L {cx + k} {cy + k} "
           f"L {cx} {cy + r} L {cx - k} {cy + k} L {cx - r} {cy} L {cx - k} {cy - k} Z", fill)


def ad_badge(g, x, y):
    """The small "Ad" mark every house ad carries, 34 x 20, its caption 13 pixels high."""
    g.rect(x, y, 34, 20, GOLD, rx=4)
    g.text(x + 17, y + 15, "Ad", 13, INK)


def door(g, x, y, s, open_leaf=False):
    """An office door with an EXIT sign, s pixels per unit, its frame's top-left corner at (x, y)."""
    def u(v):
        return round(v * s, 2)
    g.rect(x + u(14), y, u(52), u(16), "#1f9d4f", rx=u(2))
    if u(10) >= MIN_CAPTION:  # a small door's sign is a plain green plate
        g.text(x + u(40), y + u(12), "EXIT", u(10), "#ffffff")
    g.rect(x, y + u(20), u(80), u(120), WOOD_DARK, rx=u(3))
    g.rect(x + u(6), y + u(26), u(68), u(114), LIGHT)
    if not open_leaf:
        g.rect(x + u(6), y + u(26), u(68), u(114), WOOD, stroke=WOOD_DARK, sw=u(1.5))
        g.rect(x + u(14), y + u(34), u(52), u(34), "#bfe3ea", rx=u(2), stroke=WOOD_DARK, sw=u(1.5))
        g.circle(x + u(64), y + u(88), u(3.5), GOLD, stroke=GOLD_DARK, sw=u(1))


# ---------------------------------------------------------------- pictures

def make_banners():
    standard = flat(320, 50)
    standard.rect(0, 0, 320, 50, standard.linear([(0, TEAL), (1, TEAL_DARK)]))
    standard.line(0, 1, 320, 1, GOLD, 2)
    door(standard, 12, 6, 0.27)
    standard.text(44, 22, "More Office Escape rooms", 15, "#ffffff", anchor="start")
    standard.text(44, 41, "coming soon", 14, GOLD, anchor="start")
    ad_badge(standard, 280, 26)
    # The smart banner is wider but stops short of the inventory strip on the left and the
    # close-up arrow on the right, which sit in the bottom corners of the stage.
    smart = flat(468, 50)
    smart.rect(0, 0, 468, 50, smart.linear([(0, TEAL), (1, TEAL_DARK)]))
    smart.line(0, 1, 468, 1, GOLD, 2)
    door(smart, 14, 6, 0.27)
    star(smart, 40, 14, 5, GOLD)
    star(smart, 410, 36, 4, GOLD)
    star(smart, 418, 14, 3, "#ffffff")
    smart.text(48, 31, "More Office Escape rooms", 15, "#ffffff", anchor="start")
    smart.text(292, 31, "coming soon", 15, GOLD, anchor="start")
    ad_badge(smart, 428, 26)
    return {"standard": write_picture("banner_standard", standard), "smart": write_picture("banner_smart", smart)}


def make_backdrop():
    return drawn("backdrop", STAGE_W, STAGE_H, lambda g: g.rect(0, 0, STAGE_W, STAGE_H, "#0b141c", opacity=0.88))


def make_close_buttons():
    r = CLOSE_SIZE / 2

    def button(face, cross, rim):
        def draw(g):
            g.circle(r, r, r - 1, face, stroke=rim, sw=2)
            g.line(r - 8, r - 8, r + 8, r + 8, cross, 4)
            g.line(r + 8, r - 8, r - 8, r + 8, cross, 4)
        return draw
    return {"off": drawn("close_off", CLOSE_SIZE, CLOSE_SIZE, button(GREY_DARK, GREY, GREY)),
            "on": drawn("close_on", CLOSE_SIZE, CLOSE_SIZE, button("#ffffff", RED_DARK, RED_DARK))}


def make_interstitial_card():
    w, h = CARD_W, CARD_H
    g = flat(w, h)
    g.rect(6, 8, w - 6, h - 6, "#000000", rx=20, opacity=0.3)
    g.rect(0, 0, w - 6, h - 6, CREAM, rx=20, stroke=TEAL_DARK, sw=3)
    g.path(f"M 0 20 Q 0 0 20 0 L {w - 26} 0 Q {w - 6} 0 {w - 6} 20 L {w - 6} 70 L 0 70 Z",
           g.linear([(0, TEAL_LIGHT), (1, TEAL_DARK)]))
    g.text((w - 6) / 2, 46, "MORE OFFICE ESCAPE", 28, "#ffffff")
    ad_badge(g, 16, 12)
    door(g, 44, 96, 1.45)
    star(g, 38, 120, 9, GOLD)
    star(g, 190, 104, 7, GOLD)
    g.text(350, 150, "New rooms", 32, INK)
    g.text(350, 190, "coming soon", 28, GOLD_DARK)
    g.text(350, 232, "Locks to open, codes to crack", 15, INK, bold=False)
    g.text(350, 256, "and new offices to escape", 15, INK, bold=False)
    g.rect(240, 280, 220, 36, TEAL, rx=18)
    g.text(350, 304, "Watch this space!", 17, "#ffffff")
    return write_picture("interstitial_card", g)


def video_frame(g):
    g.rect(0, 0, SCREEN_W + 20, SCREEN_H + 20, "#1b2730", rx=14, stroke=TEAL_LIGHT, sw=2)
    g.rect(10, 10, SCREEN_W, SCREEN_H, NIGHT_DARK)


def video_label(g):
    ad_badge(g, 0, 1)
    g.text(42, 16, "Video ad", 13, PALE, anchor="start")


def promo_background(g):
    """The animation's night office, in the screen's own space (560 x 315)."""
    g.rect(0, 0, SCREEN_W, SCREEN_H, g.linear([(0, NIGHT), (1, NIGHT_DARK)]))
    g.rect(0, 262, SCREEN_W, 53, "#06131a")
    g.line(0, 262, SCREEN_W, 262, TEAL, 2, opacity=0.6)
    g.rect(330, 232, 150, 10, "#0b1e26")
    g.rect(340, 242, 8, 20, "#0b1e26")
    g.rect(462, 242, 8, 20, "#0b1e26")
    g.rect(368, 196, 54, 36, "#0b1e26", rx=3)


def promo_leaf(g):
    g.rect(0, 0, 102, 171, WOOD, stroke=WOOD_DARK, sw=2)
    g.rect(12, 12, 78, 51, "#bfe3ea", rx=3, stroke=WOOD_DARK, sw=2)
    g.rect(12, 80, 78, 78, "none", rx=3, stroke=WOOD_DARK, sw=1.5, opacity=0.5)
    g.circle(88, 93, 5, GOLD, stroke=GOLD_DARK, sw=1.5)


def lock_tile(g):
    g.circle(32, 32, 13, "none", stroke=GOLD, sw=4)
    g.rect(14, 30, 36, 26, GOLD, rx=4)
    g.circle(32, 41, 4, INK)
    g.rect(30, 42, 4, 8, INK)


def dial_tile(g):
    g.circle(32, 34, 20, "none", stroke=PALE, sw=4)
    g.circle(32, 34, 10, TEAL_LIGHT)
    g.line(32, 34, 32, 18, "#ffffff", 3)


def key_tile(g):
    g.circle(18, 34, 10, "none", stroke=GOLD, sw=4)
    g.rect(26, 31, 28, 6, GOLD, rx=2)
    g.rect(44, 36, 5, 8, GOLD)
    g.rect(50, 36, 4, 10, GOLD)


def make_rewarded_pictures():
    p = {"frame": drawn("video_frame", SCREEN_W + 20, SCREEN_H + 20, video_frame),
         "track": drawn("progress_track", SCREEN_W, 12, lambda g: g.rect(0, 0, SCREEN_W, 12, "#ffffff", rx=6,
                                                                         opacity=0.2)),
         "bar": drawn("progress_bar", SCREEN_W, 12, lambda g: g.rect(0, 0, SCREEN_W, 12, GOLD, rx=6)),
         "label": drawn("video_label", 200, 22, video_label),
         "bg": drawn("promo_bg", SCREEN_W, SCREEN_H, promo_background),
         "doorway": drawn("promo_doorway", 120, 212, lambda g: door(g, 0, 0, 1.5, open_leaf=True)),
         "leaf": drawn("promo_leaf", 102, 171, promo_leaf),
         "glow": drawn("promo_glow", 240, 50, lambda g: g.path("M 50 0 L 190 0 L 240 50 L 0 50 Z",
                                                               g.linear([(0, LIGHT), (1, NIGHT_DARK)]), opacity=0.6)),
         "title": drawn("promo_title", 330, 34, lambda g: g.text(165, 26, "More Office Escape rooms", 20, "#ffffff")),
         "soon": drawn("promo_soon", 330, 46, lambda g: g.text(165, 38, "coming soon", 36, GOLD))}
    for name, art in (("lock", lock_tile), ("dial", dial_tile), ("key", key_tile)):
        def tile(g, art=art):
            g.rect(0, 0, 64, 64, "#1b3944", rx=12, stroke=TEAL_LIGHT, sw=2)
            art(g)
        p[name] = drawn(f"promo_{name}", 64, 64, tile)
    p["sparkle"] = drawn("promo_sparkle", 30, 30, lambda g: star(g, 15, 15, 14, "#ffffff"))
    return p


# ---------------------------------------------------------------- timelines

def countdown_text(x, y, width):
    return {"name": "countdown_txt",
            "text": {"width": width, "height": 28, "size": 18, "color": "#ffffff", "bold": True, "align": "centre"},
            "value": "Ad", "x": x, "y": y}


def pop_in(picture, x, y, start, size=64):
    """A tile that pops up at `start` and stays until the loop ends."""
    half = size / 2
    return pic(picture, origin=[half, half], x=x, y=y, scale=0, **{"from": start},
               keys=[{"frame": start + 8, "scale": 1.15}, {"frame": start + 12, "scale": 1.0}])


def make_promo_clip(p):
    # 5 s that loop: the door swings open and its light spills out, the title drops in,
    # "coming soon" pulses, three puzzle tiles pop up, sparkles turn; then the door closes again.
    door_x, door_y = 70, 50
    leaf_x, leaf_y = door_x + 9, door_y + 39
    end = PROMO_FRAMES
    children = [
        pic(p["bg"]),
        pic(p["glow"], x=door_x - 60, y=door_y + 212, alpha=0,
            keys=[{"frame": 20, "alpha": 0}, {"frame": 45, "alpha": 1}, {"frame": end - 25, "alpha": 1},
                  {"frame": end, "alpha": 0}]),
        pic(p["doorway"], x=door_x, y=door_y),
        pic(p["leaf"], x=leaf_x, y=leaf_y,
            keys=[{"frame": 20, "scaleX": 1.0}, {"frame": 45, "scaleX": 0.18}, {"frame": end - 25, "scaleX": 0.18},
                  {"frame": end, "scaleX": 1.0}]),
        pic(p["title"], origin=[165, 17], x=375, y=-30,
            keys=[{"frame": 10, "y": -30}, {"frame": 24, "y": 66}, {"frame": 28, "y": 58}, {"frame": 32, "y": 62}]),
        pic(p["soon"], origin=[165, 23], x=375, y=112, alpha=0, scale=0.6,
            keys=[{"frame": 30, "alpha": 0, "scale": 0.6}, {"frame": 42, "alpha": 1, "scale": 1.0},
                  {"frame": 80, "scale": 1.0}, {"frame": 92, "scale": 1.1}, {"frame": 104, "scale": 1.0}]),
        pop_in(p["lock"], 290, 190, 55),
        pop_in(p["dial"], 375, 190, 67),
        pop_in(p["key"], 460, 190, 79),
        pic(p["sparkle"], origin=[15, 15], x=200, y=60, scale=0.2, alpha=0,
            keys=[{"frame": 40, "scale": 0.2, "alpha": 0, "rotation": 0},
                  {"frame": 55, "scale": 1.2, "alpha": 1, "rotation": 90},
                  {"frame": 70, "scale": 0.3, "alpha": 0, "rotation": 180}]),
        pic(p["sparkle"], origin=[15, 15], x=520, y=140, scale=0.2, alpha=0,
            keys=[{"frame": 95, "scale": 0.2, "alpha": 0, "rotation": 0},
                  {"frame": 110, "scale": 1.0, "alpha": 1, "rotation": 90},
                  {"frame": 125, "scale": 0.3, "alpha": 0, "rotation": 180}]),
    ]
    write_clip("HouseAdPromo", children, frames=PROMO_FRAMES)


def make_clips(banners, backdrop, close, card, rv):
    write_clip("HouseAdBanner", [pic(banners["standard"], to=1), pic(banners["smart"], **{"from": 2})],
               frames=2, labels={"standard": 1, "smart": 2}, autoplay=False)
    # The close button's touch area reaches past its drawing to a fingertip's size.
    reach = (MIN_TOUCH - CLOSE_SIZE) / 2
    write_clip("HouseAdClose", [pic(hit_area(MIN_TOUCH, MIN_TOUCH), x=-reach, y=-reach),
                                pic(close["off"], to=1), pic(close["on"], **{"from": 2})],
               frames=2, labels={"off": 1, "on": 2}, autoplay=False)
    close_at = {"clip": "HouseAdClose", "name": "close"}
    write_clip("HouseAdInterstitial", [
        pic(backdrop),
        pic(card, x=CARD_X, y=CARD_Y),
        countdown_text(CARD_X, CARD_Y + CARD_H + 10, CARD_W),
        {**close_at, "x": CARD_X + CARD_W - 6 - CLOSE_SIZE / 2, "y": CARD_Y - CLOSE_SIZE / 2},
    ])
    write_clip("HouseAdRewarded", [
        pic(backdrop),
        pic(rv["frame"], x=SCREEN_X - 10, y=SCREEN_Y - 10),
        clip("promo", "HouseAdPromo", x=SCREEN_X, y=SCREEN_Y, mask=[0, 0, SCREEN_W, SCREEN_H]),
        pic(rv["label"], x=SCREEN_X - 10, y=SCREEN_Y - 36),
        pic(rv["track"], x=SCREEN_X, y=SCREEN_Y + SCREEN_H + 20),
        pic(rv["bar"], name="bar", x=SCREEN_X, y=SCREEN_Y + SCREEN_H + 20, scaleX=0),
        countdown_text(SCREEN_X, SCREEN_Y + SCREEN_H + 40, SCREEN_W),
        {**close_at, "x": SCREEN_X + SCREEN_W + 10 - CLOSE_SIZE / 2, "y": SCREEN_Y - 10 - CLOSE_SIZE / 2},
    ])


def main():
    rv = make_rewarded_pictures()
    make_promo_clip(rv)
    make_clips(make_banners(), make_backdrop(), make_close_buttons(), make_interstitial_card(), rv)


if __name__ == "__main__":
    main()
