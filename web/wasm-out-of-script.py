#!/usr/bin/env python3
"""Moves the program's WebAssembly out of the page's script into the page's element for it.

Emscripten writes the WebAssembly into the script as base64, a string of a megabyte that the
browser's script engine had to read before the script could begin: some 80 ms of the page's
start-up. In the element that shell.html keeps for it, a script element of a type that is not run,
the HTML parser passes over it, and the page's first script compiles it while the rest of the
page is read.

    wasm-out-of-script.py PAGE

Rewrites PAGE whole or not at all, and fails when the page is not as the build left it.
"""
import os
import re
import sys
import tempfile

DATA = 'wasmBinaryFile="data:application/octet-stream;base64,'
ELEMENT = '<script type="application/octet-stream" id="vendrimar-wasm"></script>'


def main(page):
    with open(page, encoding='utf-8') as f:
        text = f.read()
    found = list(re.finditer(re.escape(DATA) + r'([A-Za-z0-9+/=]+)"', text))
    if len(found) != 1 or text.count(ELEMENT) != 1:
        sys.exit(f'{page}: not one inlined WebAssembly ({len(found)}) and one element for it '
                 f'({text.count(ELEMENT)}): is it built with -sSINGLE_FILE=1 and web/shell.html?')
    base64 = found[0].group(1)
    text = text[:found[0].start()] + DATA + '"' + text[found[0].end():]
    text = text.replace(ELEMENT, ELEMENT.replace('></script>', '>' + base64 + '</script>'))
    folder = os.path.dirname(os.path.abspath(page))
    with tempfile.NamedTemporaryFile('w', encoding='utf-8', dir=folder, delete=False) as out:
        out.write(text)
    os.chmod(out.name, os.stat(page).st_mode & 0o777)
    os.replace(out.name, page)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
