# SPDX-License-Identifier: GPL-3.0-or-later
"""Small drawing kit for the character pictures (portraits, group picture, photo).

Shapes are written in "head units": the origin is the centre of a face, the top
of the skull is at y = -52 and the chin at y = +42.  A Pen maps those units to
picture pixels (offset, scale, optional mirror) and writes plain SVG Tiny
elements.  Coordinates are transformed here instead of with an SVG transform so
that outlines keep their pixel width at every scale.
"""

import math
import re

INK = "#3b2f3a"
PAPER = "#fff6e6"
WHITE = "#ffffff"
SKIN = "#fde3cf"
SKIN_SHADE = "#f4c2a4"
BLUSH = "#f6a5a5"
WOOD = "#c98b57"
WOOD_DARK = "#9a6238"
METAL = "#aab4c0"
LEAF = "#7cc47a"
DARK_GREEN = "#4f9a5f"
GRASS = "#a8d672"
ROSE = "#f28ca6"
CORAL = "#f47c6b"
LAVENDER = "#b9a6e3"
SUN = "#ffd66b"
SCHOOL_BLUE = "#4a6fa5"
NAVY = "#2f3e66"
MOUTH = "#c4505e"
TONGUE = "#f28c96"


def mix(c1, c2, t):
    """Blend two #rrggbb colours; t = 0 gives c1, t = 1 gives c2."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(a, b))


def shade(c, t=0.22):
    """The one darker tone used for form."""
    return mix(c, "#2a1f33", t)


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


class Doc:
    """An SVG document collected as a list of lines."""

    def __init__(self, width, height, stroke_width=1.5):
        self.width = width
        self.height = height
        self.sw = stroke_width
        self.defs = []
        self.body = []

    def add(self, line):
        self.body.append(line)

    def linear_gradient(self, gid, x1, y1, x2, y2, stops):
        parts = ['<linearGradient id="%s" gradientUnits="userSpaceOnUse" '
                 'x1="%s" y1="%s" x2="%s" y2="%s">' % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2))]
        for offset, colour in stops:
            parts.append('<stop offset="%s" stop-color="%s"/>' % (fmt(offset), colour))
        parts.append("</linearGradient>")
        self.defs.append("".join(parts))
        return "url(#%s)" % gid

    def radial_gradient(self, gid, cx, cy, r, stops):
        parts = ['<radialGradient id="%s" gradientUnits="userSpaceOnUse" '
                 'cx="%s" cy="%s" r="%s">' % (gid, fmt(cx), fmt(cy), fmt(r))]
        for offset, colour, opacity in stops:
            parts.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>'
                         % (fmt(offset), colour, fmt(opacity)))
        parts.append("</radialGradient>")
        self.defs.append("".join(parts))
        return "url(#%s)" % gid

    def text(self, x, y, s, size, fill=INK, anchor="middle", weight="bold", extra=""):
        self.add('<text x="%s" y="%s" font-family="Noto Sans CJK SC" font-size="%s" '
                 'font-weight="%s" text-anchor="%s" fill="%s"%s>%s</text>'
                 % (fmt(x), fmt(y), fmt(size), weight, anchor, fill, extra, s))

    def open_group(self, attrs=""):
        self.add("<g%s>" % ((" " + attrs) if attrs else ""))

    def close_group(self):
        self.add("</g>")

    def svg(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="0 0 %d %d">' % (self.width, self.height, self.width, self.height))
        out = [head]
        if self.defs:
            out.append("<defs>")
            out.extend(self.defs)
            out.append("</defs>")
        out.append('<g stroke-linejoin="round" stroke-linecap="round">')
        out.extend(self.body)
        out.append("</g>")
        out.append("</svg>")
        return "\n".join(out) + "\n"

    def save(self, path):
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(self.svg())


def fmt(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


_TOKEN = re.compile(r"[MLCQZ]|-?\d*\.?\d+(?:e-?\d+)?")


class Pen:
    """Draws into a Doc through the map (x, y) -> (tx + m*k*x, ty + k*y)."""

    def __init__(self, doc, tx=0.0, ty=0.0, k=1.0, mirror=False, sw=None):
        self.doc = doc
        self.tx, self.ty, self.k = tx, ty, k
        self.m = -1.0 if mirror else 1.0
        self.sw = doc.sw if sw is None else sw

    def sub(self, tx, ty, k=1.0, mirror=False):
        """A pen for a part placed at (tx, ty) in this pen's units."""
        px, py = self.pt(tx, ty)
        p = Pen(self.doc, px, py, self.k * k, (self.m < 0) != mirror, self.sw)
        return p

    def pt(self, x, y):
        return self.tx + self.m * self.k * x, self.ty + self.k * y

    def d(self, d):
        out = []
        nums = []
        for tok in _TOKEN.findall(d):
            if tok in "MLCQZ":
                out.append(tok)
            else:
                nums.append(float(tok))
                if len(nums) == 2:
                    x, y = self.pt(*nums)
                    out.append("%s %s" % (fmt(x), fmt(y)))
                    nums = []
        if nums:
            raise ValueError("odd number of coordinates in path: " + d)
        return " ".join(out)

    def _paint(self, fill, stroke, sw, opacity):
        a = ' fill="%s"' % fill
        if stroke:
            a += ' stroke="%s" stroke-width="%s"' % (stroke, fmt(self.sw if sw is None else sw))
        if opacity is not None:
            a += ' opacity="%s"' % fmt(opacity)
        return a

    def path(self, d, fill="none", stroke=INK, sw=None, opacity=None):
        self.doc.add('<path d="%s"%s/>' % (self.d(d), self._paint(fill, stroke, sw, opacity)))

    def line_path(self, d, colour=INK, width=None, opacity=None):
        """An open stroke; width is in pixels, never thinner than 1."""
        w = self.sw if width is None else width
        self.path(d, "none", colour, max(1.0, w), opacity)

    def ellipse(self, cx, cy, rx, ry, fill, stroke=INK, sw=None, rotate=0.0, opacity=None):
        x, y = self.pt(cx, cy)
        rot = ""
        if rotate:
            rot = ' transform="rotate(%s %s %s)"' % (fmt(rotate * self.m), fmt(x), fmt(y))
        self.doc.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s%s/>'
                     % (fmt(x), fmt(y), fmt(rx * self.k), fmt(ry * self.k), rot,
                        self._paint(fill, stroke, sw, opacity)))

    def circle(self, cx, cy, r, fill, stroke=INK, sw=None, opacity=None):
        x, y = self.pt(cx, cy)
        self.doc.add('<circle cx="%s" cy="%s" r="%s"%s/>'
                     % (fmt(x), fmt(y), fmt(r * self.k), self._paint(fill, stroke, sw, opacity)))

    def polygon(self, pts, fill, stroke=INK, sw=None, opacity=None):
        d = "M " + " L ".join("%s %s" % (fmt(x), fmt(y)) for x, y in pts) + " Z"
        self.path(d, fill, stroke, sw, opacity)

    def round_rect(self, x, y, w, h, r, fill, stroke=INK, sw=None, opacity=None):
        d = ("M %s %s L %s %s Q %s %s %s %s L %s %s Q %s %s %s %s L %s %s Q %s %s %s %s "
             "L %s %s Q %s %s %s %s Z") % (
            x + r, y, x + w - r, y, x + w, y, x + w, y + r, x + w, y + h - r, x + w, y + h,
            x + w - r, y + h, x + r, y + h, x, y + h, x, y + h - r, x, y + r, x, y, x + r, y)
        self.path(d, fill, stroke, sw, opacity)

    # ----- composite shapes -------------------------------------------------

    def limb(self, joints, fill, stroke=INK, sw=None, round_start=False):
        """A tube through (x, y, width) joints with a rounded far end, e.g. an arm."""
        self.path(limb_path(joints, round_start), fill, stroke, sw)


def limb_path(joints, round_start=False):
    pts = [(x, y) for x, y, _ in joints]
    n = len(pts)
    normals = []
    for i in range(n):
        a = pts[max(i - 1, 0)]
        b = pts[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1.0
        normals.append((-dy / ln, dx / ln))
    left = [(x + nx * w / 2, y + ny * w / 2) for (x, y, w), (nx, ny) in zip(joints, normals)]
    right = [(x - nx * w / 2, y - ny * w / 2) for (x, y, w), (nx, ny) in zip(joints, normals)]

    def smooth(points):
        if len(points) == 2:
            return " L %s" % _xy(points[1])
        s = ""
        for i in range(1, len(points) - 1):
            mid = ((points[i][0] + points[i + 1][0]) / 2, (points[i][1] + points[i + 1][1]) / 2)
            if i == len(points) - 2:
                mid = points[-1]
            s += " Q %s %s" % (_xy(points[i]), _xy(mid))
        return s

    def cap(p_from, p_to, direction, w):
        c1 = (p_from[0] + direction[0] * w * 0.7, p_from[1] + direction[1] * w * 0.7)
        c2 = (p_to[0] + direction[0] * w * 0.7, p_to[1] + direction[1] * w * 0.7)
        return " C %s %s %s" % (_xy(c1), _xy(c2), _xy(p_to))

    ex, ey = pts[-1][0] - pts[-2][0], pts[-1][1] - pts[-2][1]
    ln = math.hypot(ex, ey) or 1.0
    d = "M %s" % _xy(left[0]) + smooth(left)
    d += cap(left[-1], right[-1], (ex / ln, ey / ln), joints[-1][2])
    d += smooth(list(reversed(right)))
    if round_start:
        sx, sy = pts[0][0] - pts[1][0], pts[0][1] - pts[1][1]
        ln = math.hypot(sx, sy) or 1.0
        d += cap(right[0], left[0], (sx / ln, sy / ln), joints[0][2])
    d += " Z"
    return d


def _xy(p):
    return "%s %s" % (fmt(p[0]), fmt(p[1]))
