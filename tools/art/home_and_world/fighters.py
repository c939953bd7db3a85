# SPDX-License-Identifier: GPL-3.0-or-later
"""Tiny figures: the hero and the street thug in their fight poses, the blows,
and the hero's two walking poses for the credits.

Figures are drawn facing right in a 32 x 33 box and mirrored when they must
face left. Limbs are thick strokes laid over a slightly thicker ink stroke,
which gives them an outline without extra shapes.
"""
from svgkit import (
    CLOUD, CORAL, INK, NAVY, PAPER, SCHOOL_BLUE, SKIN, SKIN_SHADE, SUN,
    Picture, circle, ellipse, group, line, path, polygon, polyline,
)

HERO = {
    "hair": "#2b2630", "jacket": SCHOOL_BLUE, "trim": CLOUD, "pants": NAVY,
    "shoes": CLOUD, "brow": False, "spiky": False,
}
THUG = {
    "hair": "#f0a63c", "jacket": "#3e3238", "trim": "#8a6d5e", "pants": "#56688f",
    "shoes": "#2b2630", "brow": True, "spiky": True,
}

# Poses in right-facing coordinates: each limb is a list of joints.
POSES = {
    "walk": {
        "lean": 0,
        "far_leg": [(14, 23), (12, 27.5), (9.5, 31)],
        "near_leg": [(16, 23), (18.5, 27.5), (21, 31)],
        "far_arm": [(17, 17), (20, 19.5), (21.5, 21.5)],
        "near_arm": [(15, 17), (12.5, 19.5), (11, 22)],
    },
    "pass": {
        "lean": 0,
        "far_leg": [(15, 23), (13.5, 27), (11, 29.5)],
        "near_leg": [(15.5, 23), (16, 27.5), (16.5, 31)],
        "far_arm": [(17, 17), (18.5, 20), (18.5, 22.5)],
        "near_arm": [(15, 17), (15, 20.5), (16, 23)],
    },
    "strike": {
        "lean": 1.5,
        "far_leg": [(14, 23), (10, 27), (6, 31)],
        "near_leg": [(17, 23), (20.5, 27), (23.5, 31)],
        "far_arm": [(14.5, 17), (11.5, 19.5), (14, 21)],
        "near_arm": [(18.5, 16.5), (24, 16), (28.5, 15.5)],
    },
}


def _limb(joints, color, width):
    return group(
        polyline(joints, stroke=INK, stroke_width=width + 2, stroke_linejoin="round", stroke_linecap="round"),
        polyline(joints, stroke=color, stroke_width=width, stroke_linejoin="round", stroke_linecap="round"),
    )


def _foot(pt, color):
    x, y = pt
    return ellipse(x + 1, y + 0.3, 2.4, 1.4, fill=color, stroke=INK, stroke_width=1)


def _hand(pt, fist=False):
    x, y = pt
    return circle(x, y, 2.2 if fist else 1.6, fill=SKIN, stroke=INK, stroke_width=1)


def _head(look, lean):
    cx, cy = 16 + lean, 9
    parts = [circle(cx, cy, 6.6, fill=SKIN, stroke=INK, stroke_width=1)]
    if look["spiky"]:
        hair = (f"M{cx - 7},{cy + 1} L{cx - 9},{cy - 3} L{cx - 5.5},{cy - 4} L{cx - 6},{cy - 8.5} L{cx - 2},{cy - 6.5} "
                f"L{cx},{cy - 10} L{cx + 2.5},{cy - 6.5} L{cx + 6},{cy - 8.5} L{cx + 5.5},{cy - 4.5} L{cx + 8.5},{cy - 3} "
                f"L{cx + 5},{cy - 2} Q{cx},{cy - 4} {cx - 2},{cy - 1} L{cx - 3},{cy + 3} Z")
    else:
        hair = (f"M{cx - 6.8},{cy + 2} Q{cx - 7.5},{cy - 7.5} {cx},{cy - 7.2} Q{cx + 6},{cy - 7} {cx + 7},{cy - 2} "
                f"Q{cx + 3},{cy - 4} {cx + 1},{cy - 2.5} Q{cx - 1},{cy - 3.5} {cx - 2.5},{cy - 1} L{cx - 3.5},{cy + 3.5} Z")
    parts.append(path(hair, fill=look["hair"], stroke=INK, stroke_width=1, stroke_linejoin="round"))
    # Ear on the far side of the face, eyes looking right.
    parts.append(circle(cx - 3.2, cy + 2, 1.4, fill=SKIN_SHADE, stroke=INK, stroke_width=0.9))
    parts.append(ellipse(cx + 3.6, cy + 1.2, 1, 1.5, fill=INK))
    parts.append(ellipse(cx + 0.6, cy + 1.2, 0.9, 1.4, fill=INK))
    if look["brow"]:
        parts.append(line(cx + 2.3, cy - 1.6, cx + 5.2, cy - 0.6, stroke=INK, stroke_width=1.2, stroke_linecap="round"))
        parts.append(path(f"M{cx + 1.6},{cy + 4.4} l2.6,-0.4", fill="none", stroke=INK, stroke_width=1, stroke_linecap="round"))
    else:
        parts.append(circle(cx + 4.5, cy + 3.6, 1, fill="#f6a5a5"))
        parts.append(path(f"M{cx + 1.5},{cy + 4.2} q1.2,0.9 2.4,0", fill="none", stroke=INK, stroke_width=1,
                          stroke_linecap="round"))
    return group(*parts)


def _torso(look, lean):
    x = 16 + lean * 0.6
    body = path(f"M{x - 4},{17.5} Q{x - 4},{15} {x},{15} Q{x + 4},{15} {x + 4},{17.5} L{x + 4},{24} L{x - 4},{24} Z",
                fill=look["jacket"], stroke=INK, stroke_width=1, stroke_linejoin="round")
    parts = [body]
    if look["spiky"]:
        # Open leather jacket over a white shirt.
        parts.append(polygon([(x + 1, 15.5), (x + 3.5, 16.5), (x + 3.5, 23.5), (x + 1.5, 23.5)], fill=PAPER))
        parts.append(polygon([(x - 1, 15.3), (x + 1.5, 15.3), (x + 0.5, 18.5)], fill=look["trim"]))
    else:
        parts.append(line(x + 1.5, 15.5, x + 1.5, 23.5, stroke=look["trim"], stroke_width=1))
        parts.append(polygon([(x - 1.5, 15.2), (x + 1.5, 15.2), (x, 17.5)], fill=look["trim"]))
    return group(*parts)


def figure(look, pose_name, title):
    pose = POSES[pose_name]
    lean = pose["lean"]
    fist = pose_name == "strike"
    sleeve = look["jacket"]
    shapes = [
        ellipse(16, 32, 9, 1.2, fill=INK, fill_opacity=0.2),
        _limb(pose["far_arm"], sleeve, 2.6),
        _hand(pose["far_arm"][-1]),
        _limb(pose["far_leg"], look["pants"], 3),
        _foot(pose["far_leg"][-1], look["shoes"]),
        _limb(pose["near_leg"], look["pants"], 3),
        _foot(pose["near_leg"][-1], look["shoes"]),
        _torso(look, lean),
        _head(look, lean),
        _limb(pose["near_arm"], sleeve, 2.6),
    ]
    if look is HERO:
        # The white stripe of the school tracksuit sleeve.
        shapes.append(polyline(pose["near_arm"][:2], stroke=CLOUD, stroke_width=0.9, stroke_linecap="round"))
    shapes.append(_hand(pose["near_arm"][-1], fist=fist))
    pic = Picture(32, 33, title)
    pic.add(*shapes)
    return pic


def mirrored(pic):
    """The same picture facing the other way."""
    out = Picture(pic.width, pic.height, pic.title)
    out.defs = pic.defs
    out.add(group(*pic.shapes, transform=f"translate({pic.width},0) scale(-1,1)"))
    return out


def blow(title, main, glow):
    """A blow flying right: a star-shaped flash in front and speed streaks behind it."""
    import math
    pic = Picture(18, 30, title)
    cx, cy = 11.5, 15
    pts = []
    for i in range(16):
        a = i * math.pi / 8
        r = 6.2 if i % 2 == 0 else 2.8
        if i in (0, 4, 12):
            r = 7.8 if i == 0 else 6.8
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    for y, x0, x1 in ((8, 1, 8), (15, 0.8, 6), (22, 1, 8)):
        pic.add(line(x0, y, x1, y + (15 - y) * 0.25, stroke=INK, stroke_width=2.6, stroke_linecap="round"))
        pic.add(line(x0, y, x1, y + (15 - y) * 0.25, stroke=glow, stroke_width=1.2, stroke_linecap="round"))
    pic.add(path("M2,3 Q14,5 16,15 Q14,25 2,27", fill="none", stroke=INK, stroke_width=3, stroke_linecap="round"))
    pic.add(path("M2,3 Q14,5 16,15 Q14,25 2,27", fill="none", stroke=glow, stroke_width=1.5, stroke_linecap="round"))
    pic.add(polygon(pts, fill=main, stroke=INK, stroke_width=1, stroke_linejoin="round"))
    pic.add(circle(cx, cy, 2.2, fill=CLOUD))
    return pic


PICTURES = {
    "pictures/Form4/Image12.svg": lambda: mirrored(figure(HERO, "walk", "The hero walking")),
    "pictures/Form4/Image13.svg": lambda: mirrored(figure(HERO, "strike", "The hero striking")),
    "pictures/Form4/Image14.svg": lambda: mirrored(blow("The hero's blow", SUN, CLOUD)),
    "pictures/Form4/Image15.svg": lambda: figure(THUG, "walk", "A street thug"),
    "pictures/Form4/Image16.svg": lambda: figure(THUG, "strike", "The thug striking"),
    "pictures/Form4/Image17.svg": lambda: blow("The thug's blow", CORAL, SUN),
    # The landscape scrolls to the right, so the hero walks to the left.
    "pictures/Form6/Picture3.svg": lambda: mirrored(figure(HERO, "walk", "The hero walking, first step")),
    "pictures/Form6/Picture4.svg": lambda: mirrored(figure(HERO, "pass", "The hero walking, second step")),
}
