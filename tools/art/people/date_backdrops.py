# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the three date backdrops (400 x 270, opaque).

A portrait stands in front of each, roughly over x 50..350 and y 24..270, so
the things that tell the place (Ferris wheel, shelves, the gym's sign) sit at
the sides and along the top.
Run from anywhere: python3 tools/art/people/date_backdrops.py
"""

import math
import os
import random

from figure_kit import (Doc, Pen, INK, WHITE, PAPER, WOOD, WOOD_DARK, METAL, LEAF,
                        DARK_GREEN, GRASS, ROSE, CORAL, LAVENDER, SUN, SCHOOL_BLUE, NAVY,
                        shade, light, mix)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                   "assets", "pictures", "Form4")
W, H = 400, 270
SKY_TOP, SKY_LOW = "#9fd3f0", "#dff2fb"
WALL, WALL_SHADE = "#f7e3c6", "#eccfa8"
WATER = "#8ccbee"
STONE = "#c9d0d8"


def sky(doc, p, bottom):
    fill = doc.linear_gradient("sky", 0, 0, 0, bottom, [(0, SKY_TOP), (1, SKY_LOW)])
    p.path("M 0 0 L %d 0 L %d %d L 0 %d Z" % (W, W, bottom, bottom), fill, None)


def cloud(p, x, y, s=1.0):
    c = p.sub(x, y, s)
    c.path("M -30 8 C -40 8 -40 -6 -28 -6 C -26 -18 -8 -20 -4 -10 C 2 -22 24 -20 24 -6 "
           "C 36 -8 38 8 28 8 Z", WHITE, INK, 1.2)


def tree(p, x, y, s=1.0, leaf=LEAF):
    t = p.sub(x, y, s)
    t.path("M -5 0 L -4 -30 L 4 -30 L 5 0 Z", WOOD_DARK)
    t.path("M -26 -30 C -36 -40 -30 -62 -14 -60 C -12 -78 14 -80 18 -62 C 34 -62 38 -40 26 -30 "
           "C 16 -22 -16 -22 -26 -30 Z", leaf)
    t.path("M -6 -56 C 0 -62 8 -60 10 -54", "none", light(leaf, 0.4), 2)
    t.path("M -18 -40 C -12 -44 -6 -42 -4 -38", "none", shade(leaf, 0.15), 1.5)


def flowers(p, spots, colours):
    for i, (x, y) in enumerate(spots):
        c = colours[i % len(colours)]
        for k in range(5):
            a = k * 2 * math.pi / 5
            p.circle(x + 3 * math.cos(a), y + 3 * math.sin(a), 2.2, c, None)
        p.circle(x, y, 1.6, SUN, None)


# ----- the park ------------------------------------------------------------------

def park():
    doc = Doc(W, H, 1.5)
    p = Pen(doc)
    sky(doc, p, 175)
    cloud(p, 70, 34, 1.1)
    cloud(p, 200, 18, 0.8)
    ferris_wheel(p, 322, 92)
    # far trees along the park's edge
    p.path("M 0 160 C 20 136 44 140 58 150 C 72 132 100 134 114 150 C 130 140 150 142 160 152 "
           "L 240 152 C 256 140 280 142 292 152 C 306 136 330 138 344 152 C 360 140 386 140 400 150 "
           "L 400 178 L 0 178 Z", DARK_GREEN)
    p.path("M 0 172 L 400 172 L 400 270 L 0 270 Z", GRASS, None)
    p.line_path("M 0 172 L 400 172", INK)
    # a cream path winding to the front
    p.path("M 150 172 L 250 172 C 270 200 300 230 330 270 L 70 270 C 100 230 130 200 150 172 Z",
           PAPER, INK)
    tree(p, 22, 190, 1.2)
    tree(p, 384, 196, 1.1, mix(LEAF, DARK_GREEN, 0.3))
    fountain(p, 64, 238)
    bench(p, 352, 236)
    flowers(p, [(14, 252), (28, 262), (112, 258), (300, 262), (390, 254), (126, 246)],
            [ROSE, WHITE, LAVENDER, CORAL])
    doc.save(os.path.join(OUT, "Image30.svg"))


def ferris_wheel(p, cx, cy):
    r = 66
    p.line_path("M %d %d L %d 176 M %d %d L %d 176" % (cx, cy, cx - 30, cx, cy, cx + 30), INK, 5)
    p.line_path("M %d %d L %d 176 M %d %d L %d 176" % (cx, cy, cx - 30, cx, cy, cx + 30), METAL, 2.6)
    p.circle(cx, cy, r, "none", INK, 5)
    p.circle(cx, cy, r, "none", WHITE, 2.6)
    p.circle(cx, cy, r - 14, "none", METAL, 1.5)
    for i in range(12):
        a = i * math.pi / 6
        p.line_path("M %d %d L %.1f %.1f" % (cx, cy, cx + r * math.cos(a), cy + r * math.sin(a)),
                    METAL, 1.5)
    colours = [ROSE, SUN, LAVENDER, CORAL, SKY_TOP, LEAF]
    for i in range(12):
        a = i * math.pi / 6 + 0.26
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        p.line_path("M %.1f %.1f L %.1f %.1f" % (x, y, x, y + 5), INK, 1.2)
        p.round_rect(x - 6, y + 4, 12, 11, 3, colours[i % len(colours)], INK, 1.2)
    p.circle(cx, cy, 7, SUN)


def fountain(p, x, y):
    f = p.sub(x, y)
    f.ellipse(0, 0, 60, 16, STONE)
    f.ellipse(0, -3, 52, 11, WATER, INK, 1.2)
    f.path("M -52 -3 L -52 8 C -40 18 40 18 52 8 L 52 -3", STONE)
    f.ellipse(0, -3, 52, 11, WATER, INK, 1.2)
    f.path("M -8 -4 L -6 -46 L 6 -46 L 8 -4 Z", STONE)
    f.ellipse(0, -48, 26, 7, STONE)
    f.ellipse(0, -50, 20, 4.5, WATER, INK, 1)
    # water: a jet and its arcs falling into both basins
    f.path("M -3 -50 C -4 -64 -2 -74 0 -80 C 2 -74 4 -64 3 -50 Z", light(WATER, 0.3), INK, 1)
    for s in (-1, 1):
        f.line_path("M 0 -76 C %d -86 %d -70 %d -50" % (s * 16, s * 28, s * 30), WHITE, 3)
        f.line_path("M %d -46 C %d -40 %d -20 %d -6" % (s * 24, s * 32, s * 36, s * 38), WHITE, 3)
        f.line_path("M %d -46 C %d -40 %d -20 %d -6" % (s * 24, s * 32, s * 36, s * 38), WATER, 1.4)
    for dx, dy in ((-30, -6), (24, -5), (-12, -1), (38, -3)):
        f.ellipse(dx, dy, 5, 1.6, WHITE, None)


def bench(p, x, y):
    b = p.sub(x, y)
    for lx in (-34, 30):
        b.path("M %d -54 L %d 8 L %d 8 L %d -54 Z" % (lx, lx, lx + 4, lx + 4), METAL)
    b.round_rect(-44, -52, 92, 8, 2, WOOD)
    b.round_rect(-44, -41, 92, 8, 2, WOOD)
    b.round_rect(-48, -20, 100, 8, 2, WOOD)
    b.round_rect(-46, -10, 96, 6, 2, WOOD_DARK)


# ----- the library -------------------------------------------------------------------

BOOK_COLOURS = [CORAL, SCHOOL_BLUE, SUN, DARK_GREEN, LAVENDER, ROSE, NAVY, WOOD, "#e26a5a", LEAF]


def shelf(p, x0, x1, top, bottom, rows, seed):
    rnd = random.Random(seed)
    p.path("M %d %d L %d %d L %d %d L %d %d Z" % (x0, top, x1, top, x1, bottom, x0, bottom), WOOD_DARK)
    row_h = (bottom - top - 8) / rows
    for r in range(rows):
        y_floor = top + 6 + (r + 1) * row_h
        p.path("M %d %.1f L %d %.1f L %d %.1f L %d %.1f Z"
               % (x0 + 5, y_floor - row_h + 2, x1 - 5, y_floor - row_h + 2, x1 - 5, y_floor, x0 + 5, y_floor),
               shade(WOOD_DARK, 0.35), None)
        x = x0 + 7
        while x < x1 - 12:
            w = rnd.choice((6, 7, 8, 9, 10))
            h = row_h - rnd.choice((5, 7, 9, 11))
            colour = rnd.choice(BOOK_COLOURS)
            if x + w > x1 - 7:
                break
            if rnd.random() < 0.1 and x + h < x1 - 7:
                # a book lying down, or leaning
                p.round_rect(x, y_floor - w, h, w, 1.5, colour, INK, 1)
                x += h + 1
                continue
            p.round_rect(x, y_floor - h, w, h, 1.5, colour, INK, 1)
            p.line_path("M %.1f %.1f L %.1f %.1f" % (x + 1.8, y_floor - h + 4, x + w - 1.8, y_floor - h + 4),
                        light(colour, 0.5), 1)
            x += w + 0.5
        p.path("M %d %.1f L %d %.1f L %d %.1f L %d %.1f Z"
               % (x0 + 3, y_floor, x1 - 3, y_floor, x1 - 3, y_floor + 4, x0 + 3, y_floor + 4), WOOD, INK, 1.2)
    p.path("M %d %d L %d %d L %d %d L %d %d Z" % (x0, top, x1, top, x1, bottom, x0, bottom), "none")


def library():
    doc = Doc(W, H, 1.5)
    p = Pen(doc)
    p.path("M 0 0 L 400 0 L 400 270 L 0 270 Z", WALL, None)
    p.path("M 0 196 L 400 196 L 400 270 L 0 270 Z", WOOD, None)
    for x in range(0, 400, 36):
        p.line_path("M %d 196 L %d 270" % (x, x - 14), shade(WOOD, 0.12), 1)
    p.line_path("M 0 196 L 400 196", INK)
    # a tall window in the back wall
    glass = doc.linear_gradient("glass", 0, 14, 0, 150, [(0, "#9fd3f0"), (1, "#eef8fd")])
    p.path("M 150 150 L 150 50 C 150 22 250 22 250 50 L 250 150 Z", glass, INK, 3)
    p.line_path("M 200 26 L 200 150 M 150 90 L 250 90", WHITE, 4)
    p.line_path("M 160 60 L 180 40 M 164 74 L 194 44", WHITE, 2, opacity=0.8)
    p.path("M 142 150 L 258 150 L 262 158 L 138 158 Z", WOOD)
    shelf(p, 0, 124, 12, 200, 5, 7)
    shelf(p, 276, 400, 12, 200, 5, 11)
    p.path("M 134 0 L 266 0 L 266 6 L 134 6 Z", WALL_SHADE, None)
    # sign over the window
    p.round_rect(164, 2, 72, 18, 4, PAPER)
    doc.text(200, 16, "图书馆", 12, NAVY)
    # the reading table with its lamp, a pile of books and an open book
    p.path("M 0 222 L 400 222 L 400 236 L 0 236 Z", WOOD)
    p.path("M 0 236 L 400 236 L 400 270 L 0 270 Z", WOOD_DARK)
    p.line_path("M 0 229 L 400 229", light(WOOD, 0.3), 1.5)
    lamp(p, 36, 222)
    p.round_rect(330, 208, 56, 14, 2, SCHOOL_BLUE)
    p.round_rect(336, 196, 48, 12, 2, CORAL)
    p.round_rect(332, 186, 50, 10, 2, SUN)
    open_book(p, 102, 214)
    doc.save(os.path.join(OUT, "Image31.svg"))


def lamp(p, x, y):
    l = p.sub(x, y)
    l.path("M -40 0 L 40 0 L 18 -72 L -18 -72 Z", "#fff2b8", None, opacity=0.45)
    l.ellipse(0, -2, 18, 5, "#c9a04a")
    l.path("M -2 -4 L -2 -60 L 2 -60 L 2 -4 Z", "#c9a04a")
    l.path("M -26 -60 C -24 -80 24 -80 26 -60 Z", DARK_GREEN)
    l.path("M -26 -60 L 26 -60 L 24 -56 L -24 -56 Z", light(SUN, 0.4))
    l.line_path("M -14 -70 C -8 -76 4 -76 10 -74", light(DARK_GREEN, 0.4), 2)


def open_book(p, x, y):
    b = p.sub(x, y)
    b.path("M -26 6 L -24 -6 C -14 -10 -6 -8 0 -4 C 6 -8 14 -10 24 -6 L 26 6 C 14 2 6 4 0 8 "
           "C -6 4 -14 2 -26 6 Z", WHITE)
    b.line_path("M 0 -4 L 0 8", INK, 1)
    for i in range(3):
        b.line_path("M -19 %d L -5 %d" % (-3 + i * 3, -1 + i * 3), METAL, 1)
        b.line_path("M 5 %d L 19 %d" % (-1 + i * 3, -3 + i * 3), METAL, 1)


# ----- the street in front of the gymnasium ---------------------------------------------

def gym_street():
    doc = Doc(W, H, 1.5)
    p = Pen(doc)
    sky(doc, p, 150)
    cloud(p, 40, 60, 0.9)
    cloud(p, 372, 70, 0.8)
    # the gym: a wide hall with a rounded roof
    p.path("M 46 190 L 46 60 L 354 60 L 354 190 Z", WALL)
    p.path("M 300 60 L 354 60 L 354 190 L 300 190 Z", WALL_SHADE, None)
    p.path("M 46 190 L 46 60 L 354 60 L 354 190 Z", "none")
    p.path("M 30 62 C 60 -6 340 -6 370 62 Z", SCHOOL_BLUE)
    p.path("M 30 62 L 370 62 L 370 70 L 30 70 Z", NAVY)
    for x in (80, 120, 160, 240, 280, 320):
        p.line_path("M %d 20 L %d 62" % (x, x + (x - 200) * 0.05), light(SCHOOL_BLUE, 0.25), 1.5)
    # the sign over the entrance
    p.round_rect(132, 4, 136, 34, 6, PAPER, INK, 2)
    p.round_rect(136, 8, 128, 26, 4, "none", CORAL, 1.5)
    doc.text(200, 30, "体育馆", 22, NAVY)
    # tall windows along the hall
    glass = doc.linear_gradient("glass", 0, 80, 0, 140, [(0, "#9fd3f0"), (1, "#eef8fd")])
    for x in (58, 96, 272, 310):
        p.round_rect(x, 82, 30, 58, 3, glass, INK, 1.5)
        p.line_path("M %d 82 L %d 140 M %d 110 L %d 110" % (x + 15, x + 15, x, x + 30), WHITE, 2)
    # entrance: glass doors under a canopy, steps
    p.path("M 150 190 L 150 112 L 250 112 L 250 190 Z", glass)
    p.line_path("M 175 112 L 175 190 M 200 112 L 200 190 M 225 112 L 225 190", WHITE, 2.5)
    p.path("M 140 102 L 260 102 L 268 114 L 132 114 Z", NAVY)
    p.path("M 140 190 L 260 190 L 264 198 L 136 198 Z", STONE)
    # a basketball on the wall, so the building reads as a gym from the side
    ball(p, 330, 160, 14)
    # pavement, kerb and road
    p.path("M 0 190 L 400 190 L 400 222 L 0 222 Z", "#e8dcc8")
    for x in range(0, 400, 28):
        p.line_path("M %d 190 L %d 222" % (x, x - 6), "#d8c8ae", 1)
    p.path("M 0 222 L 400 222 L 400 228 L 0 228 Z", STONE)
    p.path("M 0 228 L 400 228 L 400 270 L 0 270 Z", "#8e96a3", None)
    p.line_path("M 0 228 L 400 228", INK)
    for x in range(10, 400, 60):
        p.path("M %d 247 L %d 247 L %d 251 L %d 251 Z" % (x, x + 34, x + 34, x), WHITE, None)
    tree(p, 18, 206, 1.3)
    tree(p, 388, 208, 1.25, mix(LEAF, DARK_GREEN, 0.3))
    street_lamp(p, 34, 222)
    street_lamp(p, 366, 222)
    doc.save(os.path.join(OUT, "Image32.svg"))


def ball(p, x, y, r):
    b = p.sub(x, y)
    b.circle(0, 0, r, "#f08a3c")
    b.line_path("M %d 0 L %d 0 M 0 %d L 0 %d" % (-r, r, -r, r), INK, 1.2)
    b.line_path("M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f" % (-r * 0.7, -r * 0.7, -r * 0.2, -r * 0.3,
                -r * 0.2, r * 0.3, -r * 0.7, r * 0.7), INK, 1.2)
    b.line_path("M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f" % (r * 0.7, -r * 0.7, r * 0.2, -r * 0.3,
                r * 0.2, r * 0.3, r * 0.7, r * 0.7), INK, 1.2)


def street_lamp(p, x, y):
    s = p.sub(x, y)
    s.path("M -3 0 L -2 -120 L 2 -120 L 3 0 Z", NAVY)
    s.path("M -2 -118 C -2 -130 14 -130 18 -122", "none", INK, 4)
    s.path("M -2 -118 C -2 -130 14 -130 18 -122", "none", NAVY, 2)
    s.path("M 10 -122 L 26 -122 L 22 -114 L 14 -114 Z", light(SUN, 0.3))
    s.round_rect(-6, -6, 12, 6, 2, NAVY)


def main():
    os.makedirs(OUT, exist_ok=True)
    park()
    library()
    gym_street()


if __name__ == "__main__":
    main()
