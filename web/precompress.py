#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a Brotli (.br) and a gzip (.gz) copy beside each file of the site
that compresses, as a static host sends them.

usage: precompress.py SITE_DIR

A copy is kept only where it is smaller than the file; a copy left from an
earlier build whose file no longer compresses, or is gone, is deleted, so
that a host never sends something other than the file it stands for.
"""

import gzip
import sys
from pathlib import Path

import brotli

# Text, the module and the dictionaries; pictures in PNG, the music, the font
# are already compressed, and the sounds are short.
COMPRESSIBLE = {".html", ".css", ".js", ".mjs", ".wasm", ".svg", ".json", ".webmanifest", ".txt"}
# Copies only a few bytes smaller are not worth a second file.
LEAST_SAVING = 0.9


def compressed(data: bytes, suffix: str) -> bytes:
    if suffix == ".br":
        return brotli.compress(data, quality=11)
    return gzip.compress(data, compresslevel=9, mtime=0)


def main() -> None:
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    site = Path(sys.argv[1])
    kept = set()
    for path in sorted(site.rglob("*")):
        if not path.is_file() or path.suffix not in COMPRESSIBLE:
            continue
        data = None
        for suffix in (".br", ".gz"):
            copy = path.with_name(path.name + suffix)
            # Brotli's best takes seconds on the module: a copy written
            # since the file last changed stands.
            if copy.exists() and copy.stat().st_mtime_ns > path.stat().st_mtime_ns:
                kept.add(copy)
                continue
            data = data if data is not None else path.read_bytes()
            packed = compressed(data, suffix)
            if len(packed) <= len(data) * LEAST_SAVING:
                copy.write_bytes(packed)
                kept.add(copy)
    for stale in [*site.rglob("*.br"), *site.rglob("*.gz")]:
        if stale not in kept:
            stale.unlink()


if __name__ == "__main__":
    main()
