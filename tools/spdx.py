#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the licence's SPDX line at the top of every tracked source file.

Usage: spdx.py [--check] [SOURCE_ROOT]

Without --check, adds the line to each file that lacks it and leaves the
others as they are, so running it twice changes nothing. With --check, only
names the files that lack it and fails if there are any. C++ takes a //
comment; scripts and CMake a # comment, after a #! line if there is one.
The pictures, music and sounds are under the asset licence, which the
README and LICENSE state for their folders; they carry no line.
"""
import pathlib
import subprocess
import sys

LICENCE = "GPL-3.0-or-later"
TAG = "SPDX-License-Identifier:"
CXX_SUFFIXES = (".cpp", ".hpp", ".h", ".cc", ".hpp.in", ".js", ".cjs", ".mjs")
SCRIPT_SUFFIXES = (".py", ".sh", ".cmake")
SCRIPT_NAMES = ("CMakeLists.txt",)
# Within this many lines of the top the line counts as there.
LOOK_LINES = 3


def comment_for(path: pathlib.Path, text: str):
    """The comment mark the file's language uses, or None for a file that is not source."""
    name = path.name
    if name.endswith(CXX_SUFFIXES):
        return "//"
    if name.endswith(SCRIPT_SUFFIXES) or name in SCRIPT_NAMES or text.startswith("#!"):
        return "#"
    return None


def has_line(text: str) -> bool:
    return any(TAG in line for line in text.splitlines()[:LOOK_LINES])


def with_line(text: str, mark: str) -> str:
    line = f"{mark} {TAG} {LICENCE}\n"
    if text.startswith("#!"):
        first, _, rest = text.partition("\n")
        return first + "\n" + line + rest
    return line + text


def tracked_files(root: pathlib.Path) -> list:
    listed = subprocess.run(["git", "-C", str(root), "ls-files", "-z"], capture_output=True,
                            check=True).stdout
    return [root / name for name in listed.decode("utf-8").split("\0") if name]


def main() -> int:
    arguments = sys.argv[1:]
    check = "--check" in arguments
    arguments = [argument for argument in arguments if argument != "--check"]
    if len(arguments) > 1:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    root = pathlib.Path(arguments[0] if arguments else ".").resolve()
    try:
        files = tracked_files(root)
    except (OSError, subprocess.CalledProcessError):
        print(f"spdx: {root} is not a git checkout; nothing to check", file=sys.stderr)
        return 77
    missing = []
    for path in files:
        if path.is_symlink() or not path.is_file():
            continue
        try:
            text = path.read_text(encoding="utf-8")
        except UnicodeDecodeError:
            continue  # a binary file
        mark = comment_for(path, text)
        if mark is None or has_line(text):
            continue
        missing.append(path.relative_to(root).as_posix())
        if not check:
            path.write_text(with_line(text, mark), encoding="utf-8")
    if check:
        for name in missing:
            print(f"{name}: no '{TAG} {LICENCE}' line at its top")
        print(f"spdx: {len(missing)} source files without their licence line")
        return 1 if missing else 0
    print(f"spdx: added the licence line to {len(missing)} files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
