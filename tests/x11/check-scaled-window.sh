#!/usr/bin/env bash
# The window enlarged for a projector: --scale F and QT_SCALE_FACTOR=F make the whole window F times
# as large on the screen, --scale winning over the variable. Runs on a display of its own
# (tests/x11/under-xvfb).
#   check-scaled-window.sh PROGRAM
set -euo pipefail
program=$1
# the choices the program remembers go to a folder of the test's own, never the user's
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

# shown_size [VAR=VALUE...] -- [ARGS...]: the main window's size on the screen, WIDTHxHEIGHT
shown_size() {
  local vars=()
  while [ "$1" != -- ]; do vars+=("$1"); shift; done
  shift
  env "${vars[@]}" "$program" "$@" >/dev/null 2>&1 &
  local pid=$! window size
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vendrimar1$' | head -n1)
  sleep 0.5  # the size the window settles at
  size=$(xwininfo -id "$window" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }')
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$size"
}

status=0
check() {
  local expected=$1 got
  shift
  got=$(shown_size "$@")
  if [ "$got" = "$expected" ]; then echo "ok: $* gives $got"; else echo "FAILED: $* gives $got, not $expected"; status=1; fi
}
check 796x556 QT_SCALE_FACTOR= --
check 1194x834 QT_SCALE_FACTOR= -- --scale 1.5
check 995x695 QT_SCALE_FACTOR=1.25 --
check 1194x834 QT_SCALE_FACTOR=1.25 -- --scale=1,5
# the factor given last is remembered for a start without one, the variable still winning
check 1592x1112 QT_SCALE_FACTOR= -- --scale 2
check 1592x1112 QT_SCALE_FACTOR= --
check 995x695 QT_SCALE_FACTOR=1.25 --
# the largest factor in steps of 0,25 that fits this 1280 x 1024 screen with a frame is 1,5; remembered too
check 1194x834 QT_SCALE_FACTOR= -- --scale fit
check 1194x834 QT_SCALE_FACTOR= --
exit $status
