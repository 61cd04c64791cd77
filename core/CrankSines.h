#pragma once
// The sine and cosine of the crank angle, remembered for the angle asked last. A run takes them for
// the same angle twice a step: in the kinematics after the step and in the next step's first
// evaluation. The pair is kept with the angle's exact bits, so an angle asked again gets the very
// pair computed for it and any other angle is computed afresh: nothing can go stale, and no caller
// has anything to reset or fill in. One per thread, for the runs on other threads.

#include <cstdint>

#include "core/Bits.h"
#include "core/Math.h"

namespace vendrimar {

struct SineCosine {
    double sine, cosine;
};

inline SineCosine CrankSineCosine(double angle) {
    struct Memo {
        std::uint64_t bits;
        SineCosine value;
    };
    // it starts at the angle +0 (bits 0), whose sine and cosine are exactly +0 and 1 (IEEE 754)
    constinit thread_local Memo memo{0, {0.0, 1.0}};
    const std::uint64_t bits = bitsOf(angle);
    if (bits != memo.bits) memo = {bits, {math::sin(angle), math::cos(angle)}};
    return memo.value;
}

}  // namespace vendrimar
