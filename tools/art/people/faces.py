# SPDX-License-Identifier: GPL-3.0-or-later
"""Faces and hands shared by every character, so all of them have the same eyes.

All coordinates are head units (see figure_kit): face centre at the origin,
skull top at y = -52, chin at y = +42, eyes centred at y = 6.
"""

from figure_kit import (INK, WHITE, SKIN, SKIN_SHADE, BLUSH, MOUTH, TONGUE,
                        shade, light)

FACE = ("M -38 -20 C -39 6 -34 23 -17 36 Q 0 47 17 36 "
        "C 34 23 39 6 38 -20 C 36 -58 -36 -58 -38 -20 Z")
NOSE_INK = "#d9957a"
EYE_Y = 6
EYE_X = 17
EYE_SCALE = 1.08


def neck(p, width=9, bottom=66):
    p.path("M -%d 28 L -%d %d L %d %d L %d 28 Z" % (width, width, bottom, width, bottom, width), SKIN)
    # the chin throws a soft shadow on the neck
    p.path("M -%s 30 L %s 30 L %s 44 Q 0 53 -%s 44 Z"
           % (width - 0.7, width - 0.7, width - 0.7, width - 0.7), SKIN_SHADE, None)


def ears(p):
    for side in (-1, 1):
        e = p.sub(0, 0, mirror=side > 0)
        e.path("M -36 -2 C -44 -6 -47 6 -43 13 C -41 17 -37 17 -35 15 Z", SKIN)
        e.line_path("M -39 2 Q -42 7 -39 11", SKIN_SHADE, 1.2)


def face_shape(p):
    p.path(FACE, SKIN)


def eye(p, iris, detail=2):
    """One eye drawn around its own centre, outer corner to the left."""
    p.path("M -11 -3 Q -6 -12 8 -9 Q 10 2 7 9 Q -1 12 -8 8 Q -12 3 -11 -3 Z", WHITE, None)
    if detail >= 2:
        p.ellipse(0.5, 1, 6.6, 8.6, iris, INK, 1)
    else:
        p.ellipse(0.5, 1, 6.6, 8.6, iris, None)
    p.ellipse(0.5, 4, 4.6, 4.4, light(iris, 0.3), None)
    p.ellipse(0.5, 0, 3.1, 4.3, shade(iris, 0.6), None)
    p.circle(-2.2, -3.4, 2.5, WHITE, None)
    if detail >= 2:
        p.circle(3.2, 5, 1.2, WHITE, None)
    # upper lid: one thick stroke with a small flick at the outer corner
    p.path("M -12.5 -2 Q -7 -12.5 8.5 -9.5 L 9.5 -7.2 Q -6 -9.5 -11 0.2 Z", INK, INK, 1)
    p.path("M -11.5 -2 L -15.5 -4.8 L -12.2 0.8 Z", INK, INK, 1)
    p.line_path("M -8 8.6 Q -1 11.6 6 9", INK, 1.1)


def eyes(p, iris, detail=2):
    eye(p.sub(-EYE_X, EYE_Y, EYE_SCALE), iris, detail)
    eye(p.sub(EYE_X, EYE_Y, EYE_SCALE, mirror=True), iris, detail)


def closed_eye(p):
    """A happy closed eye (an upward arc), used for a wink."""
    p.line_path("M -10 3 Q 0 -6 9 2", INK, 2.2)


def brows(p, colour, kind="soft"):
    shapes = {
        "soft": "M -27 -11 Q -19 -15.5 -10 -13",
        "confident": "M -28 -12 Q -20 -18.5 -10 -16.5",
        "lifted": "M -27 -14 Q -19 -19 -10 -16",
    }
    for side in (-1, 1):
        p.sub(0, 0, mirror=side > 0).line_path(shapes[kind], shade(colour, 0.15), 1.8)


def nose(p):
    p.line_path("M 0.5 17.5 Q -1.3 20.5 0.9 21.2", NOSE_INK, 1.2)


def blush(p, opacity=0.55):
    for side in (-1, 1):
        p.ellipse(side * 25, 21, 6.5, 3.2, BLUSH, None, opacity=opacity)


def mouth(p, kind="smile"):
    if kind == "smile":
        p.line_path("M -5.5 29 Q 0 33.5 5.5 29", INK, 1.4)
    elif kind == "soft":
        p.line_path("M -4 30 Q 0 32.8 4 30", INK, 1.3)
    elif kind == "open":
        p.path("M -5.5 28.5 Q 0 30 5.5 28.5 Q 4 35.5 0 35.5 Q -4 35.5 -5.5 28.5 Z", MOUTH, INK, 1.1)
        p.ellipse(0, 33.4, 2.7, 1.5, TONGUE, None)
    elif kind == "grin":
        p.path("M -8.5 27.5 Q 0 29.5 8.5 27.5 Q 6.5 37.5 0 38 Q -6.5 37.5 -8.5 27.5 Z", MOUTH, INK, 1.2)
        p.path("M -7.6 28.4 Q 0 30.2 7.6 28.4 L 7 30.6 Q 0 32.4 -7 30.6 Z", WHITE, None)
        p.ellipse(0, 35.4, 3.6, 1.9, TONGUE, None)
    else:
        raise ValueError(kind)


def features(p, iris, hair, mouth_kind="smile", brow_kind="soft", detail=2, wink=False):
    """Everything on the face that sits under the fringe: eyes, nose, mouth, blush."""
    blush(p)
    if wink:
        eye(p.sub(-EYE_X, EYE_Y, EYE_SCALE), iris, detail)
        closed_eye(p.sub(EYE_X, EYE_Y, EYE_SCALE))
    else:
        eyes(p, iris, detail)
    nose(p)
    mouth(p, mouth_kind)


# ----- hands -------------------------------------------------------------------

def open_hand(p, fill=SKIN):
    """A raised open hand, palm to the viewer, wrist at the origin, fingers up."""
    fingers = [(-8.5, -16, -11, -27), (-3, -19, -3.5, -32), (2.5, -19, 3.5, -31), (7.5, -16, 9.5, -26)]
    for x0, y0, x1, y1 in fingers:
        p.limb([(x0, y0 + 6, 5.2), (x0 * 0.5 + x1 * 0.5, (y0 + y1) / 2, 5), (x1, y1, 4.6)], fill)
    p.limb([(-6, -6, 6), (-13, -11, 5.2), (-17, -15, 4.6)], fill)  # thumb
    p.path("M -8 0 C -11 -6 -12 -14 -10 -18 L 10 -18 C 12 -12 11 -5 8 0 Z", fill)


def fist(p, fill=SKIN):
    """A closed fist seen from the front, wrist below the origin's top."""
    p.path("M -9 -8 C -10 -14 -6 -16 0 -16 C 7 -16 11 -13 10 -7 L 10 4 C 10 9 6 11 0 11 "
           "C -6 11 -10 8 -10 3 Z", fill)
    for x in (-4.5, 0.5, 5.3):
        p.line_path("M %s -15.5 L %s -10" % (x, x), INK, 1.0)
    p.limb([(-10, 1, 6.5), (-3, -2, 6.5), (4, -3, 6)], fill)  # folded thumb
