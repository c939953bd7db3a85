#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays each driver script with two drivers and checks that they answer
byte for byte alike and leave the same save file behind.

Usage: same_answers.py DRIVER OTHER_DRIVER SCRIPT...
Exit status 77 when OTHER_DRIVER has not been built.
"""
import os
import subprocess
import sys
import tempfile


def play(driver: str, commands: bytes) -> tuple:
    with tempfile.TemporaryDirectory() as folder:
        run = subprocess.run([os.path.abspath(driver)], input=commands, capture_output=True,
                             timeout=120, cwd=folder)
        save = os.path.join(folder, "kite3.rec")
        saved = open(save, "rb").read() if os.path.exists(save) else None
    return run.stdout, saved


def main() -> int:
    driver, other, *scripts = sys.argv[1:]
    if not os.path.exists(other):
        print(f"{other} is not built: skipped")
        return 77
    failures = 0
    for script in scripts:
        with open(script, "rb") as f:
            # The expectations are the checker's, not commands.
            commands = b"".join(line for line in f if not line.startswith((b"=> ", b"=~ ", b"!~ ")))
        answers, saved = play(driver, commands)
        other_answers, other_saved = play(other, commands)
        name = os.path.basename(script)
        if answers != other_answers:
            mine, theirs = answers.splitlines(), other_answers.splitlines()
            at = next((i for i, (a, b) in enumerate(zip(mine, theirs)) if a != b), min(len(mine), len(theirs)))
            print(f"{name}: answer {at + 1} differs")
            print(f"  {driver}: {mine[at][:300] if at < len(mine) else '(none)'}")
            print(f"  {other}: {theirs[at][:300] if at < len(theirs) else '(none)'}")
            failures += 1
        elif saved != other_saved:
            print(f"{name}: the save files differ")
            failures += 1
        else:
            print(f"{name}: {len(answers)} bytes alike")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
