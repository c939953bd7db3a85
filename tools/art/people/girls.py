# SPDX-License-Identifier: GPL-3.0-or-later
"""The five girls, each drawn waist-up around her face centre (head units).

Every draw function takes a Pen whose origin is the centre of the face.  The
body runs down to about y = 175, past the bottom of any picture that uses it.
`detail` 2 is for the full-size portraits, 1 for the small group picture.
"""

from figure_kit import (INK, WHITE, PAPER, SKIN, SKIN_SHADE, WOOD, WOOD_DARK, LEAF,
                        DARK_GREEN, ROSE, CORAL, LAVENDER, SUN, SCHOOL_BLUE, NAVY,
                        METAL, shade, light, mix, fmt)
import faces

HAIR = {
    "ling_er": "#5a3a2e",
    "chun_li": "#2b2630",
    "yue_ru": "#a0452e",
    "pei": "#7a4a2a",
    "xiao_mei": "#e0a83c",
}
IRIS = {
    "ling_er": "#9a6238",
    "chun_li": "#5b5a8e",
    "yue_ru": "#c0762e",
    "pei": "#5f8f4e",
    "xiao_mei": "#3f98d0",
}
SCARF_RED = "#e2504c"
SHIRT_SHADE = "#e4e2ee"


def q_chain(points, sweep=0.0):
    """Curved segments through points (the first point is where the pen already is)."""
    out = []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        cx, cy = (x0 + x1) / 2 + sweep, (y0 + y1) / 2
        out.append("Q %s %s %s %s" % (fmt(cx), fmt(cy), fmt(x1), fmt(y1)))
    return " ".join(out)


def fringe_shadow(p, points, depth=4):
    """The fringe's shadow on the forehead: the fringe outline pushed down a little."""
    moved = [(x, y + depth) for x, y in points]
    d = "M %s %s " % (fmt(moved[0][0]), fmt(moved[0][1])) + q_chain(moved, 1.5)
    d += " L %s -40 L %s -40 Z" % (fmt(moved[-1][0]), fmt(moved[0][0]))
    p.path(d, SKIN_SHADE, None)


def crown_shine(p, colour, y=-46, half=28):
    """The light band across the crown of shiny hair."""
    p.path("M -%s %s Q 0 %s %s %s Q 0 %s -%s %s Z"
           % (half, y + 3, y - 11, half, y + 3, y - 4, half, y + 3), light(colour, 0.28), None)


def strands(p, colour, paths):
    """A few darker lines inside the hair mass, so it reads as hair and not a cap."""
    for d in paths:
        p.line_path(d, colour, 1.2)


def torso(p, fill, top=58, shoulder=50, bottom=180):
    """The upper body from the neck line down past the waist."""
    p.path("M -9 %d C -24 %d -42 %d -%d 70 C -58 76 -61 88 -60 102 L -56 %d L 56 %d "
           "L 60 102 C 61 88 58 76 %d 70 C 42 %d 24 %d 9 %d Z"
           % (top, top + 4, top + 5, shoulder, bottom, bottom, shoulder, top + 5, top + 4, top), fill)


# ----- 灵儿: long dark-brown hair with a ribbon, sailor uniform -----------------

def ling_er(p, detail=2):
    hair = HAIR["ling_er"]
    hair_dark = shade(hair, 0.25)
    # long hair behind the shoulders
    p.path("M -42 -36 C -60 -6 -62 60 -70 128 L -74 178 L 74 178 L 70 128 "
           "C 62 60 60 -6 42 -36 Z", hair_dark)
    faces.neck(p)
    # sailor uniform: white blouse, navy collar, red scarf
    torso(p, WHITE)
    p.path("M 30 70 C 44 80 52 110 50 180 L 58 180 L 60 102 C 60 86 52 74 42 68 Z", SHIRT_SHADE, None)
    p.path("M -10 58 L 0 80 L 10 58 Z", SKIN)
    p.path("M -10 58 L 0 80 L 10 58", "none")
    p.path("M -12 57 L 0 92 L 12 57 C 24 60 36 62 46 67 Q 24 80 0 112 Q -24 80 -46 67 "
           "C -36 62 -24 60 -12 57 Z", NAVY)
    p.line_path("M -39 70.5 Q -19 82 0 105 Q 19 82 39 70.5", WHITE, 1.6 if detail >= 2 else 1)
    p.path("M -7 100 L -20 96 L -16 106 Z", SCARF_RED)
    p.path("M 7 100 L 20 96 L 16 106 Z", SCARF_RED)
    p.path("M -4 108 L -13 136 L -5 140 L 1 111 Z", SCARF_RED)
    p.path("M 4 108 L 13 137 L 5 141 L -1 111 Z", shade(SCARF_RED, 0.12))
    p.path("M -7 99 L 7 99 L 5 111 L -5 111 Z", SCARF_RED)
    # arms: long sleeves, hands held behind her back
    for side in (-1, 1):
        a = p.sub(0, 0, mirror=side > 0)
        a.limb([(-46, 84, 23), (-55, 110, 20), (-60, 140, 18), (-57, 176, 17)], WHITE,
               round_start=True)
        a.line_path("M -58 132 Q -54 136 -55 144", SHIRT_SHADE, 1.4)
    # face
    faces.face_shape(p)
    fringe = [(33, -10), (28, -28), (21, -11), (15, -30), (8, -13), (2, -31), (-5, -12),
              (-11, -30), (-18, -14), (-23, -29), (-28, -13), (-31, -25), (-33, -8)]
    fringe_shadow(p, fringe)
    faces.features(p, IRIS["ling_er"], hair, "smile", detail=detail)
    # front hair: crown, fringe and two long locks over the chest
    d = ("M -40 92 C -50 56 -54 4 -47 -24 C -42 -50 -22 -62 0 -62 C 22 -62 42 -50 47 -24 "
         "C 54 4 50 56 40 92 Q 37 50 34 10 Q 33.5 0 33 -10 ")
    d += q_chain(fringe, -2.5)
    d += " Q -33.5 0 -34 10 Q -37 50 -40 92 Z"
    p.path(d, hair)
    p.path("M 44 -10 C 47 20 46 56 40 88 Q 42 50 40 12 Z", hair_dark, None)
    p.path("M -44 -10 C -47 20 -46 56 -40 88 Q -42 50 -40 12 Z", hair_dark, None)
    crown_shine(p, hair)
    strands(p, hair_dark, ["M -6 -50 Q -14 -36 -18 -20", "M 10 -50 Q 16 -38 20 -22",
                           "M -30 -36 Q -38 0 -38 40", "M 30 -36 Q 38 0 38 40"])
    faces.brows(p, hair)
    ribbon(p.sub(33, -44), ROSE)


def ribbon(p, colour):
    dark = shade(colour, 0.2)
    p.path("M -2 3 L -9 20 L -3 22 L 2 5 Z", dark)
    p.path("M 2 3 L 8 21 L 14 17 L 4 2 Z", dark)
    p.path("M 0 0 C -6 -13 -21 -13 -19 0 C -18 8 -7 7 0 0 Z", colour)
    p.path("M 0 0 C 6 -13 21 -13 19 0 C 18 8 7 7 0 0 Z", colour)
    p.line_path("M -6 -1 Q -12 -5 -15 -2", dark, 1.2)
    p.line_path("M 6 -1 Q 12 -5 15 -2", dark, 1.2)
    p.ellipse(0, 0, 4.5, 4, colour)


# ----- 春丽: black bob with a straight fringe, glasses, blazer, books ----------

def glasses(p, frame=INK):
    for side in (-1, 1):
        g = p.sub(side * 18, 6.5)
        g.round_rect(-13.5, -10, 27, 20, 7, "#dff2fb", None, opacity=0.3)
        g.round_rect(-13.5, -10, 27, 20, 7, "none", frame, 1.6)
    p.line_path("M -4.5 3 Q 0 0.5 4.5 3", frame, 1.6)
    p.line_path("M -31.5 2 L -37 0", frame, 1.6)
    p.line_path("M 31.5 2 L 37 0", frame, 1.6)


def book(p, x, y, w, h, cover, tilt_text=True):
    """A closed book lying flat, seen from its spine side."""
    p.round_rect(x, y, w, h, 2.5, cover)
    p.path("M %s %s L %s %s L %s %s L %s %s Z" % (x + w - 14, y + 2.5, x + w - 2, y + 2.5,
                                                  x + w - 2, y + h - 2.5, x + w - 14, y + h - 2.5),
           PAPER, INK, 1)
    p.line_path("M %s %s L %s %s" % (x + 6, y + h / 2, x + w - 24, y + h / 2), light(cover, 0.45), 2)


def chun_li(p, detail=2):
    hair = HAIR["chun_li"]
    shine = light(hair, 0.3)
    p.path("M -47 -30 C -56 0 -56 30 -50 52 Q -30 62 0 57 Q 30 62 50 52 C 56 30 56 0 47 -30 Z",
           shade(hair, 0.2))
    faces.neck(p)
    # blazer over a white shirt and tie
    blazer = SCHOOL_BLUE
    torso(p, blazer)
    p.path("M 34 70 C 46 82 52 110 51 180 L 58 180 L 60 102 C 60 86 52 74 42 68 Z",
           shade(blazer, 0.18), None)
    p.path("M -12 57 L 0 104 L 12 57 Z", WHITE)
    p.path("M -5 66 L 5 66 L 7 112 L 0 118 L -7 112 Z", NAVY)
    p.path("M -4 64 L 4 64 L 5 70 L -5 70 Z", NAVY)
    for y in (80, 92, 104):
        p.line_path("M -5.5 %d L 5.5 %d" % (y, y - 5), light(NAVY, 0.45), 1.4)
    p.path("M -12 56 L -3 66 L -15 70 Z", WHITE)
    p.path("M 12 56 L 3 66 L 15 70 Z", WHITE)
    p.path("M -13 58 L 0 104 L -7 116 L -28 72 L -20 62 Z", shade(blazer, 0.1))
    p.path("M 13 58 L 0 104 L 7 116 L 28 72 L 20 62 Z", shade(blazer, 0.1))
    # arms hug a stack of books against the chest
    for side in (-1, 1):
        a = p.sub(0, 0, mirror=side > 0)
        a.limb([(-30, 150, 16), (-46, 146, 17), (-60, 130, 19), (-58, 106, 21), (-46, 84, 23)], blazer)
        a.line_path("M -52 122 Q -46 128 -48 136", shade(blazer, 0.25), 1.2)
    book(p, -44, 96, 84, 15, SUN)
    book(p, -40, 111, 80, 14, DARK_GREEN)
    book(p, -47, 125, 88, 16, CORAL)
    book(p, -42, 141, 82, 14, LAVENDER)
    for side in (-1, 1):
        h = p.sub(side * 41, 122, mirror=side > 0)
        h.path("M 0 -8 C -7 -8 -10 -2 -9 6 C -8 12 -2 14 3 12 L 5 -6 Z", SKIN)
        h.line_path("M -3 0 L 3 0", faces.NOSE_INK, 1.0)
        h.line_path("M -3 5 L 3 5", faces.NOSE_INK, 1.0)
    # face
    faces.face_shape(p)
    fringe = [(35, -8), (29, -15), (23, -12), (17, -16), (10, -13), (3, -16), (-4, -13),
              (-11, -16), (-18, -13), (-24, -16), (-30, -12), (-35, -8)]
    fringe_shadow(p, fringe, 3.5)
    faces.features(p, IRIS["chun_li"], hair, "soft", detail=detail)
    glasses(p)
    d = ("M -47 54 C -56 30 -55 -20 -46 -38 C -36 -60 36 -60 46 -38 C 55 -20 56 30 47 54 "
         "Q 42 57 37 50 Q 36 20 35 -8 ")
    d += q_chain(fringe, 0)
    d += " Q -36 20 -37 50 Q -42 57 -47 54 Z"
    p.path(d, hair)
    p.path("M -44 -8 C -47 14 -46 34 -44 48 Q -41 30 -40 8 Z", shine, None)
    p.path("M 44 -8 C 47 14 46 34 44 48 Q 41 30 40 8 Z", shine, None)
    crown_shine(p, hair, -44, 30)
    p.sub(-31, -36).path("M -5 0 L 5 -3 L 6 2 L -4 5 Z", SCARF_RED)  # a small hair clip


# ----- 林月如: auburn hair tied high, track jacket, fist on her hip ------------

def yue_ru(p, detail=2):
    hair = HAIR["yue_ru"]
    hair_dark = shade(hair, 0.22)
    jacket = DARK_GREEN
    jacket_dark = shade(jacket, 0.2)
    stripe = 1.6 if detail >= 2 else 1
    # high ponytail swinging out behind her head
    tail = p.sub(0, 0, mirror=True)
    tail.path("M 8 -60 C 30 -92 84 -78 80 -26 C 78 6 70 30 78 56 C 58 40 54 12 56 -12 "
              "C 58 -34 44 -50 22 -46 Z", hair_dark)
    tail.path("M 30 -72 C 60 -78 76 -52 70 -20 C 68 -2 64 14 66 30 C 58 12 60 -8 62 -22 "
              "C 64 -46 50 -62 30 -72 Z", hair, None)
    p.path("M -42 -26 C -48 -4 -44 12 -30 24 L 30 24 C 44 12 48 -4 42 -26 Z", hair_dark)
    faces.neck(p)
    # jacket, zipped to the chest over a white tee
    torso(p, jacket)
    p.path("M -10 57 L 0 86 L 10 57 Z", WHITE)
    p.path("M -10 56 L -14 50 L -24 60 L -4 92 L 0 88 Z", jacket)
    p.path("M 10 56 L 14 50 L 24 60 L 4 92 L 0 88 Z", jacket_dark)
    p.line_path("M 0 88 L 0 180", INK, 1.4)
    p.path("M -2.5 92 L 2.5 92 L 2.5 102 L -2.5 102 Z", METAL, INK, 1)
    p.line_path("M -24 62 L -6 92", WHITE, stripe)
    p.line_path("M 24 62 L 6 92", WHITE, stripe)
    # her right arm (picture left): fist on the hip, elbow out
    a = p.sub(0, 0)
    a.limb([(-52, 148, 15), (-70, 132, 17), (-86, 116, 18)], jacket)
    a.limb([(-46, 84, 23), (-66, 98, 21), (-86, 116, 19)], jacket, round_start=True)
    a.line_path("M -50 80 L -88 111", WHITE, stripe)
    a.line_path("M -52 77 L -90 108", WHITE, stripe)
    faces.fist(p.sub(-50, 149, 0.95))
    # her left arm (picture right): raised fist by the shoulder
    b = p.sub(0, 0, mirror=True)
    b.limb([(-74, 68, 15), (-77, 94, 17), (-78, 114, 18)], jacket)
    b.limb([(-46, 84, 23), (-64, 102, 21), (-78, 116, 19)], jacket, round_start=True)
    b.line_path("M -78 74 L -81 108", WHITE, stripe)
    b.line_path("M -81 74 L -84 108", WHITE, stripe)
    faces.fist(p.sub(74, 60, 1.0))
    # face with ears showing, since her hair is tied up
    faces.ears(p)
    faces.face_shape(p)
    fringe = [(36, -6), (31, -26), (23, -9), (19, -31), (9, -13), (5, -34), (-6, -15),
              (-8, -35), (-19, -16), (-22, -31), (-34, -8)]
    fringe_shadow(p, fringe, 3.5)
    faces.features(p, IRIS["yue_ru"], hair, "grin", "confident", detail=detail)
    d = ("M -39 28 C -44 16 -48 -22 -42 -44 C -30 -64 28 -64 42 -44 C 48 -22 45 8 40 22 "
         "Q 38 8 36 -6 ")
    d += q_chain(fringe, 4)
    d += " Q -35 10 -39 28 Z"
    p.path(d, hair)
    crown_shine(p, hair, -46, 26)
    strands(p, hair_dark, ["M -14 -52 Q -2 -40 4 -26", "M -10 -54 Q 14 -44 22 -24",
                           "M -34 -36 Q -40 -14 -38 8"])
    p.ellipse(-14, -56, 8, 6, CORAL, rotate=30)  # hair tie
    faces.brows(p, hair, "confident")


# ----- 陈佩: chestnut hair in a bun, shop apron, basket on her arm -------------

def basket(p):
    """A shopping basket, handle top at the origin."""
    p.path("M -34 26 C -34 -10 34 -10 34 26", "none", WOOD_DARK, 5)
    p.path("M -34 26 C -34 -10 34 -10 34 26", "none", WOOD, 2.4)
    p.circle(-12, 26, 10, CORAL)  # an apple
    p.line_path("M -12 16 L -10 12", WOOD_DARK, 1.6)
    p.ellipse(-3, 14, 4, 2, LEAF, INK, 1, rotate=-20)
    p.round_rect(2, 10, 18, 24, 7, SUN)  # a loaf
    p.line_path("M 6 16 L 16 14 M 6 22 L 16 20", shade(SUN, 0.25), 1.2)
    p.path("M -40 24 L 40 24 L 34 58 L -34 58 Z", WOOD)
    p.line_path("M -38 34 L 38 34 M -36 44 L 36 44", WOOD_DARK, 1.2)
    p.path("M -42 22 L 42 22 L 42 28 L -42 28 Z", light(WOOD, 0.2))


def price_tag(p):
    p.path("M 0 0 L 12 -4 L 22 -1 L 22 13 L 12 16 L 0 12 Z", SUN)
    p.circle(5, 6, 1.6, WHITE, INK, 1)
    p.line_path("M 11 3 L 18 2 M 11 9 L 18 8", shade(SUN, 0.4), 1.4)


def pei(p, detail=2):
    hair = HAIR["pei"]
    hair_dark = shade(hair, 0.22)
    blouse = light(LAVENDER, 0.25)
    apron = ROSE
    # bun on top, a wooden pin through it
    p.line_path("M -28 -80 L 30 -58", WOOD_DARK, 3.4)
    p.line_path("M -28 -80 L 30 -58", WOOD, 1.8)
    p.circle(2, -62, 19, hair)
    p.path("M -12 -70 Q 2 -82 16 -70", "none", hair_dark, 1.6)
    p.path("M -14 -58 Q 2 -70 18 -58", "none", hair_dark, 1.6)
    p.path("M -42 -26 C -48 -4 -44 12 -30 24 L 30 24 C 44 12 48 -4 42 -26 Z", hair_dark)
    faces.neck(p)
    # blouse with a round collar and the apron's bib
    torso(p, blouse)
    p.path("M 30 70 C 44 80 52 110 50 180 L 58 180 L 60 102 C 60 86 52 74 42 68 Z",
           shade(blouse, 0.1), None)
    p.path("M -10 58 Q 0 70 10 58 Z", SKIN)
    p.path("M -12 56 Q -20 70 -4 72 Q 0 66 0 64 Q -6 64 -12 56 Z", WHITE)
    p.path("M 12 56 Q 20 70 4 72 Q 0 66 0 64 Q 6 64 12 56 Z", WHITE)
    p.line_path("M -24 62 L -28 102", shade(apron, 0.15), 5)
    p.line_path("M 24 62 L 28 102", shade(apron, 0.15), 5)
    p.path("M -30 98 L 30 98 L 34 180 L -34 180 Z", apron)
    p.path("M -30 98 L 30 98 L 30.5 104 L -30.5 104 Z", light(apron, 0.35), None)
    p.path("M -22 134 L 6 134 L 6 158 Q -8 162 -22 158 Z", light(apron, 0.2))
    price_tag(p.sub(12, 110, 0.9))
    p.line_path("M 12 115 L 6 108", INK, 1.2)
    # her right arm (picture left) rests at her side; left arm carries the basket
    a = p.sub(0, 0)
    a.limb([(-62, 172, 14), (-64, 150, 16), (-62, 126, 19), (-58, 106, 21), (-46, 84, 23)], blouse,
           round_start=False)
    a.path("M -71 118 L -53 120 L -54 132 L -72 129 Z", WHITE)
    b = p.sub(0, 0, mirror=True)
    b.limb([(-80, 78, 12), (-76, 100, 14), (-66, 124, 16)], SKIN)
    b.limb([(-46, 84, 23), (-58, 106, 21), (-66, 126, 20)], blouse, round_start=True)
    b.path("M -73 112 L -56 118 L -59 131 L -76 124 Z", WHITE)
    basket(p.sub(80, 72, 0.8))
    faces.fist(p.sub(80, 72, 0.85))
    faces.face_shape(p)
    # a side-swept fringe parted on her right (picture left)
    fringe = [(35, -4), (29, -10), (24, -15), (16, -17), (9, -23), (0, -26), (-6, -32),
              (-13, -40), (-19, -31), (-27, -21), (-35, -6)]
    fringe_shadow(p, fringe, 3.5)
    faces.features(p, IRIS["pei"], hair, "smile", detail=detail)
    d = ("M -42 28 C -50 4 -50 -30 -42 -44 C -30 -64 28 -64 42 -44 C 50 -30 50 4 42 28 "
         "Q 38 10 34 -6 ")
    d += q_chain(fringe, 1)
    d += " Q -38 10 -42 28 Z"
    p.path(d, hair)
    strands(p, hair_dark, ["M -12 -50 Q 6 -40 20 -20", "M -4 -54 Q 18 -44 30 -16",
                           "M -18 -46 Q -24 -34 -30 -18"])
    # two loose strands in front of the ears
    p.path("M -40 -4 C -46 14 -44 32 -38 46 C -40 30 -38 14 -36 -2 Z", hair)
    p.path("M 40 -4 C 46 14 44 32 38 46 C 40 30 38 14 36 -2 Z", hair)
    crown_shine(p, hair, -46, 26)
    faces.brows(p, hair)


# ----- 孙小美: short golden hair with twin buns, bright T-shirt, waving -----------

def xiao_mei(p, detail=2):
    hair = HAIR["xiao_mei"]
    hair_dark = shade(hair, 0.18)
    shirt = CORAL
    # twin little buns
    for side in (-1, 1):
        p.circle(side * 32, -56, 13, hair)
        p.path("M %s -62 Q %s -52 %s -48" % (side * 28, side * 36, side * 38), "none", hair_dark, 1.4)
    p.path("M -46 -26 C -54 -4 -54 18 -46 34 Q -24 44 0 40 Q 24 44 46 34 C 54 18 54 -4 46 -26 Z",
           hair_dark)
    faces.neck(p)
    # T-shirt with a yellow collar and a star badge
    torso(p, shirt)
    p.path("M 30 70 C 44 80 52 110 50 180 L 58 180 L 60 102 C 60 86 52 74 42 68 Z",
           shade(shirt, 0.15), None)
    p.path("M -12 57 Q 0 76 12 57 Q 15 60 16 62 Q 0 86 -16 62 Q -15 60 -12 57 Z", SUN)
    p.path("M -11 57.5 Q 0 75 11 57.5 Z", SKIN)
    star(p.sub(-22, 112), 11, SUN)
    p.round_rect(14, 98, 24, 10, 3, WHITE)
    p.line_path("M 18 103 L 33 103", shade(CORAL, 0.1), 1.6)
    # left arm (picture left) at her side, right arm waving high
    a = p.sub(0, 0)
    a.limb([(-62, 168, 14), (-64, 146, 16), (-62, 118, 17)], SKIN)
    a.limb([(-46, 84, 23), (-56, 96, 22), (-62, 110, 21)], shirt, round_start=True)
    a.line_path("M -72 108 L -52 112", SUN, 3 if detail >= 2 else 2)
    b = p.sub(0, 0, mirror=True)
    b.limb([(-92, 14, 14), (-88, 40, 15), (-76, 64, 17)], SKIN)
    b.limb([(-46, 84, 23), (-60, 76, 22), (-72, 66, 21)], shirt, round_start=True)
    b.line_path("M -66 58 L -78 74", SUN, 3 if detail >= 2 else 2)
    faces.open_hand(p.sub(92, 14, 1.05))
    faces.face_shape(p)
    fringe = [(37, -4), (31, -22), (25, -10), (19, -28), (12, -14), (5, -30), (-2, -14),
              (-8, -30), (-15, -13), (-21, -28), (-27, -10), (-32, -22), (-37, -4)]
    fringe_shadow(p, fringe, 3.5)
    faces.features(p, IRIS["xiao_mei"], hair, "open", "lifted", detail=detail)
    d = ("M -38 26 L -46 38 L -46 28 L -56 30 L -50 18 C -54 0 -52 -30 -42 -44 "
         "C -30 -64 30 -64 42 -44 C 52 -30 54 0 50 18 L 56 30 L 46 28 L 46 38 L 38 26 "
         "Q 38 10 37 -4 ")
    d += q_chain(fringe, -2)
    d += " Q -38 10 -38 26 Z"
    p.path(d, hair)
    crown_shine(p, hair, -46, 26)
    strands(p, hair_dark, ["M -6 -50 Q -12 -38 -14 -24", "M 12 -50 Q 18 -40 20 -26",
                           "M -34 -30 Q -42 -6 -44 18", "M 34 -30 Q 42 -6 44 18"])
    star(p.sub(-36, -30), 6.5, CORAL)  # hair clip
    faces.brows(p, hair, "lifted")


def star(p, r, fill):
    import math
    pts = []
    for i in range(10):
        ang = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((rr * math.cos(ang), rr * math.sin(ang)))
    p.polygon(pts, fill)
