#!/usr/bin/env bash
# The set-up file's MIME type as a desktop sees it: installs the build into an empty folder with the
# base types of shared-mime-info beside it, builds the MIME and desktop databases there (never the
# system's), and asks xdg-mime, on the desktop-neutral path (File::MimeInfo's mimetype), what each
# sample file is and which program opens a set-up.
#   check-mime.sh BUILD_DIR SAMPLE_SETUP
#   check-mime.sh --root ROOT SAMPLE_SETUP    the same of a tree already there (an unpacked package),
#                                             copied first
set -euo pipefail
type=application/x-vendrimar-setup
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
root=$tmp/root
if [ "$1" = --root ]; then
  mkdir "$root" && cp -a "$2/." "$root/"
  sample=$3
else
  cmake --install "$1" --prefix "$root/usr" >/dev/null
  sample=$2
fi
share=$root/usr/share
cp /usr/share/mime/packages/freedesktop.org.xml "$share/mime/packages/"
XDG_DATA_DIRS="$share" update-mime-database "$share/mime"
update-desktop-database "$share/applications"
mkdir -p "$tmp/home" "$tmp/config" "$tmp/config-dirs" "$tmp/files"

query() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u KDE_FULL_SESSION \
    -u GNOME_DESKTOP_SESSION_ID -u MATE_DESKTOP_SESSION_ID -u DESKTOP_SESSION \
    HOME="$tmp/home" XDG_CURRENT_DESKTOP=X-Generic XDG_DATA_HOME="$tmp/home" XDG_DATA_DIRS="$share" \
    XDG_CONFIG_HOME="$tmp/config" XDG_CONFIG_DIRS="$tmp/config-dirs" xdg-mime query "$@"
}
failed=0
# expect TYPE NAME: the file NAME (in $tmp/files) resolves to TYPE
expect() {
  local got
  got=$(query filetype "$tmp/files/$2")
  if [ "$got" = "$1" ]; then echo "$2: $got"; else echo "$2: $got, expected $1"; failed=1; fi
}

files=$tmp/files
cp "$sample" "$files/урок.txt"                                  # as the program saves it
cp "$sample" "$files/урок"                                      # no extension: by the first line
cp "$sample" "$files/урок.vendrimar"                            # the type's own extension
{ printf '\xef\xbb\xbf'; sed 's/$/\r/' "$sample"; } >"$files/windows.txt"  # byte-order mark, CR LF
printf 'any text\n' >"$files/renamed.vendrimar"                 # the extension alone
sed '1s/.*/vendrimar-setup 10/' "$sample" >"$files/version10.txt"  # another first line
sed '1s/^/# /' "$sample" >"$files/comment.txt"
printf 'm1 = 1\nvendrimar-setup 1\n' >"$files/second-line.txt"  # the line, but not first
for name in урок.txt урок урок.vendrimar windows.txt renamed.vendrimar; do expect $type "$name"; done
for name in version10.txt comment.txt second-line.txt; do expect text/plain "$name"; done

app=$(query default $type)
[ "$app" = org.vendrimar.Vendrimar.desktop ] || { echo "$type opens with '$app', not org.vendrimar.Vendrimar.desktop"; failed=1; }
echo "$type opens with $app"
exit $failed
