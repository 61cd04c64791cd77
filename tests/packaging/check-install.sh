#!/usr/bin/env bash
# Installs the build into an empty folder and checks what a distribution gets: exactly the files
# below, a metainfo and a desktop file that agree with each other and with the icons
# (appstreamcli validate-tree), and a manual page that renders without a warning.
#   check-install.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null

expected=$(cat <<'LIST'
usr/bin/vendrimar
usr/share/applications/org.vendrimar.Vendrimar.desktop
usr/share/doc/vendrimar/copyright
usr/share/icons/hicolor/128x128/apps/org.vendrimar.Vendrimar.png
usr/share/icons/hicolor/16x16/apps/org.vendrimar.Vendrimar.png
usr/share/icons/hicolor/24x24/apps/org.vendrimar.Vendrimar.png
usr/share/icons/hicolor/256x256/apps/org.vendrimar.Vendrimar.png
usr/share/icons/hicolor/32x32/apps/org.vendrimar.Vendrimar.png
usr/share/icons/hicolor/48x48/apps/org.vendrimar.Vendrimar.png
usr/share/icons/hicolor/64x64/apps/org.vendrimar.Vendrimar.png
usr/share/icons/hicolor/scalable/apps/org.vendrimar.Vendrimar.svg
usr/share/man/man1/vendrimar.1
usr/share/metainfo/org.vendrimar.Vendrimar.metainfo.xml
LIST
)
installed=$(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort)
if [ "$installed" != "$expected" ]; then
  echo "installed files differ from the expected list (< expected, > installed):"
  diff <(echo "$expected") <(echo "$installed") || true
  exit 1
fi
[ -x "$root/usr/bin/vendrimar" ] || { echo "usr/bin/vendrimar is not executable"; exit 1; }
grep -q "MIT License" "$root/usr/share/doc/vendrimar/copyright" || { echo "the copyright file names no licence"; exit 1; }

appstreamcli validate-tree --no-net "$root"

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -l "$root/usr/share/man/man1/vendrimar.1" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "the manual page renders with warnings:"; echo "$warnings"; exit 1; }
echo "installed tree checked: $(echo "$installed" | wc -l) files"
