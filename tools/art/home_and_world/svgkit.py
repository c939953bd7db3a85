# SPDX-License-Identifier: GPL-3.0-or-later
"""Tiny helpers for writing SVG Tiny pictures that QtSvg renders.

Everything returns plain strings so a picture reads as a list of shapes.
Only the features QtSvg 6.4 draws are offered here: shapes, groups,
transforms, text and linear/radial gradients.
"""

# Shared palette (kept in step with the other picture set).
INK = "#3b2f3a"
PAPER = "#fff6e6"
WALL = "#f7e3c6"
WALL_SHADE = "#eccfa8"
SKIN = "#fde3cf"
SKIN_SHADE = "#f4c2a4"
BLUSH = "#f6a5a5"
WOOD = "#c98b57"
WOOD_DARK = "#9a6238"
METAL = "#aab4c0"
SKY_TOP = "#9fd3f0"
SKY_LOW = "#dff2fb"
CLOUD = "#ffffff"
LEAF = "#7cc47a"
LEAF_DARK = "#4f9a5f"
GRASS = "#a8d672"
ROSE = "#f28ca6"
CORAL = "#f47c6b"
LAVENDER = "#b9a6e3"
SUN = "#ffd66b"
SCHOOL_BLUE = "#4a6fa5"
NAVY = "#2f3e66"

CJK_FONT = "Noto Sans CJK SC"


def _num(v):
    if isinstance(v, float):
        text = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if text == "-0" else text
    return str(v)


def _attrs(kw):
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        parts.append(f'{name}="{_num(value)}"')
    return (" " + " ".join(parts)) if parts else ""


def ink(width=1.5, color=INK):
    """Stroke settings of the house outline."""
    return {"stroke": color, "stroke_width": width,
            "stroke_linejoin": "round", "stroke_linecap": "round"}


def el(tag, *children, **kw):
    if not children:
        return f"<{tag}{_attrs(kw)}/>"
    return f"<{tag}{_attrs(kw)}>" + "".join(children) + f"</{tag}>"


def rect(x, y, w, h, **kw):
    return el("rect", x=x, y=y, width=w, height=h, **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def line(x1, y1, x2, y2, **kw):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def _points(pts):
    return " ".join(f"{_num(x)},{_num(y)}" for x, y in pts)


def polygon(pts, **kw):
    return el("polygon", points=_points(pts), **kw)


def polyline(pts, **kw):
    kw.setdefault("fill", "none")
    return el("polyline", points=_points(pts), **kw)


def group(*children, **kw):
    return el("g", *children, **kw)


def moved(dx, dy, *children):
    return group(*children, transform=f"translate({_num(dx)},{_num(dy)})")


def text(x, y, content, size, **kw):
    kw.setdefault("font_family", CJK_FONT)
    return el("text", content, x=x, y=y, font_size=size, **kw)


def linear(ident, stops, x1=0, y1=0, x2=0, y2=1, **kw):
    """A linear gradient; stops are (offset, colour) or (offset, colour, opacity)."""
    out = []
    for stop in stops:
        offset, color = stop[0], stop[1]
        extra = {"stop_opacity": stop[2]} if len(stop) > 2 else {}
        out.append(el("stop", offset=offset, stop_color=color, **extra))
    return el("linearGradient", *out, id=ident, x1=x1, y1=y1, x2=x2, y2=y2, **kw)


def radial(ident, stops, cx=0.5, cy=0.5, r=0.5, **kw):
    out = []
    for stop in stops:
        offset, color = stop[0], stop[1]
        extra = {"stop_opacity": stop[2]} if len(stop) > 2 else {}
        out.append(el("stop", offset=offset, stop_color=color, **extra))
    return el("radialGradient", *out, id=ident, cx=cx, cy=cy, r=r, **kw)


class Picture:
    """One SVG file: its size, gradient definitions and shapes in paint order."""

    def __init__(self, width, height, title):
        self.width = width
        self.height = height
        self.title = title
        self.defs = []
        self.shapes = []
        self.comments = []

    def define(self, *items):
        self.defs.extend(items)

    def add(self, *items):
        self.shapes.extend(items)

    def svg(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
                f'height="{self.height}" viewBox="0 0 {self.width} {self.height}">')
        lines = [head]
        lines += [f"<!-- {c} -->" for c in self.comments]
        lines.append(f"<title>{self.title}</title>")
        if self.defs:
            lines.append("<defs>" + "".join(self.defs) + "</defs>")
        lines += self.shapes
        lines.append("</svg>")
        return "\n".join(lines) + "\n"
