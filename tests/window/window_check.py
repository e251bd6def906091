"""Plays the start of the game in a real window on the X display in $DISPLAY.

    python3 window_check.py OFFICE_ESCAPE_BINARY APP_ID WORK_DIR

Starts the game with its save folder in WORK_DIR and checks, bounding every
wait: the window "Office Escape" opens at 800 x 480 with the game's icon and
its class named APP_ID (as its launcher entry is), and shows a picture; the
stage fills the window exactly when it is resized (also to another aspect
ratio) and again when it is sized back; F11 turns the 600 x 300 window full
screen with the stage filling the screen, where a click on play_btn leads on,
and Alt+Enter brings the window back at 600 x 300; a click on next_btn at 800
x 480 (both buttons found by name in the art) leads into the first room;
ending the process as a closed terminal does (SIGHUP, full screen on again)
saves the game and the window's place, and exits with status 0; started again, the window
opens full screen and Alt+Enter brings it back at 800 x 480 where it stood;
remembered off every display, it opens on the screen; a new game into the
first room saves when another window takes the focus, and killed then
(SIGKILL) it has kept the room and the seconds played.
Full screen needs a window manager: the check runs openbox on the display
when it is installed, and says so and leaves full screen unchecked when not.
Screenshots of a failed run are left in WORK_DIR as PNG files.
Exit status: 0 passed, 1 failed, 77 skipped (no X libraries).
"""

import json
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "art")
TITLE = "Office Escape"
STAGE = (800, 480)
SCREEN = (1024, 640)  # the virtual display's size, as window_test.sh starts it


class Failure(Exception):
    pass


# Where the close control of a full-screen ad stands, in stage pixels (its "close" child in art/clips/HouseAdInterstitial.json).
AD_CLOSE = (654, 70)


def wait_for(what, timeout_s, probe, interval_s=0.2):
    """Calls `probe` until it returns something true; fails naming `what` after `timeout_s`."""
    end = time.monotonic() + timeout_s
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f"timed out after {timeout_s} s waiting for {what}")
        time.sleep(interval_s)


def svg_size(path):
    with open(path, encoding="utf-8") as f:
        head = f.read(4096)
    tag = re.search(r"<svg\b[^>]*>", head, re.S)
    sizes = [re.search(rf'\b{a}="([\d.]+)', tag.group(0)) if tag else None for a in ("width", "height")]
    if not all(sizes):
        raise Failure(f"{path}: no width and height on the svg element")
    return float(sizes[0].group(1)), float(sizes[1].group(1))


def button_centre(symbol, name):
    """Stage position of the centre of the picture of child `name` of clip `symbol`, from the art files."""
    with open(os.path.join(ART, "clips", f"{symbol}.json"), encoding="utf-8") as f:
        placement = next((c for c in json.load(f)["children"] if c.get("name") == name), None)
    if not placement or "clip" not in placement:
        raise Failure(f"art/clips/{symbol}.json: no clip child named {name}")
    with open(os.path.join(ART, "clips", f"{placement['clip']}.json"), encoding="utf-8") as f:
        picture = next((c for c in json.load(f)["children"] if "picture" in c), None)
    if not picture:
        raise Failure(f"art/clips/{placement['clip']}.json: no picture to click on")
    width, height = svg_size(os.path.join(ART, "pictures", picture["picture"]))
    ox, oy = picture.get("origin", [0, 0])
    x = placement.get("x", 0) + picture.get("x", 0) - ox + width / 2
    y = placement.get("y", 0) + picture.get("y", 0) - oy + height / 2
    return int(x), int(y)


def write_png(path, shot):
    rows = b"".join(
        b"\0" + b"".join(bytes(shot.pixel(x, y)) for x in range(shot.width)) for y in range(shot.height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", shot.width, shot.height, 8, 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) +
                chunk(b"IEND", b""))


class Check:
    def __init__(self, screen, binary, app_id, work):
        self.screen, self.binary, self.app_id, self.work = screen, binary, app_id, work
        self.shots = []
        self.log = open(os.path.join(work, "game.log"), "w+")
        self.start()

    def start(self):
        env = dict(os.environ, HOME=self.work, XDG_DATA_HOME=os.path.join(self.work, "data"), SDL_AUDIODRIVER="dummy")
        self.game = subprocess.Popen([self.binary], env=env, stdin=subprocess.DEVNULL, stdout=self.log,
                                     stderr=subprocess.STDOUT)
        self.window = None
        self.opened_at = 0.0

    def grab(self, label):
        shot = self.screen.grab(self.window)
        self.shots.append((label, shot))
        return shot

    def settled(self, label, timeout_s=15):
        """The window's picture once it has not changed for a second."""
        previous = [self.grab(label)]
        still_since = [time.monotonic()]

        def probe():
            shot = self.grab(label)
            if shot.width != previous[0].width or shot.height != previous[0].height or \
                    shot.difference(previous[0]) > 0.5:
                previous[0], still_since[0] = shot, time.monotonic()
                return None
            return shot if time.monotonic() - still_since[0] >= 1.0 else None

        return self.wait(f"the picture to settle ({label})", timeout_s, probe, 0.25)

    def wait(self, what, timeout_s, probe, interval_s=0.2):
        """wait_for() that also fails at once when the game has ended."""
        def alive_probe():
            if self.game.poll() is not None:
                raise Failure(f"the game ended with status {self.game.returncode} while waiting for {what}")
            return probe()

        return wait_for(what, timeout_s, alive_probe, interval_s)

    def open_window(self):
        self.window = self.wait(f'a window titled "{TITLE}"', 20, lambda: self.screen.find_window(TITLE))
        self.opened_at = time.monotonic()
        self.first_place = self.screen.geometry(self.window)
        size = self.first_place[2:]
        if size != STAGE:
            raise Failure(f"the window opened at {size}, not at the stage size {STAGE}")
        window_class = self.screen.window_class(self.window)
        if window_class != (self.app_id, self.app_id):
            raise Failure(f"the window's class is {window_class}, not its launcher entry's {self.app_id}")
        icon = self.screen.icon_size(self.window)
        if icon != (64, 64):
            raise Failure(f"the window's icon is {icon}, not the game's 64 x 64 picture")
        self.wait("a picture in the window", 20, lambda: self.grab("first").spread() > 1)
        print(f"window open and drawn after {time.monotonic() - self.opened_at:.1f} s")

    def reach_title(self):
        # The intro holds for 4 s, plays for about 8 s and shows the start-up ad near its end;
        # the ad's close control works after 5 s.
        time.sleep(max(0.0, self.opened_at + 19.0 - time.monotonic()))
        before = self.grab("start-up ad")
        x, y = AD_CLOSE
        left, top = self.screen.geometry(self.window)[:2]
        self.screen.click(left + x, top + y)
        self.wait("the start-up ad to close", 10, lambda: self.grab("after the ad").difference(before) > 4)
        print("the start-up ad closed")
        # Snow falls on the title screen, so its picture never stands still: take it once the cover is gone.
        time.sleep(1.0)
        return self.grab("title")

    def resize(self, size, full):
        """Resizes the window and waits for the stage to fill it: `full` (the stage at 800 x 480) scaled."""
        self.screen.resize(self.window, *size)

        def probe():
            shot = self.grab(f"resized {size[0]}x{size[1]}")
            return (shot.width, shot.height) == size and shot.difference(full) < 12

        self.wait(f"the stage to fill the window resized to {size[0]} x {size[1]}", 10, probe)
        print(f"the stage fills the window at {size[0]}x{size[1]}")

    def click_into(self, name, before):
        """Clicks the centre of `name` where the window shows it (the window may be resized)."""
        x, y = button_centre("Ads", name)
        left, top, width, height = self.screen.geometry(self.window)
        wx, wy = int(x * width / STAGE[0]), int(y * height / STAGE[1])
        self.screen.click(left + wx, top + wy)
        self.wait(f"the screen to change after clicking {name} (stage {x},{y}, window {wx},{wy})", 10,
                  lambda: self.grab(f"after {name}").difference(before) > 4)
        print(f"clicking {name} at stage {x},{y} (window {wx},{wy} of {width}x{height}) changed the screen")
        return self.settled(f"after {name}")

    def toggle_full_screen(self, key, held, size, before):
        """Presses `key` (with `held` down) and waits for the window to take `size` with the stage filling it."""
        self.screen.key(key, held)
        name = f"{held}+{key}" if held else key

        def probe():
            shot = self.grab(f"after {name}")
            return (shot.width, shot.height) == size and shot.difference(before) < 12

        self.wait(f"the stage to fill the window at {size[0]} x {size[1]} after {name}", 10, probe)
        print(f"{name} took the window to {size[0]}x{size[1]}, filled by the stage")
        return self.grab(f"after {name}")

    def placement(self):
        path = os.path.join(self.work, "data", "office-escape", "window.json")
        try:
            with open(path, encoding="utf-8") as f:
                return json.load(f)
        except (OSError, ValueError) as e:
            raise Failure(f"no window placement readable at {path}: {e}")

    def check_placement(self, size, full):
        p = self.placement()
        if (p.get("width"), p.get("height"), p.get("fullScreen")) != (*size, full):
            raise Failure(f"the window placement saved is {p}, not {size[0]} x {size[1]} with fullScreen {full}")
        print(f"the window placement was saved: {size[0]}x{size[1]}, full screen {full}")

    def restart_full_screen(self):
        """Starts the game again and checks that the window opens full screen and leaves it at its old size."""
        self.start()
        self.window = self.wait(f'a window titled "{TITLE}" again', 20, lambda: self.screen.find_window(TITLE))
        self.wait("the window to open full screen", 10,
                  lambda: tuple(self.screen.geometry(self.window)[2:]) == SCREEN and self.grab("again").spread() > 1)
        print("started again, the window opened full screen")
        self.toggle_full_screen("Return", "Alt_L", STAGE, self.grab("full screen again"))
        place = self.screen.geometry(self.window)
        if place != self.first_place:
            raise Failure(f"out of full screen the window stands at {place}, not where it stood before, "
                          f"{self.first_place}")
        print("out of full screen the window stands where it stood before quitting")

    def restart_off_screen(self):
        """Starts the game with a place off every display remembered: the window opens on the screen."""
        with open(os.path.join(self.work, "data", "office-escape", "window.json"), "w", encoding="utf-8") as f:
            json.dump({"format": "window-placement", "version": 1, "x": 5000, "y": -3000, "width": 640,
                       "height": 400, "fullScreen": False}, f)
        self.start()
        self.window = self.wait(f'a window titled "{TITLE}" again', 20, lambda: self.screen.find_window(TITLE))
        self.wait("the window to be drawn", 10, lambda: self.grab("off screen").spread() > 1)
        x, y, width, height = self.screen.geometry(self.window)
        if (width, height) != (640, 400) or x < 0 or y < 0 or x + width > SCREEN[0] or y + height > SCREEN[1]:
            raise Failure(f"remembered off the screen, the window opened at {(x, y, width, height)}, "
                          f"not at 640 x 400 on the {SCREEN[0]} x {SCREEN[1]} screen")
        print(f"remembered off the screen, the window opened on it at {x},{y}")

    def quit_and_check_save(self, how=signal.SIGTERM):
        self.game.send_signal(how)
        try:
            status = self.game.wait(10)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end within 10 s of being asked to")
        if status != 0:
            raise Failure(f"the game ended with status {status} on {signal.Signals(how).name}")
        save = os.path.join(self.work, "data", "office-escape", "tamblesave.json")
        if not os.path.exists(save):
            raise Failure(f"no save record at {save} after quitting in the first room")
        with open(save, encoding="utf-8", errors="replace") as f:
            if "lastFrame" not in f.read():
                raise Failure(f"{save} holds no lastFrame")
        print(f"{signal.Signals(how).name} saved the game and ended it with status 0")

    def kill_after_focus_loss(self):
        """A new game into the first room; another window takes the focus, and the game, killed
        then, keeps the room and the seconds it showed."""
        save = os.path.join(self.work, "data", "office-escape", "tamblesave.json")
        # At the stage's own size, where the start-up ad's close control is found.
        os.remove(os.path.join(self.work, "data", "office-escape", "window.json"))
        self.start()
        self.window = self.wait(f'a window titled "{TITLE}" again', 20, lambda: self.screen.find_window(TITLE))
        self.opened_at = time.monotonic()
        self.wait("the window to be drawn", 10, lambda: self.grab("new game").spread() > 1)
        room = self.click_into("next_btn", self.click_into("play_btn", self.reach_title()))
        time.sleep(2.0)  # the play clock counts
        before = modified(save)
        other = self.screen.open_window("another program")
        self.screen.focus(self.wait("the other window", 10, lambda: self.screen.find_window("another program")))
        self.wait("a save once the window lost the focus", 10, lambda: modified(save) != before)
        self.screen.close_window(other)
        self.game.kill()
        self.game.wait(10)
        record = read_record(save)
        if not record or record.get("lastFrame") != 4 or record.get("timerunss", 0) < 1:
            raise Failure(f"killed after the focus loss, the game kept {record}, not the first room "
                          f"(lastFrame 4) with the seconds played")
        print(f"killed after losing the focus, the game kept the first room and {record['timerunss']} s played")
        return room

    def keep_shots(self):
        for i, (label, shot) in enumerate(self.shots[-6:]):
            path = os.path.join(self.work, f"shot{i}-{re.sub(r'[^a-z0-9]+', '_', label)}.png")
            write_png(path, shot)
        print(f"screenshots of the last moments are in {self.work}")

    def stop(self):
        if self.game.poll() is None:
            self.game.kill()
            self.game.wait()
        self.log.seek(0)
        return self.log.read()


def modified(path):
    """When the file at `path` was last written, or None while there is none."""
    try:
        return os.stat(path).st_mtime_ns
    except OSError:
        return None


def read_record(path):
    """The record of the save file at `path`, or None while there is none."""
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f).get("record")
    except (OSError, ValueError):
        return None


def main():
    binary, app_id, work = sys.argv[1:4]
    try:
        from xscreen import XScreen
        screen = XScreen()
    except OSError as e:
        print(f"window test skipped: no X client libraries ({e})")
        return 77
    # A window manager carries out full-screen requests; a bare X server ignores them.
    manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL) if shutil.which("openbox") else None
    if manager:
        # A window mapped while the manager is still starting may never be shown.
        try:
            wait_for("the window manager to start", 10, screen.window_manager_running)
        except Failure as e:
            print(f"FAILED: {e}")
            manager.kill()
            return 1
    else:
        print("no window manager (openbox) installed: full screen is not checked")
    check = Check(screen, binary, app_id, work)
    try:
        check.open_window()
        title = check.reach_title()
        check.resize((400, 240), title)
        check.resize(STAGE, title)
        check.resize((600, 300), title)
        if manager:
            check.toggle_full_screen("F11", None, SCREEN, title)
        instructions = check.click_into("play_btn", check.grab("before play_btn"))
        if manager:
            check.toggle_full_screen("Return", "Alt_L", (600, 300), instructions)
        check.resize(STAGE, instructions)
        room = check.click_into("next_btn", instructions)
        if manager:
            check.toggle_full_screen("F11", None, SCREEN, room)
        check.quit_and_check_save(signal.SIGHUP)
        if manager:
            check.check_placement(STAGE, True)
            check.restart_full_screen()
            check.quit_and_check_save()
            check.check_placement(STAGE, False)
            check.restart_off_screen()
            check.quit_and_check_save()
        check.kill_after_focus_loss()
    except Failure as e:
        print(f"FAILED: {e}")
        check.keep_shots()
        print("game output:\n" + check.stop())
        return 1
    finally:
        if manager:
            manager.terminate()
            manager.wait()
    check.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
