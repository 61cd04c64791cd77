#!/usr/bin/env bash
# A save whose fsync fails (EIO, from a preloaded library) fails with its message and leaves no file:
# neither the output nor a temporary, and an old file as it was.
#   check-fsync-fails.sh PROGRAM SETUP SHIM
set -uo pipefail
program=$1 sample=$2 shim=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }
for target in new.csv old.csv; do
  [ "$target" = old.csv ] && echo "old" >old.csv
  LD_PRELOAD=$shim ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 \
    "$program" --batch "$sample" --seconds 0,01 --output "$target" 2>err.txt
  status=$?
  [ "$status" = 1 ] || fail "$target: exit $status, not 1: $(cat err.txt)"
  grep -q "^vendrimar: Данные не сохранены в файл «$target»: ошибка ввода-вывода" err.txt || fail "$target: $(cat err.txt)"
done
[ -e new.csv ] && fail "a new file was left"
[ "$(cat old.csv)" = old ] || fail "the old file was changed"
leftovers=$(find . -name '.*.vendrimar-*')
[ -z "$leftovers" ] || fail "temporaries left: $leftovers"
exit $failed
