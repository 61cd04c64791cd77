#!/usr/bin/env bash
# Installs the Debian packages the program's build needs, and those named as arguments (./test, bench/run
# and the packaging check add their own), the missing ones only; sudo when not root. apt-get update
# runs only when something is missing.
set -euo pipefail
packages=(cmake g++ make pkgconf qt6-base-dev libgl-dev fonts-liberation "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
