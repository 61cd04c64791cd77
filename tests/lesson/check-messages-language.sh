#!/usr/bin/env bash
# The messages of --batch and --compare in the language asked for: Russian by default, English under
# --lang en, with not one Russian letter left in the English (a text without its English column
# would show through). Every fixture in a fresh temporary folder.
#   check-messages-language.sh PROGRAM SETUP
set -uo pipefail
program=$1 sample=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
# the default language, not one a settings file left
export HOME=$dir XDG_CONFIG_HOME=$dir/config
failed=0
fail() { echo "FAIL: $*"; failed=1; }

cp "$sample" setup.txt
: >empty.txt
printf 'vendrimar-setup 1\nm1 = 1\nzz = 2\n' >unknown.txt
printf 'vendrimar-setup 1\nmode = test\n' >test-mode.txt

# case | exit status | arguments (one string, split on blanks) | Russian text | English text
cases=(
  "empty file|2|--batch empty.txt --seconds 1|Параметры не открыты из файла «empty.txt»: файл пуст|The parameters were not opened from the file “empty.txt”: the file is empty"
  "no file|2|--batch missing.txt --seconds 1|файла нет|there is no such file"
  "unknown key|2|--batch unknown.txt --seconds 1|строка 3: неизвестный ключ «zz»|line 3: unknown key “zz”"
  "output onto the set-up|2|--batch setup.txt --seconds 1 --output setup.txt|--output «setup.txt» - это сам файл параметров «setup.txt»|--output “setup.txt” is the parameter file “setup.txt” itself"
  "compare in the test mode|2|--compare test-mode.txt --seconds 1|в файле «test-mode.txt» режим test|the file “test-mode.txt” is in the test mode"
)
for c in "${cases[@]}"; do
  IFS='|' read -r what status args russian english <<<"$c"
  # shellcheck disable=SC2086 # the arguments are split on blanks on purpose
  "$program" $args 2>ru.txt >/dev/null
  got=$?
  [ "$got" = "$status" ] || fail "$what: exit $got, not $status: $(cat ru.txt)"
  grep -qF -- "$russian" ru.txt || fail "$what, by default: $(cat ru.txt)"
  # shellcheck disable=SC2086
  "$program" --lang en $args 2>en.txt >/dev/null
  got=$?
  [ "$got" = "$status" ] || fail "$what, --lang en: exit $got, not $status: $(cat en.txt)"
  grep -qF -- "$english" en.txt || fail "$what, --lang en: $(cat en.txt)"
  if LC_ALL=C.UTF-8 grep -qP '[\x{0400}-\x{04ff}]' en.txt; then fail "$what, --lang en: Russian left: $(cat en.txt)"; fi
done
[ "$failed" = 0 ] && echo "every message in its language"
exit "$failed"
