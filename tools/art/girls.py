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
    # arms: long sleeves, hands folded in front at the waist
    for side in (-1, 1):
        a = p.sub(0, 0, mirror=side > 0)
        a.limb([(-49, 78, 24), (-57, 104, 22), (-60, 132, 20), (-36, 152, 17), (-14, 156, 15)], WHITE)
        a.path("M -24 146 L -18 162 L -10 160 L -14 144 Z", NAVY)  # cuff
    p.path("M -12 150 C -4 144 8 146 12 152 C 14 160 4 164 -4 163 C -12 162 -15 156 -12 150 Z", SKIN)
    p.line_path("M -4 151 Q 2 150 7 153", faces.NOSE_INK, 1.1)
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
