#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The layering check on small source trees made for each case."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_layers  # noqa: E402


# The game's layers in small: enough folders for every kind of case.
TABLE = """
# a comment, and an empty line

platform:
desktop: platform <Qt>
core: platform
home: core platform
outings: core platform
romance: core platform
school: core platform   # after the folders, a comment too
frontend: platform
game: home outings romance school frontend core platform
tools: game home outings romance school frontend core platform
"""


class CheckLayersTest(unittest.TestCase):
    def problems(self, files: dict) -> list:
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            for name, text in files.items():
                path = root / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text, encoding="utf-8")
            return check_layers.check(root, check_layers.read_layers(TABLE))

    def test_allowed_includes_pass(self):
        cases = [
            ("core/a.cpp", '#include "platform/form.hpp"\n'),
            ("school/a.cpp", '#include "core/girls.hpp"\n'),
            ("desktop/a.cpp", '#include "platform/form.hpp"\n#include <QWidget>\n'),
            ("game/a.cpp", '#include "outings/shop.hpp"\n#include <vector>\n'),
            ("tests/a.cpp", '#include "desktop/x.hpp"\n#include "fixture.hpp"\n'),
            ("core/a.cpp", '// #include "home/home.hpp" is only a comment\n'),
        ]
        for name, text in cases:
            with self.subTest(name=name, text=text):
                self.assertEqual(self.problems({name: text}), [])

    def test_forbidden_includes_fail(self):
        cases = [
            ("core/a.cpp", '#include "romance/girls.hpp"\n', "core/ may not include romance/"),
            ("platform/a.hpp", '#include "core/main_window.hpp"\n', "platform/ may not include core/"),
            ("platform/a.hpp", '  #  include "desktop/x.hpp"\n', "may not include desktop/"),
            ("romance/a.cpp", '#include "school/course_table.hpp"\n', "romance/ may not include school/"),
            ("school/a.cpp", '#include "romance/girl_events.hpp"\n', "school/ may not include romance/"),
            ("frontend/a.cpp", '#include "core/main_window.hpp"\n', "frontend/ may not include core/"),
            ("core/a.cpp", "#include <QString>\n", "core/ may not include Qt"),
            ("tools/a.cpp", "#include <QtCore/QString>\n", "tools/ may not include Qt"),
            ("tools/a.cpp", '#include "desktop/qt_game.hpp"\n', "tools/ may not include desktop/"),
            ("home/a.cpp", '#include "home.hpp"\n', "is in no layer"),
            ("newfolder/a.cpp", "int x;\n", "has no line in the table"),
        ]
        for name, text, why in cases:
            with self.subTest(name=name, text=text):
                problems = self.problems({name: text})
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(why, problems[0])
                self.assertTrue(problems[0].startswith(name), problems[0])

    def test_the_table_gives_each_folder_itself_and_what_it_names(self):
        layers = check_layers.read_layers(TABLE)
        self.assertEqual(layers["platform"], {"platform"})
        self.assertEqual(layers["school"], {"school", "core", "platform"})
        self.assertEqual(layers["desktop"], {"desktop", "platform", check_layers.QT})
        self.assertEqual(check_layers.product_folders(layers),
                         ["core", "desktop", "frontend", "game", "home", "outings", "platform", "romance",
                          "school", "tools"])

    def test_a_malformed_table_is_refused_with_its_line(self):
        cases = [
            ("core platform\n", "layers.txt:1:"),
            ("core: platform\n: core\n", "layers.txt:2:"),
            ("core: platform\ncore: home\n", "layers.txt:2:"),
        ]
        for text, where in cases:
            with self.subTest(text=text):
                with self.assertRaises(ValueError) as raised:
                    check_layers.read_layers(text)
                self.assertIn(where, str(raised.exception))

    def test_view_strings_that_name_the_game_fail(self):
        cases = [
            ("desktop/a.cpp", 'if (form.name == "Form4") {}\n', "Form4"),
            ("desktop/a.cpp", 'x;\nfind("Command17");\n', "a.cpp:2: desktop/ names the game's Command17"),
            ("platform/a.hpp", 'void start(std::string_view w = "Form1");\n', "Form1"),
            ("desktop/media/a.cpp", 'auto s = "\\"Image23\\" here";\n', "Image23"),
            ("desktop/a.cpp", "char q = '\"'; auto s = \"Option2\";\n", "Option2"),
        ]
        for name, text, why in cases:
            with self.subTest(name=name, text=text):
                problems = self.problems({name: text})
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(why, problems[0])

    def test_game_names_outside_view_strings_pass(self):
        cases = [
            ("desktop/a.cpp", '// "Form4" is the main window, in a comment\n'),
            ("desktop/a.cpp", '/* find("Command17")\n  across lines */\n'),
            ("desktop/a.cpp", 'QString("pictures/%1/%2.svg"); "Formula1"; "Text";\n'),
            ("core/a.cpp", 'Control Command17{*this, "Command17"};\n'),
            ("tests/qt/a.cpp", 'view("Form4");\n'),
        ]
        for name, text in cases:
            with self.subTest(name=name, text=text):
                self.assertEqual(self.problems({name: text}), [])


if __name__ == "__main__":
    unittest.main()
