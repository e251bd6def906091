#!/usr/bin/env python3
"""Takes the screenshots in this folder with the headless driver: the title, a
room, a close-up, the inspection panel, the hint prompt and the strip's second
page, each at 800x480 (the stage), 960x720 (4:3, a tablet) and 1280x590 (a
wide phone), where the stage is stretched as a screen of that shape shows it;
and the README's screenshots in docs/screenshots/.

    python3 docs/screenshots/shapes/take_screenshots.py build/office-escape

A short walk saves a game first; its record then gets ten objects in the strip
(two pages) and is continued in the reception with no close-up open.
"""
import json
import os
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
README_SHOTS = os.path.dirname(HERE)
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
SIZES = ("800x480", "960x720", "1280x590")
HELD = [6, 20, 18, 21, 27, 15, 17, 1, 10, 3]  # the camera first: it opens the inspection panel
MAIN_FRAME = 4


def drive(binary, data, commands, size="800x480"):
    """Runs one session; fails on the first reply that is not ok."""
    run = subprocess.run([binary, "--headless", "--drive", "--data-dir", data, "--size", size],
                         input="\n".join(commands) + "\nquit\n", capture_output=True, text=True, check=True)
    for command, line in zip(commands, run.stdout.splitlines()):
        if not json.loads(line).get("ok"):
            sys.exit(f"{size}: {command}: {line}")


def fill_strip(data):
    """Rewrites the saved record with the objects of HELD, in the reception, nothing open."""
    path = os.path.join(data, "tamblesave.json")
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    record = doc["record"]
    record.update(array=[float(n) for n in HELD], lastFrame=float(MAIN_FRAME), TopCount=0.0, BotCount=0.0)
    # The store checks a CRC-32 of the record written compactly with sorted keys.
    canonical = json.dumps(record, sort_keys=True, separators=(",", ":"), ensure_ascii=False)
    doc["checksum"] = "%08x" % zlib.crc32(canonical.encode("utf-8"))
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(doc, sort_keys=True, separators=(",", ":"), ensure_ascii=False) + "\n")


def shots(size):
    def shot(name):
        return f"screenshot {os.path.join(HERE, f'{name}_{size}.png')}"
    return ["settle 20000", shot("title"),
            "tap loadbtn", "settle", shot("room"),
            "tap pannals.content.md6", "settle", shot("inspection"), "tap panel.btn", "settle",
            "tap walk_btn", "settle", shot("hint"), "tap watch_vid.vidNo_Btn", "settle",
            "tap pannals.Up_Arr", "settle", shot("strip_page2"),
            "tap dor1.dor.m1", "settle", shot("closeup")]


def readme_shots():
    """The README's screenshots: the title, the reception, the hint prompt there at its three levels,
    its desk drawer, the washroom with the bottle selected, and the in-game menu."""
    def shot(name):
        return f"screenshot {os.path.join(README_SHOTS, name + '.png')}"
    return ["settle 20000", shot("title"), "tap play_btn", "tap next_btn", "settle", shot("main"),
            "tap walk_btn", "settle", shot("hint_level1"), "tap watch_vid.more_btn", "settle", shot("hint_level2"),
            "tap watch_vid.more_btn", "settle", shot("hint_level3"), "tap watch_vid.vidNo_Btn", "settle",
            "tap menubtn", "settle", shot("menu"), "tap menubg.close_btn", "settle",
            "tap dor1.dor.m2", "settle", shot("closeup"), "tap dor1.Down_btn", "settle",
            *["tap Right_btn"] * 6, "settle", "tap dor9.dor.sk", "settle", "tap pannals.content.md18", "settle",
            shot("inventory")]


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "office-escape")
    with tempfile.TemporaryDirectory() as tmp:
        base = os.path.join(tmp, "base")
        drive(binary, base, ["ads unsupported"])
        drive(binary, base, ["settle 20000", "tap play_btn", "tap next_btn", "settle", "tap menubtn",
                             "tap menubg.hm_btn", "settle"])
        readme = os.path.join(tmp, "readme")
        subprocess.run(["cp", "-r", base, readme], check=True)
        fill_strip(base)
        for size in SIZES:
            data = os.path.join(tmp, size)
            subprocess.run(["cp", "-r", base, data], check=True)
            drive(binary, data, shots(size), size)
        os.remove(os.path.join(readme, "tamblesave.json"))
        drive(binary, readme, readme_shots())


if __name__ == "__main__":
    main()
