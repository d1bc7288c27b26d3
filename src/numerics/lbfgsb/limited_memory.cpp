// The limited-memory matrices: correction pairs, their inner products and the Cholesky factor
// that applies M.
#include <cmath>

#include "engine.h"
#include "vector_kernels.h"

namespace tandrel {
namespace detail {
namespace lbfgsb {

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
    for (int i = 0; i < k; ++i) {
        double sum = v2[i];
        for (int j = 0; j < i; ++j) sum += sy(i, j) * p1[j];
        p2[i] = sum;
    }
    for (int i = 0; i < k; ++i) {  // J z = a
        double sum = p2[i];
        for (int j = 0; j < i; ++j) sum -= chol(i, j) * p2[j];
        p2[i] = sum / chol(i, i);
    }
    for (int i = k - 1; i >= 0; --i) {  // J' p2 = z
        double sum = p2[i];
        for (int j = i + 1; j < k; ++j) sum -= chol(j, i) * p2[j];
        p2[i] = sum / chol(i, i);
    }
    for (int j = 0; j < k; ++j) {
        double sum = -v1[j];
        for (int i = j + 1; i < k; ++i) sum += sy(i, j) * p2[i];
        p1[j] = sum / sy(j, j);
    }
}

bool LimitedMemory::add(const double* x, const double* x0, const double* g, const double* g0,
                        double sy_, double yy_) {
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
    const int k = count_;
    double* sNew = S_ + column(k);
    double* yNew = Y_ + column(k);
    for (int i = 0; i < n_; ++i) {
        sNew[i] = x[i] - x0[i];
        yNew[i] = g[i] - g0[i];
    }
    for (int j = 0; j < k; ++j) {
        const BlockDots p = blockDots(n_, Contiguous{}, y(j), s(j), sNew, yNew);
        SY_[at(k, j)] = p.au;
        SY_[at(j, k)] = p.bv;
        SS_[at(j, k)] = SS_[at(k, j)] = p.bu;
        YY_[at(j, k)] = YY_[at(k, j)] = p.av;
    }
    SY_[at(k, k)] = sy_;
    SS_[at(k, k)] = dot(n_, sNew, sNew);
    YY_[at(k, k)] = yy_;
    count_ = k + 1;
    theta_ = yy_ / sy_;
    return factorMiddle();
}

// Column by column: T(i, j) = theta ss(i, j) + sum over l < j of sy(i, l) sy(j, l) / sy(l, l),
// less what the earlier columns of J take.
bool LimitedMemory::factorMiddle() {
    const int k = count_;
    for (int j = 0; j < k; ++j) {
        double* col = J_ + at(0, j);
        for (int i = j; i < k; ++i) col[i] = theta_ * ss(i, j);
        for (int l = 0; l < j; ++l) {
            const double weight = sy(j, l) / sy(l, l);
            for (int i = j; i < k; ++i) col[i] += sy(i, l) * weight;
        }
        for (int l = 0; l < j; ++l) {
            const double weight = chol(j, l);
            for (int i = j; i < k; ++i) col[i] -= chol(i, l) * weight;
        }
        if (!(col[j] > 0.0) || !std::isfinite(col[j])) return false;
        const double pivot = std::sqrt(col[j]);
        col[j] = pivot;
        for (int i = j + 1; i < k; ++i) col[i] /= pivot;
    }
    return true;
}

}  // namespace lbfgsb
}  // namespace detail
}  // namespace tandrel
