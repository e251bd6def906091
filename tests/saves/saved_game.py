"""Saving a running game the way each platform does, continuing it in a new process, and the part of
the state that a save must carry whole. Shared by tests/saves/every_instant.py and the monkey.

  - desktop: the window is closed (the driver's `quit`), which saves on the way out;
  - phone: the application goes to the background (`app deactivate`, which saves on an "ARM" build)
    and the system then ends the process without warning (SIGKILL).
"""
import json
import re
import subprocess
import threading

PLATFORMS = {"desktop": "x86", "phone": "ARM"}
PROGRESS_FLAG = re.compile(r"_(taken|hitted|clicked|seen|used|solved)\d*$")
OTHER_FLAGS = {"lights_on", "flows", "chip_fixed", "lift_operated", "played", "roll_opened", "nex"}
RUN_FIELDS = {"yes_Clicked", "no_Clicked", "screenDismiss", "Hint_clicked", "monopen", "monVal"}
COUNTS = ["IconCount", "IconCount1", "IconCount2", "glassNum"]
GAME_LABELS = {"main"} | {"f%d" % n for n in range(1, 9)}
END_SCREEN = "finalpages"
# The title screen after a start: the intro's interstitial closed, then continue.
CONTINUE = ["settle 20000", "wait 6000", "ads close", "tap loadbtn", "settle"]


def progress_flag(name):
    return name not in RUN_FIELDS and (PROGRESS_FLAG.search(name) is not None or name in OTHER_FLAGS)


def progress(fields):
    """What a save must carry whole: the progress flags, the three counts, `glassNum` and `array`."""
    kept = {k: v for k, v in fields.items() if progress_flag(k)}
    for name in COUNTS:
        kept[name] = fields.get(name)
    kept["array"] = fields.get("array")
    return kept


def differences(expected, seen, expected_as="uninterrupted"):
    """The keys of `progress` that differ, each as "KEY continued X, uninterrupted Y"."""
    a, b = progress(expected), progress(seen)
    return ["%s continued %s, %s %s" % (k, json.dumps(b.get(k)), expected_as, json.dumps(a.get(k)))
            for k in sorted(set(a) | set(b)) if a.get(k) != b.get(k)]


def position(game, state):
    """Where the player is: the view, the open close-ups, whether the inspection panel is open, the strip's page."""
    panel = game.send("query panel")
    strip = game.send("query pannals.content")
    fields = state["fields"]
    return (state.get("label"), fields.get("TopCount"), fields.get("BotCount"),
            bool(panel.get("ok") and panel["x"] < 800), strip.get("y"))


def record_problems(game):
    """What the game's table of steps finds wrong with the record the game now holds (the driver's `steps`)."""
    reply = game.send("steps")
    if reply is None or not reply.get("ok"):
        return ["no check of the record: %s" % (reply or {}).get("error", "the process has gone")]
    if reply["consistent"]:
        return []
    return ["the record is not consistent: %s" % "; ".join(reply["problems"])]


def command_line(binary, data_dir, platform):
    return [binary, "--headless", "--drive", "--data-dir", data_dir, "--arch", PLATFORMS[platform]]


class Process:
    """One game process driven a line at a time: one JSON reply per command."""

    def __init__(self, binary, data_dir, platform, stderr=subprocess.DEVNULL):
        self.process = subprocess.Popen(command_line(binary, data_dir, platform), stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=stderr, text=True, encoding="utf-8",
                                        errors="replace", bufsize=1)

    def send(self, command):
        """The reply, or None when the process has gone."""
        try:
            self.process.stdin.write(command + "\n")
            self.process.stdin.flush()
        except (BrokenPipeError, OSError):
            return None
        line = self.process.stdout.readline()
        return json.loads(line) if line else None

    def send_all(self, commands):
        """Sends every command without waiting for each reply; returns the replies in order."""
        writer = threading.Thread(target=self._write, args=(commands,))
        writer.start()
        replies = []
        for _ in commands:
            line = self.process.stdout.readline()
            if not line:
                break
            replies.append(json.loads(line))
        writer.join()
        return replies

    def _write(self, commands):
        try:
            self.process.stdin.write("".join(c + "\n" for c in commands))
            self.process.stdin.flush()
        except (BrokenPipeError, OSError):
            pass

    def save_and_end(self, platform):
        """Saves as the platform does, and the process ends."""
        if platform == "desktop":
            self.send("quit")
            self.process.stdin.close()
            self.process.wait()
        else:
            self.send("app deactivate")
            self.kill()

    def wait(self):
        """Waits for a process whose commands ended with `quit` to save and end."""
        self.process.stdin.close()
        self.process.wait()
        self.process.stdout.close()

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        for stream in (self.process.stdin, self.process.stdout):
            try:
                stream.close()
            except (BrokenPipeError, OSError):
                pass


def continue_game(binary, data_dir, platform, stderr=subprocess.DEVNULL):
    """A new process continues the saved game and lets it settle: (process, its state) or (None, why not).
    A game saved as it ended may continue to the end screen."""
    game = Process(binary, data_dir, platform, stderr)
    replies = game.send_all(CONTINUE + ["state"])
    if len(replies) < len(CONTINUE) + 1:
        game.kill()
        return None, "the continued game's process ended"
    if not replies[CONTINUE.index("tap loadbtn")]["ok"]:
        game.kill()
        return None, "the title screen offers no continue"
    state = replies[-1]
    if state.get("label") not in GAME_LABELS | {END_SCREEN}:
        game.kill()
        return None, "the continued game is on %r, not in a view" % state.get("label")
    return game, state
