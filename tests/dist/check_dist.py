#!/usr/bin/env python3
"""The kept page is the page of these sources: dist/vendrimar.html has the bytes scripts/build-web
made (build-web/vendrimar.html, ./test's stage web), names the program's version, and holds nothing
of the machine that built it (the source tree's path), so that a build anywhere else gives it too.

    check_dist.py SOURCE_DIR VERSION
"""

import pathlib
import sys


def faults(root, version):
    kept, built = root / "dist" / "vendrimar.html", root / "build-web" / "vendrimar.html"
    if not kept.is_file():
        return [f"{kept} is missing: scripts/update-dist makes it"]
    if not built.is_file():
        return [f"{built} is missing: scripts/build-web makes it"]
    page = kept.read_bytes()
    found = []
    if page != built.read_bytes():
        found.append("dist/vendrimar.html is not the page these sources make (build-web/vendrimar.html): "
                     "run scripts/update-dist and commit dist/")
    meta = f'<meta name="version" content="{version}">'.encode()
    if meta not in page:
        found.append(f"dist/vendrimar.html does not name the version {version} ({meta.decode()})")
    if str(root.resolve()).encode() in page:
        found.append(f"dist/vendrimar.html holds the source tree's path {root.resolve()}: a build elsewhere differs")
    return found


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    found = faults(pathlib.Path(argv[1]), argv[2])
    for fault in found:
        print(fault)
    if not found:
        print("dist/vendrimar.html is the page of these sources")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
