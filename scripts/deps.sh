#!/usr/bin/env bash
# Installs the Debian packages the build needs, those that are missing only; sudo when not root.
set -euo pipefail
packages=(cmake g++ make pkgconf qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev libboost-dev fonts-liberation python3 "$@")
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
