#!/usr/bin/env python3
"""The desktop's and the page's mathematical functions agree: the checksums math_sample prints,
natively and as the WebAssembly scripts/build-web builds of it under Node.js, are the same.

    compare_sample.py NATIVE_PROGRAM NODE WASM_SCRIPT
"""

import subprocess
import sys


def main(argv):
    if len(argv) != 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    native = subprocess.run([argv[1]], capture_output=True, text=True, check=True).stdout.splitlines()
    page = subprocess.run([argv[2], argv[3]], capture_output=True, text=True, check=True).stdout.splitlines()
    differ = [f"{n.split()[0]}: the desktop's {n.split()[2]}, the page's {p.split()[2]}"
              for n, p in zip(native, page) if n != p]
    if len(native) != len(page) or not native:
        differ.append(f"{len(native)} lines from the desktop's build, {len(page)} from the page's")
    for line in native:
        print("desktop", line)
    for line in differ:
        print("differs:", line)
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
