#!/usr/bin/env bash
# --lang on the command line: the messages of the command line in the language chosen, a language not
# offered named in one line (the program goes on in Russian), the window's settings left alone.
#   check-lang-option.sh PROGRAM
set -uo pipefail
program=$1
export XDG_CONFIG_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

out=$("$program" --lang en --scale 9 2>&1); rc=$?
[ $rc = 2 ] || fail "--lang en --scale 9: exit $rc"
[ "$out" = $'vendrimar: --scale: a number from 0.5 to 5 or fit is needed, not «9»\nUsage: vendrimar [--scale F] [--pace P] [--lang L] [FILE]; more: vendrimar --help' ] ||
  fail "the English usage error: $out"
out=$("$program" --scale 9 2>&1)
grep -q '^vendrimar: --scale: нужно число от 0,5 до 5 или fit, а не «9»$' <<<"$out" || fail "the Russian one: $out"
help=$("$program" --lang=en --help) && [ "${help%%$'\n'*}" = 'Usage:' ] || fail "--lang=en --help"
help=$("$program" --help) && [ "${help%%$'\n'*}" = 'Использование:' ] || fail "--help in Russian"

out=$("$program" --lang de --version 2>&1); rc=$?
[ $rc = 0 ] || fail "--lang de --version: exit $rc"
[ "$(grep -c . <<<"$out")" = 2 ] || fail "one line for the language, then the version: $out"
grep -q '^vendrimar: --lang: языка «de» нет, есть ru, en; программа работает на русском$' <<<"$out" || fail "$out"
[ -z "$(ls -A "$XDG_CONFIG_HOME")" ] || fail "a command without a window wrote settings"
echo "--lang: English and Russian messages, a language not offered named"
