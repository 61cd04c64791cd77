#!/usr/bin/env python3
"""scripts/list-texts --unpaired tells a Russian text without its English column from one with it."""
import importlib.machinery
import importlib.util
import os
import sys

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "list-texts")
loader = importlib.machinery.SourceFileLoader("list_texts", SCRIPT)
spec = importlib.util.spec_from_loader("list_texts", loader)
list_texts = importlib.util.module_from_spec(spec)
loader.exec_module(list_texts)

# (what, source, the unpaired texts it holds)
CASES = [
    ("a bare literal", 'std::string s = "файл пуст";', ["файл пуст"]),
    ("a phrase's two columns", 'constexpr Phrase k{"файл пуст", "the file is empty"};', []),
    ("a text the same everywhere", 'Phrase("fi1 > 270 град")', []),
    ("adjacent literals joined", 's = "файл " "пуст";', ["файл пуст"]),
    ("joined, then its English", 'Phrase{"файл " "пуст", "the file " "is empty"}', []),
    ("a composed message", 'return "строка " + n + ": " + why;', ["строка "]),
    ("a comment is no text", '// "файл пуст"\n/* "строка" */ int x;', []),
    ("Latin only", 's = "--seconds";', []),
    ("an escape", r's = "\u0444айл";', ["файл"]),
    ("a language's own name", '{Language::Russian, "ru", "Русский", \',\'}', []),
]

failed = 0
for what, source, want in CASES:
    got = list_texts.literals(source, unpaired_only=True)
    if got != want:
        print(f"FAIL: {what}: {got!r}, not {want!r}")
        failed = 1
sys.exit(failed)
