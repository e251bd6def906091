#!/usr/bin/env python3
"""A save at any instant is a consistent record: the recorded whole-game walk
(tests/fixtures/walks/whole_game.txt) is saved at the first frame, the middle and the last frame of
every animation it starts, on each platform the way it saves (saved_game.py), and continued in a new
process. Once the continued game has settled, its progress flags, counts, `glassNum` and `array` must
equal those of the uninterrupted walk after the same animation has settled, and the table of the
game's steps must find the continued record consistent (the driver's `steps`). Then, from one continued
game in each strand of the game (tests/monkey/strands.json), the rest of the walk plays to the end
screen.

  tests/saves/every_instant.py --binary build/office-escape
  tests/saves/every_instant.py --binary build/office-escape --platform phone --line 1022 -v

An animation is any command of the walk after which the game is busy (input off or something still
moving); where the walk goes on before it ends, it is let settle apart to learn its length and the
state it comes to. Its first frame is the first one shown after the command,
one frame on (a hotspot's close-up shows after a short delay); its last is the frame before the game
is at rest again. Exit status 1 names the walk line, the instant and the differing key of every
failure.
"""
import argparse
import concurrent.futures
import json
import os
import shutil
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import saved_game  # noqa: E402

WALK = os.path.join(HERE, "..", "fixtures", "walks", "whole_game.txt")
STRANDS = os.path.join(HERE, "..", "monkey", "strands.json")
ACTIONS = ("tap ", "press ", "move ", "release ", "type ", "key ")
FRAME_MS = 1000.0 / 30
INSTANTS = ["first frame", "middle", "last frame"]


class Walk:
    """The walk as processes in a row: each segment is the commands one process plays, with their lines."""

    def __init__(self, path):
        self.name = os.path.basename(path)
        self.segments = [[]]
        step = "(start)"
        with open(path, encoding="utf-8") as f:
            for number, text in enumerate(f, 1):
                text = text.rstrip("\n")
                if text.startswith("# "):
                    step = text[2:]
                elif text == "#restart":
                    self.segments.append([])
                elif text and not text.startswith("#"):
                    self.segments[-1].append((number, text, step))

    def commands(self, segment, end=None):
        return [c for _, c, _ in self.segments[segment][:end]]


class Animation:
    """A command of the walk that starts an animation, and the walk's state once it has settled."""

    def __init__(self, segment, index, line, step, duration, before, after, position):
        self.segment, self.index, self.line, self.step = segment, index, line, step
        self.duration, self.before, self.after, self.position = duration, before, after, position
        self.walk_settles = duration is not None  # the walk's next command lets it settle

    def instants(self):
        """(name, ms after the command): its first frame shown, its middle and its last frame before rest."""
        frames = max(1, round(self.duration / FRAME_MS))
        out = {}
        for name, frame in zip(reversed(INSTANTS), (frames - 1, frames // 2, 1)):
            out[max(1, frame) * FRAME_MS] = name
        return sorted(((name, ms) for ms, name in out.items()), key=lambda instant: instant[1])

    def flags_set(self):
        old, new = saved_game.progress(self.before), saved_game.progress(self.after)
        return {k for k, v in new.items() if v is True and old.get(k) is not True}


def uninterrupted(binary, walk, platform):
    """Plays the walk once, noting each animation it starts: those it lets settle, with the state they come to,
    and those it does not, in the walk's order."""
    animations, unsettled, state = [], [], None
    with tempfile.TemporaryDirectory(prefix="oe-instants-") as data_dir:
        for segment, entries in enumerate(walk.segments):
            game = saved_game.Process(binary, data_dir, platform)
            state = state or game.send("state")  # a later segment goes on from the state the last one left
            index = 0
            while index < len(entries):
                line, command, step = entries[index]
                reply = game.send(command)
                if reply is None or not reply["ok"]:
                    game.kill()
                    raise RuntimeError("%s:%d: the uninterrupted walk failed at %r: %s"
                                       % (walk.name, line, command, reply))
                if command == "quit":
                    game.wait()
                    break
                index += 1
                if not command.startswith(ACTIONS):
                    continue
                busy = game.send("state")
                if not busy["animating"] and busy["input"]:
                    state = busy
                    continue
                following = entries[index][1] if index < len(entries) else ""
                if following.startswith("settle"):
                    settled = game.send(following)
                    index += 1
                    after = game.send("state")
                    if settled["waited"] > 0:
                        animations.append(Animation(segment, index - 2, line, step, settled["waited"],
                                                    state["fields"], after["fields"],
                                                    saved_game.position(game, after)))
                    state = after
                else:
                    # The walk goes on before this animation ends (a key of a keypad, a chip dragged on):
                    # it is let settle apart, in a process of its own.
                    unsettled.append(Animation(segment, index - 1, line, step, None, state["fields"], None, None))
            game.kill()
    return animations, unsettled


def settle_apart(binary, walk, openings, platform, animation):
    """Plays the walk to an animation the walk does not let settle, lets it settle there and notes how long it
    took and the state it came to."""
    with tempfile.TemporaryDirectory(prefix="oe-apart-") as data_dir:
        openings.copy_into(data_dir, platform, animation.segment)
        game = saved_game.Process(binary, data_dir, platform)
        game.send_all(walk.commands(animation.segment, animation.index + 1))
        animation.duration = game.send("settle")["waited"]
        after = game.send("state")
        animation.after, animation.position = after["fields"], saved_game.position(game, after)
        game.kill()
    return animation


class Openings:
    """The data folder each segment of the walk starts on (what the segments before it left), played once per
    platform and copied for every instant, since every process of the walk but the last ends by the window's
    close."""

    def __init__(self, binary, walk):
        self.binary, self.walk, self.folders, self.lock = binary, walk, {}, threading.RLock()
        self.root = tempfile.TemporaryDirectory(prefix="oe-openings-")

    def copy_into(self, data_dir, platform, segment):
        with self.lock:
            if (platform, segment) not in self.folders:
                folder = os.path.join(self.root.name, "%s-%d" % (platform, segment))
                if segment:
                    self.copy_into(folder, platform, segment - 1)
                    earlier = saved_game.Process(self.binary, folder, platform)
                    earlier.send_all(self.walk.commands(segment - 1))
                    earlier.wait()
                else:
                    os.makedirs(folder)
                self.folders[(platform, segment)] = folder
        shutil.copytree(self.folders[(platform, segment)], data_dir, dirs_exist_ok=True)


def play_to(binary, walk, openings, data_dir, platform, animation, ms):
    """A new process plays the walk up to `ms` after the animation's command; returns that process."""
    openings.copy_into(data_dir, platform, animation.segment)
    game = saved_game.Process(binary, data_dir, platform)
    commands = walk.commands(animation.segment, animation.index + 1)
    game.send_all(commands + (["wait %.4f" % ms] if ms else []))
    return game


def rest_of_walk(game, binary, walk, data_dir, platform, animation):
    """Plays the walk on from after the animation's settle in the continued game; None, or what went wrong."""
    segment, start = animation.segment, animation.index + 2
    while True:
        entries = walk.segments[segment][start:]
        replies = game.send_all([c for _, c, _ in entries])
        for (line, command, _), reply in zip(entries, replies):
            if not reply["ok"]:
                game.kill()
                return "the rest of the walk failed at %s:%d %r: %s" % (walk.name, line, command, reply.get("error"))
        if len(replies) < len(entries):
            game.kill()
            return "the process ended at %s:%d" % (walk.name, entries[len(replies)][0])
        if segment + 1 == len(walk.segments):
            break
        game.wait()  # the segment ended with the window's close
        segment, start = segment + 1, 0
        game = saved_game.Process(binary, data_dir, platform)
    state = game.send("state")
    game.kill()
    if not state or state.get("label") != "finalpages":
        return "the rest of the walk ended on %r, not the end screen" % (state or {}).get("label")
    return None


def try_instant(binary, walk, openings, platform, animation, instant, whole=False):
    """Saves at one instant and continues: the failures found, as text naming the line, the instant and the
    key, and where the continued game stands (None when it did not continue)."""
    name, ms = instant
    where = "%s:%d (%s) %s, %s at +%d ms" % (walk.name, animation.line, animation.step, platform, name, ms)
    with tempfile.TemporaryDirectory(prefix="oe-instant-") as data_dir:
        play_to(binary, walk, openings, data_dir, platform, animation, ms).save_and_end(platform)
        game, state = saved_game.continue_game(binary, data_dir, platform)
        if game is None:
            return ["%s: %s" % (where, state)], None
        found = saved_game.differences(animation.after, state["fields"]) + saved_game.record_problems(game)
        failures = ["%s: %s" % (where, d) for d in found]
        at = saved_game.position(game, state)
        if whole:
            problem = rest_of_walk(game, binary, walk, data_dir, platform, animation)
            if problem:
                failures.append("%s: %s" % (where, problem))
        else:
            game.kill()
        return failures, at


def strand_of(animation, owners, flagless):
    """The strand whose flags the animation sets; the strand with no flags of its own (the exit) when it sets
    only flags no strand lists; None when it sets none."""
    flags = animation.flags_set()
    for flag in sorted(flags):
        if flag in owners:
            return owners[flag]
    return flagless if flags else None


def whole_walk_sample(tried):
    """For each strand, the last of its animations the walk lets settle whose game continued from the middle
    instant stands where the uninterrupted walk stood (view, close-ups, inspection panel, strip page), so that
    the rest of the walk can play on from there: {strand: (animation, instant)}, and the strands that have
    none."""
    with open(STRANDS, encoding="utf-8") as f:
        table = json.load(f)["strands"]
    owners = {flag: name for name, strand in table.items() for flag in strand["flags"]}
    flagless = next(name for name, strand in table.items() if not strand["flags"])
    chosen = {}
    for (animation, instant), at in tried:
        middle = animation.instants()[len(animation.instants()) // 2]
        strand = strand_of(animation, owners, flagless)
        if strand and instant == middle and at == animation.position and animation.walk_settles:
            chosen[strand] = (animation, instant)
    return chosen, sorted(set(table) - set(chosen), key=int)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", required=True, help="the office-escape executable")
    parser.add_argument("--platform", choices=sorted(saved_game.PLATFORMS), action="append",
                        help="only this platform (repeatable); both by default")
    parser.add_argument("--line", type=int, action="append", help="only the animation started on this walk line")
    parser.add_argument("--instant", choices=INSTANTS, action="append",
                        help="only this instant of each animation (repeatable); all three by default")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)), help="processes at once")
    parser.add_argument("-v", "--verbose", action="store_true", help="list every animation and instant tried")
    args = parser.parse_args()

    began = time.monotonic()
    walk = Walk(WALK)
    openings = Openings(args.binary, walk)
    walked = {platform: uninterrupted(args.binary, walk, platform)
              for platform in args.platform or sorted(saved_game.PLATFORMS)}
    with concurrent.futures.ThreadPoolExecutor(max(1, args.jobs)) as pool:
        jobs = []
        for platform, (settled, unsettled) in walked.items():
            unsettled = [a for a in unsettled if not args.line or a.line in args.line]
            apart = pool.map(lambda a, p=platform: settle_apart(args.binary, walk, openings, p, a), unsettled)
            animations = sorted(settled + [a for a in apart if a.duration], key=lambda a: (a.segment, a.index))
            jobs += [(platform, animation, instant) for animation in animations
                     if not args.line or animation.line in args.line for instant in animation.instants()
                     if not args.instant or instant[0] in args.instant]
        results = list(pool.map(lambda job: try_instant(args.binary, walk, openings, *job), jobs))
        # The rest of the walk from one continued game per strand and platform.
        whole_jobs, unsampled = [], []
        for platform in args.platform or sorted(saved_game.PLATFORMS):
            tried = [((a, i), at) for (p, a, i), (_, at) in zip(jobs, results) if p == platform]
            chosen, missing = whole_walk_sample(tried)
            whole_jobs += [(platform, a, i) for a, i in chosen.values()]
            if not args.line and (not args.instant or "middle" in args.instant):
                unsampled += ["%s: no game of strand %s continued where the walk stood, to play the rest of the "
                              "walk from" % (platform, strand) for strand in missing]
        whole_results = list(pool.map(lambda job: try_instant(args.binary, walk, openings, *job, whole=True),
                                      whole_jobs))
    failures = [f for found, _ in results + whole_results for f in found] + unsampled
    if args.verbose:
        for (platform, animation, (name, ms)), (found, _) in zip(jobs, results):
            print("%s:%d %s %s +%d ms: %s" % (walk.name, animation.line, platform, name, ms,
                                              "differs" if found else "equal"))
        for platform, animation, (name, ms) in whole_jobs:
            print("%s:%d %s %s +%d ms: continued to the end" % (walk.name, animation.line, platform, name, ms))
    for failure in failures:
        print(failure, file=sys.stderr)
    print("every_instant: %d instants of %d animations tried, %d instants differ; the rest of the walk played "
          "from %d continued games; %.1f s" % (len(jobs), len({(j[0], id(j[1])) for j in jobs}),
                                                sum(1 for found, _ in results if found), len(whole_jobs),
                                                time.monotonic() - began))
    return 1 if failures else 0

if __name__ == "__main__":
    sys.exit(main())
