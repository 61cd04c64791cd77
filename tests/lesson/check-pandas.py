#!/usr/bin/env python3
"""The CSV of a run read by pandas with the call docs/teachers.md gives:
    pandas.read_csv(path, sep=";", decimal=",", comment="#")
The header comes out as the column names, every read-out as numbers, one row per update; comment
lines (the set-up, dropped rows, changes during the run) are skipped wherever they stand.
    check-pandas.py PROGRAM SETUP-FILE WORK-FOLDER
"""
import os
import subprocess
import sys

import pandas

program, setup, work = sys.argv[1:4]
os.makedirs(work, exist_ok=True)
csv = os.path.join(work, "run.csv")
subprocess.run([program, "--batch", setup, "--seconds", "0,05", "--output", csv], check=True)


def read(path):
    return pandas.read_csv(path, sep=";", decimal=",", comment="#")


def check(table, rows):
    assert table.shape[0] == rows, table.shape
    assert list(table.columns[:3]) == ["T, с", "fi1, град", "w1, рад/с"], list(table.columns[:3])
    assert list(table.columns[-3:]) == ["модель", "момент сопротивления", "N, сила направляющей (m3*g - F23Y), н"], \
        list(table.columns[-3:])
    numeric = list(table.columns[:-3]) + [table.columns[-1]]
    assert all(str(table[c].dtype) == "float64" for c in numeric), table.dtypes
    assert 0.05 <= table["T, с"].iloc[-1] < 0.0502, table["T, с"].iloc[-1]  # the first update at T >= 0,05
    assert (table["модель"] == "Даламбера (модифицированный)").all()


table = read(csv)
check(table, 50)

# the comment lines a window's table may hold besides: after the header and between rows
with open(csv, "rb") as f:
    lines = f.read().split(b"\r\n")
noted = os.path.join(work, "noted.csv")
with open(noted, "wb") as f:
    extra = [lines[0], lines[1], "# старые строки отброшены: 7, в таблице последние 50".encode()]
    extra += lines[2:20] + ["# изменено при T=0,018: h = 0,00002 (было 0,00001)".encode()] + lines[20:]
    f.write(b"\r\n".join(extra))
check(read(noted), 50)
print("pandas", pandas.__version__, "reads", table.shape[0], "rows of", table.shape[1], "columns")
