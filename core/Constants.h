#pragma once
#include "core/SimState.h"

namespace VENDRIMAR_NS {

// The record's two constants, as the window's Load sets them and every harness with it.
inline void SetConstants(SimState& s) {
    s.Pi = 3.141592654;  // ten digits, not the full-precision pi
    s.g = 9.81;
}

}  // namespace VENDRIMAR_NS
