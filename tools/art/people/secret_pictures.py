# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the two pictures hidden behind the room's wall calendar and wall portrait.

Image34: a class-photo style group picture of the hero and the five girls.
Image33: the "author's photo", a joke picture meant to be hopelessly degraded.
SVG filters are not available to the game's renderer, so the blur is faked with
stacks of translucent shapes, colour bands and scan lines.
Run from anywhere: python3 tools/art/people/secret_pictures.py
"""

import math
import os
import random

from figure_kit import (Doc, Pen, INK, WHITE, PAPER, LEAF, DARK_GREEN, CORAL, SUN, fmt, light,
                        shade, mix)
import girls
from hero import hero

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                   "assets", "pictures", "Form4")


# ----- the group picture ------------------------------------------------------------

def group_picture():
    w, h = 310, 235
    doc = Doc(w, h, 1.0)
    p = Pen(doc)
    # the photo: sky, the school behind, a strip of lawn
    sky = doc.linear_gradient("sky", 0, 30, 0, 150, [(0, "#9fd3f0"), (1, "#dff2fb")])
    p.path("M 0 0 L %d 0 L %d %d L 0 %d Z" % (w, w, h, h), sky, None)
    p.path("M 20 150 L 20 70 L 290 70 L 290 150 Z", "#f7e3c6")
    p.path("M 14 72 L 296 72 L 290 62 L 20 62 Z", "#c98b57")
    for x in range(34, 290, 40):
        p.round_rect(x, 84, 22, 28, 2, "#cfe9f7")
        p.line_path("M %d 84 L %d 112" % (x + 11, x + 11), WHITE, 1.5)
    p.path("M 0 148 L %d 148 L %d %d L 0 %d Z" % (w, w, h, h), "#a8d672")
    p.ellipse(20, 112, 24, 30, LEAF)
    p.ellipse(292, 116, 22, 28, LEAF)
    # back row: 灵儿, the hero and 春丽; front row: 林月如, 孙小美 and 陈佩
    k = 0.5
    girls.ling_er(p.sub(100, 98, k), detail=1)
    girls.chun_li(p.sub(212, 98, k), detail=1)
    hero(p.sub(156, 86, 0.54), detail=1)
    girls.yue_ru(p.sub(48, 144, k, mirror=True), detail=1)
    girls.pei(p.sub(264, 142, k, mirror=True), detail=1)
    girls.xiao_mei(p.sub(156, 162, 0.47), detail=1)
    # photo border and the title band
    p.path("M 0 0 L %d 0 L %d %d L 0 %d Z M 5 5 L 5 %d L %d %d L %d 5 Z"
           % (w, w, h, h, h - 5, w - 5, h - 5, w - 5), PAPER, None)
    p.path("M 5 5 L %d 5 L %d %d L 5 %d Z" % (w - 5, w - 5, h - 5, h - 5), "none", INK, 1.5)
    p.path("M 0 0 L %d 0 L %d %d L 0 %d Z" % (w, w, h, h), "none", INK, 2)
    p.path("M 100 6 L 210 6 L 202 19 L 210 32 L 100 32 L 108 19 Z", CORAL, INK, 1.5)
    doc.text(155, 26, "全家福", 18, WHITE)
    doc.save(os.path.join(OUT, "Image34.svg"))


# ----- the author's photo ---------------------------------------------------------------

def author_photo():
    w, h = 250, 185
    doc = Doc(w, h, 1.0)
    p = Pen(doc)
    rnd = random.Random(1999)
    # heavy colour banding instead of a smooth background
    bands = ["#6f8fa8", "#7d9bb0", "#8ba6b5", "#9bb0b4", "#aab7ae", "#b9bca3", "#c7be96",
             "#c9b489", "#c0a37c", "#b08f70"]
    band_h = h / len(bands)
    for i, c in enumerate(bands):
        p.path("M 0 %s L %d %s L %d %s L 0 %s Z" % (fmt(i * band_h), w, fmt(i * band_h), w,
                                                   fmt((i + 1) * band_h + 0.5), fmt((i + 1) * band_h + 0.5)),
               c, None)
    # the figure, smeared: shifted copies in washed-out colours
    copies = [(-9, 3, "#d06a6a"), (8, -2, "#5a8ad0"), (3, 6, "#6ab07a"), (-4, -5, "#f0c8a0"),
              (0, 0, "#e8b890")]
    for dx, dy, c in copies:
        smeared_person(p.sub(125 + dx, 92 + dy), c, 0.22)
    # a soft glow made of concentric rings around the head and the body
    for i in range(10):
        p.ellipse(124, 76, 44 - i * 3.6, 50 - i * 4, "#f4d2b4", None, opacity=0.09)
        p.ellipse(124, 170, 92 - i * 6, 52 - i * 3, "#4a5a7a", None, opacity=0.08)
    for i in range(8):
        p.ellipse(122, 44, 44 - i * 4, 24 - i * 2.2, "#3a3038", None, opacity=0.12)
    for dx, dy in ((-14, 4), (12, -6), (4, 10)):
        p.ellipse(122 + dx, 46 + dy, 40, 18, "#3a3038", None, opacity=0.1)
    # the eyes and smile: barely there, and doubled like a shaky exposure
    for gx, gy, ghost in ((0, 0, 1.0), (7, 3, 0.55), (-5, -4, 0.4)):
        for x in (109, 139):
            for r in (7, 5, 3):
                p.ellipse(x + gx, 78 + gy, r, r * 0.8, "#3a3038", None, opacity=0.14 * ghost)
        for i in range(4):
            p.path("M %s %s Q %s %s %s %s" % (fmt(106 - i * 1.5 + gx), fmt(100 + gy), fmt(124 + gx),
                                            fmt(112 + i + gy), fmt(142 + i * 1.5 + gx), fmt(100 + gy)),
                   "none", "#7a3a3a", 3 + i * 2, opacity=0.15 * ghost)
    # an over-exposed patch washing out one side of the face
    for i in range(6):
        p.ellipse(150, 70, 30 - i * 4, 34 - i * 5, "#fff6e6", None, opacity=0.12)
    # blocky compression damage
    for _ in range(26):
        bx = rnd.randrange(0, w - 16, 8)
        by = rnd.randrange(0, h - 16, 8)
        size = rnd.choice((8, 8, 16))
        c = rnd.choice(bands + ["#e8b890", "#3a3038", "#d06a6a"])
        p.path("M %d %d L %d %d L %d %d L %d %d Z" % (bx, by, bx + size, by, bx + size, by + size, bx, by + size),
               c, None, opacity=0.35)
    # scan lines and two torn tracking bands
    for y in range(2, h, 6):
        p.path("M 0 %d L %d %d L %d %d L 0 %d Z" % (y, w, y, w, y + 2, y + 2), "#1a1420", None, opacity=0.12)
    for y, shift in ((52, 14), (128, -18)):
        p.path("M 0 %d L %d %d L %d %d L 0 %d Z" % (y, w, y, w, y + 7, y + 7), "#ffffff", None, opacity=0.25)
        smeared_strip(p, y, shift)
    p.path("M 0 0 L %d 0 L %d %d L 0 %d Z" % (w, w, h, h), "none", INK, 2)
    doc.save(os.path.join(OUT, "Image33.svg"))


def smeared_person(p, colour, opacity):
    """A vague head-and-shoulders shape, drawn as fuzzy layers."""
    for grow in (10, 6, 3, 0):
        p.ellipse(0, -16, 30 + grow, 36 + grow, colour, None, opacity=opacity)
        p.path("M %s 95 C %s 40 %s 28 0 28 C %s 28 %s 40 %s 95 Z"
               % (fmt(-80 - grow), fmt(-72 - grow), fmt(-40 - grow), fmt(40 + grow),
                  fmt(72 + grow), fmt(80 + grow)), colour, None, opacity=opacity)


def smeared_strip(p, y, shift):
    """A slice of the picture shifted sideways, as a bad scan does."""
    p.path("M %d %d L %d %d L %d %d L %d %d Z" % (90 + shift, y, 160 + shift, y, 160 + shift, y + 7,
                                                   90 + shift, y + 7), "#e8b890", None, opacity=0.4)


def main():
    os.makedirs(OUT, exist_ok=True)
    group_picture()
    author_photo()


if __name__ == "__main__":
    main()
