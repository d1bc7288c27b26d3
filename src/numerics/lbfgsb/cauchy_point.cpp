// Generalized Cauchy point: the first local minimizer of the quadratic model along the path
// x(t) = P(x - t g), found segment by segment between the breakpoints where variables reach
// their bounds.
#include <algorithm>
#include <cfloat>
#include <limits>

#include "engine.h"
#include "vector_kernels.h"

namespace tandrel {
namespace detail {
namespace lbfgsb {

template <class Bounds>
DescentPath descentPath(const Bounds& box, const double* x, const double* g, const WorkArea& work) {
    const double infinity = std::numeric_limits<double>::infinity();
    // Locals, not the structures' fields: the stores below could alias those and force reloads.
    const int n = box.n;
    double* d = work.direction;
    double* breakpoint = work.xcp;
    int* status = work.status;
    int moving = 0, freeCount = 0;
    double slope = 0.0, earliest = infinity;
    // Variable i with t, the step to the bound that -g points to: infinite unless -g points to a
    // finite bound.
    const auto settle = [&](int i, double t) {
        const double gi = g[i];
        const int at = box.fixed(i) ? Fixed : t == 0.0 ? (gi < 0.0 ? AtUpper : AtLower) : Free;
        const bool free = at == Free;
        const double di = free ? -gi : 0.0, ti = free ? t : infinity;
        status[i] = at;
        d[i] = di;
        breakpoint[i] = ti;
        slope -= di * di;
        moving += di != 0.0;
        freeCount += free;
        earliest = std::min(earliest, ti);
    };
    // The steps go in pairs, without a branch on the sign of g (mispredicted half the time)
    // and with one division for both; the quotient where g is zero is discarded.
    const Pair zero = broadcast(0.0);
    int i = 0;
    for (; i + 2 <= n; i += 2) {
        const Pair gi = loadPair(g + i);
        const Pair bound = gi < zero ? box.upperPair(i) : box.lowerPair(i);
        const Pair quotient = (loadPair(x + i) - bound) / gi;
        const Pair t = gi != zero ? quotient : broadcast(infinity);
        settle(i, t[0]);
        settle(i + 1, t[1]);
    }
    for (; i < n; ++i) {
        const double gi = g[i];
        const double bound = gi < 0.0 ? box.upperBound(i) : box.lowerBound(i);
        settle(i, gi != 0.0 ? (x[i] - bound) / gi : infinity);
    }
    return {moving, freeCount, slope, earliest};
}

template <class Bounds>
CauchyPoint cauchyPoint(const Bounds& box, const double* x, const double* g,
                        const LimitedMemory& memory, const WorkArea& work,
                        const DescentPath& path) {
    const int n = box.n, k = memory.size(), w = 2 * k;
    const double theta = memory.theta();
    const double infinity = std::numeric_limits<double>::infinity();
    double* d = work.direction;
    double* xcp = work.xcp;
    const double* breakpoint = xcp;  // until xcp is written at the end
    int* heap = work.index;
    int* status = work.status;
    // p = W'd, c = W'(xcp - x); f1, f2 are the model's slope and curvature along the segment.
    double* p = work.wd;
    double* c = work.wz;
    double* wb = work.scratch1;
    double* mv = work.scratch2;

    std::fill(c, c + w, 0.0);
    double f1 = path.slope;
    if (f1 >= 0.0) {  // projected gradient is zero: x is its own Cauchy point
        std::copy(x, x + n, xcp);
        return {0, false, c};
    }
    memory.applyMiddle(p, mv);
    double f2 = -theta * f1 - dot(w, p, mv);
    const double f2floor = DBL_EPSILON * f2;
    double dtMin = -f1 / f2;
    double tOld = 0.0;
    int segments = 1, moving = path.moving;

    // Earliest breakpoint first; ties go to the lower index. Most often the model's minimizer
    // lies before the first breakpoint, and the heap is not needed.
    const auto later = [breakpoint](int a, int b) {
        return breakpoint[a] > breakpoint[b] || (breakpoint[a] == breakpoint[b] && a > b);
    };
    int breakpoints = 0;
    if (!(dtMin < path.earliest)) {
        for (int i = 0; i < n; ++i)
            if (breakpoint[i] < infinity) heap[breakpoints++] = i;
    }
    const int listed = breakpoints;
    std::make_heap(heap, heap + breakpoints, later);
    while (breakpoints > 0) {
        const int b = heap[0];
        const double t = breakpoint[b];
        const double dt = t - tOld;
        if (dtMin < dt) break;
        std::pop_heap(heap, heap + breakpoints, later);
        --breakpoints;

        // Fix variable b at its bound and move on to the next segment.
        const double gb = g[b];
        status[b] = d[b] > 0.0 ? AtUpper : AtLower;
        const double zb = (d[b] > 0.0 ? box.upper[b] : box.lower[b]) - x[b];
        for (int a = 0; a < w; ++a) c[a] += dt * p[a];
        memory.rowOfW(b, wb);
        memory.applyMiddle(wb, mv);
        f1 += dt * f2 + gb * gb + theta * gb * zb - gb * dot(w, mv, c);
        f2 -= theta * gb * gb + 2.0 * gb * dot(w, mv, p) + gb * gb * dot(w, mv, wb);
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
    writeEach(
        n,
        [&box, x, d, tOld](int i) {
            const double moved = box.project(i, x[i] + tOld * d[i]);
            return d[i] != 0.0 ? moved : x[i];
        },
        xcp);
    for (int h = breakpoints; h < listed; ++h) {  // the variables fixed at a bound on the way
        const int b = heap[h];
        xcp[b] = status[b] == AtUpper ? box.upper[b] : box.lower[b];
    }
    for (int a = 0; a < w; ++a) c[a] += dtMin * p[a];
    return {segments, listed > 0, c};
}

template DescentPath descentPath(const Box&, const double*, const double*, const WorkArea&);
template DescentPath descentPath(const FullBox&, const double*, const double*, const WorkArea&);
template CauchyPoint cauchyPoint(const Box&, const double*, const double*, const LimitedMemory&,
                                 const WorkArea&, const DescentPath&);
template CauchyPoint cauchyPoint(const FullBox&, const double*, const double*, const LimitedMemory&,
                                 const WorkArea&, const DescentPath&);

}  // namespace lbfgsb
}  // namespace detail
}  // namespace tandrel
