#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the installed game's icons from the game's own kite.

usage: make_icons.py RSVG_CONVERT KITE_SVG OUT_DIR BACKGROUND

Writes kite-192.png and kite-512.png (the kite alone, on nothing) and
kite-maskable-192.png and kite-maskable-512.png: the kite on a square of
BACKGROUND that fills the whole icon, the kite inside the circle a phone's
launcher may cut the icon down to, whatever shape it cuts.
"""

import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

SVG = "http://www.w3.org/2000/svg"
SIZES = (192, 512)
# A launcher may keep no more than the circle of 40 % of the icon's width
# around its centre; the kite's square fits in it with some air.
KITE_SHARE = 0.56


def maskable(kite_svg: Path, background: str) -> bytes:
    """The kite, unchanged, drawn in the middle of a filled square."""
    ElementTree.register_namespace("", SVG)
    kite = ElementTree.parse(kite_svg).getroot()
    width = float(kite.get("width", "64"))
    side = width / KITE_SHARE
    offset = (side - width) / 2
    root = ElementTree.Element(f"{{{SVG}}}svg", {
        "width": f"{side:g}", "height": f"{side:g}", "viewBox": f"0 0 {side:g} {side:g}"})
    ElementTree.SubElement(root, f"{{{SVG}}}rect",
                           {"width": "100%", "height": "100%", "fill": background})
    kite.set("x", f"{offset:g}")
    kite.set("y", f"{offset:g}")
    root.append(kite)
    return ElementTree.tostring(root, encoding="utf-8")


def render(rsvg: str, svg: bytes, size: int, out: Path) -> None:
    subprocess.run([rsvg, "--width", str(size), "--height", str(size), "--output", str(out)],
                   input=svg, check=True)


def main() -> None:
    if len(sys.argv) != 5:
        raise SystemExit(__doc__)
    rsvg, kite_svg, out_dir, background = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3]), sys.argv[4]
    out_dir.mkdir(parents=True, exist_ok=True)
    plain = kite_svg.read_bytes()
    filled = maskable(kite_svg, background)
    for size in SIZES:
        render(rsvg, plain, size, out_dir / f"kite-{size}.png")
        render(rsvg, filled, size, out_dir / f"kite-maskable-{size}.png")


if __name__ == "__main__":
    main()
