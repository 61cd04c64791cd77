#!/usr/bin/env bash
# The manual page and the program's --help describe the same command line: the same usage lines
# (SYNOPSIS against "Использование:"), the same options with the same arguments (the tags of
# OPTIONS against "Параметры:") and the same exit codes (EXIT STATUS against "Код выхода:").
# The help is Russian and the manual page English, so the help's placeholders are read as the
# manual page's names first (ФАЙЛ is FILE, ВЫХОД.csv is OUT.csv).
#   check-man-help.sh PROGRAM MANPAGE
set -euo pipefail
program=$1 page=$2
help=$("$program" --help) || { echo "$program --help failed"; exit 1; }
help=$(sed 's/ФАЙЛ/FILE/g; s/ВЫХОД/OUT/g' <<<"$help")
manual=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null | col -bx)
[ -n "$manual" ] || { echo "man renders nothing from $page"; exit 1; }

# section TEXT HEADING: the lines under HEADING up to the next heading (a line at the left margin).
section() { awk -v heading="$2" '$0 == heading { on = 1; next } on && /^[^ \t]/ { exit } on && NF' <<<"$1"; }
squeeze() { sed -E 's/^ +//; s/ +$//; s/ +/ /g'; }

# An option and its argument as --help lists them: "  --scale F   enlarge ...", the description
# two spaces or more away.
help_options() { section "$help" "Параметры:" | sed -nE 's/^  (--[a-z][a-z-]*( [^ ]+)?)( {2,}.*)?$/\1/p' | sort; }
# The same from the manual page's source: the tag line after each .TP of OPTIONS
# (".BI \-\-scale " F"" is "--scale F"). The rendered page cannot tell a short tag from its
# description when both share a line.
manual_options() {
  awk '/^\.SH/ { on = ($2 == "OPTIONS") } on && tag { print; tag = 0 } on && /^\.TP/ { tag = 1 }' "$page" |
    sed -E 's/^\.[A-Z]+ //; s/\\-/-/g; s/"//g' | squeeze | sort
}
# The exit codes: "Код выхода: 0 - успех; 1 - ..." in --help, a tag per code in EXIT STATUS.
help_codes() { sed -n '/^Код выхода:/,$p' <<<"$help" | grep -oE '(^|[ :;,])[0-9]+ - ' | grep -oE '[0-9]+' | sort; }
manual_codes() { section "$manual" "EXIT STATUS" | sed -nE 's/^ {7}([0-9]+)( .*)?$/\1/p' | sort; }

differ=0
compare() {  # compare WHAT HELP_LINES MANUAL_LINES
  if [ -z "$2" ] || [ "$2" != "$3" ]; then
    echo "$1 differ (< --help, > manual page):"
    diff <(echo "$2") <(echo "$3") || true
    differ=1
  fi
}

compare "usage lines" "$(section "$help" "Использование:" | squeeze)" "$(section "$manual" "SYNOPSIS" | squeeze)"
compare "options" "$(help_options)" "$(manual_options)"
compare "exit codes" "$(help_codes)" "$(manual_codes)"
[ $differ -eq 0 ] || exit 1
echo "the manual page and --help agree: $(help_options | wc -l) options, exit codes $(help_codes | paste -sd ' ')"
