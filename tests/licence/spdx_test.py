#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""tools/spdx.py on a small git checkout made for each case.

Usage: spdx_test.py SOURCE_ROOT
"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else ".").resolve()
SPDX = ROOT / "tools" / "spdx.py"

FILES = {
    "core/a.cpp": "#include <vector>\n",
    "core/a.hpp": "#pragma once\n",
    "tools/run.sh": "#!/bin/sh\necho hello\n",
    "kite": "#!/usr/bin/env bash\nset -eu\n",
    "core/CMakeLists.txt": "add_library(a a.cpp)\n",
    "tools/make.py": '"""Makes things."""\n',
    "README.md": "# The game\n",
    "tests/scripts/walk.txt": "press Command1\n",
    "assets/a.svg": "<svg/>\n",
    "done.cpp": "// SPDX-License-Identifier: GPL-3.0-or-later\nint x;\n",
}
EXPECTED = {
    "core/a.cpp": "// SPDX-License-Identifier: GPL-3.0-or-later\n#include <vector>\n",
    "core/a.hpp": "// SPDX-License-Identifier: GPL-3.0-or-later\n#pragma once\n",
    "tools/run.sh": "#!/bin/sh\n# SPDX-License-Identifier: GPL-3.0-or-later\necho hello\n",
    "kite": "#!/usr/bin/env bash\n# SPDX-License-Identifier: GPL-3.0-or-later\nset -eu\n",
    "core/CMakeLists.txt": "# SPDX-License-Identifier: GPL-3.0-or-later\nadd_library(a a.cpp)\n",
    "tools/make.py": '# SPDX-License-Identifier: GPL-3.0-or-later\n"""Makes things."""\n',
    "README.md": "# The game\n",
    "tests/scripts/walk.txt": "press Command1\n",
    "assets/a.svg": "<svg/>\n",
    "done.cpp": "// SPDX-License-Identifier: GPL-3.0-or-later\nint x;\n",
}


class SpdxTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.folder.name)
        for name, text in FILES.items():
            path = self.root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        (self.root / "untracked.cpp").write_text("int y;\n", encoding="utf-8")
        subprocess.run(["git", "init", "-q", str(self.root)], check=True)
        subprocess.run(["git", "-C", str(self.root), "add", *FILES], check=True)

    def tearDown(self):
        self.folder.cleanup()

    def spdx(self, *arguments):
        return subprocess.run([sys.executable, str(SPDX), *arguments, str(self.root)],
                              capture_output=True, text=True)

    def contents(self):
        return {name: (self.root / name).read_text(encoding="utf-8") for name in FILES}

    def test_check_names_each_file_without_its_line_and_fails(self):
        answer = self.spdx("--check")
        self.assertEqual(answer.returncode, 1)
        named = {line.split(":")[0] for line in answer.stdout.splitlines() if ": no " in line}
        self.assertEqual(named, {"core/a.cpp", "core/a.hpp", "tools/run.sh", "kite",
                                 "core/CMakeLists.txt", "tools/make.py"})
        self.assertEqual(self.contents(), FILES, "the check changed a file")

    def test_adding_puts_the_line_after_any_shebang_and_a_second_run_changes_nothing(self):
        self.assertEqual(self.spdx().returncode, 0)
        self.assertEqual(self.contents(), EXPECTED)
        self.assertEqual((self.root / "untracked.cpp").read_text(encoding="utf-8"), "int y;\n")
        self.assertEqual(self.spdx("--check").returncode, 0)
        self.assertEqual(self.spdx().returncode, 0)
        self.assertEqual(self.contents(), EXPECTED)

    def test_a_folder_that_is_no_checkout_is_skipped(self):
        with tempfile.TemporaryDirectory() as bare:
            answer = subprocess.run([sys.executable, str(SPDX), "--check", bare],
                                    capture_output=True, text=True)
        self.assertEqual(answer.returncode, 77)


if __name__ == "__main__":
    unittest.main()
