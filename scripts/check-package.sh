#!/usr/bin/env bash
# Builds the Debian package as a packager would (no test or benchmark library found), installs it
# with apt, runs the installed program (--version, a short run without a display, the window on the
# offscreen platform), and removes the package again. Root or sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh dpkg-dev file  # dpkg-shlibdeps, and file that CPack finds the binaries with
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
apt=(env DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=300)

# The test and benchmark libraries hidden: a find_package of one finds nothing, as on a packager's
# machine without them. This build looks for none, hence --no-warn-unused-cli.
cmake -S . -B build-deb --no-warn-unused-cli \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVENDRIMAR_TESTS=OFF -DVENDRIMAR_BENCH=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_Boost=ON >/dev/null
cmake --build build-deb -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >/dev/null
rm -f build-deb/*.deb
(cd build-deb && cpack -G DEB >/dev/null)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-deb/CMakeCache.txt)
deb=build-deb/vendrimar_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "cpack did not write $deb:"; ls build-deb/*.deb; exit 1; }
echo "$deb: $(stat -c %s "$deb") bytes"
dpkg-deb -f "$deb" Depends | sed 's/^/Depends: /'

"${apt[@]}" install -y "./$deb" >/dev/null
trap '"${apt[@]}" remove -y vendrimar >/dev/null' EXIT
[ "$(dpkg-query -W -f='${Version}' vendrimar)" = "$version" ] || { echo "apt installed another version"; exit 1; }

reported=$(/usr/bin/vendrimar --version)
[ "$reported" = "vendrimar $version" ] || { echo "the installed vendrimar --version says: $reported"; exit 1; }
echo "$reported"

# A short run of the installed program without a window and without any display: a tenth of a
# second of the test set-up, whose screen update every NC0 = 100 steps of h = 1e-5 s gives a row
# of the CSV every millisecond model time, after the set-up's comment line and the header.
csv=$(mktemp)
trap '"${apt[@]}" remove -y vendrimar >/dev/null; rm -f "$csv"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  /usr/bin/vendrimar --batch tests/lesson/falling-crank.txt --seconds 0.1 --output "$csv"
rows=$(($(wc -l <"$csv") - 2))
[ "$(sed -n 2p "$csv" | cut -d';' -f1)" = "T, с" ] && [ $rows -eq 100 ] ||
  { echo "the installed vendrimar --batch wrote $rows rows instead of 100:"; head -3 "$csv"; exit 1; }
echo "installed vendrimar --batch: $rows rows, the last at T = $(tail -1 "$csv" | cut -d';' -f1) s"

# The installed window on the offscreen platform, still up after two seconds: it found its
# libraries and plugins and did not fail on start.
status=0
QT_QPA_PLATFORM=offscreen timeout 2 /usr/bin/vendrimar || status=$?
[ $status -eq 124 ] || { echo "the installed vendrimar ended with status $status within two seconds"; exit 1; }
echo "installed vendrimar $version ran; removing it"
