#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Collects the game's texts from its sources into the catalogue's template.

Every text is written once in the code as T("id", "中文 {arg}") (Tn for a
text whose words agree with a number); the page's scripts write theirs as
T('page.id', '中文 {arg}', { arg }). This writes them, sorted by id, as a
gettext template (msgctxt the id, msgid the Chinese), or with --check says
whether the committed template is still what the code holds.
"""
import argparse
import pathlib
import re
import sys

FOLDERS = ["core", "home", "outings", "romance", "school", "frontend", "game", "play", "desktop", "app", "web/module"]
# The page's own scripts, whose texts the module hands the page in English.
PAGE_SCRIPTS = "web/site/js"
PAGE_CALL = re.compile(r"\bT\(\s*'([A-Za-z0-9_.]+)'\s*,\s*'((?:[^'\\]|\\.)*)'")
CALL = re.compile(
    r'\b(Tn?)\(\s*"([A-Za-z0-9_.]+)"\s*,\s*((?:"(?:[^"\\]|\\.)*"\s*)+)(?:,\s*"(\w+)"\s*)?\)'
)
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
C_ESCAPES = {"n": "\n", "r": "\r", "t": "\t", '"': '"', "\\": "\\", "?": "?", "'": "'"}

HEADER = """# The texts of 纸鸢时光3.0, in the Chinese the game was written in.
# msgctxt is each text's identity, which a fixed typo leaves alone; {name}
# is the name the player typed, {girl} the girl of the scene, {year},
# {month} and {day} a date (the month a word of its own), every other
# {argument} a figure. Made by catalogue/extract.py from the sources.
msgid ""
msgstr ""
"Project-Id-Version: kite3\\n"
"PO-Revision-Date: 2026-12-14 00:00+0000\\n"
"Last-Translator: none\\n"
"Language-Team: none\\n"
"Language: zh_CN\\n"
"MIME-Version: 1.0\\n"
"Content-Type: text/plain; charset=UTF-8\\n"
"Content-Transfer-Encoding: 8bit\\n"
"""


def unescape(literal):
    out = []
    i = 0
    while i < len(literal):
        ch = literal[i]
        if ch == "\\" and i + 1 < len(literal):
            nxt = literal[i + 1]
            if nxt not in C_ESCAPES:
                raise ValueError(f"escape \\{nxt} is not one the catalogue knows")
            out.append(C_ESCAPES[nxt])
            i += 2
        else:
            out.append(ch)
            i += 1
    return "".join(out)


def po_string(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t").replace("\r", "\\r")
    if "\n" not in escaped:
        return f'"{escaped}"'
    parts = escaped.split("\n")
    lines = [p + "\\n" for p in parts[:-1]] + ([parts[-1]] if parts[-1] else [])
    return '""\n' + "\n".join(f'"{p}"' for p in lines)


def add(texts, ident, text, counted, where):
    if ident in texts:
        known = texts[ident]
        if known["text"] != text or known["counted"] != counted:
            raise SystemExit(f"{where}: {ident} says something else at {known['where'][0]}")
        if where not in known["where"]:
            known["where"].append(where)
    else:
        texts[ident] = {"text": text, "counted": counted, "where": [where]}


def collect(root):
    texts = {}
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*.[ch]pp")):
            source = path.read_text(encoding="utf-8")
            for match in CALL.finditer(source):
                kind, ident, literals, counted_by = match.groups()
                text = "".join(unescape(m.group(1)) for m in LITERAL.finditer(literals))
                # Files only: a line moved is no change to the catalogue.
                where = path.relative_to(root).as_posix()
                add(texts, ident, text, counted_by if kind == "Tn" else None, where)
    for path in sorted((root / PAGE_SCRIPTS).glob("*.js")):
        for ident, literal in PAGE_CALL.findall(path.read_text(encoding="utf-8")):
            if not ident.startswith("page."):
                raise SystemExit(f"{path.name}: {ident}: the page's texts are named page.*")
            add(texts, ident, unescape(literal), None, path.relative_to(root).as_posix())
    return texts


def template(texts):
    out = [HEADER.rstrip("\n")]
    for ident in sorted(texts):
        entry = texts[ident]
        out.append("")
        out.append("#: " + " ".join(entry["where"]))
        if entry["counted"]:
            out.append(f"#. {{{entry['counted']}}} chooses the plural form")
        if "{" in entry["text"]:
            out.append("#, python-brace-format")
        out.append(f'msgctxt "{ident}"')
        out.append("msgid " + po_string(entry["text"]))
        if entry["counted"]:
            out.append("msgid_plural " + po_string(entry["text"]))
            out.append('msgstr[0] ""')
            out.append('msgstr[1] ""')
        else:
            out.append('msgstr ""')
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent)
    parser.add_argument("--check", action="store_true", help="fail when the template is out of date")
    args = parser.parse_args()
    pot = args.root / "catalogue" / "kite3.pot"
    wanted = template(collect(args.root))
    if args.check:
        if pot.read_text(encoding="utf-8") != wanted:
            print(f"{pot.name} is not what the code says: run catalogue/extract.py", file=sys.stderr)
            return 1
        return 0
    pot.write_text(wanted, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
