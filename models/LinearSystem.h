#pragma once
// A small dense linear system solved by Gaussian elimination with partial pivoting. The checks
// policy decides what the arithmetic tests: CheckEachStatement raises the arithmetic run-time error
// at a zero pivot (a singular system) and at every result that is not finite; CollectPivots tests
// nothing and sums the pivots, for a caller that tests the whole computation at its end: a quotient
// by an infinite pivot is 0, where a fault could hide, while a zero pivot makes its unknown, and so
// the solution, not finite.

#include <cmath>
#include <utility>

#include "core/Checked.h"

namespace VENDRIMAR_NS {

struct CheckEachStatement {
    static double check(double v) { return chk(v); }
    void pivot(double p) const {
        if (VENDRIMAR_CHECKS && p == 0) [[unlikely]]
            raise(ErrorKind::Arithmetic);
    }
};

struct CollectPivots {
    static double check(double v) { return v; }
    void pivot(double p) { sum += p; }
    double sum = 0;  // not finite if a pivot is not
};

// a holds the system's matrix with the right-hand side as its last column; x receives the solution.
template <int N, class Checks>
void SolveLinearSystem(double (&a)[N][N + 1], double (&x)[N], Checks& checks) {
    for (int col = 0; col < N; ++col) {
        // the largest remaining entry of the column becomes the pivot
        int pivot = col;
        for (int r = col + 1; r < N; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        checks.pivot(a[pivot][col]);
        if (pivot != col)
            for (int c = col; c <= N; ++c) std::swap(a[col][c], a[pivot][c]);
        for (int r = col + 1; r < N; ++r) {
            if (a[r][col] == 0) continue;
            const double factor = Checks::check(a[r][col] / a[col][col]);
            for (int c = col; c <= N; ++c) a[r][c] = Checks::check(a[r][c] - factor * a[col][c]);
        }
    }
    for (int r = N - 1; r >= 0; --r) {
        double sum = a[r][N];
        for (int c = r + 1; c < N; ++c) sum = Checks::check(sum - a[r][c] * x[c]);
        x[r] = Checks::check(sum / a[r][r]);
    }
}

}  // namespace VENDRIMAR_NS
