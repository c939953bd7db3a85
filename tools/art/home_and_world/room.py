# SPDX-License-Identifier: GPL-3.0-or-later
"""The hero's bedroom (main window background) and its seven clickable objects.

The room is drawn so that the objects, which the window lays on top of it,
land on plain wall, desk or floor: the object boxes are listed in OBJECTS
and nothing busy is drawn under them.
"""
import math

from parts import kite
from svgkit import (
    BLUSH, CLOUD, CORAL, INK, LAVENDER, LEAF, LEAF_DARK, METAL, NAVY, PAPER,
    ROSE, SCHOOL_BLUE, SKIN, SKY_LOW, SKY_TOP, SUN, WALL,
    WALL_SHADE, WOOD, WOOD_DARK, Picture, circle, ellipse, group, ink, line,
    linear, path, polygon, polyline, rect, text,
)

WOOD_LIGHT = "#dfa874"
FLOOR = "#e9c08f"
FLOOR_LINE = "#cf9a66"
RED = "#e0503f"

# Where the window lays each object on the room (left, top, width, height).
OBJECTS = {
    "calendar": (0, 0, 34, 71),
    "books": (34, 94, 56, 55),
    "notebook": (91, 122, 60, 34),
    "telephone": (215, 88, 37, 65),
    "drawer": (186, 161, 72, 29),
    "bed": (305, 161, 95, 101),
    "portrait": (357, 11, 44, 68),
}

DESK_TOP = 140      # back edge of the desk's top surface
DESK_FRONT = 155    # front edge of the top, where the front board starts
DESK_BOARD = 160    # underside of the front board


# --------------------------------------------------------------------------- room

def _wall(pic):
    pic.add(rect(0, 0, 400, 200, fill=WALL))
    # Soft wallpaper stripes: wall colour only, so the objects still sit on plain wall.
    for x in range(10, 400, 24):
        pic.add(rect(x, 0, 8, 193, fill=WALL_SHADE, fill_opacity=0.35))
    pic.add(rect(0, 0, 400, 5, fill=WALL_SHADE))
    pic.add(line(0, 5, 400, 5, **ink(1)))


def _floor(pic):
    pic.add(rect(0, 200, 400, 70, fill=FLOOR))
    rows = [(200, 212), (212, 227), (227, 246), (246, 270)]
    for i, (y0, y1) in enumerate(rows):
        pic.add(line(0, y1, 400, y1, stroke=FLOOR_LINE, stroke_width=1.2))
        offset = (i * 47) % 90
        for x in range(offset + 30, 400, 90 + i * 8):
            pic.add(line(x, y0, x, y1, stroke=FLOOR_LINE, stroke_width=1.2))
    # Light from the window falling on the floor.
    pic.add(polygon([(120, 201), (200, 201), (236, 268), (96, 268)], fill=CLOUD, fill_opacity=0.18))
    # Skirting board.
    pic.add(rect(-2, 193, 404, 8, fill=WOOD_LIGHT, **ink(1.2)))
    pic.add(line(0, 196, 400, 196, stroke=WOOD, stroke_width=1))


def _rug(pic):
    pic.add(ellipse(205, 243, 92, 21, fill=LAVENDER, **ink(1.5)))
    pic.add(ellipse(205, 243, 82, 16, fill="none", stroke=CLOUD, stroke_width=2, stroke_dasharray="5 4"))
    pic.add(ellipse(205, 243, 60, 10, fill=ROSE, **ink(1)))
    pic.add(ellipse(205, 243, 34, 5, fill="#f7b7c6"))
    for x in range(121, 292, 9):
        pic.add(line(x, 261 + (abs(x - 205) / 92) ** 2 * -8, x, 266 + (abs(x - 205) / 92) ** 2 * -8,
                     **ink(1, "#8d79c0")))


def _window(pic):
    pic.define(linear("sky", [(0, SKY_TOP), (1, SKY_LOW)]))
    x0, y0, x1, y1 = 104, 20, 198, 102
    pic.add(rect(x0 - 6, y0 - 6, x1 - x0 + 12, y1 - y0 + 12, rx=2, fill=PAPER, **ink(1.5)))
    pic.add(rect(x0, y0, x1 - x0, y1 - y0, fill="url(#sky)", **ink(1.2)))
    # Sun, clouds and the town far away.
    pic.add(circle(182, 34, 8, fill=SUN, fill_opacity=0.9))
    for cx, cy, k in ((130, 40, 1.0), (176, 62, 0.8)):
        pic.add(group(
            ellipse(cx, cy, 12 * k, 5 * k, fill=CLOUD),
            circle(cx - 4 * k, cy - 4 * k, 5 * k, fill=CLOUD),
            circle(cx + 4 * k, cy - 5 * k, 6 * k, fill=CLOUD),
        ))
    roofs = [(104, 90), (112, 84), (124, 86), (136, 80), (146, 88), (158, 82), (172, 86), (184, 79), (198, 85)]
    pic.add(polygon([(104, 102)] + roofs + [(198, 102)], fill="#c9dbe8"))
    for cx, r in ((116, 8), (130, 10), (168, 9), (190, 7)):
        pic.add(circle(cx, 99, r, fill=LEAF, fill_opacity=0.8))
    # The kite in the sky, its string running down out of the frame.
    pic.add(path("M127,56 q18,22 44,46", fill="none", stroke=INK, stroke_width=1, stroke_opacity=0.6))
    pic.add(kite(124, 45, 1.15, ROSE, SUN))
    pic.add(kite(168, 30, 0.5, LAVENDER, CLOUD))
    # Window bars and sill.
    pic.add(rect(149, y0, 4, y1 - y0, fill=PAPER, **ink(1)))
    pic.add(rect(x0, 59, x1 - x0, 4, fill=PAPER, **ink(1)))
    pic.add(rect(x0 - 10, y1 + 5, x1 - x0 + 20, 6, rx=1.5, fill=PAPER, **ink(1.5)))
    pic.add(rect(x0 - 8, y1 + 11, x1 - x0 + 16, 2, fill=WALL_SHADE))
    # Curtains on a rod.
    pic.add(line(88, 11, 214, 11, **ink(2.5)))
    pic.add(circle(88, 11, 2.5, fill=WOOD, **ink(1)))
    pic.add(circle(214, 11, 2.5, fill=WOOD, **ink(1)))
    for side in (-1, 1):
        cx = 151 + side * 55
        inner = cx - side * 12
        outer = cx + side * 6
        d = (f"M{outer},11 L{inner},11 Q{inner + side * 4},50 {inner + side * 9},70 "
             f"Q{inner + side * 6},90 {inner + side * 2},106 L{outer},106 Z")
        pic.add(path(d, fill=ROSE, **ink(1.5)))
        for k in (0.35, 0.7):
            fx = outer + (inner - outer) * k
            pic.add(path(f"M{fx},13 Q{fx + side * 3},60 {fx + side * 2},104", fill="none",
                         stroke="#d86f8a", stroke_width=1.2))
        pic.add(rect(min(inner + side * 9, outer) - 1, 66, abs(inner + side * 9 - outer) + 2, 5, rx=2,
                     fill=SUN, **ink(1)))


def _shelf(pic):
    """Wall shelf above the books: a globe and a little cactus."""
    pic.add(rect(38, 70, 54, 4, fill=WOOD, **ink(1.2)))
    pic.add(path("M44,74 l0,5 l6,-5 z", fill=WOOD_DARK, **ink(1)))
    pic.add(path("M86,74 l0,5 l-6,-5 z", fill=WOOD_DARK, **ink(1)))
    # Globe.
    pic.add(path("M48,70 l4,-4 l8,0 l4,4 z", fill=WOOD_DARK, **ink(1)))
    pic.add(line(56, 66, 56, 62, **ink(1.5)))
    pic.add(circle(56, 54, 9, fill="#8cc8ec", **ink(1.2)))
    pic.add(path("M50,50 q3,-4 7,-2 q1,3 -3,5 q-2,3 -4,1 z M57,56 q4,-1 5,2 q-2,4 -5,3 z", fill=LEAF))
    pic.add(path("M56,43 a11,11 0 0 1 0,22", fill="none", **ink(1.2)))
    # Cactus in a pot.
    pic.add(path("M75,58 q0,-10 4,-10 q4,0 4,10 z", fill=LEAF, **ink(1)))
    pic.add(path("M76,55 q-4,0 -4,-5", fill="none", **ink(1.2, LEAF_DARK)))
    pic.add(path("M72,58 l14,0 l-2,12 l-10,0 z", fill=CORAL, **ink(1)))
    pic.add(circle(79, 47, 1.5, fill=ROSE))


def _scroll_and_clock(pic):
    """A calligraphy scroll (a motto) and a round wall clock on the right wall."""
    pic.add(line(284, 12, 276, 20, **ink(1)))
    pic.add(line(284, 12, 292, 20, **ink(1)))
    pic.add(circle(284, 12, 1.5, fill=INK))
    pic.add(rect(271, 19, 26, 4, rx=2, fill=WOOD_DARK, **ink(1)))
    pic.add(rect(273, 23, 22, 78, fill=PAPER, **ink(1.2)))
    pic.add(rect(275, 25, 18, 74, fill="none", stroke=SUN, stroke_width=1))
    for i, ch in enumerate("自强不息"):
        pic.add(text(284, 41 + i * 16, ch, 13, fill=INK, text_anchor="middle", font_weight="bold"))
    pic.add(rect(270, 100, 28, 4, rx=2, fill=WOOD_DARK, **ink(1)))
    pic.add(rect(273, 89, 5, 5, fill=RED))
    # Clock.
    pic.add(circle(330, 40, 13, fill=SCHOOL_BLUE, **ink(1.5)))
    pic.add(circle(330, 40, 10, fill=PAPER, **ink(1)))
    for i in range(12):

        a = i * math.pi / 6
        r0 = 7.5 if i % 3 else 6.5
        pic.add(line(330 + r0 * math.sin(a), 40 - r0 * math.cos(a),
                     330 + 9 * math.sin(a), 40 - 9 * math.cos(a), **ink(1)))
    pic.add(line(330, 40, 330, 33, **ink(1.5)))
    pic.add(line(330, 40, 335, 42, **ink(1.5)))
    pic.add(circle(330, 40, 1.3, fill=RED))


def _desk(pic):
    # Shadow on the wall and the floor behind the desk.
    pic.add(rect(34, 160, 224, 48, fill=WALL_SHADE, fill_opacity=0.7))
    # Left legs with a foot bar.
    for x in (32, 92):
        pic.add(rect(x, DESK_BOARD - 1, 7, 54, fill=WOOD, **ink(1.5)))
    pic.add(rect(39, 196, 53, 5, fill=WOOD_DARK, **ink(1)))
    # Right pedestal: drawer (laid on top by the window) and a cupboard below it.
    pic.add(rect(182, DESK_BOARD - 1, 80, 54, fill=WOOD, **ink(1.5)))
    pic.add(rect(186, 193, 72, 15, rx=1.5, fill=WOOD_LIGHT, **ink(1.2)))
    pic.add(rect(215, 198, 14, 4, rx=2, fill=WOOD_DARK, **ink(1)))
    pic.add(rect(180, 210, 84, 4, fill=WOOD_DARK, **ink(1.2)))
    # The top: surface seen from a little above, then the front board.
    pic.add(polygon([(34, DESK_TOP), (258, DESK_TOP), (264, DESK_FRONT), (28, DESK_FRONT)],
                    fill=WOOD_LIGHT, **ink(1.5)))
    pic.add(line(40, DESK_TOP + 4, 252, DESK_TOP + 4, stroke=WOOD, stroke_width=1, stroke_opacity=0.6))
    pic.add(rect(26, DESK_FRONT, 240, DESK_BOARD - DESK_FRONT + 1, rx=1.5, fill=WOOD, **ink(1.5)))
    pic.add(line(28, DESK_FRONT + 1.5, 264, DESK_FRONT + 1.5, stroke=WOOD_LIGHT, stroke_width=1))


def _desk_things(pic):
    """A desk lamp shining on the notebook and a pen cup beside it."""
    pic.add(ellipse(200, 151, 11, 3.5, fill=LEAF_DARK, **ink(1.2)))
    arm = [(200, 149), (205, 116), (182, 99)]
    pic.add(polyline(arm, **ink(3.5)))
    pic.add(polyline(arm, stroke=LEAF, stroke_width=1.5, stroke_linejoin="round", stroke_linecap="round"))
    pic.add(circle(205, 116, 2, fill=LEAF_DARK, **ink(1)))
    pic.add(path("M189,95 L175,112 L159,103 Z", fill=LEAF, **ink(1.5)))
    pic.add(path("M175,112 L159,103 Q164,112 175,112 Z", fill=SUN, **ink(1)))
    pic.add(polygon([(163, 108), (174, 113), (150, 140), (128, 132)], fill=SUN, fill_opacity=0.2))
    # Pen cup.
    pic.add(line(161, 131, 157, 118, **ink(2.5, SCHOOL_BLUE)))
    pic.add(line(167, 131, 171, 120, **ink(2.5, CORAL)))
    pic.add(line(164, 131, 164.5, 116, **ink(2.5, SUN)))
    pic.add(path("M156,129 l15,0 l-1.5,18 l-12,0 z", fill=SKY_TOP, **ink(1.2)))
    pic.add(line(157, 135, 170, 135, stroke=CLOUD, stroke_width=1.5))


def _chair(pic):
    """Desk chair pushed in, seen from behind."""
    for x in (108, 146):
        pic.add(rect(x, 186, 5, 40, fill=WOOD_DARK, **ink(1.2)))
    pic.add(rect(104, 183, 48, 6, rx=2, fill=WOOD, **ink(1.2)))
    pic.add(rect(108, 166, 5, 18, fill=WOOD_DARK, **ink(1)))
    pic.add(rect(143, 166, 5, 18, fill=WOOD_DARK, **ink(1)))
    pic.add(rect(104, 162, 48, 12, rx=4, fill=CORAL, **ink(1.5)))
    pic.add(line(110, 166, 146, 166, stroke="#f7a79b", stroke_width=1.5))


def _plant(pic):
    """Potted plant standing between the desk and the bed."""
    leaves = [
        "M284,184 Q266,168 268,146 Q284,158 284,184 Z",
        "M284,184 Q300,166 300,142 Q284,156 284,184 Z",
        "M284,184 Q276,150 286,124 Q294,152 284,184 Z",
        "M284,184 Q262,184 258,170 Q276,168 284,184 Z",
        "M284,184 Q306,184 310,172 Q292,168 284,184 Z",
    ]
    for d in leaves:
        pic.add(path(d, fill=LEAF, **ink(1.2)))
    for d in ("M284,182 Q274,162 270,150", "M284,182 Q294,162 298,146", "M284,182 Q284,150 286,128"):
        pic.add(path(d, fill="none", **ink(1, LEAF_DARK)))
    pic.add(path("M271,184 L297,184 L293,209 L275,209 Z", fill=CORAL, **ink(1.5)))
    pic.add(rect(269, 181, 30, 6, rx=2, fill="#f79d8f", **ink(1.2)))


def room_picture():
    pic = Picture(400, 270, "The hero's bedroom")
    _wall(pic)
    _window(pic)
    _shelf(pic)
    _scroll_and_clock(pic)
    _floor(pic)
    _rug(pic)
    _plant(pic)
    _desk(pic)
    _desk_things(pic)
    _chair(pic)
    # Where the bed stands: a soft shadow on the floor and the wall.
    pic.add(ellipse(352, 262, 50, 5, fill=WOOD_DARK, fill_opacity=0.25))
    return pic


# ----------------------------------------------------------------------- objects

def calendar_picture():
    pic = Picture(34, 71, "Wall calendar")
    pic.add(line(17, 3, 6, 11, **ink(1)))
    pic.add(line(17, 3, 28, 11, **ink(1)))
    pic.add(circle(17, 3, 1.8, fill=METAL, **ink(1)))
    # Pad of pages under the front one.
    pic.add(rect(3, 12, 28, 57, rx=2, fill=WALL_SHADE, **ink(1)))
    pic.add(rect(3, 12, 28, 55, rx=2, fill=PAPER, **ink(1)))
    pic.add(rect(3, 12, 28, 53, rx=2, fill=PAPER, **ink(1)))
    # Red header with binding rings.
    pic.add(rect(2, 9, 30, 15, rx=2, fill=RED, **ink(1)))
    pic.add(circle(10, 11, 1.6, fill=PAPER, **ink(1)))
    pic.add(circle(24, 11, 1.6, fill=PAPER, **ink(1)))
    pic.add(text(17, 22, "日历", 9, fill=PAPER, text_anchor="middle", font_weight="bold"))
    # The big red date.
    pic.add(text(17, 52, "8", 28, fill=RED, text_anchor="middle", font_weight="bold",
                 font_family="Noto Sans CJK SC"))
    pic.add(rect(8, 56, 18, 2.5, rx=1, fill=RED, fill_opacity=0.8))
    pic.add(rect(11, 60, 12, 2, rx=1, fill=WOOD, fill_opacity=0.7))
    return pic


def _book_upright(x, y0, w, y1, color, band, tilt=0):
    body = group(
        rect(x, y0, w, y1 - y0, rx=1.5, fill=color, **ink(1)),
        rect(x, y0 + 5, w, 3, fill=band),
        rect(x, y1 - 9, w, 3, fill=band),
        rect(x + w / 2 - 1.5, y0 + 12, 3, 12, rx=1, fill=PAPER, fill_opacity=0.85),
    )
    if tilt:
        return group(body, transform=f"rotate({tilt} {x + w} {y1})")
    return body


def _book_lying(x0, x1, y0, y1, color, band):
    h = y1 - y0
    return group(
        rect(x0, y0, x1 - x0, h, rx=1.5, fill=color, **ink(1)),
        rect(x1 - 10, y0 + 1.5, 8, h - 3, fill=PAPER),
        line(x1 - 10, y0 + h / 2, x1 - 2, y0 + h / 2, stroke=WALL_SHADE, stroke_width=1),
        rect(x0 + 5, y0, 3, h, fill=band),
        rect(x0, y0, x1 - x0, h, rx=1.5, fill="none", **ink(1)),
    )


def books_picture():
    pic = Picture(56, 55, "Stack of books")
    pic.add(ellipse(30, 53.5, 26, 1.8, fill=WOOD_DARK, fill_opacity=0.35))
    pic.add(_book_upright(2, 10, 8, 53, NAVY, SUN))
    pic.add(_book_upright(10, 5, 9, 53, CORAL, PAPER))
    pic.add(_book_upright(19, 12, 8, 53, LEAF_DARK, SUN, tilt=14))
    pic.add(_book_lying(24, 55, 44, 53, SCHOOL_BLUE, SUN))
    pic.add(_book_lying(27, 53, 36, 44, ROSE, PAPER))
    pic.add(_book_lying(25, 52, 29, 36, LAVENDER, NAVY))
    pic.add(_book_lying(28, 50, 23, 29, SUN, CORAL))
    # An apple on top.
    pic.add(circle(39, 17.5, 5.5, fill=CORAL, **ink(1)))
    pic.add(path("M39,12.5 q0,-3 2,-4", fill="none", **ink(1.2, WOOD_DARK)))
    pic.add(path("M40,11 q4,-3 6,0 q-3,2 -6,0 z", fill=LEAF, **ink(1)))
    pic.add(circle(37, 16, 1.3, fill=CLOUD, fill_opacity=0.8))
    return pic


def notebook_picture():
    pic = Picture(60, 34, "Open notebook with a pen")
    pic.add(ellipse(30, 32, 28, 2, fill=WOOD_DARK, fill_opacity=0.3))
    # Cover peeking out under the pages.
    pic.add(path("M5,8 L29,6 L31,6 L55,8 L59,31 L1,31 Z", fill=SCHOOL_BLUE, **ink(1)))
    # Left and right pages, each bowing up towards the fold.
    pic.add(path("M6,7 Q18,4 30,8 L30,29 Q18,26 3,29 Z", fill=PAPER, **ink(1)))
    pic.add(path("M54,7 Q42,4 30,8 L30,29 Q42,26 57,29 Z", fill=PAPER, **ink(1)))
    for i in range(4):
        y = 12 + i * 4
        pic.add(path(f"M{7 - i * 0.7},{y} Q18,{y - 2.5} 28,{y + 0.5}", fill="none", stroke=SKY_TOP, stroke_width=1))
        pic.add(path(f"M32,{y + 0.5} Q42,{y - 2.5} {53 + i * 0.7},{y}", fill="none", stroke=SKY_TOP, stroke_width=1))
    # A few handwritten strokes on the left page.
    pic.add(path("M9,11 l6,-0.5 M9,15 l12,-1 M9,19 l9,-0.8", fill="none", **ink(1, NAVY)))
    pic.add(line(30, 8, 30, 29, **ink(1)))
    # The pen lying across the right page.
    pic.add(group(
        rect(0, -2, 22, 4, rx=1.5, fill=CORAL, **ink(1)),
        polygon([(22, -2), (27, 0), (22, 2)], fill=PAPER, **ink(1)),
        circle(26.5, 0, 0.8, fill=INK),
        rect(3, -2, 3, 4, fill=SUN),
        transform="translate(56,9) rotate(150)",
    ))
    return pic


def telephone_picture():
    pic = Picture(37, 65, "Cordless telephone in its base")
    pic.add(ellipse(18.5, 63, 17, 1.8, fill=WOOD_DARK, fill_opacity=0.35))
    # Base.
    pic.add(path("M5,50 Q5,47 9,47 L28,47 Q32,47 32,50 L35,61 Q35,63 32,63 L5,63 Q2,63 2,61 Z",
                 fill=PAPER, **ink(1.2)))
    pic.add(rect(26, 56, 4, 2.5, rx=1, fill=CORAL))
    # Antenna.
    pic.add(rect(22, 2, 4, 13, rx=2, fill=INK))
    # Handset standing in the base.
    pic.add(rect(9, 11, 19, 45, rx=5, fill=ROSE, **ink(1.2)))
    pic.add(rect(11, 13, 4, 41, rx=2, fill="#f7b3c4"))
    for x in (15, 18.5, 22):
        pic.add(rect(x - 1, 14.5, 2, 3.5, rx=1, fill=INK))
    pic.add(rect(12, 20, 13, 7, rx=1.5, fill="#cfe6c6", **ink(1)))
    pic.add(line(14, 23.5, 21, 23.5, stroke=LEAF_DARK, stroke_width=1))
    for row in range(4):
        for col in range(3):
            pic.add(rect(12 + col * 4.6, 30 + row * 4.6, 3.6, 3, rx=1, fill=PAPER, **ink(0.8)))
    pic.add(circle(18.5, 51.5, 1, fill=INK))
    # The base's front lip in front of the handset.
    pic.add(path("M4,55 L33,55 L35,61 Q35,63 32,63 L5,63 Q2,63 2,61 Z", fill=PAPER, **ink(1.2)))
    pic.add(circle(8, 59, 1.2, fill=LEAF))
    return pic


def drawer_picture():
    pic = Picture(72, 29, "Desk drawer")
    pic.add(rect(0.75, 0.75, 70.5, 27.5, rx=1.5, fill=WOOD, **ink(1.5)))
    pic.add(rect(4, 4, 64, 21, rx=2, fill=WOOD_LIGHT, **ink(1)))
    pic.add(line(6, 6.5, 66, 6.5, stroke=CLOUD, stroke_width=1, stroke_opacity=0.4))
    # Card holder and knob.
    pic.add(rect(29, 7, 14, 6, rx=1, fill=PAPER, **ink(1)))
    pic.add(circle(36, 18, 3.5, fill=SUN, **ink(1.2)))
    pic.add(circle(35, 17, 1, fill=CLOUD))
    return pic


def bed_picture():
    pic = Picture(95, 101, "Single bed")
    quilt = "#c9b8ee"
    pic.add(ellipse(48, 99, 46, 2.5, fill=WOOD_DARK, fill_opacity=0.3))
    # Headboard (right, against the wall) and footboard (left).
    pic.add(path("M80,99 L80,14 Q80,6 87,6 Q94,6 94,14 L94,99 Z", fill=WOOD, **ink(1.5)))
    pic.add(rect(83, 15, 8, 44, rx=3, fill=WOOD_LIGHT))
    pic.add(path("M1,99 L1,39 Q1,33 6,33 Q11,33 11,39 L11,99 Z", fill=WOOD, **ink(1.5)))
    pic.add(rect(3.5, 41, 5, 22, rx=2, fill=WOOD_LIGHT))
    # Bed frame.
    pic.add(rect(9, 72, 73, 14, fill=WOOD, **ink(1.5)))
    pic.add(line(11, 75, 80, 75, stroke=WOOD_LIGHT, stroke_width=1.2))
    # Sheet and mattress.
    pic.add(rect(10, 48, 71, 25, rx=3, fill=PAPER, **ink(1.2)))
    # Pillow.
    pic.add(path("M53,38 Q52,28 61,28 L75,28 Q82,29 81,38 Q82,48 75,49 L59,49 Q52,48 53,38 Z",
                 fill=CLOUD, **ink(1.2)))
    pic.add(path("M58,33 Q67,36 77,32", fill="none", stroke=SKY_TOP, stroke_width=1.2))
    # Quilt with a turned-down band near the pillow.
    pic.add(path("M9,47 Q10,38 19,38 L58,39 Q63,39 63,46 L63,77 Q36,80 9,77 Z", fill=quilt, **ink(1.5)))
    for x, y in ((19, 48), (33, 57), (47, 47), (24, 67), (50, 65), (38, 72), (15, 74)):
        pic.add(group(
            circle(x, y, 2.4, fill=ROSE),
            circle(x, y, 1, fill=SUN),
        ))
    pic.add(path("M50,39 Q55,39 58,39 Q63,39 63,46 L63,77 Q57,78 50,78 Z", fill=PAPER, **ink(1.2)))
    pic.add(line(54.5, 42, 54.5, 77, stroke=LAVENDER, stroke_width=1.5))
    pic.add(path("M13,42 Q28,44 46,41", fill="none", stroke=CLOUD, stroke_width=1.5, stroke_opacity=0.6))
    # Legs.
    for x in (12, 76):
        pic.add(rect(x, 86, 5, 13, fill=WOOD_DARK, **ink(1.2)))
    return pic


def _person(cx, top, head, hair, body, long_hair=False):
    """Head and shoulders of a family member in the photo."""
    parts = [path(f"M{cx - head * 1.6},{top + head * 4.5} Q{cx - head * 1.5},{top + head * 2.3} {cx},{top + head * 2.2} "
                  f"Q{cx + head * 1.5},{top + head * 2.3} {cx + head * 1.6},{top + head * 4.5} Z",
                  fill=body, **ink(1))]
    if long_hair:
        parts.append(path(f"M{cx - head * 1.1},{top + head * 2.3} Q{cx - head * 1.3},{top} {cx},{top - head * 0.1} "
                          f"Q{cx + head * 1.3},{top} {cx + head * 1.1},{top + head * 2.3} Z", fill=hair, **ink(1)))
    parts.append(circle(cx, top + head, head, fill=SKIN, **ink(1)))
    parts.append(path(f"M{cx - head},{top + head} Q{cx - head},{top - head * 0.1} {cx},{top - head * 0.1} "
                      f"Q{cx + head},{top - head * 0.1} {cx + head},{top + head} Q{cx},{top + head * 0.2} {cx - head},{top + head} Z",
                      fill=hair, **ink(1)))
    parts.append(circle(cx - head * 0.4, top + head * 1.15, 0.7, fill=INK))
    parts.append(circle(cx + head * 0.4, top + head * 1.15, 0.7, fill=INK))
    parts.append(path(f"M{cx - head * 0.3},{top + head * 1.55} q{head * 0.3},{head * 0.3} {head * 0.6},0",
                      fill="none", **ink(0.9)))
    return group(*parts)


def portrait_picture():
    pic = Picture(44, 68, "Framed family photo")
    pic.define(linear("studio", [(0, "#bfe3f5"), (1, "#8fc3e6")]))
    pic.add(line(22, 3, 7, 12, **ink(1)))
    pic.add(line(22, 3, 37, 12, **ink(1)))
    pic.add(circle(22, 3, 1.8, fill=METAL, **ink(1)))
    pic.add(rect(2, 10, 40, 56, rx=2, fill=WOOD_DARK, **ink(1.5)))
    pic.add(rect(5, 13, 34, 50, rx=1, fill=WOOD))
    pic.add(rect(7, 15, 30, 46, fill=PAPER, **ink(1)))
    pic.add(rect(9, 17, 26, 42, fill="url(#studio)"))
    pic.add(_person(16, 24, 4.2, "#2b2630", NAVY))
    pic.add(_person(28, 25, 4.0, "#5a3a2e", ROSE, long_hair=True))
    pic.add(_person(22, 36, 3.6, "#2b2630", SCHOOL_BLUE))
    pic.add(circle(17.5, 29.6, 0.9, fill=BLUSH))
    pic.add(rect(9, 55, 26, 4, fill=LEAF_DARK, fill_opacity=0.5))
    # Glass sheen.
    pic.add(polygon([(26, 17), (33, 17), (16, 59), (9, 59)], fill=CLOUD, fill_opacity=0.2))
    pic.add(rect(9, 17, 26, 42, fill="none", **ink(1)))
    return pic


PICTURES = {
    "pictures/Form4/Picture1.svg": room_picture,
    "pictures/Form4/Image1.svg": calendar_picture,
    "pictures/Form4/Image2.svg": books_picture,
    "pictures/Form4/Image3.svg": notebook_picture,
    "pictures/Form4/Image4.svg": telephone_picture,
    "pictures/Form4/Image5.svg": drawer_picture,
    "pictures/Form4/Image6.svg": bed_picture,
    "pictures/Form4/Image7.svg": portrait_picture,
}
