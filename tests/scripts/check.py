#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a driver script and checks the answers it expects.

Usage: check.py [--skip-missing] DRIVER SCRIPT
With --skip-missing, a driver that has not been built skips the test (exit
status 77) instead of failing it.

A script is a list of driver commands. After a command, lines beginning with
'=> ' give the exact answer expected; lines beginning with '=~ ' give a piece
of text the answer must contain; '!~ ' a piece it must not contain. Each
expectation refers to the nearest command above it.
"""
import os
import subprocess
import sys
import tempfile


def main() -> int:
    args = sys.argv[1:]
    skip_missing = bool(args) and args[0] == "--skip-missing"
    if skip_missing:
        args = args[1:]
    driver, script = args[0], args[1]
    if skip_missing and not os.path.exists(driver):
        print(f"{driver} is not built: skipped")
        return 77
    commands, checks = [], []
    with open(script, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line.startswith(("=> ", "=~ ", "!~ ")):
                if not commands:
                    print(f"{script}:{number}: expectation before any command")
                    return 2
                checks.append((len(commands) - 1, line[:2], line[3:], number))
            elif line.strip() and not line.lstrip().startswith("#"):
                commands.append(line)
    # Each script plays in a fresh folder of its own: the save file goes there.
    with tempfile.TemporaryDirectory() as folder:
        run = subprocess.run([os.path.abspath(driver)], input="\n".join(commands) + "\n",
                             capture_output=True, text=True, encoding="utf-8", timeout=120,
                             cwd=folder)
    answers = run.stdout.splitlines()
    failures = 0
    if len(answers) != len(commands):
        print(f"{len(commands)} commands but {len(answers)} answers; stderr: {run.stderr}")
        failures += 1
    for index, kind, text, number in checks:
        answer = answers[index] if index < len(answers) else ""
        good = {"=>": answer == text, "=~": text in answer, "!~": text not in answer}[kind]
        if not good:
            failures += 1
            print(f"{script}:{number}: after '{commands[index]}' expected {kind} {text}")
            print(f"  answer: {answer[:2000]}")
    print(f"{len(checks) - failures if failures <= len(checks) else 0} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
