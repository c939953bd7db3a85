#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes this picture set's SVG files under assets/.

Run from anywhere: python3 tools/art/home_and_world/build.py
The icon PNGs are rendered from kite.svg with rsvg-convert when it is
installed (Debian package librsvg2-bin).
"""
import pathlib
import shutil
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import room  # noqa: E402
import scenes  # noqa: E402
import fighters  # noqa: E402
import phonebook  # noqa: E402
import front  # noqa: E402
import icons  # noqa: E402
import credits  # noqa: E402

ROOT = HERE.parents[2]
MODULES = [room, scenes, fighters, phonebook, front, icons, credits]
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def main():
    for module in MODULES:
        for relpath, make in module.PICTURES.items():
            target = ROOT / "assets" / relpath
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(make().svg(), encoding="utf-8")
            print("wrote", target.relative_to(ROOT))
    render_icons()


def render_icons():
    """The window icon is shipped as PNGs too, for platforms that want bitmaps."""
    tool = shutil.which("rsvg-convert")
    if tool is None:
        print("rsvg-convert not found (package librsvg2-bin): icon PNGs left as they are")
        return
    icons = ROOT / "assets" / "icons"
    for size in ICON_SIZES:
        target = icons / f"kite-{size}.png"
        subprocess.run([tool, "-w", str(size), "-h", str(size), "-o", str(target), str(icons / "kite.svg")],
                       check=True)
        print("wrote", target.relative_to(ROOT))


if __name__ == "__main__":
    main()
