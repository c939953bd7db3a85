#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the list of the site's files and their SHA-256 into its service worker.

usage: offline_files.py SITE_DIR

The worker (SITE_DIR/sw.js) caches exactly these files, checks each one it
downloads against its hash, and names its cache after the whole list, so
that every build that changes a file is a new worker, a new cache and a new
version offered to the player. Run it again after any file of the site
changed: the list is rewritten in place.
"""

import hashlib
import json
import re
import sys
from pathlib import Path

WORKER = "sw.js"
# The worker itself and the compressed copies a host sends in place of a file.
LEFT_OUT = re.compile(r"^sw\.js$|\.(br|gz)$")
LIST = re.compile(r"(/\* files of this build \*/).*?(/\* end of files \*/)", re.DOTALL)


def site_files(site: Path) -> dict[str, str]:
    files = {}
    for path in sorted(site.rglob("*")):
        name = path.relative_to(site).as_posix()
        if path.is_file() and not LEFT_OUT.search(name):
            files[name] = hashlib.sha256(path.read_bytes()).hexdigest()
    return files


def main() -> None:
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    site = Path(sys.argv[1])
    files = site_files(site)
    listing = "".join(f"{name} {digest}\n" for name, digest in files.items())
    version = hashlib.sha256(listing.encode()).hexdigest()[:16]
    worker = site / WORKER
    text = worker.read_text(encoding="utf-8")
    build = json.dumps({"version": version, "files": files}, indent=4)
    new, found = LIST.subn(lambda m: f"{m.group(1)} {build} {m.group(2)}", text)
    if found != 1:
        raise SystemExit(f"offline_files.py: {worker} has no list of files to fill in")
    worker.write_text(new, encoding="utf-8")
    print(f"{len(files)} files, version {version}")


if __name__ == "__main__":
    main()
