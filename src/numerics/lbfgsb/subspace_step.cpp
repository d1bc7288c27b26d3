// Subspace minimization: the Newton step of the model over the variables free at the Cauchy
// point, by the direct primal method. With V the free rows of W, the reduced Hessian
// theta I - V M V' has the inverse I/theta + V K^-1 V' / theta^2, K = M^-1 - V'V / theta.
#include <algorithm>
#include <cmath>

#include "engine.h"

namespace tandrel {
namespace detail {
namespace lbfgsb {

namespace {

// Solves the dense system a x = b in place (b becomes x) by elimination with partial
// pivoting; a is column-major and destroyed. Returns false when a is singular.
bool solveDense(int n, std::vector<double>& a, std::vector<double>& b) {
    const auto at = [n](int i, int j) { return i + static_cast<std::size_t>(j) * n; };
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int r = col + 1; r < n; ++r)
            if (std::fabs(a[at(r, col)]) > std::fabs(a[at(pivot, col)])) pivot = r;
        const double head = a[at(pivot, col)];
        if (!(std::fabs(head) > 0.0) || !std::isfinite(head)) return false;
        if (pivot != col) {
            for (int j = col; j < n; ++j) std::swap(a[at(col, j)], a[at(pivot, j)]);
            std::swap(b[col], b[pivot]);
        }
        for (int r = col + 1; r < n; ++r) {
            const double factor = a[at(r, col)] / head;
            if (factor == 0.0) continue;
            for (int j = col + 1; j < n; ++j) a[at(r, j)] -= factor * a[at(col, j)];
            b[r] -= factor * b[col];
        }
    }
    for (int r = n - 1; r >= 0; --r) {
        double sum = b[r];
        for (int j = r + 1; j < n; ++j) sum -= a[at(r, j)] * b[j];
        b[r] = sum / a[at(r, r)];
    }
    return true;
}

}  // namespace

bool subspaceStep(const Box& box, const double* x, const double* g, const double* xcp,
                  const std::vector<double>& c, const int* status, const LimitedMemory& memory,
                  double* xbar) {
    const int n = box.n, k = memory.size(), w = 2 * k;
    std::copy(xcp, xcp + n, xbar);
    if (k == 0) return true;  // with B = theta I the Cauchy point already minimizes the model
    std::vector<int> freeVars;
    for (int i = 0; i < n; ++i)
        if (status[i] == Free) freeVars.push_back(i);
    const int nf = static_cast<int>(freeVars.size());
    if (nf == 0) return true;
    const double theta = memory.theta();

    // Reduced gradient of the model at the Cauchy point: g + B (xcp - x) on the free rows.
    std::vector<double> mc(w), rows(static_cast<std::size_t>(nf) * w), r(nf);
    memory.applyMiddle(c.data(), mc.data());
    for (int f = 0; f < nf; ++f) {
        const int i = freeVars[f];
        double* row = rows.data() + static_cast<std::size_t>(f) * w;
        memory.rowOfW(i, row);
        r[f] = g[i] + theta * (xcp[i] - x[i]) - dot(w, row, mc.data());
    }

    std::vector<double> kmat(static_cast<std::size_t>(w) * w), v(w, 0.0);
    memory.middleInverse(kmat.data());
    const auto at = [w](int i, int j) { return i + static_cast<std::size_t>(j) * w; };
    for (int f = 0; f < nf; ++f) {
        const double* row = rows.data() + static_cast<std::size_t>(f) * w;
        for (int b = 0; b < w; ++b) {
            v[b] += row[b] * r[f];
            const double scaled = row[b] / theta;
            for (int a = 0; a <= b; ++a) kmat[at(a, b)] -= row[a] * scaled;
        }
    }
    for (int b = 0; b < w; ++b)
        for (int a = b + 1; a < w; ++a) kmat[at(a, b)] = kmat[at(b, a)];
    if (!solveDense(w, kmat, v)) return false;

    std::vector<double> step(nf);
    for (int f = 0; f < nf; ++f) {
        const double* row = rows.data() + static_cast<std::size_t>(f) * w;
        step[f] = -r[f] / theta - dot(w, row, v.data()) / (theta * theta);
    }

    // Project the subspace minimizer onto the box; keep it if it gives a descent direction,
    // otherwise fall back to the feasible part of the segment from the Cauchy point.
    for (int f = 0; f < nf; ++f) {
        const int i = freeVars[f];
        xbar[i] = box.project(i, xcp[i] + step[f]);
    }
    double slope = 0.0;
    for (int i = 0; i < n; ++i) slope += g[i] * (xbar[i] - x[i]);
    if (slope < 0.0) return true;

    double alpha = 1.0;
    for (int f = 0; f < nf; ++f) {
        const int i = freeVars[f];
        if (step[f] < 0.0 && box.hasLower(i))
            alpha = std::min(alpha, (box.lower[i] - xcp[i]) / step[f]);
        else if (step[f] > 0.0 && box.hasUpper(i))
            alpha = std::min(alpha, (box.upper[i] - xcp[i]) / step[f]);
    }
    alpha = std::max(alpha, 0.0);
    for (int f = 0; f < nf; ++f) {
        const int i = freeVars[f];
        xbar[i] = box.project(i, xcp[i] + alpha * step[f]);
    }
    return true;
}

}  // namespace lbfgsb
}  // namespace detail
}  // namespace tandrel
