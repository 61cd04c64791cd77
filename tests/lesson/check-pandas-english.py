#!/usr/bin/env python3
"""The English data table read by pandas with its default options, as a spreadsheet opens it:
    pandas.read_csv(path, comment="#")
A comma between the cells, a decimal point in the numbers, the headings in English; the same
numbers as the Russian table, whose cells are apart by ";" with a decimal comma.
    check-pandas-english.py PROGRAM SETUP-FILE WORK-FOLDER
"""
import os
import subprocess
import sys

import pandas

program, setup, work = sys.argv[1:4]
os.makedirs(work, exist_ok=True)
english, russian = os.path.join(work, "run-en.csv"), os.path.join(work, "run-ru.csv")
subprocess.run([program, "--lang", "en", "--batch", setup, "--seconds", "0.05", "--output", english], check=True)
subprocess.run([program, "--batch", setup, "--seconds", "0,05", "--output", russian], check=True)

table = pandas.read_csv(english, comment="#")
assert table.shape[0] == 50, table.shape
assert list(table.columns[:3]) == ["T, s", "fi1, deg", "w1, rad/s"], list(table.columns[:3])
assert list(table.columns[-3:]) == ["model", "resisting moment", "N, guide force (m3*g - F23Y), N"], \
    list(table.columns[-3:])
numeric = list(table.columns[:-3]) + [table.columns[-1]]
assert all(str(table[c].dtype) == "float64" for c in numeric), table.dtypes
assert (table["model"] == "d'Alembert (modified)").all(), table["model"].unique()

# the same numbers, digit for digit, as the Russian table's
same = pandas.read_csv(russian, sep=";", decimal=",", comment="#")
assert table.shape == same.shape, (table.shape, same.shape)
for en, ru in zip(numeric, list(same.columns[:-3]) + [same.columns[-1]]):
    assert table[en].equals(same[ru]), en
print("pandas", pandas.__version__, "reads the English table:", table.shape[0], "rows of", table.shape[1], "columns")
