#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The project's own script answers help and unknown commands without building.

Usage: kite_script_test.py SOURCE_ROOT
"""
import pathlib
import re
import subprocess
import sys
import unittest

ROOT = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else ".").resolve()
SCRIPT = ROOT / "kite"


def run(*arguments):
    return subprocess.run([str(SCRIPT), *arguments], capture_output=True, text=True, timeout=60)


def commands_handled():
    """The commands of the script's case statement, such as "play" or "test"."""
    text = SCRIPT.read_text(encoding="utf-8")
    body = text[text.index('case "$command" in'):]
    return {name for line in re.findall(r"^([a-z][a-z |-]*)\)$", body, re.MULTILINE)
            for name in (word.strip() for word in line.split("|")) if not name.startswith("-")}


class KiteScriptTest(unittest.TestCase):
    def test_help_lists_every_command_on_one_line_each(self):
        handled = commands_handled()
        self.assertIn("play", handled)
        for asked in ("help", "-h", "--help"):
            with self.subTest(asked=asked):
                answer = run(asked)
                self.assertEqual(answer.returncode, 0, answer.stderr)
                self.assertEqual(answer.stderr, "")
                listed = [line.split()[0] for line in answer.stdout.splitlines()[1:]]
                self.assertEqual(sorted(listed), sorted(handled))
                for line in answer.stdout.splitlines()[1:]:
                    self.assertGreater(len(line.split()), 1, f"no words after the command: {line}")

    def test_an_unknown_command_is_refused_with_the_list(self):
        answer = run("bogus")
        self.assertEqual(answer.returncode, 2)
        self.assertEqual(answer.stdout, "")
        self.assertIn("unknown command 'bogus'", answer.stderr)
        self.assertIn("  help ", answer.stderr)


if __name__ == "__main__":
    unittest.main()
