#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The catalogue's table made from small PO files: captions' short forms."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

MAKE_TABLE = pathlib.Path(__file__).resolve().parents[2] / "catalogue" / "make_table.py"

TEMPLATE = """msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\\n"

msgctxt "main.button.yes"
msgid "是"
msgstr ""

msgctxt "main.button.no"
msgid "否"
msgstr ""
"""

HEADER = """msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\\n"

msgctxt "main.button.yes"
msgid "是"
msgstr "Yes"

msgctxt "main.button.no"
msgid "否"
msgstr "No"
"""


class MakeTableTest(unittest.TestCase):
    def make(self, extra: str):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            (root / "t.pot").write_text(TEMPLATE, encoding="utf-8")
            (root / "en.po").write_text(HEADER + extra, encoding="utf-8")
            run = subprocess.run(
                [sys.executable, str(MAKE_TABLE), str(root / "t.pot"), str(root / "en.po"), str(root / "t.cpp")],
                capture_output=True,
                text=True,
            )
            table = (root / "t.cpp").read_text(encoding="utf-8") if run.returncode == 0 else ""
            return run.returncode, table, run.stderr

    def test_short_forms(self):
        cases = [
            ("a short form goes beside its caption", '\nmsgctxt "main.button.yes.short"\nmsgid "是"\nmsgstr "Y"\n',
             0, '{"main.button.yes", "是", "Yes", "", "Y"},', ""),
            ("a caption without one has none", "", 0, '{"main.button.no", "否", "No", "", ""},', ""),
            ("a translator's guess is no short form", '\n#, fuzzy\nmsgctxt "main.button.yes.short"\nmsgid "是"\nmsgstr "Y"\n',
             0, '{"main.button.yes", "是", "Yes", "", ""},', ""),
            ("a short form of no caption is refused", '\nmsgctxt "main.button.maybe.short"\nmsgid "是"\nmsgstr "M"\n',
             1, "", "shortens no caption"),
            ("a short form of other words is refused", '\nmsgctxt "main.button.no.short"\nmsgid "是"\nmsgstr "N"\n',
             1, "", "is not the Chinese of main.button.no"),
        ]
        for what, extra, status, row, complaint in cases:
            with self.subTest(what):
                code, table, stderr = self.make(extra)
                self.assertEqual(code, status, stderr)
                self.assertIn(row, table)
                self.assertIn(complaint, stderr)


if __name__ == "__main__":
    unittest.main()
