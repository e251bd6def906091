#!/usr/bin/env python3
"""A seeded random player for the headless game: taps on whatever is touchable on screen, raw
presses, drags and moves at random points, keys, lifecycle and network changes, ad closings and
waits, sent through the driver. It starts once from a new game and once from a save written at
the start of each later strand (built from strands.json), so that it reaches every room,
close-up and puzzle. After every event it checks that

  - the process lives and the reply is one line of JSON with "ok" (and "error" when refused);
  - input comes back on within 5 s of simulated time after the last animation;
  - `array` holds object numbers 1 to 45, none twice;
  - no counter is negative;
  - progress flags only grow while a game runs, but the two lift flags;
  - a game saved at a random instant, the way a desktop (the window's close) or a phone (the
    background, then the end of the process) saves, and continued in a new process holds, once
    settled, the progress flags, counts, `glassNum` and `array` of the game it was saved from
    (save_and_continue says how each platform is held to it), and the table of the game's steps
    finds the record consistent (tests/saves/saved_game.py).

  tests/monkey/monkey.py --binary build/office-escape --seed 1 --events 3000
  tests/monkey/monkey.py --binary build/office-escape --seed 7 --events 1000000   # the long run

The same seed gives the same run. Exit status 1 and the last commands on a broken invariant.
"""
import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "saves"))
import saved_game  # noqa: E402

STAGE_W, STAGE_H = 800, 480
LIFT_FLAGS = {"lift_operated", "played"}
COUNTERS = ["TopCount", "BotCount", "IconCount", "IconCount1", "IconCount2", "glassNum", "timerunss",
            "score", "timeCnt", "lastFrame"]
COUNTED = {33: "IconCount", 34: "IconCount1", 35: "IconCount2"}
GAME_LABELS = saved_game.GAME_LABELS
STUCK_MS = 5000
SAVE_AND_CONTINUE = 0.02  # the share of events that save and continue in a new process
STORE_FILE = "tamblesave.json"
# Flags a clip sets by itself as it shows a frame: a continued game may set them again on its way to rest.
SHOWN_AGAIN = {"early_seen1", "early_seen", "Lines_seen", "num_1323_seen", "blue_seen", "colourbox_seen", "cups_seen",
               "wheels_seen", "diamond_seen", "system_seen", "mail_seen", "round_seen", "flows"}
KEYS = ["back", "menu", "a", "z", "1", "enter"]
TEXTS = ["a", "hello", "office@example.org", "1323", "\u00e9t\u00e9"]


class Broken(Exception):
    """An invariant failed."""


# ---- Start saves

def strands():
    with open(os.path.join(HERE, "strands.json")) as f:
        return json.load(f)["strands"]


def done_with(table, names):
    """Every strand in `names` and every strand they need, in an order that needs come first."""
    order = []

    def visit(name):
        if name in order:
            return
        for need in table[name]["needs"]:
            visit(need)
        order.append(name)

    for name in names:
        visit(name)
    return order


def record_after(table, names):
    """The save record of a game in the view "main" with the strands `names` (and their needs) done."""
    record = {"lastFrame": 4.0, "pframe": "main", "timerunss": 0.0, "score": 0.0, "timeCnt": 480.0,
              "gameStatus": False}
    held = {}
    for name in done_with(table, names):
        strand = table[name]
        for flag in strand["flags"]:
            record[flag] = True
        for n in strand["uses"]:
            held.pop(n, None)
        for n, count in strand["gives"]:
            held[n] = held.get(n, 0) + count
        if "glassNum" in strand:
            record["glassNum"] = float(strand["glassNum"])
    record["array"] = [float(n) for n in reversed(list(held))]  # newest first
    for n, field in COUNTED.items():
        record[field] = float(held.get(n, 0))
    return record


def starts():
    """Name -> save record (None: a new game): the start of every strand that needs others."""
    table = strands()
    out = {"new game": None}
    for name, strand in table.items():
        if strand["needs"]:
            out["strand %s" % name] = record_after(table, strand["needs"])
    # The side views open at the ends of strands 12 and 13; these start in them.
    for view, frame in (("f4", 8), ("f6", 10)):
        record = record_after(table, ["12", "13"])
        record.update({"lastFrame": float(frame), "pframe": view})
        out["in " + view] = record
    return out


def store_file_text(record):
    """The store's file: the record with its CRC-32 over the compact, key-sorted record text."""
    canonical = json.dumps(record, sort_keys=True, separators=(",", ":"), ensure_ascii=False)
    checksum = "%08x" % (zlib.crc32(canonical.encode("utf-8")) & 0xFFFFFFFF)
    return json.dumps({"checksum": checksum, "format": "office-escape-store", "record": record, "version": 1},
                      sort_keys=True, separators=(",", ":"), ensure_ascii=False) + "\n"


# ---- The game

class Game:
    def __init__(self, binary, data_dir, log):
        self.process = subprocess.Popen([binary, "--headless", "--drive", "--data-dir", data_dir, "--arch", "ARM"],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True,
                                        encoding="utf-8", errors="replace", bufsize=1)
        self.history = []

    def send(self, command):
        if command != "state":
            self.history = (self.history + [command])[-25:]
        try:
            self.process.stdin.write(command + "\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            raise Broken("the process is gone (exit status %s)" % self.process.poll())
        line = self.process.stdout.readline()
        if not line:
            raise Broken("the process ended without a reply (exit status %s)" % self.process.wait())
        try:
            reply = json.loads(line)
        except ValueError:
            raise Broken("a reply that is not JSON: %r" % line[:200])
        if not isinstance(reply, dict) or not isinstance(reply.get("ok"), bool):
            raise Broken("a reply without \"ok\": %r" % line[:200])
        if not reply["ok"] and not isinstance(reply.get("error"), str):
            raise Broken("a refusal without an error: %r" % line[:200])
        return reply

    def close_window(self):
        """The desktop's window is closed: the game saves on its way out and the process ends."""
        self.send("quit")
        self.process.stdin.close()
        self.process.wait()

    def end_process(self):
        """The system ends the process, as a phone does with an application in the background."""
        self.process.kill()
        self.process.wait()

    def close(self):
        if self.process.poll() is None:
            try:
                self.process.stdin.write("quit\n")
                self.process.stdin.flush()
                self.process.wait(timeout=30)
            except (BrokenPipeError, subprocess.TimeoutExpired):
                self.process.kill()
                self.process.wait()


# ---- Invariants

class Watch:
    def __init__(self):
        self.flags = None      # flags of the game running, or None outside a game
        self.stuck_since = None
        self.labels = set()
        self.tapped = set()
        self.continued = 0     # saves at random instants continued in a new process

    def check(self, state):
        fields = state["fields"]
        label = state.get("label") or ""
        self.labels.add(label)
        array = fields.get("array", [])
        if len(set(array)) != len(array):
            raise Broken("array holds a number twice: %s" % array)
        if any(not isinstance(n, int) or n < 1 or n > 45 for n in array):
            raise Broken("array holds a number that is no object: %s" % array)
        for name in COUNTERS:
            if isinstance(fields.get(name), (int, float)) and fields[name] < 0:
                raise Broken("%s went negative: %s" % (name, fields[name]))
        self.check_flags(fields, label)
        self.check_input(state)

    def check_flags(self, fields, label):
        if label not in GAME_LABELS:
            self.flags = None  # the title, instructions and end screen may reset the game
            return
        flags = {k for k, v in fields.items() if v is True and saved_game.progress_flag(k)}
        if self.flags is not None:
            lost = self.flags - flags - LIFT_FLAGS
            if lost:
                raise Broken("flags went back to false: %s" % sorted(lost))
        self.flags = flags

    def check_input(self, state):
        if state["input"] or state["animating"]:
            self.stuck_since = None
        elif self.stuck_since is None:
            self.stuck_since = state["time"]
        elif state["time"] - self.stuck_since > STUCK_MS:
            raise Broken("input stayed off %d ms after the last animation" % (state["time"] - self.stuck_since))


# ---- Events

def random_point(rng):
    return rng.uniform(-10, STAGE_W + 10), rng.uniform(-10, STAGE_H + 10)


def events(rng, game):
    """One random event as one or more driver commands."""
    roll = rng.random()
    if roll < 0.40:
        paths = game.send("touchables")["paths"]
        if paths:
            return ["tap " + rng.choice(paths)]
        return ["wait 100"]
    if roll < 0.50:
        x, y = random_point(rng)
        return ["press %.1f %.1f" % (x, y), "release %.1f %.1f" % (x, y)]
    if roll < 0.58:
        x, y = random_point(rng)
        drag = ["press %.1f %.1f" % (x, y)]
        for _ in range(rng.randint(1, 6)):
            x, y = x + rng.uniform(-80, 80), y + rng.uniform(-80, 80)
            drag.append("move %.1f %.1f" % (x, y))
        return drag + ["release %.1f %.1f" % (x, y)]
    if roll < 0.61:
        return ["move %.1f %.1f" % random_point(rng)]
    if roll < 0.65:
        return ["key " + rng.choice(KEYS)]
    if roll < 0.67:
        return ["type " + rng.choice(TEXTS)]
    if roll < 0.70:
        return ["app deactivate", "wait %d" % rng.randint(0, 3000), "app activate"]
    if roll < 0.72:
        return ["net down", "wait %d" % rng.randint(0, 4000), "net up"]
    if roll < 0.75:
        return ["ads close"]
    if roll < 0.95:
        return ["wait %d" % rng.choice([0, 16, 100, 500, 1000, 2500])]
    return ["settle 10000"]


def save_and_continue(game, binary, data_dir, log, rng):
    """Saves the running game at this instant on a platform picked at random, continues it in a new process
    and lets it settle; returns the new process. Broken when the continued game's progress is not what it
    should be:
      - phone: the record the background wrote is kept aside while the game, brought back, settles; the
        game continued from that record must then hold exactly the settled game's progress;
      - desktop: the window's close ends the game, so the continued game is held to the progress at the
        instant, but may have shown a clue again or run an animation that starts by itself (the clue
        flags and `flows`, set as a frame shows)."""
    platform = rng.choice(sorted(saved_game.PLATFORMS))
    history = game.history + ["(saved as a %s does, then continued)" % platform]
    store = os.path.join(data_dir, STORE_FILE)
    if platform == "phone":
        game.send("app deactivate")
        shutil.copyfile(store, store + ".saved")
        game.send("app activate")
        game.send("settle 20000")
        expected = game.send("state")["fields"]
        game.end_process()
        os.replace(store + ".saved", store)
    else:
        expected = game.send("state")["fields"]
        game.close_window()
    game = Game(binary, data_dir, log)
    game.history = history
    for command in saved_game.CONTINUE:
        if not game.send(command)["ok"] and command == "tap loadbtn":
            raise Broken("a game saved in a view offers no continue")
    state = game.send("state")
    if state["label"] not in GAME_LABELS | {saved_game.END_SCREEN}:
        raise Broken("the continued game is on %r, not in a view" % state["label"])
    seen = state["fields"]
    if platform == "desktop":
        seen = dict(seen, **{k: expected.get(k, False) for k in SHOWN_AGAIN if not expected.get(k)})
    wrong = saved_game.differences(expected, seen, "saved" if platform == "desktop" else "settled") + \
        saved_game.record_problems(game)
    if wrong:
        raise Broken("continued after a save as a %s does: %s" % (platform, "; ".join(wrong)))
    return game


def play(binary, name, record, rng, count, verbose):
    """Plays `count` events from the start `name`; returns the labels seen."""
    with tempfile.TemporaryDirectory(prefix="oe-monkey-") as data_dir, \
            open(os.path.join(data_dir, "stderr.log"), "w") as log:
        if record is not None:
            with open(os.path.join(data_dir, "tamblesave.json"), "w", encoding="utf-8") as f:
                f.write(store_file_text(record))
        game = Game(binary, data_dir, log)
        watch = Watch()
        sent = 0
        try:
            game.send("settle 20000")
            game.send("ads close")
            game.send("settle")
            if record is None:
                for command in ("tap play_btn", "tap next_btn"):
                    game.send(command)
            elif not game.send("tap loadbtn")["ok"]:
                raise Broken("the start save of %s offers no continue" % name)
            game.send("settle")
            label = game.send("state")["label"]
            if label not in GAME_LABELS:
                raise Broken("%s did not start in a view but on %r" % (name, label))
            watch.labels.add(label)
            state = None
            while sent < count:
                if state and state["label"] in GAME_LABELS and state["fields"].get("once") \
                        and rng.random() < SAVE_AND_CONTINUE:
                    game = save_and_continue(game, binary, data_dir, log, rng)
                    watch.continued += 1
                    sent += 1
                    state = game.send("state")
                    watch.check(state)
                    continue
                for command in events(rng, game):
                    reply = game.send(command)
                    sent += 1
                    if command.startswith("tap ") and reply["ok"]:
                        watch.tapped.add(command[4:])
                    state = game.send("state")
                    watch.check(state)
        except Broken as broken:
            print("monkey: %s, event %d: %s" % (name, sent, broken), file=sys.stderr)
            print("monkey: the last commands:\n  " + "\n  ".join(game.history), file=sys.stderr)
            game.close()
            log.flush()
            with open(os.path.join(data_dir, "stderr.log"), errors="replace") as f:
                print("monkey: the game's last log lines:\n" + "".join(f.readlines()[-15:]), file=sys.stderr)
            raise
        game.close()
        if verbose:
            print("monkey: %s: %d events, %d objects tapped, %d saves continued, views %s"
                  % (name, sent, len(watch.tapped), watch.continued, " ".join(sorted(watch.labels & GAME_LABELS))))
        return watch, sent


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", help="the office-escape executable")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--events", type=int, default=3000, help="events in all, shared among the starts")
    parser.add_argument("--start", action="append", help="only this start (repeatable); --list shows them")
    parser.add_argument("--list", action="store_true", help="list the starts and their save records")
    parser.add_argument("--quiet", action="store_true")
    args = parser.parse_args()

    all_starts = starts()
    if args.list:
        for name, record in all_starts.items():
            print(name, json.dumps(record, sort_keys=True))
        return 0
    if not args.binary:
        parser.error("--binary is needed")
    chosen = {k: v for k, v in all_starts.items() if not args.start or k in args.start}
    if not chosen:
        parser.error("no such start; --list shows them")
    rng = random.Random(args.seed)
    per_start = max(1, args.events // len(chosen))
    began = time.monotonic()
    total, labels, tapped, continued = 0, set(), set(), 0
    try:
        for name, record in chosen.items():
            watch, sent = play(args.binary, name, record, random.Random(rng.random()), per_start, not args.quiet)
            total += sent
            continued += watch.continued
            labels |= watch.labels
            tapped |= watch.tapped
    except Broken:
        print("monkey: seed %d broke an invariant" % args.seed, file=sys.stderr)
        return 1
    seconds = time.monotonic() - began
    print("monkey: seed %d, %d events from %d starts in %.1f s (%.0f events/s), %d objects tapped, %d saves "
          "continued; screens seen: %s" % (args.seed, total, len(chosen), seconds, total / seconds, len(tapped),
                                           continued, " ".join(sorted(labels))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
