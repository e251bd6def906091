#!/usr/bin/env python3
"""Tests of the rules the art keeps for a phone: the committed rooms have no control or words
under the banner, no control under the top bar and no words too small to read (stage_layout.py), that check finds what it
must in small made-up clips, and the pipe board's pieces can form no connected route but the
one its rules accept."""
import json
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
os.environ.setdefault("OE_ART_DIR", tempfile.mkdtemp(prefix="oe-art-rules-"))   # the generators write here

import puzzle_pipes_art as pipes  # noqa: E402
from stage_layout import Layout, faults  # noqa: E402

COMMITTED = os.path.normpath(os.path.join(HERE, "..", "..", "art"))


def write(root, rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def svg(w, h, body=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>'


class CommittedArtTest(unittest.TestCase):
    def test_no_control_or_words_under_the_banner_and_every_word_readable(self):
        self.assertEqual(faults(Layout(COMMITTED)), [])


class LayoutCheckTest(unittest.TestCase):
    """One view container holding one placement; what the check says about it."""

    def faults_of(self, child, picture=None, target_children=None):
        root = tempfile.mkdtemp(prefix="oe-layout-")
        write(root, "pictures/p.svg", picture or svg(60, 60))
        write(root, "pictures/touch/hit_60x60.svg", svg(60, 60))
        write(root, "clips/Target.json", json.dumps({"symbol": "Target", "children": target_children or
                                                     [{"picture": "touch/hit_60x60.svg"}]}))
        write(root, "clips/Symbol121_682_x.json", json.dumps({"symbol": "Symbol121_682_x", "children": [child]}))
        return faults(Layout(root))

    def test_controls(self):
        cases = [  # placement, whether it is a fault
            ({"name": "w1", "clip": "Target", "x": 300, "y": 360}, False),            # ends at 420
            ({"name": "w1", "clip": "Target", "x": 300, "y": 380}, True),             # reaches 440
            ({"name": "anything", "clip": "Target", "x": 300, "y": 380}, True),       # a touch area makes it one
            ({"name": "w1", "clip": "Target", "x": 120, "y": 400}, True),             # 120..180 meets 166
            ({"name": "w1", "clip": "Target", "x": 100, "y": 400}, False),            # 100..160 left of it
            ({"name": "w1", "clip": "Target", "x": 650, "y": 400}, False),            # beside the banner
            ({"name": "w1", "clip": "Target", "x": 300, "y": 200, "scale": 4}, True),  # scaled down to 440
            ({"name": "w1", "clip": "Target", "x": 300, "y": 30}, True),              # up under the top bar
            ({"name": "w1", "clip": "Target", "x": 300, "y": 44}, False),             # just below it
        ]
        for child, fault in cases:
            with self.subTest(child=child):
                self.assertEqual(bool(self.faults_of(child)), fault)

    def test_a_look_that_fills_the_stage_is_a_closeup_not_a_control(self):
        closeup = [{"picture": "touch/hit_60x60.svg", "from": 1, "to": 1},
                   {"picture": "p.svg", "from": 2, "to": 2}]
        self.assertEqual(self.faults_of({"name": "m1", "clip": "Target", "x": 100, "y": 100},
                                        picture=svg(800, 480), target_children=closeup), [])

    def test_words(self):
        def words(size, y=100, cls="", transform=""):
            c = f' class="{cls}"' if cls else ""
            return svg(800, 480, f'<g transform="{transform}"><text x="400" y="{y}" font-size="{size}"{c}>CODE 4376'
                                 f'</text></g>')
        cases = [  # picture, placement scale, the fault's first words (None: no fault)
            (words(14), 1, None),
            (words(13), 1, "words too small"),
            (words(28), 0.4, "words too small"),                   # 11.2 px once placed
            (words(10, transform="scale(2)"), 1, None),            # 20 px inside the picture
            (words(12, cls="caption"), 1, None),
            (words(11, cls="caption"), 1, "words too small"),
            (words(5, cls="marking"), 1, None),
            (words(16, y=445), 1, "words under the banner"),
            (words(16, y=445, cls="marking"), 1, "words under the banner"),
        ]
        for picture, scale, fault in cases:
            with self.subTest(picture=picture, scale=scale):
                found = self.faults_of({"picture": "p.svg", "scale": scale}, picture=picture)
                self.assertEqual([f.split(":")[0] for f in found], [fault] if fault else [])

    def test_text_fields_are_measured_and_placed_too(self):
        field = {"name": "txt", "text": {"width": 100, "height": 20, "size": 12, "color": "#000"}, "value": "42",
                 "x": 300, "y": 420}
        self.assertEqual([f.split(":")[0] for f in self.faults_of(field)],
                         ["words under the banner", "words too small"])


class PipeRouteTest(unittest.TestCase):
    """Every route from the inlet to the outlet that the pieces could be turned to show."""

    @staticmethod
    def turned(sides):
        order = "URDL"
        return {frozenset(order[(order.index(s) + k) % 4] for s in sides) for k in range(4)}

    def routes(self):
        board = {cell: sides for _, cell, sides in pipes.pieces()}
        found = []

        def follow(cell, entry, path):
            path = path + [cell]
            for opening in self.turned(board[cell]):
                if entry not in opening:
                    continue
                for out in opening - {entry}:
                    if cell == pipes.RUN[-1] and out == pipes.EXIT:
                        found.append(path)
                    dr, dc = pipes.STEP[out]
                    nxt = (cell[0] + dr, cell[1] + dc)
                    if nxt in board and nxt not in path:
                        follow(nxt, pipes.OPPOSITE[out], path)

        follow(pipes.RUN[0], pipes.ENTRY, [])
        return {tuple(r) for r in found}

    def test_the_only_route_that_can_look_connected_is_the_run(self):
        self.assertEqual(self.routes(), {tuple(pipes.RUN)})

    def test_the_pieces_off_the_run_are_stubs(self):
        for n, cell, sides in pipes.pieces():
            with self.subTest(piece=n):
                self.assertEqual(len(sides) == 1, cell not in pipes.RUN)


if __name__ == "__main__":
    unittest.main()
