#!/usr/bin/env python3
"""Tests of the markup rewriting every picture goes through on its way to a file."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svg import paint_opacity  # noqa: E402


class PaintOpacityTest(unittest.TestCase):
    def test_opacity_moves_onto_the_one_paint(self):
        cases = [
            ('<rect x="0" fill="#fff" opacity="0.5"/>', '<rect x="0" fill="#fff" fill-opacity="0.5"/>'),
            ('<circle r="2" opacity="0.5"/>', '<circle r="2" fill-opacity="0.5"/>'),  # fills black by default
            ('<path d="M0,0" fill="none" stroke="#000" opacity="0.4"/>',
             '<path d="M0,0" fill="none" stroke="#000" stroke-opacity="0.4"/>'),
            ('<line x1="0" stroke="#000" opacity="0.3"/>', '<line x1="0" stroke="#000" stroke-opacity="0.3"/>'),
            ('<rect fill="#fff" fill-opacity="0.5" opacity="0.5"/>', '<rect fill="#fff" fill-opacity="0.25"/>'),
            ('<text x="1" fill="#fff" opacity="0.6">a</text>', '<text x="1" fill="#fff" fill-opacity="0.6">a</text>'),
        ]
        for given, written in cases:
            with self.subTest(given):
                self.assertEqual(paint_opacity(given), written)

    def test_what_paints_both_or_is_no_shape_keeps_its_opacity(self):
        for given in ['<rect fill="#fff" stroke="#000" opacity="0.5"/>', '<g opacity="0.5"><rect/></g>',
                      '<stop offset="0" stop-opacity="0.5"/>', '<rect fill="#fff" fill-opacity="0.5"/>']:
            with self.subTest(given):
                self.assertEqual(paint_opacity(given), given)


if __name__ == "__main__":
    unittest.main()
