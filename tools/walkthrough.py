#!/usr/bin/env python3
"""Writes docs/walkthrough.md and its pictures from the recorded walk of the whole game.

Plays tests/fixtures/walks/whole_game.txt through the headless game and takes a
screenshot at the end of every step (a "# text" line names the step that
follows it). Lines starting with "#" other than step names are for the tests
and are skipped; "#restart" starts a new process on the same save store. Under
each step it names the steps of the game's table that it took (the driver's
`steps` and `step ID`), with what the hints say to do.

    tools/walkthrough.py build/office-escape
"""
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
WALK = ROOT / "tests/fixtures/walks/whole_game.txt"
DOCS = ROOT / "docs"
PICTURES = DOCS / "walkthrough"


def read_steps(path):
    """The walk as steps: (name, first line, [(line number, command or "#restart")])."""
    steps = [("Start", 1, [])]
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if line.startswith("# "):
            steps.append((line[2:], number, []))
        elif line == "#restart":
            steps[-1][2].append((number, line))
        elif line.strip() and not line.startswith("#"):
            steps[-1][2].append((number, line))
    return [s for s in steps if s[2]]


class Game:
    """One headless process of the game, driven a command at a time."""

    def __init__(self, binary, data_dir):
        self.process = subprocess.Popen([binary, "--headless", "--drive", "--data-dir", str(data_dir)],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        reply = self.process.stdout.readline()
        if not reply:
            raise SystemExit(f"the game ended at \"{command}\"")
        return json.loads(reply)

    def close(self):
        self.process.stdin.close()
        self.process.wait()


CLOSING = (".Down_btn", ".dd_btn", "panel.btn")


def winds_up(command):
    """Whether a command only ends a step: a take, closing a close-up or panel, an arrow, waiting."""
    if command in ("settle", "tap Left_btn", "tap Right_btn"):
        return True
    last = command.rsplit(".", 1)[-1]
    return command.startswith("tap ") and (command.endswith(CLOSING) or last.startswith(("sk", "pt")))


def shot_index(commands):
    """Where the step's picture is taken: before the takes and closes that end it, so that it shows
    what the step opened and the objects it gives."""
    at = len(commands)
    while at > 0 and winds_up(commands[at - 1][1]):
        at -= 1
    while at < len(commands) and commands[at][1] == "settle":  # once what the step did has played
        at += 1
    return at if at > 0 else len(commands)


def corners(points):
    """The first and last points of a drag and those where it turns."""
    kept = [points[0]]
    for before, at, after in zip(points, points[1:], points[2:]):
        (ax, ay), (bx, by) = (at[0] - before[0], at[1] - before[1]), (after[0] - at[0], after[1] - at[1])
        if abs(ax * by - ay * bx) > 0.3 * (abs(ax) + abs(ay)) * (abs(bx) + abs(by)):
            kept.append(at)
    kept.append(points[-1])
    return kept


def moves(commands):
    """The step's input in short: repeated taps counted, each drag as its start and end."""
    out, drag = [], []
    for _, command in commands:
        word, _, rest = command.partition(" ")
        if word in ("press", "move"):
            drag.append(tuple(int(float(v)) for v in rest.split()))
        elif word == "release":
            out.append("drag through " + " → ".join(f"({x}, {y})" for x, y in corners(drag)))
            drag = []
        elif word in ("tap", "type"):
            label = f"{word} `{rest}`"
            if out and out[-1][0] == label:
                out[-1][1] += 1
            else:
                out.append([label, 1])
    return ", ".join(m if isinstance(m, str) else m[0] + (f" ×{m[1]}" if m[1] > 1 else "") for m in out)


def table_steps(game, done_before):
    """The table's steps done since `done_before`, each as (id, what its last hint says to do)."""
    done = game.send("steps").get("done", [])
    new = [i for i in done if i not in done_before]
    return done, [(i, game.send(f"step {i}")["hints"][2]) for i in new]


def slug(number, name):
    words = "".join(c if c.isalnum() else " " for c in name.lower()).split()
    return f"{number:02d}-" + "-".join(words[:5]) + ".png"


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    binary = sys.argv[1]
    steps = read_steps(WALK)
    shutil.rmtree(PICTURES, ignore_errors=True)
    PICTURES.mkdir(parents=True)
    lines = [
        "# Walkthrough",
        "",
        "The whole game from the title screen to the end screen, step by step, as the",
        "recorded walk `tests/fixtures/walks/whole_game.txt` plays it in CI. Each picture",
        "shows the game at the end of its step; the walk's line numbers tell maintainers",
        "where the step's taps, drags and typing are. Written by `tools/walkthrough.py`.",
        "",
    ]
    with tempfile.TemporaryDirectory() as data_dir:
        game = Game(binary, data_dir)
        done = []
        for index, (name, first, commands) in enumerate(steps, 1):
            at = shot_index(commands)
            picture = slug(index, name)
            for i, (number, command) in enumerate(commands + [(0, "")]):
                if i == at:
                    game.send(f"screenshot {PICTURES / picture}")
                if not command:
                    continue
                if command == "#restart":
                    game.close()
                    game = Game(binary, data_dir)
                    continue
                if command == "quit":
                    continue
                reply = game.send(command)
                if not reply.get("ok"):
                    raise SystemExit(f"{WALK.name}:{number}: \"{command}\" failed: {reply.get('error')}")
            last = commands[-1][0]
            done, taken = table_steps(game, done)
            lines += [f"## {index}. {name}", "", f"![{name}](walkthrough/{picture})", "",
                      f"Walk lines {first}–{last}: {moves(commands)}.", ""]
            if taken:
                lines += ["Steps of the game's table:", ""] + [f"- `{i}`: {hint}" for i, hint in taken] + [""]
        game.close()
    (DOCS / "walkthrough.md").write_text("\n".join(lines))


if __name__ == "__main__":
    main()
