// Dense kernels for the engine's small matrices (at most 2m x 2m), column-major with leading
// dimension ld; every inner loop runs down a column.
#ifndef TANDREL_LBFGSB_DENSE_H
#define TANDREL_LBFGSB_DENSE_H

#include <cmath>
#include <cstddef>

#include "vector_kernels.h"

namespace tandrel {
namespace detail {
namespace lbfgsb {

inline std::size_t entry(int i, int j, int ld) { return i + static_cast<std::size_t>(j) * ld; }

// r += alpha a, elements read before written as in subtractColumns.
inline void addScaled(int n, double alpha, const double* a, double* r) {
    int i = 0;
    for (; i + lanes <= n; i += lanes) {
        double next[lanes];
        for (int l = 0; l < lanes; ++l) next[l] = r[i + l] + alpha * a[i + l];
        for (int l = 0; l < lanes; ++l) r[i + l] = next[l];
    }
    for (; i < n; ++i) r[i] += alpha * a[i];
}

// The Cholesky factor L of the k x k matrix at a, in place of its lower triangle, with the
// reciprocals of its diagonal on the diagonal (the solves below multiply by them). Returns
// false unless the matrix is numerically positive definite.
inline bool cholesky(int k, double* a, int ld) {
    for (int j = 0; j < k; ++j) {
        double* col = a + entry(0, j, ld);
        for (int l = 0; l < j; ++l) {
            const double* left = a + entry(0, l, ld);
            addScaled(k - j, -left[j], left + j, col + j);
        }
        if (!(col[j] > 0.0) || !std::isfinite(col[j])) return false;
        const double inverse = 1.0 / std::sqrt(col[j]);
        col[j] = inverse;
        for (int i = j + 1; i < k; ++i) col[i] *= inverse;
    }
    return true;
}

// v = L^-1 v for a factor L at a.
inline void solveLower(int k, const double* a, int ld, double* v) {
    for (int j = 0; j < k; ++j) {
        const double* col = a + entry(0, j, ld);
        v[j] *= col[j];
        addScaled(k - j - 1, -v[j], col + j + 1, v + j + 1);
    }
}

// v = L'^-1 v for a factor L at a.
inline void solveLowerTransposed(int k, const double* a, int ld, double* v) {
    for (int i = k - 1; i >= 0; --i) {
        const double* col = a + entry(0, i, ld);
        v[i] = (v[i] - dot(k - i - 1, col + i + 1, v + i + 1)) * col[i];
    }
}

// X = X L'^-1 for the rows x columns matrix X at x (leading dimension ldx): every row of X
// solved at once, the row index innermost.
inline void solveRowsTransposed(int rows, int k, const double* a, int ld, double* x, int ldx) {
    for (int j = 0; j < k; ++j) {
        const double* col = a + entry(0, j, ld);
        double* xj = x + entry(0, j, ldx);
        for (int r = 0; r < rows; ++r) xj[r] *= col[j];
        for (int i = j + 1; i < k; ++i) addScaled(rows, -col[i], xj, x + entry(0, i, ldx));
    }
}

}  // namespace lbfgsb
}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_LBFGSB_DENSE_H
