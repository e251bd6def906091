#!/usr/bin/env python3
"""Generates the notice shown once when progress could not be saved: the picture
art/pictures/shell/save_notice.svg and the clip ShellSaveNotice, which the main
timeline places above everything else.

Run from anywhere: python3 tools/art/save_notice_art.py
Frame 1 shows nothing (no failed save yet), frame 2 the notice, frame 3 nothing
again (the notice has been shown this run). The code fades frame 2 out itself.
"""

from svg import flat, write_svg
from timeline import pic, write_clip

W, H = 340, 44
INK = "#26323d"
CREAM = "#fdf8ee"
RED_DARK = "#a73733"


def make_notice_picture():
    g = flat(W, H)
    g.rect(3, 4, W - 4, H - 4, "#000000", rx=H // 2, opacity=0.25)
    g.rect(1, 1, W - 4, H - 4, CREAM, rx=H // 2 - 2, stroke=RED_DARK, sw=2)
    g.text(W / 2 - 1, H / 2 + 5, "Progress could not be saved", 17, INK)
    return write_svg("shell/save_notice.svg", g.render())


def main():
    write_clip("ShellSaveNotice", [pic(make_notice_picture(), **{"from": 2, "to": 2})], frames=3, autoplay=False)


if __name__ == "__main__":
    main()
