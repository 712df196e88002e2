#!/usr/bin/python3
"""Checks that the game's mark painted into the main menu's background stays whole on the stage and clear of
the mode buttons in the window shapes players use.

The menu covers the stage with the background (scaled to fill it, the overflow cut evenly on both sides), and
the stage is the design stage extended by the window's spare room, so a narrow or tall window cuts the
picture's sides. The mark's bounds are read from its group in the picture's source; the mode column's place
from the menu's code.

Run by ctest with MRV_SOURCE_DIR set to the repository.
"""
import math
import os
import pathlib
import re
import unittest
import xml.etree.ElementTree as ET

SOURCE = pathlib.Path(os.environ.get("MRV_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))
PICTURE = SOURCE / "content" / "ui" / "loose" / "main-bg.svg"
MENU_CODE = SOURCE / "src" / "game" / "views" / "ui" / "lobby" / "MainScreenUI.cpp"
RUNTIME_CODE = SOURCE / "src" / "platform" / "runtime" / "Runtime.hpp"
SVG = "{http://www.w3.org/2000/svg}"
NUMBER = re.compile(r"-?\d+(?:\.\d+)?")

# Windows in pixels: 16:9, 4:3, a narrow one, a wide one and a tall one.
WINDOWS = [(960, 540), (960, 720), (640, 600), (1240, 500), (600, 640)]


def multiply(a, b):
    """The affine matrix (a, b, c, d, e, f) of applying b, then a."""
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1], a[0] * b[2] + a[2] * b[3],
            a[1] * b[2] + a[3] * b[3], a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def transform_of(element):
    matrix = (1, 0, 0, 1, 0, 0)
    for kind, args in re.findall(r"(\w+)\(([^)]*)\)", element.get("transform", "")):
        values = [float(v) for v in NUMBER.findall(args)]
        if kind == "translate":
            step = (1, 0, 0, 1, values[0], values[1] if len(values) > 1 else 0)
        elif kind == "scale":
            step = (values[0], 0, 0, values[-1], 0, 0)
        elif kind == "rotate":
            angle = math.radians(values[0])
            step = (math.cos(angle), math.sin(angle), -math.sin(angle), math.cos(angle), 0, 0)
        else:
            raise AssertionError(f"unexpected transform {kind}")
        matrix = multiply(matrix, step)
    return matrix


def shape_points(element, stroke):
    """Points whose hull holds the shape, its stroke included (a path's control points bound its curves)."""
    tag = element.tag.removeprefix(SVG)
    pad = stroke / 2 if element.get("stroke", "none") != "none" or stroke else 0
    if tag == "rect":
        x, y = float(element.get("x", 0)), float(element.get("y", 0))
        w, h = float(element.get("width")), float(element.get("height"))
        corners = [(x, y), (x + w, y), (x, y + h), (x + w, y + h)]
        return [(px + dx, py + dy) for px, py in corners for dx in (-pad, pad) for dy in (-pad, pad)]
    if tag == "circle":
        cx, cy, r = float(element.get("cx")), float(element.get("cy")), float(element.get("r")) + pad
        return [(cx + r * math.cos(a / 8 * math.pi), cy + r * math.sin(a / 8 * math.pi)) for a in range(16)]
    if tag == "path":
        points, x, y = [], 0.0, 0.0
        for command, args in re.findall(r"([MLHVC])([^MLHVC]*)", element.get("d")):
            values = [float(v) for v in NUMBER.findall(args)]
            if command == "H":
                for x in values:
                    points.append((x, y))
            elif command == "V":
                for y in values:
                    points.append((x, y))
            else:
                for i in range(0, len(values), 2):
                    x, y = values[i], values[i + 1]
                    points.append((x, y))
        return [(px + dx, py + dy) for px, py in points for dx in (-pad, pad) for dy in (-pad, pad)]
    return []


def bounds(element, matrix=(1, 0, 0, 1, 0, 0), stroke=0.0):
    """Left, top, right, bottom of everything drawn under the element, in picture units."""
    matrix = multiply(matrix, transform_of(element))
    stroke = float(element.get("stroke-width", stroke))
    xs, ys = [], []
    for px, py in shape_points(element, stroke):
        xs.append(matrix[0] * px + matrix[2] * py + matrix[4])
        ys.append(matrix[1] * px + matrix[3] * py + matrix[5])
    for child in element:
        box = bounds(child, matrix, stroke)
        if box:
            xs += [box[0], box[2]]
            ys += [box[1], box[3]]
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None


def code_number(path, pattern):
    found = re.search(pattern, path.read_text(encoding="utf-8"), re.S)
    assert found, f"{pattern} not in {path.name}"
    return float(found.group(1))


class MenuMarkTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        root = ET.parse(PICTURE).getroot()
        cls.picture = [float(v) for v in root.get("viewBox").split()][2:]
        mark = root.find(f".//{SVG}g[@id='menu-mark']")
        assert mark is not None, "the mark's group is missing"
        cls.mark = bounds(mark)
        cls.design = (code_number(RUNTIME_CODE, r"DesignWidth = (\d+)"),
                      code_number(RUNTIME_CODE, r"DesignHeight = (\d+)"))
        cls.column_right = code_number(MENU_CODE, r"column_ = .*?anchored\(\{\}, (\d+), \{\}, \{\}\)")
        cls.column_width = code_number(MENU_CODE, r"column_->setExplicitWidth\((\d+)\)")

    def test_mark_is_whole_and_clear_of_the_mode_column(self):
        pw, ph = self.picture
        for window in WINDOWS:
            with self.subTest(window=window):
                scale = min(window[0] / self.design[0], window[1] / self.design[1])
                sw, sh = window[0] / scale, window[1] / scale
                cover = max(sw / pw, sh / ph)
                left = (self.mark[0] - pw / 2) * cover + sw / 2
                right = (self.mark[2] - pw / 2) * cover + sw / 2
                top = (self.mark[1] - ph / 2) * cover + sh / 2
                bottom = (self.mark[3] - ph / 2) * cover + sh / 2
                column_left = sw - self.column_right - self.column_width
                self.assertGreaterEqual(left, 0, "cut at the left edge")
                self.assertGreaterEqual(top, 0, "cut at the top")
                self.assertLessEqual(bottom, sh, "cut at the bottom")
                self.assertLessEqual(right, column_left, "under the mode buttons")


if __name__ == "__main__":
    unittest.main()
