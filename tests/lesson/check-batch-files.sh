#!/usr/bin/env bash
# The program's own files end to end, through the shell as a user types them: names that are not
# UTF-8, a closed or full standard output, "--output -", a FIFO and a pipe as the set-up, an output
# that is the set-up, a repeated option, standard output appended to the set-up, names with control
# characters, a socket, a terminal that cannot be opened, too little memory. Every fixture in a fresh temporary folder; device nodes are
# made there, never the system's own.
#   check-batch-files.sh PROGRAM SETUP
set -uo pipefail
program=$1 sample=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
failed=0
fail() { echo "FAIL: $*"; failed=1; }
# expect STATUS DESCRIPTION COMMAND...: the command's exit status, its standard error in err.txt
expect() {
  local want=$1 what=$2
  shift 2
  "$@" 2>err.txt
  local got=$?
  [ "$got" = "$want" ] || fail "$what: exit $got, not $want; $(cat err.txt)"
}
one_line() { [ "$(wc -l <err.txt)" = 1 ] && grep -q '^vendrimar: ' err.txt || fail "$1: not one line: $(cat err.txt)"; }

cp "$sample" setup.txt
latin=$(printf 'lat\xe9.txt') out=$(printf 'out\xe9.csv')
cp setup.txt "$latin"
expect 0 "a name that is not UTF-8" "$program" --batch "$latin" --output "$out" --seconds 0,01
[ -s "$out" ] || fail "the output's name was not kept as bytes: $(ls | od -c | head -3)"

expect 1 "closed standard output" sh -c '"$0" --batch setup.txt --seconds 0,01 >&-' "$program"
grep -q 'Данные не выведены в стандартный вывод: поток закрыт' err.txt || fail "closed: $(cat err.txt)"
one_line "closed standard output"
if mknod full c 1 7 2>/dev/null; then
  expect 1 "full standard output" sh -c '"$0" --batch setup.txt --seconds 0,01 >full' "$program"
  grep -q 'на устройстве не осталось места' err.txt || fail "full: $(cat err.txt)"
  [ -c full ] || fail "the full device's node was replaced"
else
  echo "skipped: full standard output (mknod not permitted)"
fi

"$program" --batch setup.txt --seconds 0,01 --output - >dash.csv 2>err.txt || fail "--output -: $(cat err.txt)"
[ -e ./- ] && fail "--output - wrote a file named -"
head -2 dash.csv | grep -q '^T, с;' || fail "--output - did not write standard output"

echo "a line before" >log.txt
"$program" --batch setup.txt --seconds 0,01 --output /dev/stdout >>log.txt 2>err.txt || fail "/dev/stdout: $(cat err.txt)"
[ "$(head -1 log.txt)" = "a line before" ] && grep -q '^T, с;' log.txt && [ -f log.txt ] ||
  fail "--output /dev/stdout after >> did not append: $(head -c 200 log.txt)"

expect 2 "output that is the set-up" "$program" --batch setup.txt --seconds 0,01 --output ./setup.txt
cmp -s setup.txt "$sample" || fail "the set-up was changed"
one_line "output that is the set-up"

# standard output appended to the set-up by the shell: refused as --output onto it is
for how in "--batch:--output -" "--batch:" "--compare:"; do
  command=${how%%:*} option=${how#*:}
  cp "$sample" onto.txt
  # shellcheck disable=SC2086  # the option's two words
  expect 2 "$command ${option:-without --output} >> the set-up" sh -c \
    '"$0" "$1" onto.txt --seconds 0,01 $2 >>onto.txt' "$program" "$command" "$option"
  cmp -s onto.txt "$sample" || fail "$command $option: the set-up was appended to"
  grep -q 'стандартный вывод - это сам файл параметров' err.txt || fail "$command $option >>: $(cat err.txt)"
  one_line "$command $option >> the set-up"
done

# names with a line break and a terminal's escape sequence are shown escaped, on one line
odd=$(printf 'a\nb\033[31m.txt')
expect 2 "a set-up name with a line break and an escape" "$program" --batch "$odd" --seconds 0,01
one_line "a set-up name with a line break and an escape"
grep -qF 'a\nb\x1b[31m.txt' err.txt || fail "the name was not escaped: $(od -c err.txt | head -3)"
expect 1 "an output name with them" "$program" --batch setup.txt --seconds 0,01 --output "$odd/x.csv"
one_line "an output name with them"
grep -qF 'a\nb\x1b[31m.txt' err.txt || fail "the output's name was not escaped: $(od -c err.txt | head -3)"

# a socket and a terminal that cannot be opened each say what they are
if command -v python3 >/dev/null; then
  python3 -c 'import socket,sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' sock
  expect 1 "a socket as the output" "$program" --batch setup.txt --seconds 0,01 --output sock
  grep -q 'это сокет, а не файл' err.txt || fail "socket: $(cat err.txt)"
fi
if ! (exec </dev/tty) 2>/dev/null; then
  expect 1 "/dev/tty without a terminal" setsid "$program" --batch setup.txt --seconds 0,01 --output /dev/tty
  grep -q 'устройство недоступно' err.txt || fail "/dev/tty: $(cat err.txt)"
fi

mkfifo fifo.txt
start=$SECONDS
expect 2 "a FIFO nobody writes" timeout 10 "$program" --batch fifo.txt --seconds 0,01
grep -q 'канал не закрылся' err.txt || fail "FIFO: $(cat err.txt)"
expect 2 "a pipe that stays open" timeout 10 "$program" --batch <(sleep 8) --seconds 0,01
[ $((SECONDS - start)) -le 5 ] || fail "the set-up's pipes were waited on for $((SECONDS - start)) s"
expect 0 "a pipe that delivers a set-up" "$program" --batch <(cat setup.txt) --seconds 0,01 --output pipe.csv

expect 2 "a repeated option" "$program" --batch setup.txt --batch other.txt --seconds 1
grep -q -- '--batch задан больше одного раза' err.txt || fail "repeated: $(cat err.txt)"

# a run of about four seconds (1,2E7 steps, 400 rows) with its progress asked for, standard error
# not a terminal
sed 's/^limit270 = 1/limit270 = 0/; s/^NC0 = .*/NC0 = 30000/' setup.txt >long.txt
expect 0 "--progress without a terminal" "$program" --batch long.txt --seconds 120 --progress --output long.csv
grep -q '^vendrimar: расчёт: [0-9]* %$' err.txt || fail "--progress wrote no line: $(cat err.txt)"

expect 2 "an executable as the set-up" "$program" --batch "$program" --seconds 1
grep -q 'не файл параметров' err.txt || fail "executable: $(cat err.txt)"
one_line "an executable as the set-up"
# out of memory: under address-space limits from where the program loads at all to where the run
# fits, each run that cannot have its memory ends with the message and exit 1, the old file kept
echo "old" >kept.csv
checked=0
for limit in $(seq 60000 5000 300000); do
  (ulimit -v "$limit" && exec "$program" --batch setup.txt --seconds 0,01 --output kept.csv) 2>err.txt >/dev/null
  status=$?
  if grep -q 'Sanitizer' err.txt; then echo "skipped: out of memory (the sanitizers need more address space)"; break; fi
  [ "$status" = 127 ] && continue  # its libraries do not fit yet
  [ "$status" = 0 ] && break
  checked=$((checked + 1))
  [ "$status" = 1 ] && grep -q '^vendrimar: не хватило памяти' err.txt ||
    fail "out of memory under ulimit -v $limit: exit $status: $(head -c 300 err.txt)"
  [ "$(cat kept.csv)" = old ] || fail "out of memory under ulimit -v $limit: the old file was changed"
done
[ "$checked" -gt 0 ] || echo "skipped: no address-space limit between loading and running"
[ -z "$(find . -name '.*.vendrimar-*')" ] || fail "out of memory left a temporary"
exit $failed
