# SPDX-License-Identifier: GPL-3.0-or-later
"""The hero: a schoolboy with short black hair in a blue uniform (head units)."""

from figure_kit import INK, SKIN, SUN, SCHOOL_BLUE, NAVY, shade, light
import faces
from girls import q_chain, fringe_shadow, crown_shine

HAIR = "#2b2630"
IRIS = "#6b4a3a"


def hero(p, detail=2):
    uniform = SCHOOL_BLUE
    dark = shade(uniform, 0.18)
    p.path("M -42 -24 C -48 -2 -44 14 -30 24 L 30 24 C 44 14 48 -2 42 -24 Z", HAIR)
    faces.neck(p, 10)
    # a buttoned jacket with a stand-up collar
    p.path("M -10 60 C -26 64 -44 65 -54 72 C -62 78 -65 90 -64 104 L -60 180 L 60 180 "
           "L 64 104 C 65 90 62 78 54 72 C 44 65 26 64 10 60 Z", uniform)
    p.path("M 34 72 C 48 82 56 110 54 180 L 60 180 L 64 104 C 64 88 56 76 46 70 Z", dark, None)
    p.path("M -13 54 L 13 54 L 14 66 Q 0 70 -14 66 Z", NAVY)
    p.line_path("M 0 68 L 0 180", shade(uniform, 0.35), 1.4)
    for y in (82, 104, 126, 148):
        p.circle(0, y, 3, SUN, INK, 1)
    for side in (-1, 1):
        a = p.sub(0, 0, mirror=side > 0)
        a.limb([(-50, 84, 25), (-60, 112, 22), (-64, 142, 20), (-62, 178, 19)], uniform, round_start=True)
        a.line_path("M -62 134 Q -58 138 -59 146", dark, 1.4)
    faces.ears(p)
    faces.face_shape(p)
    fringe = [(34, -8), (29, -28), (22, -12), (15, -32), (8, -14), (1, -33), (-7, -15),
              (-12, -31), (-20, -13), (-25, -29), (-33, -8)]
    fringe_shadow(p, fringe, 3.5)
    faces.eyes(p, IRIS, detail)
    faces.nose(p)
    faces.mouth(p, "smile")
    faces.blush(p, 0.3)
    d = ("M -38 8 L -42 -6 L -48 -18 L -43 -26 L -50 -40 L -38 -44 L -38 -58 L -24 -54 "
         "L -14 -68 L -2 -58 L 12 -68 L 20 -56 L 36 -60 L 36 -46 L 50 -42 L 44 -30 L 49 -18 "
         "L 42 -8 L 38 8 Q 36 -2 34 -8 ")
    d += q_chain(fringe, -2)
    d += " Q -36 -2 -38 8 Z"
    p.path(d, HAIR)
    crown_shine(p, HAIR, -46, 24)
    faces.brows(p, "#6a5a70", "confident")
