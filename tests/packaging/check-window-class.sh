#!/usr/bin/env bash
# On X11 a desktop finds the menu entry of a window by its WM_CLASS: the running window's class must
# be the desktop file's StartupWMClass. Runs on a display of its own (tests/x11/under-xvfb).
#   check-window-class.sh PROGRAM DESKTOP_FILE
set -euo pipefail
program=$1 desktop=$2
expected=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$expected" ] || { echo "$desktop has no StartupWMClass"; exit 1; }

"$program" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(timeout 30 xdotool search --sync --name '^Vendrimar1$' | head -n1)
[ -n "$window" ] || { echo "the main window did not appear"; exit 1; }
# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
[ "$class" = "$expected" ] || { echo "the window's WM_CLASS class is '$class', the desktop file's StartupWMClass '$expected'"; exit 1; }
echo "WM_CLASS class $class, as the desktop file says"
