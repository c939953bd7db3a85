# SPDX-License-Identifier: GPL-3.0-or-later
"""The telephone list: an address-book page, its exit mark and the five name entries.

The window places the entries on the page at ENTRY_SPOTS, so the ruled
lines are drawn just under them; the exit mark sits in the bottom-right
corner, where the lines stop short.
"""
from svgkit import (
    CORAL, INK, NAVY, PAPER, ROSE, SKY_TOP, SUN, WALL_SHADE, WOOD, WOOD_DARK,
    Picture, circle, ink, line, path, polygon, rect, text,
)

PEN = NAVY
# (left, top, width, height) of each entry on the page, and of the exit mark.
ENTRY_SPOTS = [(17, 21, 58, 20), (20, 53, 53, 18), (20, 81, 53, 18), (20, 111, 53, 18), (20, 140, 53, 18)]
EXIT_SPOT = (96, 124, 25, 47)
GIRLS = [("灵儿", "#5a3a2e"), ("春丽", "#2b2630"), ("林月如", "#a0452e"), ("陈佩", "#7a4a2a"), ("孙小美", "#e0a83c")]


def page_picture():
    pic = Picture(121, 171, "Address book page")
    pic.add(rect(0, 0, 121, 171, fill=WALL_SHADE))
    pic.add(rect(0.75, 0.75, 119.5, 169.5, rx=3, fill=PAPER, **ink(1.5)))
    # Margin and binding holes with their rings.
    pic.add(line(13, 2, 13, 169, stroke=ROSE, stroke_width=1))
    for y in range(12, 165, 16):
        pic.add(circle(6, y, 2, fill=WALL_SHADE, **ink(1)))
        pic.add(path(f"M6,{y} Q-1,{y - 1} -1,{y - 5}", fill="none", **ink(1.5)))
    # Title with a little kite doodle in the corner.
    pic.add(text(58, 16, "电话簿", 13, fill=INK, text_anchor="middle", font_weight="bold"))
    pic.add(line(36, 19, 80, 19, stroke=CORAL, stroke_width=1.5, stroke_linecap="round"))
    pic.add(polygon([(106, 3), (112, 9), (106, 17), (100, 9)], fill=SUN, **ink(1)))
    pic.add(path("M106,17 q-3,3 0,6 q3,3 0,6", fill="none", **ink(1)))
    # One ruled line under each entry; the bottom two stop before the exit mark.
    exit_left = EXIT_SPOT[0] - 4
    for left, top, width, height in ENTRY_SPOTS:
        y = top + height + 1
        right = exit_left if y > EXIT_SPOT[1] else 114
        pic.add(line(16, y, right, y, stroke=SKY_TOP, stroke_width=1.5))
    return pic


def exit_picture():
    pic = Picture(25, 47, "Exit")
    # Door frame, the dark doorway and the door swung open towards us.
    pic.add(rect(2, 3, 17, 32, rx=1, fill=WOOD_DARK, **ink(1)))
    pic.add(rect(4.5, 5.5, 12, 29.5, fill=INK))
    pic.add(polygon([(4.5, 5.5), (11, 2.5), (11, 38.5), (4.5, 35)], fill=WOOD, **ink(1)))
    pic.add(circle(9.5, 21, 1, fill=SUN))
    # Arrow going out.
    pic.add(path("M9,20 L17,20 L17,16 L24,22 L17,28 L17,24 L9,24 Z", fill=CORAL, **ink(1)))
    pic.add(text(12.5, 45.5, "退出", 10, fill=INK, text_anchor="middle", font_weight="bold"))
    return pic


def entry_picture(index):
    name, hair = GIRLS[index]
    width, height = ENTRY_SPOTS[index][2:]
    size = 15 if index == 0 else 14
    pic = Picture(width, height, f"Phone list entry: {name}")
    pic.add(circle(4, height / 2 + 1, 2.6, fill=hair, **ink(1)))
    pic.add(text(9.5, height - 4, name, size, fill=PEN))
    return pic


PICTURES = {
    "pictures/Form4/Picture2.svg": page_picture,
    "pictures/Form4/Image24.svg": exit_picture,
    **{f"pictures/Form4/Image{25 + i}.svg": (lambda i=i: entry_picture(i)) for i in range(5)},
}
