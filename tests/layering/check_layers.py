#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that each folder of the game includes only the layers below it, and
that the platform and the desktop view name no window or control of the game.

Usage: check_layers.py SOURCE_ROOT
       check_layers.py --folders SOURCE_ROOT   (the top folders of product code)

The table of layers is SOURCE_ROOT/layers.txt. A file belongs to the layer of
the longest folder in it that holds the file; so does an included path. The
check refuses code in a folder the table does not know. The tests, benchmarks
and fuzzers may include anything.
"""
import pathlib
import re
import sys

QT = "<Qt>"  # Qt's own headers, such as <QWidget> or <QtCore/QString>

UNCHECKED = {"tests", "bench", "fuzz", "build"}
SOURCE_SUFFIXES = {".cpp", ".hpp", ".h", ".cc"}

# The platform and the desktop view know no game: a string that names one of
# the game's windows or controls ("Form4", "Command17") belongs in the game,
# as a role or a description the game sets. Comments may name them.
KNOWS_NO_GAME = ("platform", "desktop")
GAME_NAME = re.compile(r"\b(?:Form|Command|Image|Text|Option|Picture|Label|Timer|Frame)\d+\b")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r"^Q[A-Za-z0-9]*(/|$)")
LAYER_TABLE = "layers.txt"


def read_layers(text: str) -> dict:
    """The table's folders, each with the set of layers it may include."""
    layers = {}
    for number, line in enumerate(text.splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        folder, colon, allowed = line.partition(":")
        folder = folder.strip()
        if not colon or not folder or folder in layers:
            raise ValueError(f"{LAYER_TABLE}:{number}: expected one 'folder: folders it may include'")
        layers[folder] = {folder, *allowed.split()}
    return layers


def load_layers(root: pathlib.Path) -> dict:
    return read_layers((root / LAYER_TABLE).read_text(encoding="utf-8"))


def product_folders(layers: dict) -> list:
    """The top folders that hold product code, such as "platform" for "desktop"."""
    return sorted({folder.split("/", 1)[0] for folder in layers})


def layer_of(layers: dict, path: str):
    """The longest folder of `layers` that holds `path`, or None."""
    best = None
    for folder in layers:
        if (path == folder or path.startswith(folder + "/")) and (best is None or len(folder) > len(best)):
            best = folder
    return best


def string_literals(source: str):
    """(line, text) of each string literal in C++ source, comments skipped."""
    literal = re.compile(r"//[^\n]*"  # a line comment
                         r"|/\*.*?\*/"  # a block comment
                         r"|'(?:\\.|[^'\\\n])*'"  # a character
                         r'|"((?:\\.|[^"\\\n])*)"',  # a string
                         re.S)
    for match in literal.finditer(source):
        if match.group(0).startswith('"'):
            yield source.count("\n", 0, match.start()) + 1, match.group(1)


def check(root: pathlib.Path, layers: dict) -> list:
    problems = []
    for file in sorted(root.rglob("*")):
        if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
            continue
        relative = file.relative_to(root).as_posix()
        top = relative.split("/", 1)[0]
        if top in UNCHECKED or top.startswith("build") or top.startswith("."):
            continue
        layer = layer_of(layers, relative)
        if layer is None:
            problems.append(f"{relative}: folder {top}/ has no line in the table of layers")
            continue
        allowed = layers[layer]
        source = file.read_text(encoding="utf-8")
        if layer.split("/", 1)[0] in KNOWS_NO_GAME:
            for number, text in string_literals(source):
                if name := GAME_NAME.search(text):
                    problems.append(f"{relative}:{number}: {layer}/ names the game's "
                                    f"{name.group(0)} (\"{text}\"); the game sets a role "
                                    "or description instead")
        for number, line in enumerate(source.splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            bracket, target = match.groups()
            if bracket == "<":
                if QT_HEADER.match(target) and QT not in allowed:
                    problems.append(f"{relative}:{number}: {layer}/ may not include Qt (<{target}>)")
                continue
            target_layer = layer_of(layers, target)
            if target_layer is None:
                problems.append(f"{relative}:{number}: \"{target}\" is in no layer; "
                                "include it by its path from the source root")
            elif target_layer not in allowed:
                problems.append(f"{relative}:{number}: {layer}/ may not include {target_layer}/ "
                                f"(\"{target}\")")
    return problems


def main() -> int:
    arguments = sys.argv[1:]
    list_folders = arguments[:1] == ["--folders"]
    if list_folders:
        arguments = arguments[1:]
    if len(arguments) != 1:
        print("usage: check_layers.py [--folders] SOURCE_ROOT", file=sys.stderr)
        return 2
    root = pathlib.Path(arguments[0])
    try:
        layers = load_layers(root)
    except (OSError, ValueError) as error:
        print(f"layering: {error}", file=sys.stderr)
        return 2
    if list_folders:
        print("\n".join(product_folders(layers)))
        return 0
    problems = check(root, layers)
    for problem in problems:
        print(problem)
    print(f"layering: {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
