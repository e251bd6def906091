#!/usr/bin/env python3
"""Tests of the timeline vocabulary: the placements it derives (spans, shifts, touch areas),
and the mistakes it refuses. Writes into a temporary art folder."""
import json
import os
import sys
import tempfile
import unittest

OUT = tempfile.mkdtemp(prefix="oe-timeline-")
os.environ["OE_ART_DIR"] = OUT
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from timeline import (MIN_TOUCH, SceneObject, clip, hotspot_clip, key, pic, runs, target_clip,  # noqa: E402
                      write_clip)


def written(symbol):
    with open(os.path.join(OUT, "clips", symbol + ".json"), encoding="utf-8") as f:
        return json.load(f)


class PlacementsTest(unittest.TestCase):
    def test_defaults_are_left_out_and_set_fields_kept(self):
        write_clip("Plain", [pic("a.svg")])
        self.assertEqual(written("Plain"), {"symbol": "Plain", "children": [{"picture": "a.svg"}]})
        write_clip("Held", [], frames=2, labels={"s1": 2}, cls="Base", autoplay=False)
        self.assertEqual(written("Held"), {"symbol": "Held", "class": "Base", "frames": 2, "autoplay": False,
                                           "labels": {"s1": 2}, "children": []})

    def test_touch_area_grows_only_what_is_smaller_than_a_fingertip(self):
        cases = [  # picture size, expected hit area and its offset (None: no area added)
            ((22, 14), (55, 55, -16.5, -20.5)),
            ((104, 30), (104, 55, 0, -12.5)),
            ((60, 60), None),
        ]
        for size, expected in cases:
            with self.subTest(size=size):
                target_clip("Target", "thing.svg", size)
                children = written("Target")["children"]
                self.assertEqual(children[-1], {"picture": "thing.svg"})
                if expected is None:
                    self.assertEqual(len(children), 1)
                    continue
                w, h, x, y = expected
                self.assertEqual(children[0], {"picture": f"touch/hit_{w}x{h}.svg", "x": x, "y": y})
                self.assertGreaterEqual(min(w, h), MIN_TOUCH)
                with open(os.path.join(OUT, "pictures", children[0]["picture"]), encoding="utf-8") as f:
                    self.assertIn(f'width="{w}" height="{h}"', f.read())

    def test_closeup_content_in_stage_space_is_shifted_to_the_hotspot_keys_included(self):
        hotspot_clip("Spot", (100, 50), "look.svg", "close.svg",
                     content=[clip("obj", "Thing", x=300, y=200, keys=[key(2, x=320), key(9, alpha=0)])],
                     later=["open.svg", ["open.svg", pic("pipe.svg", name="sk", x=4)]])
        data = written("Spot")
        self.assertEqual(data["frames"], 4)
        self.assertEqual(data["children"], [
            {"picture": "look.svg", "from": 1, "to": 1},
            {"picture": "close.svg", "from": 2, "to": 2, "x": -100, "y": -50},
            {"name": "obj", "clip": "Thing", "from": 2, "to": 2, "x": 200, "y": 150,
             "keys": [{"frame": 2, "x": 220}, {"frame": 9, "alpha": 0}]},
            {"picture": "open.svg", "from": 3, "to": 3},
            {"picture": "open.svg", "from": 4, "to": 4},
            {"picture": "pipe.svg", "name": "sk", "from": 4, "to": 4, "x": 4},
        ])


class SceneObjectTest(unittest.TestCase):
    def test_targets_stand_on_exactly_their_frames(self):
        self.assertEqual(runs([7, 1, 2, 3, 3]), [(1, 3), (7, 7)])
        box = SceneObject("Box", 8, labels={"s1": 7})
        box.target("w1", "Lid", 10, 20, frames=[1, 2, 3, 7])
        box.write()
        spans = [(c["from"], c["to"]) for c in written("Box")["children"] if c["name"] == "w1"]
        self.assertEqual(spans, [(1, 3), (7, 7)])

    def test_mistakes_are_refused_naming_the_clip(self):
        box = SceneObject("Box", 10)
        mistakes = [
            lambda: SceneObject("Box", 10, labels={"s1": 11}),
            lambda: box.rest(0, pic("a.svg")),
            lambda: box.rest(4, pic("a.svg"), last=12),
            lambda: box.animate(2, 6, pic("a.svg"), [key(7, alpha=0)]),
            lambda: box.target("w9", "Lid", 0, 0, frames=[1]),
            lambda: box.target("w1", "Lid", 0, 0, frames=[10, 11]),
        ]
        for k, mistake in enumerate(mistakes):
            with self.subTest(case=k), self.assertRaisesRegex(ValueError, "Box"):
                mistake()


if __name__ == "__main__":
    unittest.main()
