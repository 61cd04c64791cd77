#pragma once
// A small dense linear system solved by Gaussian elimination with partial pivoting, in checked
// arithmetic: a zero pivot (a singular system) and every result that is not finite raise the
// arithmetic run-time error at the statement that meets it.

#include <cmath>
#include <utility>

#include "core/Checked.h"

namespace VENDRIMAR_NS {

// a holds the system's matrix with the right-hand side as its last column; x receives the solution.
template <int N>
void SolveLinearSystem(double (&a)[N][N + 1], double (&x)[N]) {
    for (int col = 0; col < N; ++col) {
        // the largest remaining entry of the column becomes the pivot
        int pivot = col;
        for (int r = col + 1; r < N; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        if (VENDRIMAR_CHECKS && a[pivot][col] == 0) [[unlikely]]
            raise(ErrorKind::Arithmetic);
        if (pivot != col)
            for (int c = col; c <= N; ++c) std::swap(a[col][c], a[pivot][c]);
        for (int r = col + 1; r < N; ++r) {
            if (a[r][col] == 0) continue;
            const double factor = chk(a[r][col] / a[col][col]);
            for (int c = col; c <= N; ++c) a[r][c] = chk(a[r][c] - factor * a[col][c]);
        }
    }
    for (int r = N - 1; r >= 0; --r) {
        double sum = a[r][N];
        for (int c = r + 1; c < N; ++c) sum = chk(sum - a[r][c] * x[c]);
        x[r] = chk(sum / a[r][r]);
    }
}

}  // namespace VENDRIMAR_NS
