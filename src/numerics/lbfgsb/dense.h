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

// The Cholesky factor of the k x k matrix at a, in place of its lower triangle. Returns false
// unless the matrix is numerically positive definite.
inline bool cholesky(int k, double* a, int ld) {
    for (int j = 0; j < k; ++j) {
        double* col = a + entry(0, j, ld);
        for (int l = 0; l < j; ++l) {
            const double* left = a + entry(0, l, ld);
            const double weight = left[j];
            for (int i = j; i < k; ++i) col[i] -= left[i] * weight;
        }
        if (!(col[j] > 0.0) || !std::isfinite(col[j])) return false;
        const double pivot = std::sqrt(col[j]);
        col[j] = pivot;
        for (int i = j + 1; i < k; ++i) col[i] /= pivot;
    }
    return true;
}

// v = L^-1 v for the lower triangle L at a.
inline void solveLower(int k, const double* a, int ld, double* v) {
    for (int j = 0; j < k; ++j) {
        const double* col = a + entry(0, j, ld);
        v[j] /= col[j];
        const double vj = v[j];
        for (int i = j + 1; i < k; ++i) v[i] -= col[i] * vj;
    }
}

// v = L'^-1 v for the lower triangle L at a.
inline void solveLowerTransposed(int k, const double* a, int ld, double* v) {
    for (int i = k - 1; i >= 0; --i) {
        const double* col = a + entry(0, i, ld);
        v[i] = (v[i] - dot(k - i - 1, col + i + 1, v + i + 1)) / col[i];
    }
}

}  // namespace lbfgsb
}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_LBFGSB_DENSE_H
