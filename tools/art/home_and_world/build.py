#!/usr/bin/env python3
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

ROOT = HERE.parents[2]
MODULES = [room]


def main():
    for module in MODULES:
        for relpath, make in module.PICTURES.items():
            target = ROOT / "assets" / relpath
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(make().svg(), encoding="utf-8")
            print("wrote", target.relative_to(ROOT))


if __name__ == "__main__":
    main()
