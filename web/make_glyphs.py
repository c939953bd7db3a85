#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the site's own small font: the Simplified Chinese glyphs of every
character the game and the page can show, cut from Debian's Noto Sans CJK.
A browser uses it only where the player has no Chinese font of their own.

Usage: make_glyphs.py NOTO_TTC OUTPUT.woff2 SOURCE...
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection


def simplified_chinese_index(collection_path: str) -> int:
    collection = TTCollection(collection_path, lazy=True)
    for index, font in enumerate(collection.fonts):
        if font["name"].getDebugName(4) == "Noto Sans CJK SC":
            return index
    raise SystemExit(f"{collection_path} has no Noto Sans CJK SC")


def main() -> int:
    collection, output, *sources = sys.argv[1:]
    characters = set("0123456789")
    for source in sources:
        with open(source, encoding="utf-8") as f:
            characters.update(c for c in f.read() if ord(c) > 127)
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.hinting = False
    options.desubroutinize = True
    options.font_number = simplified_chinese_index(collection)
    font = subset.load_font(collection, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(characters)))
    subsetter.subset(font)
    subset.save_font(font, output, options)
    return 0


if __name__ == "__main__":
    sys.exit(main())
