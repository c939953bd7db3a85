#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the dictionaries of one of the conversion library's configurations
as one text file the game's own converter reads (see text_converter.hpp).

Usage: make_dictionaries.py OPENCC_DICT CONFIG.json OUTPUT

The configuration names its binary dictionaries; OPENCC_DICT (the library's
own tool) turns each into text. Only the first conversion of each phrase is
kept: it is the only one the library uses.
"""
import json
import pathlib
import subprocess
import sys
import tempfile


def files_of(dictionary: dict) -> list:
    """The dictionary files a configuration's dictionary stands for, in order."""
    if dictionary["type"] == "group":
        return [name for inner in dictionary["dicts"] for name in files_of(inner)]
    return [dictionary["file"]]


def main() -> int:
    tool, config_path, output = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    config = json.loads(config_path.read_text(encoding="utf-8"))
    segmentation = files_of(config["segmentation"]["dict"])
    if len(segmentation) != 1:
        sys.exit(f"{config_path}: the segmentation must use one dictionary")
    chain = [files_of(step["dict"]) for step in config["conversion_chain"]]
    stem = lambda name: pathlib.Path(name).stem
    lines = [f"segmentation {stem(segmentation[0])}"]
    lines += ["conversion " + " ".join(stem(name) for name in step) for step in chain]
    with tempfile.TemporaryDirectory() as scratch:
        for name in dict.fromkeys(segmentation + [n for step in chain for n in step]):
            source = config_path.parent / name
            text = pathlib.Path(scratch) / (stem(name) + ".txt")
            subprocess.run([tool, "-i", str(source), "-o", str(text), "-f", "ocd2", "-t", "text"],
                           check=True)
            lines.append(f"dictionary {stem(name)}")
            for entry in text.read_text(encoding="utf-8").splitlines():
                phrase, _, values = entry.partition("\t")
                if phrase and values:
                    lines.append(f"{phrase}\t{values.split(' ')[0]}")
    output.write_text("\n".join(lines) + "\n", encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
