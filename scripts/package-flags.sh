# Sourced. package_flags SOURCE_DIR BUILD_DIR sets package_cmake_args, the CMake arguments of the
# package's build: Debian's compiler and linker flags with every hardening feature
# (dpkg-buildflags, hardening=+all: -fstack-protector-strong, -D_FORTIFY_SOURCE=2, -z relro, -z now),
# the source and build folders mapped to "." in everything the compiler writes, and
# SOURCE_DATE_EPOCH (exported) from the changelog's newest entry, so that the same sources give the
# same package wherever they are built. The project's -ffp-contract=off -fno-fast-math come after
# these flags on every command line; a flag that could change a result bit is refused here all the
# same, so that the package never runs other arithmetic than the tests.
package_flags() {
  local src build cppflags cflags cxxflags ldflags flag
  src=$(realpath "$1")
  build=$(realpath -m "$2")
  export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
  if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$src/data/changelog" -S Timestamp)
  fi
  export SOURCE_DATE_EPOCH
  cppflags=$(cd "$src" && dpkg-buildflags --get CPPFLAGS)
  cflags=$(cd "$src" && dpkg-buildflags --get CFLAGS)  # glibc's mathematical functions
  cxxflags=$(cd "$src" && dpkg-buildflags --get CXXFLAGS)
  ldflags=$(cd "$src" && dpkg-buildflags --get LDFLAGS)
  for flag in $cppflags $cflags $cxxflags $ldflags; do
    case $flag in
      -O3 | -Ofast | -ffast-math | -ffp-contract=* | -funsafe-math-optimizations | -ffinite-math-only | \
        -fassociative-math | -freciprocal-math | -fno-signed-zeros | -fno-trapping-math | -flto*)
        echo "package_flags: dpkg-buildflags gives $flag, which could change the arithmetic; refused" >&2
        return 1 ;;
    esac
  done
  package_cmake_args=(
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
    "-DCMAKE_C_FLAGS=$cppflags $cflags -ffile-prefix-map=$src=. -ffile-prefix-map=$build=."
    "-DCMAKE_CXX_FLAGS=$cppflags $cxxflags -ffile-prefix-map=$src=. -ffile-prefix-map=$build=."
    "-DCMAKE_EXE_LINKER_FLAGS=$ldflags")
}
