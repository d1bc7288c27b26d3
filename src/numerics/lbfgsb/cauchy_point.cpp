// Generalized Cauchy point: the first local minimizer of the quadratic model along the path
// x(t) = P(x - t g), found segment by segment between the breakpoints where variables reach
// their bounds.
#include <algorithm>
#include <cfloat>
#include <functional>
#include <limits>
#include <utility>

#include "engine.h"

namespace tandrel {
namespace detail {
namespace lbfgsb {

int cauchyPoint(const Box& box, const double* x, const double* g, const LimitedMemory& memory,
                double* xcp, std::vector<double>& c, int* status) {
    const int n = box.n, k = memory.size(), w = 2 * k;
    const double theta = memory.theta();
    const double infinity = std::numeric_limits<double>::infinity();

    std::vector<double> d(n, 0.0);
    std::vector<std::pair<double, int>> breakpoints;
    int moving = 0;
    for (int i = 0; i < n; ++i) {
        xcp[i] = x[i];
        if (box.codes[i] == BothBounds && box.lower[i] == box.upper[i]) {
            status[i] = Fixed;
            continue;
        }
        double t = infinity;
        if (g[i] < 0.0 && box.hasUpper(i)) t = (x[i] - box.upper[i]) / g[i];
        if (g[i] > 0.0 && box.hasLower(i)) t = (x[i] - box.lower[i]) / g[i];
        if (t == 0.0) {
            status[i] = g[i] < 0.0 ? AtUpper : AtLower;
            continue;
        }
        status[i] = Free;
        d[i] = -g[i];
        if (d[i] != 0.0) ++moving;
        if (t < infinity) breakpoints.emplace_back(t, i);
    }

    // p = W'd, c = W'(xcp - x); f1, f2 are the model's slope and curvature along the segment.
    c.assign(w, 0.0);
    std::vector<double> p(w, 0.0), wb(w), mv(w);
    for (int i = 0; i < n; ++i) {
        if (d[i] == 0.0) continue;
        memory.rowOfW(i, wb.data());
        for (int a = 0; a < w; ++a) p[a] += wb[a] * d[i];
    }
    double f1 = 0.0;
    for (int i = 0; i < n; ++i) f1 -= d[i] * d[i];
    if (f1 >= 0.0) return 0;  // projected gradient is zero: x is its own Cauchy point
    memory.applyMiddle(p.data(), mv.data());
    double f2 = -theta * f1 - dot(w, p.data(), mv.data());
    const double f2floor = DBL_EPSILON * f2;
    double dtMin = -f1 / f2;
    double tOld = 0.0;
    int segments = 1;

    const auto later = std::greater<std::pair<double, int>>();
    std::make_heap(breakpoints.begin(), breakpoints.end(), later);
    while (!breakpoints.empty()) {
        const double t = breakpoints.front().first;
        const int b = breakpoints.front().second;
        const double dt = t - tOld;
        if (dtMin < dt) break;
        std::pop_heap(breakpoints.begin(), breakpoints.end(), later);
        breakpoints.pop_back();

        // Fix variable b at its bound and move on to the next segment.
        const double gb = g[b];
        xcp[b] = d[b] > 0.0 ? box.upper[b] : box.lower[b];
        status[b] = d[b] > 0.0 ? AtUpper : AtLower;
        const double zb = xcp[b] - x[b];
        for (int a = 0; a < w; ++a) c[a] += dt * p[a];
        memory.rowOfW(b, wb.data());
        memory.applyMiddle(wb.data(), mv.data());
        f1 += dt * f2 + gb * gb + theta * gb * zb - gb * dot(w, mv.data(), c.data());
        f2 -= theta * gb * gb + 2.0 * gb * dot(w, mv.data(), p.data()) +
              gb * gb * dot(w, mv.data(), wb.data());
        f2 = std::max(f2, f2floor);
        for (int a = 0; a < w; ++a) p[a] += gb * wb[a];
        d[b] = 0.0;
        tOld = t;
        ++segments;
        if (--moving == 0) {
            dtMin = 0.0;
            break;
        }
        dtMin = -f1 / f2;
    }

    dtMin = std::max(dtMin, 0.0);
    tOld += dtMin;
    for (int i = 0; i < n; ++i)
        if (d[i] != 0.0) xcp[i] = box.project(i, x[i] + tOld * d[i]);
    for (int a = 0; a < w; ++a) c[a] += dtMin * p[a];
    return segments;
}

}  // namespace lbfgsb
}  // namespace detail
}  // namespace tandrel
