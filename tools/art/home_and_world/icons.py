# SPDX-License-Identifier: GPL-3.0-or-later
"""The program icon (a kite) and the hand pointer shown over clickable pictures."""
from svgkit import CLOUD, CORAL, ROSE, SCHOOL_BLUE, SKIN, SKIN_SHADE, SUN, Picture, group, ink, line, path, polygon

CURSOR_HOTSPOT = (12, 1)


def kite_icon():
    pic = Picture(64, 64, "Kite")
    top, left, right, bottom = (32, 3), (13, 25), (51, 25), (32, 50)
    centre = (32, 25)
    tail = "M32,50 C24,54 34,58 26,62"
    body = group(
        path(tail, fill="none", **ink(3)),
        
        polygon([top, right, bottom, left], fill=ROSE),
        polygon([top, centre, left], fill=SUN),
        polygon([centre, right, bottom], fill=SUN),
        line(*top, *bottom, **ink(2.5)),
        line(*left, *right, **ink(2.5)),
        polygon([top, right, bottom, left], fill="none", **ink(3.5)),
        polygon([(31, 9), (23, 20), (26, 20)], fill=CLOUD, fill_opacity=0.6),
        polygon([(24.5, 52.5), (34.5, 59.5), (34.5, 52.5), (24.5, 59.5)], fill=CORAL, **ink(1.8)),
        transform="rotate(-14 32 32)",
    )
    pic.add(body)
    return pic


def hand_cursor():
    pic = Picture(32, 32, "Pointing hand")
    pic.comments.append(f"hotspot {CURSOR_HOTSPOT[0]} {CURSOR_HOTSPOT[1]}")
    hand = ("M10,17 L10,4.5 Q10,1.5 12.5,1.5 Q15,1.5 15,4.5 L15,13 "
            "Q15,11.5 17,11.5 Q19,11.5 19,13.5 Q19,12.5 21,12.5 Q23,12.5 23,14.5 "
            "Q23,13.5 25,13.5 Q27,13.5 27,15.5 L27,21 Q27,26 22,27 L14,27 Q10,26 9,23 "
            "L6,19.5 Q5,17.5 6.5,16.5 Q8,15.5 10,17.5 Z")
    pic.add(path(hand, fill=SKIN, **ink(1.5)))
    pic.add(path("M15,13 L15,17 M19,13.5 L19,17.5 M23,14.5 L23,18", fill="none", **ink(1.2)))
    pic.add(path("M12,23 Q18,25 25,22", fill="none", stroke=SKIN_SHADE, stroke_width=1.5, stroke_linecap="round"))
    pic.add(path("M11.5,3.5 L11.5,8", fill="none", stroke=CLOUD, stroke_width=1.2, stroke_linecap="round"))
    pic.add(path("M12,26.5 L25,26.5 L25,31 L12,31 Z", fill=SCHOOL_BLUE, **ink(1.5)))
    return pic


PICTURES = {
    "icons/kite.svg": kite_icon,
    "cursors/hand.svg": hand_cursor,
}
