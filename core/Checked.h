#pragma once
// Checked arithmetic: every statement that computes a real tests its result as it completes.
//
// A real is good when it is finite. The test is one compare and a branch (|v| <= DBL_MAX is false
// for both infinities and every NaN), so it costs next to nothing on the hot path; the raise itself
// is out of line. `set` is a statement: the result is stored first, then tested, so a failing
// statement leaves its inf or NaN in its target. `chk` tests an intermediate whose fault the end
// result could hide: a denominator (x / inf is 0), the argument of atan, an operand of a comparison.
//
// The same sources build without the tests (VENDRIMAR_CHECKS=0), the range tests of the counters and
// the vector subscripts included, to measure what the tests cost; the two builds live in different
// inline namespaces so that both can be linked into one benchmark.

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/RunTimeError.h"

#ifndef VENDRIMAR_CHECKS
#define VENDRIMAR_CHECKS 1
#endif

#if VENDRIMAR_CHECKS
#define VENDRIMAR_NS vendrimar::inline checked
#else
#define VENDRIMAR_NS vendrimar::inline unchecked
#endif

namespace VENDRIMAR_NS {

inline bool isGood(double v) { return std::fabs(v) <= std::numeric_limits<double>::max(); }

inline double chk(double v) {
    if (VENDRIMAR_CHECKS && !isGood(v)) [[unlikely]]
        raise(ErrorKind::Arithmetic);
    return v;
}

inline void set(double& target, double v) {
    target = v;
    if (VENDRIMAR_CHECKS && !isGood(v)) [[unlikely]]
        raise(ErrorKind::Arithmetic);
}

// The square root of a negative number is an error of its own statement, not a NaN to pass on.
inline double checkedSqrt(double v) {
    if (VENDRIMAR_CHECKS && !(v >= 0.0)) [[unlikely]]
        raise(ErrorKind::Arithmetic);
    return std::sqrt(chk(v));
}

// A signed 16-bit integer whose every assignment is range-checked: the counters and the stop flag.
class Int16 {
public:
    constexpr Int16() = default;
    Int16(int v) { *this = v; }  // NOLINT(google-explicit-constructor): it is a number
    Int16& operator=(int v) {
        if (VENDRIMAR_CHECKS && (v < -32768 || v > 32767)) [[unlikely]]
            raise(ErrorKind::Overflow);
        value_ = static_cast<std::int16_t>(v);
        return *this;
    }
    operator int() const { return value_; }  // NOLINT(google-explicit-constructor)

private:
    std::int16_t value_ = 0;
};

// One of the seven vectors of the record: 22 reals, slots 0..21, indexed with a check.
class Vec22 {
public:
    static constexpr int kSlots = 22;
    double& operator()(int k) {
        if (VENDRIMAR_CHECKS && (k < 0 || k >= kSlots)) [[unlikely]]
            raise(ErrorKind::Subscript);
        return slot_[k];
    }
    double operator()(int k) const { return const_cast<Vec22&>(*this)(k); }

    // For a loop that has checked its bounds once: the slot without the test.
    double& unchecked(int k) { return slot_[k]; }
    // The slots as an array, for a routine that reads the ten of the state at once.
    const double* array() const { return slot_; }

private:
    double slot_[kSlots] = {};
};

// How a model writes its statements into the record. The step statement by statement tests each
// result as it is stored, and each intermediate a later result could hide, so that a fault stops at
// its statement; the straight-line step stores results it has already tested as a whole.
struct TestEachStatement {
    static void assign(double& target, double v) { set(target, v); }
    static void test(double v) { chk(v); }
    static void testRoot(double v) { checkedSqrt(v); }  // the radicand of a checked square root
};
struct StoreAsTested {
    static void assign(double& target, double v) { target = v; }
    static void test(double) {}
    static void testRoot(double) {}
};

}  // namespace VENDRIMAR_NS
