// Subspace minimization: the Newton step of the model over the variables free at the Cauchy
// point, by the direct primal method. With V = Z'W the free rows of W, the reduced Hessian
// theta I - V M V' has the inverse I/theta + V K^-1 V' / theta^2, K = M^-1 - V'V / theta, and
// the step is -r / theta - V K^-1 V'r / theta^2 for the reduced gradient
// r = Z'(g + theta (xcp - x) - W M c).
#include <algorithm>
#include <cmath>

#include "dense.h"
#include "engine.h"
#include "vector_kernels.h"

namespace tandrel {
namespace detail {
namespace lbfgsb {

namespace {

// Solves K u = q in place, K = [[-A, B'], [B, C]] with A = D + Y'ZZ'Y / theta and
// C = theta S'AA'S positive (semi)definite and B = L_a - R_z: with A = L1 L1' and
// Xt = B L1'^-1, the Schur complement C + Xt Xt' = L2 L2' is positive definite, and
//   L2 L2' u2 = q2 + Xt L1^-1 q1,   u1 = L1'^-1 (Xt' u2 - L1^-1 q1).
// Returns false when a factor does not exist.
bool solveReducedSystem(const LimitedMemory& memory, const FreeSetProducts& products, double* kmat,
                        double* q) {
    const int k = memory.size(), ld = 2 * k;
    const double theta = memory.theta();
    double* l1 = kmat;
    double* xt = kmat + entry(k, 0, ld);  // below L1: B, then Xt
    double* l2 = kmat + entry(k, k, ld);
    for (int j = 0; j < k; ++j) {
        for (int i = j; i < k; ++i) l1[entry(i, j, ld)] = products.freeYY(i, j) / theta;
        l1[entry(j, j, ld)] += memory.sy(j, j);
        for (int i = 0; i < k; ++i) xt[entry(i, j, ld)] = products.offDiagonal(i, j);
    }
    if (!cholesky(k, l1, ld)) return false;
    solveRowsTransposed(k, k, l1, ld, xt, ld);
    for (int j = 0; j < k; ++j)
        for (int i = j; i < k; ++i) l2[entry(i, j, ld)] = theta * products.activeSS(i, j);
    for (int a = 0; a < k; ++a) {
        const double* xa = xt + entry(0, a, ld);
        for (int j = 0; j < k; ++j) addScaled(k - j, xa[j], xa + j, l2 + entry(j, j, ld));
    }
    if (!cholesky(k, l2, ld)) return false;

    double* q1 = q;
    double* q2 = q + k;
    solveLower(k, l1, ld, q1);
    for (int a = 0; a < k; ++a) addScaled(k, q1[a], xt + entry(0, a, ld), q2);
    solveLower(k, l2, ld, q2);
    solveLowerTransposed(k, l2, ld, q2);
    for (int a = 0; a < k; ++a) q1[a] = dot(k, xt + entry(0, a, ld), q2) - q1[a];
    solveLowerTransposed(k, l1, ld, q1);
    return true;
}

// Columns j0, j0 + 1, ... (at most groupSize, up to k) of Y and S, weighted alpha(j) and beta(j).
template <class Alpha, class Beta>
ColumnGroup columnGroup(const LimitedMemory& memory, int j0, Alpha alpha, Beta beta) {
    ColumnGroup group;
    group.size = std::min(groupSize, memory.size() - j0);
    for (int g = 0; g < group.size; ++g) {
        group.a[g] = memory.y(j0 + g);
        group.b[g] = memory.s(j0 + g);
        group.alpha[g] = alpha(j0 + g);
        group.beta[g] = beta(j0 + g);
    }
    return group;
}

// r[i] as it stands: the start of every group after the first.
struct Current {
    const double* r;
    double operator()(int i) const { return r[i]; }
};

// The reduced gradient r on the free rows (into r) and V'r (into vr); mc = M c. The rows go
// in blocks small enough that the second read of a block's columns finds them in cache.
template <class Index>
void reducedGradient(int count, Index at, const double* x, const double* g, const double* xcp,
                     const LimitedMemory& memory, const double* mc, double* r, double* vr) {
    constexpr int blockRows = 256;
    const int k = memory.size();
    const double theta = memory.theta();
    const auto alpha = [mc](int j) { return mc[j]; };
    const auto beta = [mc, k, theta](int j) { return theta * mc[k + j]; };
    const auto first = [g, xcp, x, theta](int i) { return g[i] + theta * (xcp[i] - x[i]); };
    std::fill(vr, vr + 2 * k, 0.0);
    for (int start = 0; start < count; start += blockRows) {
        const int rows = std::min(blockRows, count - start);
        const Offset<Index> block{at, start};
        subtractGroup(rows, block, first, columnGroup(memory, 0, alpha, beta), r);
        for (int j0 = groupSize; j0 < k; j0 += groupSize)
            subtractGroup(rows, block, Current{r}, columnGroup(memory, j0, alpha, beta), r);
        for (int j0 = 0; j0 < k; j0 += groupSize) {
            const ColumnGroup group = columnGroup(memory, j0, alpha, beta);
            double yr[groupSize], sr[groupSize];
            groupDots(rows, block, group, r, yr, sr);
            for (int c = 0; c < group.size; ++c) {
                vr[j0 + c] += yr[c];
                vr[k + j0 + c] += theta * sr[c];
            }
        }
    }
}

// du = -r / theta - (Y v1 + theta S v2) / theta^2 on the free rows, in place of r.
template <class Index>
void freeStep(int count, Index at, const LimitedMemory& memory, const double* v, double* r) {
    const int k = memory.size();
    const double inverse = 1.0 / memory.theta();
    const auto alpha = [v, inverse](int j) { return v[j] * inverse * inverse; };
    const auto beta = [v, k, inverse](int j) { return v[k + j] * inverse; };
    const auto first = [r, inverse](int i) { return r[i] * -inverse; };
    subtractGroup(count, at, first, columnGroup(memory, 0, alpha, beta), r);
    for (int j0 = groupSize; j0 < k; j0 += groupSize)
        subtractGroup(count, at, Current{r}, columnGroup(memory, j0, alpha, beta), r);
}

// The Newton step du on the free rows, into du.
template <class Index>
bool newtonStep(int count, Index at, const double* x, const double* g, const CauchyPoint& cauchy,
                const LimitedMemory& memory, const FreeSetProducts& products, const WorkArea& work,
                double* du) {
    double* mc = work.scratch1;
    double* v = work.scratch2;
    memory.applyMiddle(cauchy.c, mc);
    reducedGradient(count, at, x, g, work.xcp, memory, mc, du, v);
    if (!solveReducedSystem(memory, products, work.reducedSystem, v)) return false;
    freeStep(count, at, memory, v, du);
    return true;
}

// Shortens the feasible step f to the room to the bound that d_i points to (below or above
// x_i; infinite where there is none). The sign of d follows the data, so both sides are tested
// without a branch; the division, rare, only where the step gets shorter.
inline void shorten(double& f, double di, double below, double above) {
    const bool shorterDown = (di < 0.0) & (below > f * di);
    const bool shorterUp = (di > 0.0) & (above < f * di);
    if (shorterDown | shorterUp) f = std::min(f, (shorterDown ? below : above) / di);
}

// d = xbar - x for the point xbar(i), with what the line search needs of d. The elements go in
// pairs, in vector registers where xbar has no branch; the sums and the step take them in
// order.
template <class Bounds, class Target>
Direction writeDirection(const Bounds& box, const double* x, const double* g, const Target& xbar,
                         double* d) {
    const int n = box.n;  // a local: the stores to d could alias box.n
    double slope = 0.0, squaredNorm = 0.0, feasibleStep = unboundedStep;
    int i = 0;
    for (; i + lanes <= n; i += lanes) {
        double di[lanes], gd[lanes], dd[lanes], below[lanes], above[lanes];
        for (int l = 0; l < lanes; ++l) {
            const int e = i + l;
            di[l] = xbar(e) - x[e];
            gd[l] = g[e] * di[l];
            dd[l] = di[l] * di[l];
            below[l] = box.lowerBound(e) - x[e];
            above[l] = box.upperBound(e) - x[e];
        }
        for (int l = 0; l < lanes; ++l) d[i + l] = di[l];
        for (int l = 0; l < lanes; ++l) {
            slope += gd[l];
            squaredNorm += dd[l];
        }
#pragma GCC unroll 2  // keeps the pair's values in registers
        for (int l = 0; l < lanes; ++l) shorten(feasibleStep, di[l], below[l], above[l]);
    }
    for (; i < n; ++i) {
        const double di = xbar(i) - x[i];
        d[i] = di;
        slope += g[i] * di;
        squaredNorm += di * di;
        shorten(feasibleStep, di, box.lowerBound(i) - x[i], box.upperBound(i) - x[i]);
    }
    return {slope, squaredNorm, feasibleStep};
}

// The direction to xbar = P(xcp + alpha du) on the free variables and xcp elsewhere (alpha 0:
// xbar = xcp).
template <class Bounds>
Direction writeDirection(const Bounds& box, const double* x, const double* g, const WorkArea& work,
                         int freeCount, const double* du, double alpha) {
    const double* xcp = work.xcp;
    const int* status = work.status;
    if (alpha == 0.0)
        return writeDirection(
            box, x, g, [xcp](int i) { return xcp[i]; }, work.direction);
    if (freeCount == box.n)  // every status is Free: no test, and no branch
        return writeDirection(
            box, x, g,
            [&box, xcp, du, alpha](int i) { return box.project(i, xcp[i] + alpha * du[i]); },
            work.direction);
    return writeDirection(
        box, x, g,
        [&box, xcp, status, du, alpha](int i) {
            return status[i] == Free ? box.project(i, xcp[i] + alpha * du[i]) : xcp[i];
        },
        work.direction);
}

}  // namespace

template <class Bounds>
bool subspaceStep(const Bounds& box, const double* x, const double* g, const CauchyPoint& cauchy,
                  const Partition& partition, const LimitedMemory& memory,
                  const FreeSetProducts& products, const WorkArea& work, Direction& direction) {
    const int k = memory.size(), nf = partition.freeCount;
    double* du = work.iterateGradient;
    if (k == 0 || nf == 0) {  // with B = theta I the Cauchy point already minimizes the model
        direction = writeDirection(box, x, g, work, nf, du, 0.0);
        return true;
    }
    const bool solved =
        nf == box.n
            ? newtonStep(nf, Contiguous{}, x, g, cauchy, memory, products, work, du)
            : newtonStep(nf, Listed{partition.index}, x, g, cauchy, memory, products, work, du);
    if (!solved) return false;

    // Project the subspace minimizer onto the box; keep it if it gives a descent direction,
    // otherwise fall back to the feasible part of the segment from the Cauchy point.
    direction = writeDirection(box, x, g, work, nf, du, 1.0);
    if (direction.slope < 0.0) return true;
    double alpha = 1.0;
    for (int f = 0; f < nf; ++f) {
        const int i = partition.index[f];
        const double xcpi = work.xcp[i];
        if (du[i] < 0.0 && box.hasLower(i))
            alpha = std::min(alpha, (box.lower[i] - xcpi) / du[i]);
        else if (du[i] > 0.0 && box.hasUpper(i))
            alpha = std::min(alpha, (box.upper[i] - xcpi) / du[i]);
    }
    alpha = std::max(alpha, 0.0);
    direction = writeDirection(box, x, g, work, nf, du, alpha);
    return true;
}

template bool subspaceStep(const Box&, const double*, const double*, const CauchyPoint&,
                           const Partition&, const LimitedMemory&, const FreeSetProducts&,
                           const WorkArea&, Direction&);
template bool subspaceStep(const FullBox&, const double*, const double*, const CauchyPoint&,
                           const Partition&, const LimitedMemory&, const FreeSetProducts&,
                           const WorkArea&, Direction&);

}  // namespace lbfgsb
}  // namespace detail
}  // namespace tandrel
