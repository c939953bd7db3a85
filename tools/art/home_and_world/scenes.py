# SPDX-License-Identifier: GPL-3.0-or-later
"""Full-size scene backgrounds of the main window: school, shop, the road, the job."""
from parts import bicycle, bush, cloud, round_tree, shadow
from svgkit import (
    CLOUD, CORAL, GRASS, INK, LAVENDER, LEAF, LEAF_DARK, METAL, NAVY, PAPER,
    ROSE, SCHOOL_BLUE, SKY_LOW, SKY_TOP, SUN, WALL_SHADE, WOOD, WOOD_DARK,
    Picture, circle, ellipse, group, ink, line, linear, path, polygon,
    polyline, rect, text,
)

RED = "#e0503f"
FACADE = "#fbf6ee"
FACADE_SHADE = "#e6ddd0"
PAVING = "#e8dccb"
PAVING_LINE = "#d4c4ae"
GLASS = "#bfe2f4"
STEEL = "#d5dbe2"


def _sky(pic, horizon, ident="sky"):
    pic.define(linear(ident, [(0, SKY_TOP), (1, SKY_LOW)]))
    pic.add(rect(0, 0, 400, horizon, fill=f"url(#{ident})"))


def _window_grid(pic, x0, y0, cols, rows, w, h, gap_x, gap_y):
    for r in range(rows):
        for c in range(cols):
            x = x0 + c * (w + gap_x)
            y = y0 + r * (h + gap_y)
            pic.add(rect(x, y, w, h, fill=GLASS, **ink(1)))
            pic.add(line(x + w / 2, y, x + w / 2, y + h, stroke=INK, stroke_width=1))
            pic.add(polygon([(x + 2, y + h - 2), (x + w * 0.45, y + 2), (x + w * 0.45 - 3, y + 2), (x + 2, y + h - 6)],
                            fill=CLOUD, fill_opacity=0.5))


# ------------------------------------------------------------------------ school

def _flag(pic, x, top, base):
    pic.add(rect(x - 8, base - 4, 16, 5, rx=1, fill=METAL, **ink(1.2)))
    pic.add(line(x, top, x, base - 4, **ink(2.5)))
    pic.add(line(x, top, x, base - 4, stroke=CLOUD, stroke_width=1))
    pic.add(circle(x, top - 1, 2, fill=SUN, **ink(1)))
    fx = x + 1
    pic.add(path(f"M{fx},{top + 2} Q{fx + 10},{top - 2} {fx + 20},{top + 2} T{fx + 38},{top + 2} "
                 f"L{fx + 38},{top + 25} Q{fx + 29},{top + 21} {fx + 20},{top + 25} T{fx},{top + 25} Z",
                 fill=RED, **ink(1.2)))
    pic.add(polygon(_star(fx + 7, top + 9, 3.6), fill=SUN))
    for dx, dy in ((13, 4.5), (15.5, 8), (15.5, 12), (13, 15)):
        pic.add(polygon(_star(fx + dx, top + dy, 1.3), fill=SUN))


def _star(cx, cy, r):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.42
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def _student(x, base, skirt=False):
    """A tiny student in blue uniform, about 22 px tall, seen from the front."""
    parts = [
        shadow(x, base, 5, 1.5),
        line(x - 2, base - 7, x - 2, base - 1, **ink(2.2, NAVY)),
        line(x + 2, base - 7, x + 2, base - 1, **ink(2.2, NAVY)),
        path(f"M{x - 4.5},{base - 7} L{x - 3.5},{base - 15} Q{x},{base - 17} {x + 3.5},{base - 15} L{x + 4.5},{base - 7} Z",
             fill=SCHOOL_BLUE, **ink(1)),
        line(x, base - 15, x, base - 8, stroke=CLOUD, stroke_width=1),
        circle(x, base - 19.5, 3.8, fill="#fde3cf", **ink(1)),
    ]
    if skirt:
        parts.append(path(f"M{x - 4},{base - 20} Q{x},{base - 26} {x + 4},{base - 20} L{x + 4.5},{base - 15} L{x + 2.5},{base - 19} "
                          f"L{x - 2.5},{base - 19} L{x - 4.5},{base - 15} Z", fill="#5a3a2e", **ink(1)))
    else:
        parts.append(path(f"M{x - 3.9},{base - 19} Q{x},{base - 26} {x + 3.9},{base - 19} Q{x},{base - 21} {x - 3.9},{base - 19} Z",
                          fill="#2b2630", **ink(1)))
    parts.append(rect(x + 3.5, base - 15, 4, 5, rx=1, fill=CORAL, **ink(0.9)))
    return group(*parts)


def school_picture():
    pic = Picture(400, 270, "The senior high school")
    _sky(pic, 180)
    pic.add(cloud(60, 22, 0.9), cloud(300, 16, 1.1), cloud(370, 40, 0.6))
    # Hills and trees behind the school.
    pic.add(path("M0,150 Q60,104 130,130 Q200,96 270,126 Q340,100 400,128 L400,180 L0,180 Z", fill="#bfe0b0"))
    for cx, r in ((30, 22), (62, 17), (348, 20), (380, 24)):
        pic.add(round_tree(cx, 182, r, trunk_h=r * 0.8, leaf="#98cf86", shade=LEAF_DARK, outline=1.2))
    # Main building: four storeys with a central stair tower.
    pic.add(rect(72, 62, 256, 116, fill=FACADE, **ink(1.5)))
    pic.add(rect(72, 56, 256, 8, fill=FACADE_SHADE, **ink(1.5)))
    for y in (92, 120, 148):
        pic.add(line(72, y - 3, 328, y - 3, stroke=FACADE_SHADE, stroke_width=2))
    _window_grid(pic, 80, 68, 5, 4, 14, 17, 6, 11)
    _window_grid(pic, 228, 68, 5, 4, 14, 17, 6, 11)
    pic.add(rect(176, 30, 48, 148, fill="#f1e7d8", **ink(1.5)))
    pic.add(polygon([(170, 32), (200, 16), (230, 32)], fill=CORAL, **ink(1.5)))
    pic.add(circle(200, 46, 10, fill=PAPER, **ink(1.5)))
    pic.add(line(200, 46, 200, 39, **ink(1.5)))
    pic.add(line(200, 46, 205, 48, **ink(1.5)))
    pic.add(rect(166, 62, 68, 18, rx=2, fill=RED, **ink(1.5)))
    pic.add(text(200, 76, "第一中学", 13, fill=PAPER, text_anchor="middle", font_weight="bold"))
    for y in (88, 112):
        pic.add(rect(186, y, 28, 16, fill=GLASS, **ink(1)))
        pic.add(line(200, y, 200, y + 16, **ink(1)))
    # Entrance with steps.
    pic.add(rect(180, 136, 40, 42, fill=NAVY, **ink(1.5)))
    pic.add(rect(183, 139, 16, 39, fill=GLASS, **ink(1)))
    pic.add(rect(201, 139, 16, 39, fill=GLASS, **ink(1)))
    pic.add(rect(174, 130, 52, 6, fill=FACADE_SHADE, **ink(1.2)))
    pic.add(rect(170, 176, 60, 5, fill=WALL_SHADE, **ink(1.2)))
    # Playground paving.
    pic.add(rect(0, 180, 400, 90, fill=PAVING))
    pic.add(line(0, 180, 400, 180, **ink(1.5)))
    for y in (196, 218, 245):
        pic.add(line(0, y, 400, y, stroke=PAVING_LINE, stroke_width=1.2))
    for x in range(-200, 620, 40):
        pic.add(line(200 + (x - 200) * 0.45, 180, x, 270, stroke=PAVING_LINE, stroke_width=1.2))
    # Flower beds along the building.
    for x0 in (80, 240):
        pic.add(rect(x0, 170, 80, 10, rx=3, fill=LEAF, **ink(1.2)))
        for i in range(6):
            pic.add(circle(x0 + 8 + i * 13, 172, 2, fill=(ROSE if i % 2 else SUN)))
    # Flag pole on the left of the yard.
    _flag(pic, 44, 30, 196)
    # A few students walking in.
    pic.add(_student(150, 200), _student(162, 203, skirt=True), _student(260, 196))
    # School gate pillars in the foreground, the folding steel gate half drawn.
    for x in (96, 300):
        pic.add(rect(x, 168, 18, 90, fill="#d9d2c9", **ink(1.5)))
        pic.add(rect(x - 3, 162, 24, 8, rx=1, fill=FACADE_SHADE, **ink(1.5)))
        pic.add(rect(x + 3, 176, 12, 74, fill="none", stroke="#bcb2a6", stroke_width=1.2))
    pic.add(rect(99, 178, 12, 60, fill=PAPER, **ink(1)))
    for i, ch in enumerate("第一中学"):
        pic.add(text(105, 192 + i * 14, ch, 11, fill=INK, text_anchor="middle", font_weight="bold"))
    zig = []
    for i in range(11):
        x = 300 - i * 7
        zig += [(x, 214 if i % 2 else 250)]
    pic.add(polyline([(300, 214)] + zig, **ink(1.5, METAL)))
    pic.add(polyline([(300, 250)] + [(x, 464 - y) for x, y in zig], **ink(1.5, METAL)))
    pic.add(line(230, 212, 300, 212, **ink(2.5)))
    pic.add(line(230, 212, 300, 212, stroke=METAL, stroke_width=1))
    pic.add(rect(226, 210, 8, 44, rx=2, fill=METAL, **ink(1.2)))
    pic.add(circle(230, 256, 2.5, fill=INK))
    # Bicycles parked on the left.
    pic.add(rect(0, 254, 92, 5, fill=METAL, **ink(1)))
    for i, color in enumerate((SCHOOL_BLUE, CORAL, LEAF_DARK, NAVY)):
        pic.add(bicycle(9 + i * 20, 259 - (i % 2) * 3, color, k=1.1))
    # Big trees framing the gate on the right.
    pic.add(round_tree(368, 262, 26, trunk_h=40))
    pic.add(bush(330, 262, 40))
    return pic


# -------------------------------------------------------------------------- shop

def _bottle(x, base, w, h, body, cap, label=PAPER):
    neck = w * 0.45
    return group(
        rect(x + (w - neck) / 2, base - h - 4, neck, 6, rx=1, fill=cap, **ink(1)),
        path(f"M{x},{base} L{x},{base - h + 4} Q{x},{base - h} {x + w / 2},{base - h} Q{x + w},{base - h} {x + w},{base - h + 4} "
             f"L{x + w},{base} Z", fill=body, **ink(1)),
        rect(x + 1.5, base - h * 0.6, w - 3, h * 0.35, fill=label),
        rect(x + 1.5, base - h * 0.6, 2, h * 0.5, fill=CLOUD, fill_opacity=0.5),
    )


def _box(x, base, w, h, color, cross=True):
    parts = [rect(x, base - h, w, h, rx=1, fill=color, **ink(1)),
             rect(x, base - h, w, 3, fill=CLOUD, fill_opacity=0.35)]
    if cross:
        cx, cy = x + w / 2, base - h / 2
        parts.append(rect(cx - 3, cy - 1, 6, 2, fill=PAPER))
        parts.append(rect(cx - 1, cy - 3, 2, 6, fill=PAPER))
    return group(*parts)


def _shelf_row(pic, y, items):
    pic.add(rect(14, y, 372, 6, fill=WOOD, **ink(1.5)))
    pic.add(rect(14, y + 6, 372, 3, fill=WOOD_DARK))
    x = 22
    for kind, w, h, color, cap in items:
        if kind == "bottle":
            pic.add(_bottle(x, y, w, h, color, cap))
        elif kind == "box":
            pic.add(_box(x, y, w, h, color))
        else:
            pic.add(_box(x, y, w, h, color, cross=False))
        x += w + 4


def shop_picture():
    pic = Picture(400, 270, "Inside the shop: a medicine counter")
    pic.add(rect(0, 0, 400, 270, fill="#e6f2e6"))
    for x in range(0, 400, 20):
        pic.add(rect(x, 0, 10, 170, fill="#d7ead7", fill_opacity=0.6))
    # Sign over the shelves.
    pic.add(rect(130, 6, 140, 32, rx=4, fill=PAPER, **ink(1.5)))
    pic.add(rect(138, 12, 20, 20, rx=2, fill=LEAF_DARK))
    pic.add(rect(145, 14, 6, 16, fill=PAPER))
    pic.add(rect(140, 19, 16, 6, fill=PAPER))
    pic.add(text(212, 30, "药品 · 日用", 17, fill=LEAF_DARK, text_anchor="middle", font_weight="bold"))
    # Back cabinet with three shelves.
    pic.add(rect(10, 42, 380, 140, rx=2, fill=WOOD_DARK, **ink(1.5)))
    pic.add(rect(14, 46, 372, 132, fill="#f4ead9"))
    rows = {
        82: [("bottle", 12, 26, "#f4c27a", PAPER), ("bottle", 12, 26, "#f4c27a", PAPER), ("box", 22, 18, CORAL, ""),
             ("box", 22, 18, CORAL, ""), ("bottle", 10, 22, "#9ccfe9", CORAL), ("bottle", 10, 22, "#9ccfe9", CORAL),
             ("bottle", 10, 22, "#9ccfe9", CORAL), ("plain", 26, 20, SUN, ""), ("box", 20, 24, SCHOOL_BLUE, ""),
             ("box", 20, 24, SCHOOL_BLUE, ""), ("bottle", 14, 30, CLOUD, LEAF_DARK), ("bottle", 14, 30, CLOUD, LEAF_DARK),
             ("plain", 24, 14, ROSE, ""), ("bottle", 12, 26, "#c9956a", SUN), ("bottle", 12, 26, "#c9956a", SUN),
             ("box", 24, 20, LEAF, "")],
        124: [("box", 26, 22, LEAF, ""), ("box", 26, 22, LEAF, ""), ("bottle", 14, 28, CLOUD, RED),
              ("bottle", 14, 28, CLOUD, RED), ("bottle", 14, 28, CLOUD, RED), ("plain", 30, 16, LAVENDER, ""),
              ("bottle", 11, 24, "#f4c27a", NAVY), ("bottle", 11, 24, "#f4c27a", NAVY), ("box", 22, 26, ROSE, ""),
              ("box", 22, 26, ROSE, ""), ("bottle", 12, 22, "#9ccfe9", PAPER), ("bottle", 12, 22, "#9ccfe9", PAPER),
              ("box", 28, 18, SCHOOL_BLUE, ""), ("bottle", 12, 26, LEAF, PAPER)],
        166: [("plain", 36, 24, SUN, ""), ("plain", 36, 24, CORAL, ""), ("bottle", 16, 32, CLOUD, SCHOOL_BLUE),
              ("bottle", 16, 32, CLOUD, SCHOOL_BLUE), ("box", 24, 20, LAVENDER, ""), ("box", 24, 20, LAVENDER, ""),
              ("bottle", 12, 26, "#c9956a", RED), ("bottle", 12, 26, "#c9956a", RED), ("plain", 40, 18, ROSE, ""),
              ("box", 26, 24, LEAF_DARK, ""), ("bottle", 14, 28, "#f4c27a", PAPER)],
    }
    for y, items in rows.items():
        _shelf_row(pic, y, items)
    # Counter: top, glass front with goods inside.
    pic.add(rect(0, 186, 400, 84, fill="#dfe8ee", **ink(1.5)))
    pic.define(linear("glass", [(0, "#e9f6fc"), (1, "#b9dcef")]))
    pic.add(rect(8, 198, 384, 56, fill="url(#glass)", **ink(1.2)))
    for x in (136, 264):
        pic.add(line(x, 198, x, 254, **ink(1.5, METAL)))
    pic.add(line(8, 228, 392, 228, **ink(1.2, METAL)))
    for i in range(9):
        x = 20 + i * 42
        pic.add(_box(x, 226, 22, 14, (ROSE, SUN, LEAF, SCHOOL_BLUE, LAVENDER, CORAL)[i % 6], cross=i % 2 == 0))
        pic.add(_bottle(x + 22, 252, 10, 18, CLOUD, (CORAL, LEAF_DARK, SCHOOL_BLUE)[i % 3]))
    for x in (40, 180, 320):
        pic.add(polygon([(x, 200), (x + 22, 200), (x - 6, 252), (x - 28, 252)], fill=CLOUD, fill_opacity=0.25))
    pic.add(rect(-2, 180, 404, 8, fill=WOOD, **ink(1.5)))
    pic.add(rect(0, 256, 400, 14, fill=WOOD_DARK, **ink(1.2)))
    # Cash register on the counter.
    pic.add(path("M282,180 L290,140 L350,140 L358,180 Z", fill=STEEL, **ink(1.5)))
    pic.add(rect(300, 120, 38, 16, rx=2, fill=NAVY, **ink(1.5)))
    pic.add(rect(304, 124, 30, 8, fill="#9fe0a8"))
    pic.add(text(331, 132, "8.50", 9, fill=LEAF_DARK, text_anchor="end"))
    pic.add(line(319, 136, 319, 140, **ink(3)))
    for r in range(3):
        for c in range(5):
            pic.add(rect(297 + c * 9 + r * 1.2, 145 + r * 8, 6, 5, rx=1,
                         fill=(CORAL if c == 4 else PAPER), **ink(1)))
    pic.add(rect(284, 170, 72, 8, fill=METAL, **ink(1.2)))
    pic.add(rect(314, 172, 12, 3, rx=1, fill=INK))
    # A basket of small bottles and a pen cup on the counter.
    pic.add(path("M40,180 L44,162 L94,162 L98,180 Z", fill=WOOD, **ink(1.5)))
    for i in range(5):
        pic.add(_bottle(48 + i * 9, 164, 7, 12, (SUN, ROSE, SKY_TOP, LEAF, LAVENDER)[i], PAPER))
    pic.add(path("M42,168 L96,168", fill="none", **ink(1.2, WOOD_DARK)))
    pic.add(rect(180, 168, 30, 12, rx=1, fill=PAPER, **ink(1)))
    pic.add(line(184, 172, 204, 172, stroke=METAL, stroke_width=1))
    pic.add(line(184, 176, 198, 176, stroke=METAL, stroke_width=1))
    return pic


# -------------------------------------------------------------------------- road

def road_picture():
    pic = Picture(400, 270, "A country road through the fields")
    _sky(pic, 106)
    pic.add(cloud(70, 30, 1.0), cloud(250, 20, 0.8), cloud(350, 46, 0.7))
    pic.add(circle(330, 24, 12, fill=SUN, fill_opacity=0.9))
    # Far mountains and the horizon.
    pic.add(path("M0,92 L40,70 L70,84 L120,58 L170,86 L210,72 L260,88 L310,62 L360,84 L400,70 L400,106 L0,106 Z",
                 fill="#a8c8dc"))
    pic.add(path("M0,100 Q60,86 120,96 Q200,84 280,96 Q340,88 400,96 L400,108 L0,108 Z", fill="#9fcf8c"))
    # Far fields in strips.
    colors = ("#bfe08a", "#ffe39a", "#a8d672", "#d9ec9a")
    for i, y in enumerate((106, 110, 114)):
        pic.add(rect(0, y, 400, 5, fill=colors[i]))
    for x in range(0, 400, 50):
        pic.add(line(x, 106, x + 12, 119, stroke="#8fbf68", stroke_width=1))
    # A farmhouse and trees beyond the road.
    pic.add(rect(60, 92, 26, 18, fill=PAPER, **ink(1.2)))
    pic.add(polygon([(56, 94), (73, 84), (90, 94)], fill="#8f9fb8", **ink(1.2)))
    pic.add(rect(70, 100, 6, 10, fill=WOOD_DARK))
    for cx, r in ((24, 10), (110, 12), (200, 9), (290, 13), (374, 10)):
        pic.add(round_tree(cx, 118, r, trunk_h=r * 0.9, outline=1.2))
    # Telegraph poles along the far side of the road.
    for x in (150, 250, 350):
        pic.add(line(x, 70, x, 119, **ink(2.5, WOOD_DARK)))
        pic.add(line(x - 6, 74, x + 6, 74, **ink(2, WOOD_DARK)))
    pic.add(path("M0,82 Q75,90 150,74 Q200,84 250,74 Q300,84 350,74 Q380,80 400,78", fill="none",
                 stroke=INK, stroke_width=1, stroke_opacity=0.5))
    # The road where the fighters stand (their feet at y about 150).
    pic.add(rect(0, 118, 400, 46, fill="#e9d3a8"))
    pic.add(line(0, 118, 400, 118, **ink(1.5)))
    pic.add(line(0, 164, 400, 164, **ink(1.5)))
    pic.add(rect(0, 118, 400, 4, fill="#d8bd8c"))
    for y, x0 in ((134, 10), (146, 40), (156, 0)):
        for x in range(x0, 400, 90):
            pic.add(line(x, y, x + 30, y, stroke="#d2b480", stroke_width=1.5))
    for x, y in ((70, 128), (190, 152), (330, 138), (260, 125)):
        pic.add(ellipse(x, y, 3, 1.5, fill="#c9a877", **ink(1)))
    # Grass verge and the near fields.
    pic.add(rect(0, 164, 400, 106, fill=GRASS))
    for x in range(0, 400, 14):
        pic.add(path(f"M{x},{168} l3,-7 l3,7", fill="none", **ink(1.2, LEAF_DARK)))
    pic.add(path("M0,180 L400,180 L400,270 L0,270 Z", fill="#c5e38a"))
    for i in range(-8, 16):
        if i % 3 == 0:
            pic.add(polygon([(200 + i * 22, 180), (222 + i * 22, 180), (250 + i * 50, 270), (200 + i * 50, 270)],
                            fill=("#ffe07a" if i % 2 else "#b3d96f")))
        pic.add(line(200 + i * 22, 180, 200 + i * 50, 270, stroke="#9ccb63", stroke_width=2))
    pic.add(line(0, 180, 400, 180, stroke="#8fbf68", stroke_width=1.5))
    pic.add(round_tree(30, 262, 28, trunk_h=44))
    pic.add(bush(372, 248, 44))
    pic.add(bush(396, 262, 30, leaf=LEAF_DARK))
    for x, y, c in ((120, 200, SUN), (160, 230, PAPER), (230, 214, SUN), (300, 240, ROSE), (90, 250, PAPER)):
        pic.add(circle(x, y, 2.5, fill=c, **ink(1)))
    return pic


# ---------------------------------------------------------------------- fast food

def _burger(cx, cy, k=1.0):
    return group(
        path(f"M{cx - 10 * k},{cy} Q{cx - 10 * k},{cy - 9 * k} {cx},{cy - 9 * k} Q{cx + 10 * k},{cy - 9 * k} {cx + 10 * k},{cy} Z",
             fill="#e9a64f", **ink(1)),
        rect(cx - 11 * k, cy, 22 * k, 2.5 * k, rx=1, fill=LEAF),
        rect(cx - 10.5 * k, cy + 2.5 * k, 21 * k, 3 * k, rx=1.5, fill=WOOD_DARK, **ink(1)),
        path(f"M{cx - 10 * k},{cy + 5.5 * k} L{cx + 10 * k},{cy + 5.5 * k} Q{cx + 10 * k},{cy + 9 * k} {cx},{cy + 9 * k} "
             f"Q{cx - 10 * k},{cy + 9 * k} {cx - 10 * k},{cy + 5.5 * k} Z", fill="#e9a64f", **ink(1)),
        circle(cx - 3 * k, cy - 6 * k, 0.8 * k, fill=PAPER),
        circle(cx + 3 * k, cy - 5 * k, 0.8 * k, fill=PAPER),
    )


def _fries(cx, base, k=1.0):
    sticks = [line(cx + dx * k, base - 8 * k, cx + (dx + tilt) * k, base - 18 * k, **ink(2.5 * k, SUN))
              for dx, tilt in ((-4, -1), (-1.5, 0), (1, 1), (3.5, 2), (-2.5, -2))]
    return group(*sticks,
                 path(f"M{cx - 7 * k},{base - 12 * k} L{cx + 7 * k},{base - 12 * k} L{cx + 5 * k},{base} L{cx - 5 * k},{base} Z",
                      fill=RED, **ink(1)),
                 rect(cx - 3 * k, base - 8 * k, 6 * k, 3 * k, rx=1, fill=SUN))


def _cup(cx, base, k=1.0, color=RED):
    return group(
        line(cx + 2 * k, base - 18 * k, cx + 5 * k, base - 24 * k, **ink(1.8)),
        path(f"M{cx - 6 * k},{base - 17 * k} L{cx + 6 * k},{base - 17 * k} L{cx + 4.5 * k},{base} L{cx - 4.5 * k},{base} Z",
             fill=PAPER, **ink(1)),
        rect(cx - 7 * k, base - 19 * k, 14 * k, 3 * k, rx=1, fill=color, **ink(1)),
        rect(cx - 4 * k, base - 12 * k, 8 * k, 5 * k, rx=1, fill=color),
    )


def _drumstick(cx, cy, k=1.0):
    return group(
        ellipse(cx - 2 * k, cy, 8 * k, 6 * k, fill="#d98b3a", **ink(1)),
        rect(cx + 5 * k, cy - 1.5 * k, 7 * k, 3 * k, rx=1.5, fill=PAPER, **ink(1)),
        circle(cx + 12 * k, cy - 1.5 * k, 1.8 * k, fill=PAPER, **ink(1)),
        circle(cx + 12 * k, cy + 1.5 * k, 1.8 * k, fill=PAPER, **ink(1)),
        path(f"M{cx - 7 * k},{cy - 2 * k} q3,-2 6,0", fill="none", stroke=SUN, stroke_width=1.2),
    )


def job_picture():
    pic = Picture(400, 270, "Behind the counter of a small fast-food restaurant")
    # Tiled kitchen wall.
    pic.add(rect(0, 0, 400, 270, fill="#fdf8f0"))
    for y in range(0, 180, 16):
        pic.add(line(0, y, 400, y, stroke="#eadfce", stroke_width=1))
    for y in range(0, 180, 16):
        off = 8 if (y // 16) % 2 else 0
        for x in range(off, 400, 16):
            pic.add(line(x, y, x, y + 16, stroke="#eadfce", stroke_width=1))
    pic.add(rect(0, 92, 400, 8, fill=CORAL))
    # Menu board with four dishes and their prices.
    pic.add(rect(36, 8, 328, 74, rx=4, fill=NAVY, **ink(1.5)))
    pic.add(rect(36, 8, 328, 14, rx=4, fill=RED, **ink(1.5)))
    pic.add(text(200, 20, "今日菜单", 11, fill=PAPER, text_anchor="middle", font_weight="bold"))
    panels = [(_burger(0, 0, 1.3), "汉堡", "8元"), (_fries(0, 12, 1.1), "薯条", "5元"),
              (_cup(0, 12, 1.0), "可乐", "4元"), (_drumstick(-2, 0, 1.2), "鸡腿", "6元")]
    for i, (shape, name, price) in enumerate(panels):
        x0 = 44 + i * 80
        pic.add(rect(x0, 26, 72, 50, rx=3, fill=PAPER, **ink(1)))
        pic.add(group(shape, transform=f"translate({x0 + 22},46)"))
        pic.add(text(x0 + 52, 46, name, 11, fill=INK, text_anchor="middle", font_weight="bold"))
        pic.add(text(x0 + 52, 66, price, 13, fill=RED, text_anchor="middle", font_weight="bold"))
    # Fryer on the left with its baskets.
    pic.add(rect(12, 118, 90, 66, rx=2, fill=STEEL, **ink(1.5)))
    pic.add(rect(18, 124, 78, 14, rx=2, fill="#e8b64a", **ink(1.2)))
    for x in (22, 58):
        pic.add(rect(x, 106, 32, 20, fill="none", **ink(1.5, METAL)))
        pic.add(line(x + 16, 106, x + 16, 92, **ink(2.5)))
        for i in range(3):
            pic.add(line(x + 2, 111 + i * 5, x + 30, 111 + i * 5, stroke=METAL, stroke_width=1))
    for x in (30, 64):
        pic.add(circle(x, 160, 4, fill=PAPER, **ink(1.2)))
    # Drink machine on the right.
    pic.add(rect(300, 104, 86, 80, rx=3, fill=STEEL, **ink(1.5)))
    pic.add(rect(306, 110, 74, 26, rx=2, fill=RED, **ink(1.2)))
    pic.add(text(343, 128, "冷饮", 13, fill=PAPER, text_anchor="middle", font_weight="bold"))
    for x in (316, 343, 370):
        pic.add(rect(x - 4, 140, 8, 8, fill=METAL, **ink(1)))
        pic.add(_cup(x, 178, 0.8, (SUN, RED, LEAF)[(x - 316) // 27]))
    # Warming shelf with wrapped burgers under a lamp.
    pic.add(rect(128, 104, 148, 6, fill=SUN, **ink(1.2)))
    pic.add(polygon([(140, 110), (264, 110), (254, 118), (150, 118)], fill=SUN, fill_opacity=0.35))
    pic.add(rect(124, 150, 156, 6, fill=METAL, **ink(1.2)))
    for i in range(6):
        x = 136 + i * 24
        color = (SUN, CORAL, SUN, LEAF, CORAL, SUN)[i]
        pic.add(path(f"M{x},{150} L{x + 2},{138} Q{x + 9},{132} {x + 16},{138} L{x + 18},{150} Z", fill=color, **ink(1)))
    # The counter.
    pic.add(rect(0, 184, 400, 86, fill=RED, **ink(1.5)))
    pic.add(rect(0, 206, 400, 10, fill=SUN))
    for x in (0, 300):
        pic.add(rect(x + 8, 224, 84, 36, rx=3, fill="#e8684f", **ink(1.2)))
    pic.add(rect(0, 262, 400, 8, fill="#b8432f"))
    pic.add(circle(200, 232, 20, fill=PAPER, **ink(1.5)))
    pic.add(circle(200, 232, 16, fill=SUN, **ink(1)))
    pic.add(group(_burger(0, 0, 1.1), transform="translate(200,230)"))
    pic.add(text(150, 250, "欢迎", 14, fill=PAPER, text_anchor="middle", font_weight="bold"))
    pic.add(text(250, 250, "光临", 14, fill=PAPER, text_anchor="middle", font_weight="bold"))
    pic.add(rect(-2, 180, 404, 8, fill=METAL, **ink(1.5)))
    pic.add(line(0, 183, 400, 183, stroke=CLOUD, stroke_width=1.5))
    # A tray with a meal and a register on the counter.
    pic.add(path("M126,182 L136,166 L232,166 L242,182 Z", fill=CORAL, **ink(1.5)))
    pic.add(_burger(160, 162, 1.2))
    pic.add(_fries(192, 172, 1.0))
    pic.add(_cup(218, 174, 1.0))
    pic.add(path("M246,182 L252,160 L290,160 L296,182 Z", fill=STEEL, **ink(1.5)))
    pic.add(rect(255, 146, 32, 12, rx=2, fill=INK))
    pic.add(rect(258, 149, 26, 6, fill="#9fe0a8"))
    pic.add(line(271, 158, 271, 160, **ink(2)))
    for c in range(4):
        pic.add(rect(256 + c * 8, 166, 6, 4, rx=1, fill=PAPER, **ink(1)))
    pic.add(rect(60, 172, 28, 10, rx=2, fill=PAPER, **ink(1.2)))
    for x in (64, 71, 78):
        pic.add(rect(x, 166, 4, 7, rx=1, fill=(RED, SUN, LEAF)[(x - 64) // 7], **ink(1)))
    return pic


PICTURES = {
    "pictures/Form4/Image8.svg": school_picture,
    "pictures/Form4/Image10.svg": shop_picture,
    "pictures/Form4/Image11.svg": road_picture,
    "pictures/Form4/Image18.svg": job_picture,
}
