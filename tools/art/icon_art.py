"""The application's icon: an office door standing ajar under a lit exit sign,
on a rounded tile of the office wall. One square SVG that the launcher shows
at every size, so it is drawn with few, bold shapes that still read at 48 px.

    python3 tools/art/icon_art.py     # writes art/pictures/app/icon.svg
"""

from svg import INK, METAL_LIGHT, TEAL, TEAL_DARK, WOOD, WOOD_DARK, WOOD_LIGHT, Svg, write_svg

SIZE = 256
WALL = "#e8dcc4"
WALL_SHADE = "#d3c4a6"
SIGN = "#2e9e4f"
SIGN_DARK = "#1f6e37"
GLOW = "#fff7c2"
DOORWAY = "#22323d"


def tile(s):
    """The wall the door stands in, as a rounded tile with a teal skirting band."""
    s.rect(8, 8, 240, 240, s.linear([(0, WALL), (1, WALL_SHADE)]), sw=6, rx=36)
    s.path("M11 206 H245 V212 C245 230 232 245 212 245 H44 C24 245 11 230 11 212 Z", TEAL, stroke=None)
    s.rect(11, 206, 234, 6, TEAL_DARK, stroke=None)


def door(s):
    """The frame, the dark doorway and the leaf swung open towards the viewer."""
    s.rect(70, 74, 116, 160, WOOD_DARK, sw=6)
    s.rect(82, 86, 92, 148, DOORWAY, stroke=None)
    s.rect(82, 196, 92, 38, "#f2d27a", stroke=None, opacity=0.55)
    s.poly([(82, 86), (140, 98), (140, 230), (82, 234)], s.linear([(0, WOOD_LIGHT), (1, WOOD)], x2=1, y2=0), sw=5)
    s.circle(128, 164, 7, METAL_LIGHT, sw=3)


def exit_sign(s):
    """The green sign above the door, with an arrow out and a running figure."""
    s.rect(56, 22, 144, 44, GLOW, stroke=None, rx=14, opacity=0.6)
    s.rect(62, 26, 132, 36, SIGN, stroke=SIGN_DARK, sw=4, rx=8)
    s.circle(84, 36, 5, "#ffffff", stroke=None)
    s.polyline([(84, 42), (82, 52), (76, 58)], stroke="#ffffff", sw=5)
    s.polyline([(82, 52), (90, 56), (92, 60)], stroke="#ffffff", sw=5)
    s.polyline([(74, 46), (84, 44), (92, 48)], stroke="#ffffff", sw=4)
    s.path("M104 44 H160 V36 L184 44 L160 52 V44", "#ffffff", stroke="#ffffff", sw=6)


def icon():
    s = Svg(SIZE, SIZE)
    tile(s)
    door(s)
    exit_sign(s)
    s.rect(8, 8, 240, 240, "none", stroke=INK, sw=6, rx=36)
    return s.render()


if __name__ == "__main__":
    write_svg("app/icon.svg", icon())
