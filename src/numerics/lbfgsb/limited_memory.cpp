// The limited-memory matrices: correction pairs, their inner products and the Cholesky factor
// that applies M.
#include "dense.h"
#include "engine.h"
#include "vector_kernels.h"

namespace tandrel {
namespace detail {
namespace lbfgsb {

// Carves the caller's storage into S and Y (n by m each) and then four m by m blocks, without
// initializing any of it. The count, head and theta are references, so each change lands in the
// caller's variables and outlives this object. After a reset, add is what refreshes pairs,
// products, theta and the factor J together; applyMiddle relies on that J, so it is usable only
// after an add that returned true.
LimitedMemory::LimitedMemory(int n, int m, double* storage, int& count, int& head, double& theta)
    : n_(n),
      m_(m),
      S_(storage),
      Y_(storage + static_cast<std::size_t>(m) * n),
      SY_(storage + 2 * static_cast<std::size_t>(m) * n),
      SS_(SY_ + static_cast<std::size_t>(m) * m),
      YY_(SS_ + static_cast<std::size_t>(m) * m),
      J_(YY_ + static_cast<std::size_t>(m) * m),
      count_(count),
      head_(head),
      theta_(theta) {}

// Old columns and products stay in storage; they are unreachable because every loop stops at
// count_. With no pairs and theta 1 the model Hessian is the identity.
void LimitedMemory::reset() {
    count_ = 0;
    head_ = 0;
    theta_ = 1.0;
}

void LimitedMemory::rowOfW(int i, double* w) const {
    const int k = count_;
    for (int j = 0; j < k; ++j) {
        w[j] = y(j)[i];
        w[k + j] = theta_ * s(j)[i];
    }
}

// With T = theta S'S + L D^-1 L' = J J', M^-1 p = v splits into
//   T p2 = v2 + L D^-1 v1   and   p1 = D^-1 (L' p2 - v1).
void LimitedMemory::applyMiddle(const double* v, double* out) const {
    const int k = count_;
    const double* v1 = v;
    const double* v2 = v + k;
    double* p1 = out;
    double* p2 = out + k;
    for (int j = 0; j < k; ++j) p1[j] = v1[j] / sy(j, j);  // D^-1 v1, until p1 is known
    for (int i = 0; i < k; ++i) p2[i] = v2[i];
    for (int j = 0; j < k; ++j) {
        const double* col = SY_ + at(0, j);
        for (int i = j + 1; i < k; ++i) p2[i] += col[i] * p1[j];
    }
    solveLower(k, J_, m_, p2);
    solveLowerTransposed(k, J_, m_, p2);
    // Needs the final p2, and still finds L' p2 by columns: column j of L below the diagonal is
    // row j of L'.
    for (int j = 0; j < k; ++j) {
        const double* col = SY_ + at(0, j);
        p1[j] = (dot(k - j - 1, col + j + 1, p2 + j + 1) - v1[j]) / sy(j, j);
    }
}

void LimitedMemory::project(const double* d, double* p) const {
    const int k = count_;
    for (int j = 0; j < k; ++j) {
        pairDots(n_, Contiguous{}, y(j), s(j), d, p[j], p[k + j]);
        p[k + j] *= theta_;
    }
}

bool LimitedMemory::add(const double* x, const double* x0, const double* g, const double* g0,
                        double sy_, double yy_, const double* d, double* p) {
    // Ascending order reads each entry before it is overwritten. The long columns stay put and
    // only head moves; J needs no shift since factorMiddle rebuilds it.
    if (count_ == m_) {
        for (int j = 0; j + 1 < m_; ++j) {
            for (int i = 0; i + 1 < m_; ++i) {
                SY_[at(i, j)] = SY_[at(i + 1, j + 1)];
                SS_[at(i, j)] = SS_[at(i + 1, j + 1)];
                YY_[at(i, j)] = YY_[at(i + 1, j + 1)];
            }
        }
        head_ = head_ + 1 == m_ ? 0 : head_ + 1;
        --count_;
    }
    // When the ring was full, this is the slot just vacated: with m = 3 and head going from 0 to
    // 1, k is 2 and slot 3 wraps to 0.
    const int k = count_, w = k + 1;
    double* sNew = S_ + column(k);
    double* yNew = Y_ + column(k);
    double ss[lanes] = {}, yd[lanes] = {}, sd[lanes] = {};
    int i = 0;
    for (; i + lanes <= n_; i += lanes) {
        double sl[lanes], yl[lanes];
        for (int l = 0; l < lanes; ++l) {
            sl[l] = x[i + l] - x0[i + l];
            yl[l] = g[i + l] - g0[i + l];
            ss[l] += sl[l] * sl[l];
            yd[l] += yl[l] * d[i + l];
            sd[l] += sl[l] * d[i + l];
        }
        for (int l = 0; l < lanes; ++l) {
            sNew[i + l] = sl[l];
            yNew[i + l] = yl[l];
        }
    }
    for (; i < n_; ++i) {
        sNew[i] = x[i] - x0[i];
        yNew[i] = g[i] - g0[i];
        ss[0] += sNew[i] * sNew[i];
        yd[0] += yNew[i] * d[i];
        sd[0] += sNew[i] * d[i];
    }
    for (int j = 0; j < k; ++j) {
        // S'Y is not symmetric, so both s_k'y_j and s_j'y_k are kept; the other two products are
        // mirrored.
        const ColumnProducts q = columnProducts(n_, y(j), s(j), sNew, yNew, d);
        SY_[at(k, j)] = q.au;
        SY_[at(j, k)] = q.bv;
        SS_[at(j, k)] = SS_[at(k, j)] = q.bu;
        YY_[at(j, k)] = YY_[at(k, j)] = q.av;
        p[j] = q.aw;
        p[w + j] = q.bw;
    }
    SY_[at(k, k)] = sy_;
    SS_[at(k, k)] = ss[0] + ss[1];
    YY_[at(k, k)] = yy_;
    p[k] = yd[0] + yd[1];
    p[w + k] = sd[0] + sd[1];
    count_ = w;
    theta_ = yy_ / sy_;
    // Scaling waits until here because the new theta applies to the older columns too.
    for (int j = 0; j < w; ++j) p[w + j] *= theta_;
    return factorMiddle();
}

// T = theta S'S + L D^-1 L', column by column into J, then factored in place.
bool LimitedMemory::factorMiddle() {
    const int k = count_;
    for (int j = 0; j < k; ++j) {
        double* col = J_ + at(0, j);
        for (int i = j; i < k; ++i) col[i] = theta_ * ss(i, j);
        // L is strictly lower, so only l < j contributes. With theta = 2, s_1's_1 = 3, s_1'y_0 = 1
        // and s_0'y_0 = 4, T(1,1) is 6 + 1/4 = 6.25.
        for (int l = 0; l < j; ++l) {
            const double* lower = SY_ + at(0, l);
            const double weight = lower[j] / lower[l];
            for (int i = j; i < k; ++i) col[i] += lower[i] * weight;
        }
    }
    return cholesky(k, J_, m_);
}

}  // namespace lbfgsb
}  // namespace detail
}  // namespace tandrel
