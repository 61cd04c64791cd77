#pragma once
// The sine and cosine of one angle, worked out once for the next to need them: the run loop's pass
// after a step takes those of the crank angle Y(1), and so does the next step's first evaluation.
#include <cmath>

#include "core/Bits.h"
#include "core/Checked.h"

namespace VENDRIMAR_NS {

struct AngleTrig {
    double angle = 0;
    double sine = 0;
    double cosine = 1;

    static AngleTrig of(double a) { return {a, std::sin(a), std::cos(a)}; }

    // Bit for bit the angle they were taken of (−0 and +0 have sines of their own signs): then they
    // are the very values std::sin and std::cos give for a.
    bool isOf(double a) const {
        return bitsOf(angle) == bitsOf(a);
    }
};

}  // namespace VENDRIMAR_NS
