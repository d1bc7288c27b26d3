// The limited-memory matrices: correction pairs, S'Y, S'S and the Cholesky factor that applies M.
#include <cmath>
#include <cstring>

#include "engine.h"

namespace tandrel {
namespace detail {
namespace lbfgsb {

LimitedMemory::LimitedMemory(int n, int m, double* storage, int& count, double& theta)
    : n_(n),
      m_(m),
      S_(storage),
      Y_(storage + static_cast<std::size_t>(m) * n),
      SY_(storage + 2 * static_cast<std::size_t>(m) * n),
      SS_(SY_ + static_cast<std::size_t>(m) * m),
      J_(SS_ + static_cast<std::size_t>(m) * m),
      count_(count),
      theta_(theta) {}

void LimitedMemory::reset() {
    count_ = 0;
    theta_ = 1.0;
}

void LimitedMemory::rowOfW(int i, double* w) const {
    const int k = count_;
    for (int j = 0; j < k; ++j) {
        w[j] = Y_[i + static_cast<std::size_t>(j) * n_];
        w[k + j] = theta_ * S_[i + static_cast<std::size_t>(j) * n_];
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
    for (int i = 0; i < k; ++i) {
        double sum = v2[i];
        for (int j = 0; j < i; ++j) sum += sy(i, j) * v1[j] / sy(j, j);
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

void LimitedMemory::middleInverse(double* out) const {
    const int k = count_;
    const std::size_t w = 2 * static_cast<std::size_t>(k);
    for (int j = 0; j < k; ++j) {
        double* left = out + j * w;         // column j
        double* right = out + (k + j) * w;  // column k + j
        for (int i = 0; i < k; ++i) {
            left[i] = i == j ? -sy(i, i) : 0.0;
            left[k + i] = i > j ? sy(i, j) : 0.0;  // L
            right[i] = j > i ? sy(j, i) : 0.0;     // L'
            right[k + i] = theta_ * ss(i, j);
        }
    }
}

bool LimitedMemory::add(const double* s, const double* y, double sy_, double yy) {
    if (count_ == m_) {
        const std::size_t kept = static_cast<std::size_t>(m_ - 1) * n_;
        std::memmove(S_, S_ + n_, kept * sizeof(double));
        std::memmove(Y_, Y_ + n_, kept * sizeof(double));
        for (int j = 0; j + 1 < m_; ++j) {
            for (int i = 0; i + 1 < m_; ++i) {
                sy(i, j) = sy(i + 1, j + 1);
                ss(i, j) = ss(i + 1, j + 1);
            }
        }
        --count_;
    }
    const int k = count_;
    double* sNew = S_ + static_cast<std::size_t>(k) * n_;
    double* yNew = Y_ + static_cast<std::size_t>(k) * n_;
    std::memcpy(sNew, s, n_ * sizeof(double));
    std::memcpy(yNew, y, n_ * sizeof(double));
    for (int j = 0; j < k; ++j) {
        const double* sj = S_ + static_cast<std::size_t>(j) * n_;
        const double* yj = Y_ + static_cast<std::size_t>(j) * n_;
        sy(k, j) = dot(n_, sNew, yj);
        sy(j, k) = dot(n_, sj, yNew);
        ss(j, k) = ss(k, j) = dot(n_, sj, sNew);
    }
    sy(k, k) = sy_;
    ss(k, k) = dot(n_, sNew, sNew);
    count_ = k + 1;
    theta_ = yy / sy_;
    return factorMiddle();
}

bool LimitedMemory::factorMiddle() {
    const int k = count_;
    for (int j = 0; j < k; ++j) {
        for (int i = j; i < k; ++i) {
            double t = theta_ * ss(i, j);
            for (int l = 0; l < j; ++l) t += sy(i, l) * sy(j, l) / sy(l, l);
            for (int l = 0; l < j; ++l) t -= chol(i, l) * chol(j, l);
            if (i == j) {
                if (!(t > 0.0) || !std::isfinite(t)) return false;
                chol(j, j) = std::sqrt(t);
            } else {
                chol(i, j) = t / chol(j, j);
            }
        }
    }
    return true;
}

}  // namespace lbfgsb
}  // namespace detail
}  // namespace tandrel
