#pragma once
// The mathematical functions of every build: the program calls these, never the C library's own.
//
// They are glibc 2.36's (third_party/glibc-math), compiled into the program as glibc compiles its
// variant for processors without fused multiply-add. The C library's own would give the desktop
// other last bits on a processor with fma (glibc picks its fma variant at run time) and the page
// others again (Emscripten's musl); with these, every build on every processor and browser gives
// the same bits. sqrt, floor, ceil, round and the like stay std::'s: IEEE 754 makes them exact.

extern "C" {
double vendrimar_glibc_sin(double) noexcept;
double vendrimar_glibc_cos(double) noexcept;
double vendrimar_glibc_tan(double) noexcept;
double vendrimar_glibc_atan(double) noexcept;
double vendrimar_glibc_atan2(double, double) noexcept;
double vendrimar_glibc_hypot(double, double) noexcept;
double vendrimar_glibc_pow(double, double) noexcept;
}

namespace vendrimar::math {

inline double sin(double x) { return vendrimar_glibc_sin(x); }
inline double cos(double x) { return vendrimar_glibc_cos(x); }
inline double tan(double x) { return vendrimar_glibc_tan(x); }
inline double atan(double x) { return vendrimar_glibc_atan(x); }
inline double atan2(double y, double x) { return vendrimar_glibc_atan2(y, x); }
inline double hypot(double x, double y) { return vendrimar_glibc_hypot(x, y); }
inline double pow(double x, double y) { return vendrimar_glibc_pow(x, y); }

}  // namespace vendrimar::math
