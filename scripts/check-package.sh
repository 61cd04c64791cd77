#!/usr/bin/env bash
# Builds the Debian package as a packager would (no test or benchmark library found, Debian's
# hardening flags, scripts/package-flags.sh) twice: in build-deb from this checkout and in a
# temporary folder from a copy of the sources, and requires the two packages to be the same bytes.
# Then checks the binary's hardening, unpacks the package into a temporary folder and runs the
# program from there (--version, a short run without a display, the window on the offscreen
# platform); the runs' data must be the same bytes as those of the tests' build (./test's build
# folder, when there is one). Installs nothing into the system and removes nothing from it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh dpkg-dev file binutils python3 desktop-file-utils appstream man-db xdg-utils shared-mime-info \
  libfile-mimeinfo-perl xvfb xauth xdotool x11-utils  # dpkg-buildflags, file for CPack, readelf; the tree's checks
source scripts/package-flags.sh
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
arch=$(dpkg --print-architecture)
version=$(sed -n 's/^project(Vendrimar VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)
name=vendrimar_${version}_${arch}.deb

# build_package SOURCE_DIR BUILD_DIR: writes BUILD_DIR/$name. The test and benchmark libraries
# hidden: a find_package of one finds nothing, as on a packager's machine without them. This build
# looks for none, hence --no-warn-unused-cli.
build_package() {
  local src=$1 build=$2
  package_flags "$src" "$build"
  cmake -S "$src" -B "$build" --no-warn-unused-cli "${package_cmake_args[@]}" \
    -DVENDRIMAR_TESTS=OFF -DVENDRIMAR_BENCH=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_Boost=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
  cmake --build "$build" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >/dev/null
  rm -f "$build"/*.deb
  (cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log"; exit 1; }
  [ -f "$build/$name" ] || { echo "cpack did not write $build/$name:"; ls "$build"/*.deb; exit 1; }
}

build_package . build-deb
deb=build-deb/$name
echo "$deb: $(stat -c %s "$deb") bytes"
dpkg-deb -f "$deb" Depends | sed 's/^/Depends: /'

# The same sources copied to another folder and built afresh there: the same package. The build
# folder keeps its place inside the sources (moc's generated files include the headers by a path
# relative to the build folder, which the debug information records before stripping).
mkdir "$tmp/elsewhere"
git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf - | tar -xf - -C "$tmp/elsewhere"
other=$tmp/elsewhere/build-deb/$name
build_package "$tmp/elsewhere" "$tmp/elsewhere/build-deb"
if cmp -s "$deb" "$other"; then
  echo "reproducible: built afresh in $tmp/elsewhere, the same $(stat -c %s "$deb") bytes"
else
  echo "not reproducible: $deb and the package built from a copy of the sources differ:"
  for d in a b; do mkdir "$tmp/$d"; done
  dpkg-deb -R "$deb" "$tmp/a" && dpkg-deb -R "$other" "$tmp/b"
  diff -r "$tmp/a" "$tmp/b" || true
  diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$other") || true
  exit 1
fi

# Unpacked into a temporary folder: the files the package ships and the binary's hardening.
root=$tmp/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/vendrimar
[ -x "$program" ] || { echo "the package has no executable usr/bin/vendrimar"; exit 1; }
dpkg-deb -c "$deb" | grep -q ' ./usr/share/mime/packages/org.vendrimar.Vendrimar.xml$' ||
  { echo "the package lacks the set-up file's MIME type"; exit 1; }
hardening=()
readelf -hW "$program" | grep -qE 'Type: +DYN' && hardening+=(PIE) || { echo "$program is not a position-independent executable"; exit 1; }
readelf -lW "$program" | grep -q GNU_RELRO && hardening+=(RELRO) || { echo "$program has no GNU_RELRO segment (-z relro)"; exit 1; }
readelf -dW "$program" | grep -qE '\(FLAGS\) +.*BIND_NOW|\(FLAGS_1\) +.*NOW' && hardening+=(BIND_NOW) ||
  { echo "$program is not linked with -z now (no BIND_NOW)"; exit 1; }
readelf -lW "$program" | grep -E 'GNU_STACK' | grep -qv 'RWE' && hardening+=("no executable stack") ||
  { echo "$program has an executable stack"; exit 1; }
symbols=$(readelf --dyn-syms -W "$program")
grep -qw __stack_chk_fail <<<"$symbols" && hardening+=(-fstack-protector-strong) ||
  { echo "$program calls no __stack_chk_fail: built without the stack protector"; exit 1; }
# _FORTIFY_SOURCE leaves a mark in the binary only where a call's buffer size is unknown at compile
# time (a __*_chk function), which this program has none of: every compile command of the package
# is read instead, together with the options that keep the arithmetic.
python3 - build-deb/compile_commands.json <<'PY'
import json, shlex, sys
o3 = ("control/StraightLineStep.cpp", "bench/Yardstick.cpp")
bad = []
for entry in json.load(open(sys.argv[1])):
    args = shlex.split(entry["command"])
    name = entry["file"]
    need = ["-D_FORTIFY_SOURCE=2", "-fstack-protector-strong", "-ffp-contract=off", "-fno-fast-math"]
    missing = [flag for flag in need if flag not in args]
    if not any(a.startswith("-ffile-prefix-map=") for a in args):
        missing.append("-ffile-prefix-map")
    levels = [a for a in args if a.startswith("-O")]
    want = "-O3" if name.endswith(o3) else "-O2"
    if missing:
        bad.append(f"{name}: without {' '.join(missing)}")
    if not levels or levels[-1] != want:
        bad.append(f"{name}: optimised {levels[-1] if levels else 'by default'}, not {want}")
    if any(a in ("-ffast-math", "-Ofast", "-funsafe-math-optimizations") for a in args):
        bad.append(f"{name}: a fast-math option")
if bad:
    print("the package's compile commands lack the hardening or the arithmetic's options:")
    print("\n".join(bad))
    sys.exit(1)
print(f"compile commands: {len(json.load(open(sys.argv[1])))} with -D_FORTIFY_SOURCE=2 -fstack-protector-strong -ffp-contract=off")
PY
hardening+=(_FORTIFY_SOURCE=2)
printf 'hardening: %s\n' "$(IFS=,; echo "${hardening[*]}" | sed 's/,/, /g')"

# What the test command checks of an installed tree, of the package's tree: exactly the files a
# distribution gets, the metainfo, desktop file and icons agreeing, the version everywhere, the
# manual page; the set-up file's MIME type; the running window's class against the desktop file.
tests/packaging/check-install.sh --root "$root" "$version"
desktop-file-validate "$root/usr/share/applications/org.vendrimar.Vendrimar.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.vendrimar.Vendrimar.metainfo.xml" >/dev/null
tests/packaging/check-mime.sh --root "$root" tests/lesson/falling-crank.txt | tail -1
QT_QPA_PLATFORM=xcb tests/x11/under-xvfb tests/packaging/check-window-class.sh "$program" \
  "$root/usr/share/applications/org.vendrimar.Vendrimar.desktop"

# The unpacked program run from its folder: it finds its libraries and plugins in the system's.
reported=$("$program" --version)
[ "$reported" = "vendrimar $version" ] || { echo "the packaged vendrimar --version says: $reported"; exit 1; }
echo "$reported"

# A short run without a window and without any display: a tenth of a second of the test set-up,
# whose screen update every NC0 = 100 steps of h = 1e-5 s gives a row of the CSV every millisecond
# model time, after the set-up's comment line and the header. And the same with the other two
# models, each compared byte for byte with the tests' build: the package's flags change no bit.
tests_build=build/ui/vendrimar
sed 's/^method = .*/method = lagrange/' tests/lesson/falling-crank.txt >"$tmp/lagrange.txt"
sed 's/^mode = .*/mode = test/' tests/lesson/falling-crank.txt >"$tmp/rotor.txt"
for setup in tests/lesson/falling-crank.txt "$tmp/lagrange.txt" "$tmp/rotor.txt"; do
  csv=$tmp/$(basename "$setup" .txt).csv
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$program" --batch "$setup" --seconds 0.1 --output "$csv"
  rows=$(($(wc -l <"$csv") - 2))
  [ "$(sed -n 2p "$csv" | cut -d';' -f1)" = "T, с" ] && [ $rows -eq 100 ] ||
    { echo "the packaged vendrimar --batch $(basename "$setup") wrote $rows rows instead of 100:"; head -3 "$csv"; exit 1; }
  if [ -x "$tests_build" ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
      "$tests_build" --batch "$setup" --seconds 0.1 --output "$csv.tests"
    cmp -s "$csv" "$csv.tests" || { echo "the package and the tests' build compute $(basename "$setup") differently:"; diff "$csv" "$csv.tests" | head -5; exit 1; }
    same="the same bytes as $tests_build"
  else
    same="not compared: no $tests_build (run ./test first)"
  fi
  echo "packaged vendrimar --batch $(basename "$setup"): $rows rows, the last at T = $(tail -1 "$csv" | cut -d';' -f1) s; $same"
done

# The unpacked window on the offscreen platform, still up after two seconds: it found its
# libraries and plugins and did not fail on start.
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$program" || status=$?
[ $status -eq 124 ] || { echo "the packaged vendrimar ended with status $status within two seconds"; exit 1; }
echo "packaged vendrimar $version ran from $root"
