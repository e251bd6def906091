"""Plays the start of the game as a native Wayland client of weston.

    python3 wayland_check.py OFFICE_ESCAPE_BINARY WORK_DIR

Runs weston on the X display in $DISPLAY (its X11 back end: Debian's weston offers a seat, and so
a keyboard and pointer, only there, and SDL cannot start without one), starts the game with
SDL_VIDEODRIVER=wayland and no X display on an output scaled by 2, and checks, bounding every
wait: the game keeps running and its picture appears in weston's output; the 800 x 480 window is
drawn at 1600 x 960 pixels; no window error is logged; ended as the desktop ends it, it saves the
window's place and exits with status 0.
Exit status: 0 passed, 1 failed, 77 skipped (no weston or no X libraries).
"""

import os
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from window_check import Failure, wait_for  # noqa: E402


def main():
    binary, work = sys.argv[1], sys.argv[2]
    if not shutil.which("weston"):
        print("Wayland window test skipped: weston is not installed")
        return 77
    try:
        import xscreen
        screen = xscreen.XScreen()
    except OSError as e:
        print(f"Wayland window test skipped: {e}")
        return 77

    runtime_dir = os.path.join(work, "run")
    os.makedirs(runtime_dir, mode=0o700)
    socket = "office-escape-test"
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime_dir)
    log = open(os.path.join(work, "weston.log"), "w")
    weston = subprocess.Popen(["weston", "--backend=x11-backend.so", f"--socket={socket}", "--width=1000",
                               "--height=600", "--scale=2", "--idle-time=0", "--no-config"],
                              env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
    game = None
    game_log = os.path.join(work, "game.log")
    try:
        wait_for("weston's socket", 20, lambda: os.path.exists(os.path.join(runtime_dir, socket)))
        # weston's desktop comes up: its picture stops changing.
        time.sleep(2)
        desktop = screen.grab()

        game_env = dict(env, WAYLAND_DISPLAY=socket, SDL_VIDEODRIVER="wayland", SDL_AUDIODRIVER="dummy",
                        HOME=work, XDG_DATA_HOME=os.path.join(work, "data"))
        game_env.pop("DISPLAY", None)
        with open(game_log, "w") as out:
            game = subprocess.Popen([binary], env=game_env, stdin=subprocess.DEVNULL, stdout=out,
                                    stderr=subprocess.STDOUT)

        def drawn():
            if game.poll() is not None:
                raise Failure(f"the game ended with status {game.returncode}")
            return screen.grab().difference(desktop) > 8

        wait_for("the game's picture in weston's output", 30, drawn)
        print("the game's window opened on Wayland and shows its picture")
        time.sleep(2)
        if game.poll() is not None:
            raise Failure(f"the game ended with status {game.returncode}")
        with open(game_log) as f:
            lines = [line for line in f if line.startswith("window:")]
        drawn_at = "window: 800 x 480, drawn at 1600 x 960 pixels\n"
        if lines != [drawn_at]:
            raise Failure(f"the window reported {''.join(lines)!r}, not {drawn_at!r}")
        print("on the output scaled by 2 the window is drawn at its 1600 x 960 pixels")

        game.send_signal(signal.SIGTERM)
        status = game.wait(timeout=20)
        if status != 0:
            raise Failure(f"ended by the desktop, the game exited with status {status}")
        if not os.path.exists(os.path.join(work, "data", "office-escape", "window.json")):
            raise Failure("ended by the desktop, the game saved no window placement")
        print("ended by the desktop, the game saved and exited with status 0")
        return 0
    except (Failure, subprocess.TimeoutExpired) as e:
        print(f"FAILED: {e}")
        for name in ("game.log", "weston.log"):
            with open(os.path.join(work, name)) as f:
                print(f"--- {name}\n{f.read()[-3000:]}")
        return 1
    finally:
        for process in (game, weston):
            if process and process.poll() is None:
                process.kill()
                process.wait()


if __name__ == "__main__":
    sys.exit(main())
