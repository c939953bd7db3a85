#!/usr/bin/env python3
"""Checks that each folder of the game includes only the layers below it, and
that the platform names no window or control of the game.

Usage: check_layers.py SOURCE_ROOT

A file belongs to the layer of the longest folder in LAYERS that holds it; so
does an included path. A new folder of product code needs a line here: the
check refuses code in a folder it does not know. The tests, benchmarks and
fuzzers may include anything.
"""
import pathlib
import re
import sys

QT = "<Qt>"  # Qt's own headers, such as <QWidget> or <QtCore/QString>

# Which layers each folder may include. The Qt view and app/ are the only
# product code that sees Qt.
LAYERS = {
    "platform": {"platform"},
    "platform/qt": {"platform/qt", "platform", QT},
    # The media back end is a module the view loads: neither includes the other.
    "platform/qt/media": {"platform/qt/media", "platform", QT},
    "core": {"core", "platform"},
    "home": {"home", "core", "platform"},
    "outings": {"outings", "core", "platform"},
    "romance": {"romance", "core", "platform"},
    "school": {"school", "romance", "core", "platform"},
    "frontend": {"frontend", "platform"},
    # Beside the game: the history of the main window and the read texts.
    "progress": {"progress", "core", "platform"},
    "game": {"game", "home", "outings", "romance", "school", "frontend", "core", "platform"},
    "app": {"app", "game", "progress", "core", "platform/qt", "platform", QT},
    "tools": {"tools", "game", "home", "outings", "romance", "school", "frontend", "core",
              "platform"},
}
UNCHECKED = {"tests", "bench", "fuzz", "build"}
SOURCE_SUFFIXES = {".cpp", ".hpp", ".h", ".cc"}

# The platform knows no game: a string that names one of the game's windows or
# controls ("Form4", "Command17") belongs in the game, as a role or a
# description the game sets. Comments may name them.
KNOWS_NO_GAME = "platform"
GAME_NAME = re.compile(r"\b(?:Form|Command|Image|Text|Option|Picture|Label|Timer|Frame)\d+\b")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r"^Q[A-Za-z0-9]*(/|$)")


def layer_of(path: str):
    """The longest folder of LAYERS that holds `path`, or None."""
    best = None
    for folder in LAYERS:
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


def check(root: pathlib.Path) -> list:
    problems = []
    for file in sorted(root.rglob("*")):
        if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
            continue
        relative = file.relative_to(root).as_posix()
        top = relative.split("/", 1)[0]
        if top in UNCHECKED or top.startswith("build") or top.startswith("."):
            continue
        layer = layer_of(relative)
        if layer is None:
            problems.append(f"{relative}: folder {top}/ has no line in the table of layers")
            continue
        allowed = LAYERS[layer]
        source = file.read_text(encoding="utf-8")
        if layer == KNOWS_NO_GAME or layer.startswith(KNOWS_NO_GAME + "/"):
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
            target_layer = layer_of(target)
            if target_layer is None:
                problems.append(f"{relative}:{number}: \"{target}\" is in no layer; "
                                "include it by its path from the source root")
            elif target_layer not in allowed:
                problems.append(f"{relative}:{number}: {layer}/ may not include {target_layer}/ "
                                f"(\"{target}\")")
    return problems


def main() -> int:
    if len(sys.argv) != 2:
        print("usage: check_layers.py SOURCE_ROOT", file=sys.stderr)
        return 2
    problems = check(pathlib.Path(sys.argv[1]))
    for problem in problems:
        print(problem)
    print(f"layering: {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
