#!/usr/bin/env bash
# Installs the Debian packages the program's build needs, and those named as arguments (./test, bench/run
# and the packaging check add their own), the missing ones only; sudo when not root. apt-get update
# runs only when something is missing.
set -euo pipefail
packages=(cmake g++ make pkgconf qt6-base-dev libgl-dev fonts-liberation qt6-translations-l10n libfast-float-dev libfmt-dev
  "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
# With the locales package asked for: the Russian locale, whose decimal separator is a comma, for the
# tests that read and write numbers under it.
if printf '%s\n' "${packages[@]}" | grep -qx locales && ! locale -a | grep -qix 'ru_RU\.utf-\?8'; then
  echo "Generating the locale ru_RU.UTF-8"
  $sudo localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
fi
