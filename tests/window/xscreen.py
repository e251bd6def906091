"""A small X client for the window test: finds a window by title, grabs the
screen's pixels, clicks through the XTEST extension and resizes windows.

It talks to libX11 and libXtst through ctypes, so it needs nothing beyond the
Python standard library and those two libraries.

    screen = XScreen()                       # the display in $DISPLAY
    window = screen.find_window("Office Escape")
    shot = screen.grab(window)               # Shot: width, height, BGRX bytes
    screen.click(x, y)                       # a left click at screen position x, y
    screen.key("F11")                        # a key press, here to the window with the focus
    screen.key("Return", "Alt_L")            # the same with a modifier held
    screen.icon_size(window)                 # (64, 64): the first picture of its _NET_WM_ICON
    screen.window_manager_running()          # whether one has announced itself
    screen.window_class(window)              # ("name", "Class") of its WM_CLASS
"""

import ctypes
import ctypes.util


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.POINTER(ctypes.c_ubyte)),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
        ("red_mask", ctypes.c_ulong),
        ("green_mask", ctypes.c_ulong),
        ("blue_mask", ctypes.c_ulong),
        ("obdata", ctypes.c_void_p),
        # The image's own functions; only destroy_image is used.
        ("create_image", ctypes.c_void_p),
        ("destroy_image", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p)),
    ]


class XClassHint(ctypes.Structure):
    _fields_ = [("res_name", ctypes.c_void_p), ("res_class", ctypes.c_void_p)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int),
        ("y", ctypes.c_int),
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("border_width", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p),
        ("root", ctypes.c_ulong),
        ("class_", ctypes.c_int),
        ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int),
        ("backing_store", ctypes.c_int),
        ("backing_planes", ctypes.c_ulong),
        ("backing_pixel", ctypes.c_ulong),
        ("save_under", ctypes.c_int),
        ("colormap", ctypes.c_ulong),
        ("map_installed", ctypes.c_int),
        ("map_state", ctypes.c_int),
        ("all_event_masks", ctypes.c_long),
        ("your_event_mask", ctypes.c_long),
        ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", ctypes.c_int),
        ("screen", ctypes.c_void_p),
    ]


IS_VIEWABLE = 2
Z_PIXMAP = 2
ALL_PLANES = ctypes.c_ulong(0xFFFFFFFF)


def load(name, soname):
    path = ctypes.util.find_library(name) or soname
    return ctypes.CDLL(path)


class Shot:
    """Pixels of a screen area as 4 bytes per pixel (blue, green, red, unused)."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def pixel(self, x, y):
        i = 4 * (y * self.width + x)
        return self.data[i + 2], self.data[i + 1], self.data[i]

    def spread(self, step=3):
        """Standard deviation of the grey level over a sample of pixels; 0 for a blank area."""
        greys = [sum(self.pixel(x, y)) / 3 for y in range(0, self.height, step) for x in range(0, self.width, step)]
        mean = sum(greys) / len(greys)
        return (sum((g - mean) ** 2 for g in greys) / len(greys)) ** 0.5

    def difference(self, other, step=3):
        """Mean absolute difference per colour channel with `other` scaled to this size (nearest pixel)."""
        total, count = 0, 0
        for y in range(0, self.height, step):
            oy = min(other.height - 1, int((y + 0.5) * other.height / self.height))
            for x in range(0, self.width, step):
                ox = min(other.width - 1, int((x + 0.5) * other.width / self.width))
                a, b = self.pixel(x, y), other.pixel(ox, oy)
                total += abs(a[0] - b[0]) + abs(a[1] - b[1]) + abs(a[2] - b[2])
                count += 3
        return total / count


class XScreen:
    def __init__(self):
        self.x = load("X11", "libX11.so.6")
        self.xtst = load("Xtst", "libXtst.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                      ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                      ctypes.POINTER(ctypes.c_uint)]
        self.x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
        self.x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
        self.x.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                                 ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                                 ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)]
        self.x.XGetImage.restype = ctypes.POINTER(XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XResizeWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_uint, ctypes.c_uint]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.x.XInternAtom.restype = ctypes.c_ulong
        self.x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                              ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
                                              ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
                                              ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                              ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong))]
        self.x.XGetClassHint.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XClassHint)]
        self.x.XStringToKeysym.restype = ctypes.c_ulong
        self.x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XCreateSimpleWindow.restype = ctypes.c_ulong
        self.x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                               ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong,
                                               ctypes.c_ulong]
        self.x.XStoreName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p]
        self.x.XMapRaised.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
        self.x.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("cannot open the X display named in $DISPLAY")
        self.root = self.x.XDefaultRootWindow(self.display)

    def _children(self, window):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x.XQueryTree(self.display, window, ctypes.byref(root), ctypes.byref(parent),
                                 ctypes.byref(children), ctypes.byref(count)):
            return []
        found = [children[i] for i in range(count.value)]
        if children:
            self.x.XFree(children)
        return found

    def _name(self, window):
        name = ctypes.c_char_p()
        if not self.x.XFetchName(self.display, window, ctypes.byref(name)) or not name.value:
            return None
        text = name.value.decode("utf-8", "replace")
        self.x.XFree(name)
        return text

    def find_window(self, title):
        """The first viewable window titled `title` (searched through the whole tree), or None."""
        pending = [self.root]
        while pending:
            window = pending.pop(0)
            if window != self.root and self._name(window) == title and self.viewable(window):
                return window
            pending.extend(self._children(window))
        return None

    def viewable(self, window):
        attributes = XWindowAttributes()
        if not self.x.XGetWindowAttributes(self.display, window, ctypes.byref(attributes)):
            return False
        return attributes.map_state == IS_VIEWABLE

    def geometry(self, window):
        """(x, y, width, height) of `window` on the screen."""
        attributes = XWindowAttributes()
        self.x.XGetWindowAttributes(self.display, window, ctypes.byref(attributes))
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self.x.XTranslateCoordinates(self.display, window, self.root, 0, 0, ctypes.byref(x), ctypes.byref(y),
                                     ctypes.byref(child))
        return x.value, y.value, attributes.width, attributes.height

    def grab(self, window=None):
        """The pixels of `window` (the whole screen when None) as they are on the screen now."""
        window = window or self.root
        x, y, width, height = self.geometry(window)
        image = self.x.XGetImage(self.display, self.root, x, y, width, height, ALL_PLANES, Z_PIXMAP)
        if not image:
            raise RuntimeError("cannot read the screen")
        img = image.contents
        if img.bits_per_pixel != 32:
            raise RuntimeError(f"unexpected screen format: {img.bits_per_pixel} bits per pixel")
        row = 4 * img.width
        raw = ctypes.string_at(img.data, img.bytes_per_line * img.height)
        data = b"".join(raw[r * img.bytes_per_line:r * img.bytes_per_line + row] for r in range(img.height))
        img.destroy_image(ctypes.cast(image, ctypes.c_void_p))
        return Shot(width, height, data)

    def click(self, x, y):
        """A left click at screen position (x, y), as a real mouse would send it."""
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.xtst.XTestFakeButtonEvent(self.display, 1, 1, 0)
        self.xtst.XTestFakeButtonEvent(self.display, 1, 0, 30)
        self.x.XSync(self.display, 0)

    def _cardinals(self, window, name, count):
        """The first `count` 32-bit items of property `name` of `window`, or None when it has fewer."""
        atom = self.x.XInternAtom(self.display, name, 0)
        kind, item_format, items, left = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.POINTER(ctypes.c_ulong)()
        any_type = 0
        status = self.x.XGetWindowProperty(self.display, window, atom, 0, count, 0, any_type, ctypes.byref(kind),
                                           ctypes.byref(item_format), ctypes.byref(items), ctypes.byref(left),
                                           ctypes.byref(data))
        # Items of format 32 come as C longs, whatever their width.
        found = [data[i] for i in range(count)] if status == 0 and item_format.value == 32 and \
            items.value == count else None
        if data:
            self.x.XFree(data)
        return found

    def icon_size(self, window):
        """(width, height) of the first icon the window offers the desktop, or None when it offers none."""
        size = self._cardinals(window, b"_NET_WM_ICON", 2)
        return tuple(size) if size else None

    def window_class(self, window):
        """(name, class) of the window's WM_CLASS, by which desktops match it to its launcher entry."""
        hint = XClassHint()
        if not self.x.XGetClassHint(self.display, window, ctypes.byref(hint)):
            return None
        found = tuple(ctypes.string_at(p).decode("utf-8", "replace") if p else None
                      for p in (hint.res_name, hint.res_class))
        for p in (hint.res_name, hint.res_class):
            if p:
                self.x.XFree(p)
        return found

    def window_manager_running(self):
        """Whether a window manager has announced itself on the root window."""
        return self._cardinals(self.root, b"_NET_SUPPORTING_WM_CHECK", 1) is not None

    def key(self, name, held=None):
        """Presses and releases the key named `name` (an X keysym name), with key `held` down around it."""
        codes = [self._keycode(k) for k in ([held] if held else []) + [name]]
        for code in codes:
            self.xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
        for code in reversed(codes):
            self.xtst.XTestFakeKeyEvent(self.display, code, 0, 30)
        self.x.XSync(self.display, 0)

    def _keycode(self, name):
        code = self.x.XKeysymToKeycode(self.display, self.x.XStringToKeysym(name.encode()))
        if not code:
            raise RuntimeError(f"the X keyboard has no key {name}")
        return code

    def resize(self, window, width, height):
        self.x.XResizeWindow(self.display, window, width, height)
        self.x.XSync(self.display, 0)

    def open_window(self, title):
        """Maps a small window of this client, titled `title`, above the others."""
        window = self.x.XCreateSimpleWindow(self.display, self.root, 0, 0, 200, 120, 0, 0, 0xFFFFFF)
        self.x.XStoreName(self.display, window, title.encode())
        self.x.XMapRaised(self.display, window)
        self.x.XSync(self.display, 0)
        return window

    def focus(self, window):
        """Gives `window` (viewable) the keyboard focus, as a player switching to another program does."""
        revert_to_parent, current_time = 2, 0
        self.x.XSetInputFocus(self.display, window, revert_to_parent, current_time)
        self.x.XSync(self.display, 0)

    def close_window(self, window):
        self.x.XDestroyWindow(self.display, window)
        self.x.XSync(self.display, 0)
