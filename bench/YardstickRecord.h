#pragma once
// The yardstick's inputs taken from the program's record, so that both steps start from one state.
// A template, so that the checked and the unchecked build of the record both serve.

#include "bench/Yardstick.h"

namespace vendrimar::yardstick {

template <class Record>
Parameters ParametersOf(const Record& s, bool sinusoidalMoment) {
    return {s.m1, s.m2, s.m3, s.L1, s.L2, s.Lam, s.J1, s.J2, s.J4, s.M0, s.w0, s.Fr,
            s.kF, s.kj, s.g,  s.h,  sinusoidalMoment};
}

template <class Record>
State StateOf(const Record& s) {
    State st{};
    for (int k = 1; k <= 10; ++k) {
        st.Y[k] = s.Y(k);
        st.F[k] = s.F(k);
    }
    st.Tn = s.Tn;
    st.X1 = s.X1;
    st.Y1 = s.Y1;
    return st;
}

}  // namespace vendrimar::yardstick
