#!/usr/bin/env bash
# Installs the build into an empty folder and checks what a distribution gets: exactly the files
# below, a metainfo and a desktop file that agree with each other and with the icons
# (appstreamcli validate-tree), a manual page that renders without a warning, and the project's
# version in the program, the metainfo, the changelog and the manual page.
#   check-install.sh BUILD_DIR VERSION
#   check-install.sh --root ROOT VERSION    the same of a tree already there (an unpacked package)
set -euo pipefail
if [ "$1" = --root ]; then
  root=$2 version=$3
else
  build=$1 version=$2
  root=$(mktemp -d)
  trap 'rm -rf "$root"' EXIT
  cmake --install "$build" --prefix "$root/usr" >/dev/null
fi

expected=$(cat <<'LIST'
usr/bin/vendrimar
usr/share/applications/org.vendrimar.Vendrimar.desktop
usr/share/doc/vendrimar/changelog.gz
usr/share/doc/vendrimar/copyright
usr/share/icons/hicolor/128x128/apps/org.vendrimar.Vendrimar.png
usr/share/icons/hicolor/16x16/apps/org.vendrimar.Vendrimar.png
usr/share/icons/hicolor/24x24/apps/org.vendrimar.Vendrimar.png
usr/share/icons/hicolor/256x256/apps/org.vendrimar.Vendrimar.png
usr/share/icons/hicolor/32x32/apps/org.vendrimar.Vendrimar.png
usr/share/icons/hicolor/48x48/apps/org.vendrimar.Vendrimar.png
usr/share/icons/hicolor/64x64/apps/org.vendrimar.Vendrimar.png
usr/share/icons/hicolor/scalable/apps/org.vendrimar.Vendrimar.svg
usr/share/man/man1/vendrimar.1.gz
usr/share/metainfo/org.vendrimar.Vendrimar.metainfo.xml
usr/share/mime/packages/org.vendrimar.Vendrimar.xml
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

# One version everywhere it is written: the program, the metainfo's newest release, the changelog's
# newest entry (and the two on the same day) and the manual page's header.
reported=$("$root/usr/bin/vendrimar" --version)
[ "$reported" = "vendrimar $version" ] || { echo "vendrimar --version says \"$reported\", the project's version is $version"; exit 1; }
release=$(grep -m1 -oE '<release [^>]*>' "$root/usr/share/metainfo/org.vendrimar.Vendrimar.metainfo.xml")
release_version=$(sed -nE 's/.* version="([^"]*)".*/\1/p' <<<"$release")
release_date=$(sed -nE 's/.* date="([^"]*)".*/\1/p' <<<"$release")
[ "$release_version" = "$version" ] || { echo "the metainfo's newest release is $release_version, the project's version $version"; exit 1; }
changelog=$(mktemp)
gzip -dc "$root/usr/share/doc/vendrimar/changelog.gz" >"$changelog"
newest=$(dpkg-parsechangelog -l "$changelog" -S Version)
newest_date=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
rm -f "$changelog"
[ "$newest" = "$version" ] || { echo "the changelog's newest entry is $newest, the project's version $version"; exit 1; }
[ "$newest_date" = "$release_date" ] || { echo "the changelog's newest entry is of $newest_date, the metainfo's release of $release_date"; exit 1; }
header=$(gzip -dc "$root/usr/share/man/man1/vendrimar.1.gz" | grep -m1 '^\.TH')
grep -qF "\"Vendrimar $version\"" <<<"$header" || { echo "the manual page's header is not of version $version: $header"; exit 1; }

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -l "$root/usr/share/man/man1/vendrimar.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "the manual page renders with warnings:"; echo "$warnings"; exit 1; }
echo "installed tree checked: $(echo "$installed" | wc -l) files"
