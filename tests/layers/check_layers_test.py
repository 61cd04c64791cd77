#!/usr/bin/env python3
"""The layer check on small trees: each case writes a few sources, runs scripts/check-layers on them
and compares its exit status and the fault it names."""

import pathlib
import subprocess
import sys
import tempfile

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-layers"

# A tree that keeps its layers; every case below starts from it.
GOOD = {
    "core/SimState.h": "#pragma once\n",
    "core/Surface.h": '#pragma once\n#include "core/SimState.h"\n#include <cstdint>\n',
    "models/Models.h": '#pragma once\n#include "core/SimState.h"\n',
    "models/Lagrange.cpp": '#include "models/Models.h"\n#include "Models.h"\n#include <cmath>\n'
                           "double f(double x) { return math::sin(x) + std::sqrt(x); }  // std::cos(x) once\n",
    "core/Math.h": "inline double sin(double x) { return std::sin(x); }\n",
    "graphics/Oscillogram.cpp": '#include "core/Surface.h"\n',
    "control/Start.cpp": '#include "models/Models.h"\n#include "graphics/../core/Surface.h"\n',
    "ui/Form1.cpp": '#include <QWidget>\n#include "control/Start.cpp"\n',
    # outside the product: may include anything, and its folders need no layer
    "tests/fakes/Fake.h": '#include "ui/Form1.cpp"\n#include <QTest>\n',
    "bench/Bench.cpp": '#include "ui/Form1.cpp"\n',
    "build-x/gen.cpp": '#include "nowhere.h"\n',
}

# name, files added to or replacing those of GOOD, whether the check passes, a text its output names
CASES = [
    ("the layered tree", {}, True, ""),
    ("core includes a model", {"core/Checked.h": '#include "models/Models.h"\n'}, False,
     'core/Checked.h:1: includes "models/Models.h": core/ may include no other folder'),
    ("a model includes the control", {"models/Loads.cpp": '\n#include "control/Start.cpp"\n'}, False,
     'models/Loads.cpp:2: includes "control/Start.cpp": models/ may include only core'),
    ("graphics and models side by side", {"graphics/Trace.cpp": '#include "models/Models.h"\n'}, False,
     "graphics/ may include only core"),
    ("an upward include spelt relative", {"models/Up.cpp": '#include "../control/Start.cpp"\n'}, False,
     'includes "../control/Start.cpp": models/ may include only core'),
    ("an indented include", {"core/Bad.cpp": '  #  include "graphics/Oscillogram.cpp"\n'}, False,
     "core/ may include no other folder"),
    ("a folder cycle", {"core/Sim.h": '#include "graphics/Oscillogram.cpp"\n'}, False,
     "the folders' includes form a cycle: core -> graphics -> core"),
    ("Qt below ui", {"control/Run.cpp": "#include <QString>\n"}, False,
     "control/Run.cpp:1: includes Qt <QString>; only ui may"),
    ("a Qt module path below ui", {"core/Gui.h": "#include <QtGui/QImage>\n"}, False,
     "includes Qt <QtGui/QImage>"),
    ("a product folder without a layer", {"export/Csv.cpp": '#include "core/SimState.h"\n'}, False,
     "export/: a product folder without a layer"),
    ("a test header from the product", {"control/Run.cpp": '#include "fakes/Fake.h"\n'}, False,
     '"fakes/Fake.h" is not a file of the tree'),
    ("the C library's sine in a model", {"models/Loads.h": "double m = std::sin(w * t);\n"}, False,
     "models/Loads.h:1: calls std::sin; the program's mathematical functions are those of core/Math.h"),
    ("the C library's atan2 and pow in the drawings",
     {"graphics/Arrow.cpp": "double a = std::atan2 (y, x);\ndouble q = std::pow(a, 3);\n"}, False,
     "graphics/Arrow.cpp:2: calls std::pow"),
    ("a commented-out include", {"core/Old.h": '// #include "ui/Form1.cpp"\n'}, True, ""),
]


def run_case(files):
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        for name, text in {**GOOD, **files}.items():
            path = root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        done = subprocess.run([sys.executable, str(SCRIPT), str(root)], capture_output=True, text=True)
        return done.returncode, done.stdout


def main():
    failures = 0
    for name, files, passes, expected in CASES:
        status, output = run_case(files)
        if (status == 0) != passes or expected not in output:
            failures += 1
            print(f"FAIL {name}: exit {status}, output:\n{output}")
        else:
            print(f"ok   {name}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
