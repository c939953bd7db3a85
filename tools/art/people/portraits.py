# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the five girls' portraits (transparent background, waist-up).

Each portrait is laid into the 400 x 270 picture area at a fixed place; the face
centre below is chosen so that every girl stands near the middle of that area.
Run from anywhere: python3 tools/art/people/portraits.py
"""

import os

from figure_kit import Doc, Pen
import girls

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                   "assets", "pictures", "Form4")

# file, width, height, drawing, face centre inside the picture
PORTRAITS = [
    ("Image23.svg", 208, 250, girls.ling_er, (96, 88)),
    ("Image19.svg", 274, 250, girls.chun_li, (144, 88)),
    ("Image22.svg", 251, 250, girls.yue_ru, (140, 90)),
    ("Image21.svg", 305, 250, girls.pei, (150, 88)),
    ("Image20.svg", 273, 250, girls.xiao_mei, (124, 98)),
]


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, w, h, draw, (cx, cy) in PORTRAITS:
        doc = Doc(w, h, 1.5)
        draw(Pen(doc, cx, cy, 1.0))
        doc.save(os.path.join(OUT, name))


if __name__ == "__main__":
    main()
