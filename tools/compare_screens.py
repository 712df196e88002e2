#!/usr/bin/env python3
"""Compares two runs of the game at the same moment, for people to look at: each run gives two screenshots a
second apart, whose differences show where its frame moves. Writes a picture of where the first screenshots of the
two runs differ, over the second run dimmed: yellow where a frame moves (grown by a few pixels), red elsewhere. Red
over text is text drawn in another face; red may also mark what each run picks at random, as a bot's name and what
it says, which is why the picture is looked at rather than counted.

compare_screens.py A1 A2 B1 B2 OUT.png
"""

import sys

import numpy as np
from PIL import Image, ImageFilter

# Channel differences up to this are rounding, not drawing.
LEVEL = 8
# How far a moving part may have gone beyond where it was seen moving, in pixels.
GROWTH = 6


def load(path):
    return np.asarray(Image.open(path).convert("RGB"), dtype=np.int16)


def differs(a, b):
    return np.abs(a - b).max(axis=2) > LEVEL


def main(a1, a2, b1, b2, out):
    shots = [load(p) for p in (a1, a2, b1, b2)]
    if len({s.shape for s in shots}) != 1:
        sys.exit("compare_screens: the screenshots differ in size")
    moving = differs(shots[0], shots[1]) | differs(shots[2], shots[3])
    grown = Image.fromarray(moving.astype(np.uint8) * 255).filter(ImageFilter.MaxFilter(2 * GROWTH + 1))
    moving = np.asarray(grown) > 0
    different = differs(shots[0], shots[2])
    strays = different & ~moving
    picture = (shots[2] // 3).astype(np.uint8)
    picture[different & moving] = (255, 220, 0)
    picture[strays] = (255, 0, 0)
    Image.fromarray(picture).save(out)
    total = shots[0].shape[0] * shots[0].shape[1]
    print(f"{int(different.sum())} of {total} pixels differ, {int((different & moving).sum())} where the frame moves, "
          f"{int(strays.sum())} elsewhere; {int(moving.sum())} pixels move")
    if strays.any():
        ys, xs = np.nonzero(strays)
        print(f"where the frame does not move, they differ within x {xs.min()}..{xs.max()}, y {ys.min()}..{ys.max()}")


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    main(*sys.argv[1:])
