# SPDX-License-Identifier: GPL-3.0-or-later
"""Small drawing pieces shared by the pictures: clouds, trees, a bicycle, a kite."""
from svgkit import (
    CLOUD, INK, LEAF, LEAF_DARK, METAL, WOOD_DARK, circle, ellipse, group, ink, line, path, polygon,
    polyline, rect,
)


def cloud(cx, cy, k=1.0, outline=False):
    """A puffy cloud about 44 k wide, sitting on a flat base at cy + 5 k."""
    stroke = ink(1.2) if outline else {}
    body = path(
        f"M{cx - 22 * k},{cy + 5 * k} "
        f"Q{cx - 26 * k},{cy - 4 * k} {cx - 14 * k},{cy - 4 * k} "
        f"Q{cx - 12 * k},{cy - 14 * k} {cx - 1 * k},{cy - 12 * k} "
        f"Q{cx + 6 * k},{cy - 19 * k} {cx + 13 * k},{cy - 9 * k} "
        f"Q{cx + 25 * k},{cy - 9 * k} {cx + 22 * k},{cy + 5 * k} Z",
        fill=CLOUD, **stroke)
    return body


def round_tree(cx, base, r, trunk_h=None, leaf=LEAF, shade=LEAF_DARK, outline=1.5):
    """A lollipop tree of crown radius r standing on y = base."""
    trunk_h = trunk_h if trunk_h is not None else r * 1.1
    top = base - trunk_h
    return group(
        rect(cx - r * 0.16, top - r * 0.3, r * 0.32, trunk_h + r * 0.3, fill=WOOD_DARK, **ink(outline)),
        circle(cx, top - r * 0.7, r, fill=leaf, **ink(outline)),
        path(f"M{cx + r * 0.2},{top - r * 0.7 + r * 0.95} A{r},{r} 0 0 0 {cx + r * 0.95},{top - r * 0.7 + r * 0.25} "
             f"Q{cx + r * 0.3},{top - r * 0.3} {cx + r * 0.2},{top - r * 0.7 + r * 0.95} Z", fill=shade, fill_opacity=0.55),
        circle(cx - r * 0.35, top - r * 1.05, r * 0.22, fill=CLOUD, fill_opacity=0.35),
    )


def bush(cx, base, w, leaf=LEAF, outline=1.2):
    h = w * 0.5
    return path(
        f"M{cx - w / 2},{base} Q{cx - w / 2 - 2},{base - h * 0.8} {cx - w / 4},{base - h * 0.8} "
        f"Q{cx - w / 6},{base - h * 1.3} {cx + w / 8},{base - h} Q{cx + w / 2},{base - h * 1.1} {cx + w / 2},{base} Z",
        fill=leaf, **ink(outline))


def bicycle(x, y, color, k=1.0):
    """A side-on bicycle whose wheels touch y; x is the rear wheel's centre."""
    r = 7 * k
    wy = y - r
    fx = x + 20 * k
    seat = (x + 7 * k, wy - 9 * k)
    bar = (x + 17 * k, wy - 11 * k)
    crank = (x + 9 * k, wy)
    return group(
        circle(x, wy, r, fill="none", **ink(1.6)),
        circle(fx, wy, r, fill="none", **ink(1.6)),
        circle(x, wy, r - 2 * k, fill="none", stroke=METAL, stroke_width=1),
        circle(fx, wy, r - 2 * k, fill="none", stroke=METAL, stroke_width=1),
        polyline([(x, wy), crank, (seat[0], seat[1] + 2 * k), (x, wy)], **ink(2, color)),
        polyline([crank, (bar[0] - 1 * k, bar[1] + 2 * k), (seat[0], seat[1] + 2 * k)], **ink(2, color)),
        line(bar[0] - 1 * k, bar[1] + 2 * k, fx, wy, **ink(2, color)),
        line(bar[0], bar[1], bar[0] - 1 * k, bar[1] + 3 * k, **ink(1.5)),
        line(bar[0] - 2 * k, bar[1], bar[0] + 3 * k, bar[1], **ink(2)),
        line(seat[0] - 3 * k, seat[1], seat[0] + 3 * k, seat[1], **ink(2.5)),
        rect(fx - 4 * k, wy - 14 * k, 8 * k, 4 * k, rx=1, fill="none", **ink(1.2)),
        circle(crank[0], crank[1], 1.5 * k, fill=INK),
    )


def shadow(cx, cy, rx, ry, opacity=0.2):
    return ellipse(cx, cy, rx, ry, fill=INK, fill_opacity=opacity)


def kite(cx, cy, scale, body, accent):
    """A diamond kite with cross spars and a bowed tail, centred on its spar crossing."""
    s = scale
    top, left, right, bottom = (cx, cy - 9 * s), (cx - 7 * s, cy), (cx + 7 * s, cy), (cx, cy + 13 * s)
    tail = (f"M{cx},{cy + 13 * s} c{-4 * s},{5 * s} {4 * s},{9 * s} 0,{14 * s} "
            f"c{-4 * s},{5 * s} {3 * s},{9 * s} {-1 * s},{14 * s}")
    bows = []
    for bx, by in ((cx - 1 * s, cy + 19 * s), (cx + 0.5 * s, cy + 27 * s), (cx - 1.5 * s, cy + 34 * s)):
        bows.append(polygon([(bx - 2.5 * s, by - 1.5 * s), (bx + 2.5 * s, by + 1.5 * s),
                             (bx + 2.5 * s, by - 1.5 * s), (bx - 2.5 * s, by + 1.5 * s)],
                            fill=accent, **ink(0.8 * s if s > 1.2 else 1)))
    return group(
        path(tail, fill="none", **ink(1)),
        *bows,
        polygon([top, right, bottom, left], fill=body, **ink(1.2)),
        polygon([top, right, (cx, cy)], fill=accent),
        polygon([(cx, cy), left, bottom], fill=accent),
        polygon([top, right, bottom, left], fill="none", **ink(1.2)),
        line(*top, *bottom, **ink(1)),
        line(*left, *right, **ink(1)),
    )
