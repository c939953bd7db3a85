# SPDX-License-Identifier: GPL-3.0-or-later
"""The four landscape strips of the credits window.

The window slides each strip sideways and jumps it back by 399 px, so every
strip must look the same at x and x + 399. Each layer of a strip is drawn
once as a 399 px tile and then painted at -399, 0, +399 and +798: shapes that
cross the tile's edge wrap round exactly, and layers keep their order.
Placement uses a seeded generator so the files come out the same every run.
"""
import random

from parts import bush, cloud
from svgkit import (
    CLOUD, GRASS, INK, LAVENDER, LEAF, LEAF_DARK, PAPER, ROSE, SKY_LOW, SKY_TOP,
    SUN, Picture, circle, ellipse, group, ink, line, linear, path, rect,
)

TILE = 399
WIDTH = 794
# The sky strip ends in this colour and the mountain strip's sky starts with it,
# so the two blend where the window lets them overlap.
SKY_MID = "#bfe2f5"
MEADOW = GRASS
MEADOW_DARK = "#93c760"


def _repeat(pic, *layer):
    """Paints one layer of a tile at every offset the strip needs."""
    for dx in (-TILE, 0, TILE, 2 * TILE):
        pic.add(group(*layer, transform=f"translate({dx},0)"))


def sky_strip():
    rnd = random.Random(6)
    pic = Picture(WIDTH, 30, "Credits: sky with clouds")
    pic.define(linear("creditsky", [(0, SKY_TOP), (1, SKY_MID)]))
    pic.add(rect(0, 0, WIDTH, 30, fill="url(#creditsky)"))
    clouds = []
    for x in (40, 150, 250, 340):
        clouds.append(cloud(x + rnd.uniform(-12, 12), rnd.uniform(15, 19), rnd.uniform(0.55, 0.8), outline=False))
    _repeat(pic, *clouds)
    birds = [path("M200,8 q3,-3 6,0 q3,-3 6,0", fill="none", **ink(1.2)),
             path("M214,12 q2,-2 4,0 q2,-2 4,0", fill="none", **ink(1))]
    _repeat(pic, *birds)
    return pic


def mountain_strip():
    rnd = random.Random(5)
    pic = Picture(WIDTH, 85, "Credits: green mountains and bushes")
    pic.define(linear("credithills", [(0, SKY_MID), (0.7, SKY_LOW)]))
    pic.add(rect(0, 0, WIDTH, 85, fill="url(#credithills)"))
    # Far blue peaks, then rounded green mountains, then a line of bushes.
    far = []
    for x, h, w in ((30, 22, 70), (140, 14, 90), (250, 26, 80), (350, 18, 70)):
        far.append(path(f"M{x - w},70 Q{x - w * 0.4},{h + 10} {x},{h} Q{x + w * 0.4},{h + 10} {x + w},70 Z",
                        fill="#b3d3e6"))
        far.append(path(f"M{x - 8},{h + 5} Q{x},{h - 1} {x + 8},{h + 5} Q{x},{h + 3} {x - 8},{h + 5} Z", fill=CLOUD))
    _repeat(pic, *far)
    near = []
    for x, h, w in ((0, 34, 80), (95, 42, 70), (190, 30, 85), (300, 40, 75)):
        near.append(path(f"M{x - w},85 Q{x - w * 0.5},{h} {x},{h} Q{x + w * 0.5},{h} {x + w},85 Z",
                         fill=LEAF, **ink(1.5)))
        near.append(path(f"M{x + w * 0.1},{h + 4} Q{x + w * 0.55},{h + 8} {x + w * 0.8},85 L{x + w * 0.45},85 "
                         f"Q{x + w * 0.4},{h + 20} {x + w * 0.1},{h + 4} Z", fill=LEAF_DARK, fill_opacity=0.35))
    _repeat(pic, *near)
    bushes = []
    x = 0
    while x < TILE:
        w = rnd.uniform(22, 34)
        bushes.append(bush(x + w / 2, 86, w, leaf=(LEAF_DARK if len(bushes) % 2 else "#69b56b")))
        x += w * 0.8
    _repeat(pic, *bushes)
    pic.add(rect(0, 80, WIDTH, 5, fill=MEADOW))
    return pic


def meadow_strip():
    rnd = random.Random(2)
    pic = Picture(WIDTH, 48, "Credits: meadow")
    pic.add(rect(0, 0, WIDTH, 48, fill=MEADOW))
    pic.add(rect(0, 0, WIDTH, 6, fill="#b8de84"))
    # The footpath the hero walks along.
    pic.add(rect(0, 30, WIDTH, 11, fill="#ecd7aa"))
    pic.add(line(0, 30, WIDTH, 30, stroke="#c9ad78", stroke_width=1.2))
    pic.add(line(0, 41, WIDTH, 41, stroke="#c9ad78", stroke_width=1.2))
    stones = [ellipse(x, rnd.uniform(33, 38), 2.5, 1.2, fill="#d6bb86") for x in range(20, TILE, 57)]
    _repeat(pic, *stones)
    tufts = []
    for i in range(22):
        x = i * TILE / 22 + rnd.uniform(-4, 4)
        y = rnd.choice((12, 18, 24, 46))
        tufts.append(path(f"M{x - 3},{y} l1.5,-4 l1.5,4 l1.5,-5 l1.5,5", fill="none", **ink(1.1, MEADOW_DARK)))
    flowers = []
    for i in range(9):
        x = i * TILE / 9 + rnd.uniform(0, 30)
        y = rnd.uniform(9, 24)
        color = (PAPER, ROSE, SUN, LAVENDER)[i % 4]
        flowers.append(circle(x, y, 1.8, fill=color, stroke=INK, stroke_width=0.8))
    _repeat(pic, *tufts, *flowers)
    return pic


def _flower(x, y, r):
    petals = [circle(x + r * dx, y + r * dy, r * 0.75, fill=SUN, stroke=INK, stroke_width=1)
              for dx, dy in ((0, -1), (0.95, -0.3), (0.6, 0.8), (-0.6, 0.8), (-0.95, -0.3))]
    return group(*petals, circle(x, y, r * 0.6, fill="#f29c38"))


def grass_strip():
    rnd = random.Random(9)
    pic = Picture(WIDTH, 79, "Credits: tall grass with yellow flowers")
    pic.define(linear("creditgrass", [(0, MEADOW), (0.45, "#8cc866"), (1, LEAF_DARK)]))
    pic.add(rect(0, 0, WIDTH, 79, fill="url(#creditgrass)"))
    for layer, (low, high, colors) in enumerate(((4, 30, ("#8cc866", "#7cc47a")),
                                                (22, 50, (LEAF, "#6db86b")),
                                                (40, 70, (LEAF_DARK, "#5aa862")))):
        blades = []
        count = 16 + layer * 6
        for i in range(count):
            x = i * TILE / count + rnd.uniform(-3, 3)
            top = rnd.uniform(low, high)
            lean = rnd.uniform(-10, 10)
            w = rnd.uniform(5, 8)
            blades.append(path(f"M{x - w},79 Q{x - w * 0.3},{(top + 79) / 2} {x + lean},{top} "
                               f"Q{x + w * 0.3},{(top + 79) / 2} {x + w},79 Z",
                               fill=colors[i % 2], stroke=INK, stroke_width=1, stroke_opacity=0.45,
                               stroke_linejoin="round"))
            blades.append(path(f"M{x},78 Q{x + lean * 0.2},{(top + 79) / 2} {x + lean * 0.8},{top + 6}", fill="none",
                               stroke=CLOUD, stroke_width=1, stroke_opacity=0.25, stroke_linecap="round"))
        if layer == 1:
            stems = []
            for i in range(7):
                x = 20 + i * TILE / 7 + rnd.uniform(-10, 10)
                y = rnd.uniform(18, 34)
                stems.append(path(f"M{x},79 Q{x - 3},{(y + 79) / 2} {x},{y}", fill="none", **ink(1.5, LEAF_DARK)))
                stems.append(_flower(x, y, rnd.uniform(3, 4)))
            blades = stems + blades
        _repeat(pic, *blades)
    return pic


PICTURES = {
    "pictures/Form6/Picture6.svg": sky_strip,
    "pictures/Form6/Picture5.svg": mountain_strip,
    "pictures/Form6/Picture2.svg": meadow_strip,
    "pictures/Form6/Picture1.svg": grass_strip,
}
