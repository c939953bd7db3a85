# SPDX-License-Identifier: GPL-3.0-or-later
"""Pictures of the front windows: the title picture and the author's self-portrait."""
from parts import cloud, kite
from svgkit import (
    CLOUD, CORAL, INK, LAVENDER, LEAF, NAVY, PAPER, ROSE, SCHOOL_BLUE, SKIN,
    SKIN_SHADE, SKY_LOW, SKY_TOP, SUN, WALL, WALL_SHADE, WOOD, WOOD_DARK,
    Picture, circle, ellipse, group, ink, line, linear, path, rect, text,
)

TITLE = "纸鸢时光"


def _lettering(x, y, content, size, fill, anchor="middle"):
    """Bold lettering with a white halo and an ink outline, so it reads on the sky."""
    common = {"text_anchor": anchor, "font_weight": "bold"}
    return group(
        text(x, y, content, size, fill=CLOUD, stroke=CLOUD, stroke_width=size * 0.22,
             stroke_linejoin="round", **common),
        text(x, y, content, size, fill=fill, stroke=INK, stroke_width=size * 0.06,
             stroke_linejoin="round", **common),
    )


def title_picture():
    pic = Picture(358, 97, "Title picture")
    pic.define(linear("titlesky", [(0, SKY_TOP), (1, SKY_LOW)]))
    pic.add(rect(0, 0, 358, 97, fill="url(#titlesky)"))
    pic.add(circle(330, 18, 26, fill=SUN, fill_opacity=0.35))
    pic.add(circle(330, 18, 14, fill=SUN, fill_opacity=0.8))
    pic.add(cloud(70, 80, 1.3), cloud(210, 88, 1.6), cloud(320, 84, 1.1), cloud(150, 18, 0.7))
    # Far hills along the bottom edge.
    pic.add(path("M0,97 L0,86 Q40,74 90,86 Q150,72 210,88 Q270,76 358,86 L358,97 Z", fill=LEAF, fill_opacity=0.45))
    # Kites flying, their strings running down out of the picture.
    pic.add(path("M38,46 Q60,80 96,97", fill="none", stroke=INK, stroke_width=1, stroke_opacity=0.5))
    pic.add(path("M316,46 Q300,80 276,97", fill="none", stroke=INK, stroke_width=1, stroke_opacity=0.5))
    pic.add(kite(36, 30, 1.55, ROSE, SUN))
    pic.add(kite(318, 34, 1.25, LAVENDER, CLOUD))
    pic.add(kite(292, 12, 0.6, SUN, CORAL))
    # The title, with the version on a little tag.
    pic.add(_lettering(176, 63, TITLE, 46, CORAL))
    pic.add(path("M92,72 Q176,82 262,72", fill="none", stroke=SCHOOL_BLUE, stroke_width=2.5, stroke_linecap="round"))
    pic.add(rect(266, 56, 30, 17, rx=8.5, fill=SCHOOL_BLUE, **ink(1.5)))
    pic.add(text(281, 69, "3.0", 12, fill=CLOUD, text_anchor="middle", font_weight="bold"))
    return pic


def author_picture():
    pic = Picture(100, 108, "The author at his computer")
    pic.define(linear("screen", [(0, "#6fb7e6"), (1, "#cdebf8")]))
    pic.add(rect(0, 0, 100, 108, fill=WALL))
    for x in range(6, 100, 16):
        pic.add(rect(x, 0, 6, 88, fill=WALL_SHADE, fill_opacity=0.35))
    # A small kite poster on the wall.
    pic.add(rect(4, 5, 14, 20, rx=1, fill=PAPER, **ink(1)))
    pic.add(kite(11, 11, 0.38, ROSE, SUN))
    # The author: shoulders and head.
    pic.add(path("M10,108 L12,82 Q14,68 36,66 Q58,68 60,82 L62,108 Z", fill=SCHOOL_BLUE, **ink(1.5)))
    pic.add(path("M28,67 L36,78 L44,67", fill=PAPER, **ink(1.2)))
    pic.add(rect(31, 58, 10, 10, fill=SKIN_SHADE, **ink(1.2)))
    pic.add(circle(20, 42, 4, fill=SKIN, **ink(1.2)))
    pic.add(circle(52, 42, 4, fill=SKIN, **ink(1.2)))
    pic.add(ellipse(36, 40, 16, 18, fill=SKIN, **ink(1.5)))
    hair = ("M19,40 Q16,22 28,19 L30,14 L35,19 L39,13 L42,19 Q55,21 53,40 "
            "Q50,30 44,27 Q40,31 33,30 Q27,31 24,29 Q21,33 19,40 Z")
    pic.add(path(hair, fill="#2b2630", **ink(1.5)))
    # Round glasses and a friendly smile.
    for gx in (29.5, 42.5):
        pic.add(circle(gx, 42, 5.5, fill=CLOUD, fill_opacity=0.45, **ink(1.5)))
        pic.add(ellipse(gx, 42.5, 1.4, 1.9, fill=INK))
    pic.add(line(35, 41.5, 37, 41.5, **ink(1.5)))
    pic.add(circle(25, 49, 2, fill="#f6a5a5"))
    pic.add(circle(47, 49, 2, fill="#f6a5a5"))
    pic.add(path("M31,51 Q36,56 41,51", fill="#e56b6b", **ink(1.2)))
    # Waving hand.
    pic.add(path("M12,84 Q8,72 9,62", fill="none", **ink(6)))
    pic.add(path("M12,84 Q8,72 9,62", fill="none", stroke=SCHOOL_BLUE, stroke_width=3.5, stroke_linecap="round"))
    pic.add(path("M5,60 Q4,52 7,50 L8,55 L9,49 L11,49 L11,55 L13,50 L15,51 L13,58 Q14,61 11,63 Q7,64 5,60 Z",
                 fill=SKIN, **ink(1.2)))
    # Desk with the computer on it.
    pic.add(rect(0, 90, 100, 18, fill=WOOD, **ink(1.5)))
    pic.add(line(0, 94, 100, 94, stroke=WOOD_DARK, stroke_width=1))
    pic.add(path("M60,44 Q60,40 64,40 L94,40 Q98,40 98,44 L98,80 L60,80 Z", fill="#ece3d2", **ink(1.5)))
    pic.add(rect(64, 44, 30, 26, rx=2, fill="url(#screen)", **ink(1.2)))
    pic.add(kite(79, 51, 0.4, ROSE, SUN))
    pic.add(circle(92, 75, 1.4, fill=LEAF))
    pic.add(path("M70,80 L88,80 L92,88 L66,88 Z", fill="#ddd2bf", **ink(1.2)))
    pic.add(rect(44, 86, 36, 6, rx=1.5, fill="#f3ecdf", **ink(1.2)))
    for x in range(47, 78, 5):
        pic.add(line(x, 89, x + 2.5, 89, stroke=NAVY, stroke_width=1))
    pic.add(path("M82,85 Q82,81 86,81 Q90,81 90,85 L90,91 L82,91 Z", fill=CLOUD, **ink(1.2)))
    # A mug of tea, seen from a little above.
    pic.add(rect(24, 82, 9, 10, rx=1.5, fill=CORAL, **ink(1.2)))
    pic.add(path("M33,84 q4,0 4,3 q0,3 -4,3", fill="none", **ink(1.2)))
    pic.add(ellipse(28.5, 82.5, 3.5, 1.2, fill=WOOD_DARK))
    return pic


PICTURES = {
    "pictures/Form2/Picture1.svg": title_picture,
    "pictures/Form1/Picture1.svg": author_picture,
}
