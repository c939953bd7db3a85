#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns a translation of the catalogue into a C++ table for the views.

Usage: make_table.py TEMPLATE.pot LANGUAGE.po OUT.cpp

The table holds, sorted by id, each text's Chinese (from the template) and
its translation with the plural form where it has one, so that the game
reads no PO file when it runs. A text of the template that the translation
lacks gets an empty translation: the view then shows the Chinese.

A caption may have a shorter form for a control too small for its words:
an entry of the translation whose msgctxt is the caption's id with
SHORT_SUFFIX after it, and the same msgid. The short forms go into the
table beside the captions; one whose caption the template lacks, or whose
Chinese is not the caption's, is refused.
"""
import sys

SHORT_SUFFIX = ".short"


def unquote(token):
    body = token.strip()
    if not (body.startswith('"') and body.endswith('"')):
        raise ValueError(f"not a PO string: {token!r}")
    out = []
    i = 1
    escapes = {"n": "\n", "r": "\r", "t": "\t", '"': '"', "\\": "\\"}
    while i < len(body) - 1:
        ch = body[i]
        if ch == "\\":
            out.append(escapes[body[i + 1]])
            i += 2
        else:
            out.append(ch)
            i += 1
    return "".join(out)


def entries(path):
    """Each entry's fields (msgctxt, msgid, msgid_plural, msgstr, msgstr[1]) and flags."""
    found = []
    current = {}
    field = None
    flags = ""

    def close():
        nonlocal current, flags
        if current:
            current["flags"] = flags
            found.append(current)
        current = {}
        flags = ""

    with open(path, encoding="utf-8") as po:
        for raw in po:
            line = raw.rstrip("\n")
            if not line.strip():
                close()
                field = None
                continue
            if line.startswith("#,"):
                flags += line[2:]
                continue
            if line.startswith("#"):
                continue
            if line.startswith('"'):
                current[field] += unquote(line)
                continue
            key, _, value = line.partition(" ")
            if key == "msgstr[0]":
                key = "msgstr"
            field = key
            current[field] = unquote(value)
    close()
    return [e for e in found if e.get("msgid")]


def cpp_string(text):
    out = ['"']
    for ch in text:
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\r":
            out.append("\\r")
        elif ch == "\t":
            out.append("\\t")
        elif ch == "?":
            out.append("\\?")  # never a trigraph
        else:
            out.append(ch)
    out.append('"')
    return "".join(out)


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    template, translation, out = argv[1:]
    translated = {}
    chinese = {}
    for e in entries(translation):
        if "fuzzy" in e["flags"]:
            continue  # a translator's guess is no translation yet
        ident = e.get("msgctxt", "")
        translated[ident] = (e.get("msgstr", ""), e.get("msgstr[1]", ""))
        chinese[ident] = e["msgid"]
    template_entries = sorted(entries(template), key=lambda e: e.get("msgctxt", ""))
    captions = {e.get("msgctxt", ""): e["msgid"] for e in template_entries}
    for ident in translated:
        if not ident.endswith(SHORT_SUFFIX):
            continue
        caption = ident[: -len(SHORT_SUFFIX)]
        if caption not in captions:
            print(f"{translation}: {ident} shortens no caption of the template", file=sys.stderr)
            return 1
        if chinese[ident] != captions[caption]:
            print(f"{translation}: {ident} is not the Chinese of {caption}", file=sys.stderr)
            return 1
    rows = []
    for e in template_entries:
        ident = e.get("msgctxt", "")
        english, plural = translated.get(ident, ("", ""))
        short = translated.get(ident + SHORT_SUFFIX, ("", ""))[0]
        rows.append(
            "    {"
            + ", ".join(cpp_string(s) for s in (ident, e["msgid"], english, plural, short))
            + "},"
        )
    with open(out, "w", encoding="utf-8") as cpp:
        cpp.write("// Made by catalogue/make_table.py from the catalogue: edit the PO files instead.\n")
        cpp.write('#include "catalogue/catalogue.hpp"\n\n#include <array>\n\nnamespace kite {\n\n')
        cpp.write("namespace {\n\n")
        cpp.write(f"const std::array<CatalogueEntry, {len(rows)}> table = {{{{\n")
        cpp.write("\n".join(rows))
        cpp.write("\n}};\n\n}  // namespace\n\n")
        cpp.write("std::span<const CatalogueEntry> catalogueEntries()\n{\n    return table;\n}\n\n")
        cpp.write("}  // namespace kite\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
