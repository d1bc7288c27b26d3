// Internal pieces of the L-BFGS-B engine behind tandrel::setulb.
//
// The method (Byrd, Lu, Nocedal and Zhu, 1995) approximates the Hessian by the compact
// limited-memory form B = theta I - W M W', W = [Y, theta S], from the last m pairs of steps s
// and gradient changes y. Each iteration finds the generalized Cauchy point along the projected
// steepest-descent path, minimizes the model over the variables still free there (with the
// projection of Morales and Nocedal, 2011), and searches along the resulting direction with the
// line search of More and Thuente (1994).
#ifndef TANDREL_LBFGSB_ENGINE_H
#define TANDREL_LBFGSB_ENGINE_H

#include <algorithm>
#include <cstddef>
#include <limits>

#include "pair.h"

namespace tandrel {
namespace detail {
namespace lbfgsb {

// The limit of a step along a direction that no bound stops.
constexpr double unboundedStep = 1e10;

// Bound codes of the reverse-communication contract.
enum BoundCode { Unbounded = 0, LowerOnly = 1, BothBounds = 2, UpperOnly = 3 };

// Where a variable stands at the Cauchy point.
enum VariableStatus { Free = 0, AtLower = 1, AtUpper = 2, Fixed = 3 };

struct Box {
    int n;
    const double* lower;
    const double* upper;
    const int* codes;

    bool hasLower(int i) const { return codes[i] == LowerOnly || codes[i] == BothBounds; }
    bool hasUpper(int i) const { return codes[i] == BothBounds || codes[i] == UpperOnly; }
    // The bounds with infinities where there are none, for comparisons without branches on
    // the data. A bound is read only where its code says there is one, so a caller without
    // bounds need not pass the arrays.
    double lowerBound(int i) const {
        return hasLower(i) ? lower[i] : -std::numeric_limits<double>::infinity();
    }
    double upperBound(int i) const {
        return hasUpper(i) ? upper[i] : std::numeric_limits<double>::infinity();
    }
    double project(int i, double v) const {
        return std::min(std::max(v, lowerBound(i)), upperBound(i));
    }
    bool fixed(int i) const { return codes[i] == BothBounds && lower[i] == upper[i]; }
    // lowerBound and upperBound of elements i and i + 1.
    Pair lowerPair(int i) const { return Pair{lowerBound(i), lowerBound(i + 1)}; }
    Pair upperPair(int i) const { return Pair{upperBound(i), upperBound(i + 1)}; }
};

// A Box whose variables all have both bounds, as ConstrainedMinimizer's always do: the same
// answers without reading the codes, so that the loops over n that take it have no branch on
// them. The functions below that take either are instantiated for both.
struct FullBox {
    int n;
    const double* lower;
    const double* upper;

    explicit FullBox(const Box& box) : n(box.n), lower(box.lower), upper(box.upper) {}
    static bool hasLower(int) { return true; }
    static bool hasUpper(int) { return true; }
    double lowerBound(int i) const { return lower[i]; }
    double upperBound(int i) const { return upper[i]; }
    double project(int i, double v) const { return std::min(std::max(v, lower[i]), upper[i]); }
    bool fixed(int i) const { return lower[i] == upper[i]; }
    Pair lowerPair(int i) const { return loadPair(lower + i); }
    Pair upperPair(int i) const { return loadPair(upper + i); }
};

// Where a run keeps its arrays inside the caller's wa (doubles) and iwa (ints), which hold them
// between reverse-communication calls. Vectors of n serve one purpose per phase of an
// iteration:
//   direction         the Cauchy path's direction, then the search direction d
//   iterate           the point x_k the line search starts from
//   iterateGradient   the subspace step, then the gradient at x_k
//   xcp               the breakpoints of the Cauchy path, then the generalized Cauchy point
//   index             the breakpoint heap, then the free and active variables (kept into the
//                     next iteration, which reuses the list when the heap leaves it alone)
// The small matrices of the correction pairs persist; the reduced system and the vectors of 2m
// are scratch of one iteration: wd holds W'd from the memory update to the Cauchy point, wz
// W'(xcp - x) from there to the subspace step.
struct WorkArea {
    WorkArea(int n, int m, double* wa, int* iwa);

    double* pairs;  // the correction pairs and their products (LimitedMemory)
    double* freeSetProducts;
    double *direction, *iterate, *iterateGradient, *xcp;
    double* reducedSystem;  // 2m x 2m
    double *wd, *wz, *scratch1, *scratch2;
    int* status;          // of each variable at the latest Cauchy point
    int* previousStatus;  // at the one before
    int* index;
};

// The last k <= m correction pairs and the small matrices of the compact form, kept in the
// caller's work array so that they survive between reverse-communication calls. The columns
// form a ring (the oldest at head); the small matrices are indexed oldest first.
class LimitedMemory {
  public:
    static std::size_t storageSize(int n, int m) {
        const std::size_t nn = static_cast<std::size_t>(n), mm = static_cast<std::size_t>(m);
        return 2 * mm * nn + 4 * mm * mm;
    }

    LimitedMemory(int n, int m, double* storage, int& count, int& head, double& theta);

    int size() const { return count_; }
    double theta() const { return theta_; }
    const double* s(int j) const { return S_ + column(j); }
    const double* y(int j) const { return Y_ + column(j); }
    double sy(int i, int j) const { return SY_[at(i, j)]; }  // s_i' y_j
    double ss(int i, int j) const { return SS_[at(i, j)]; }  // s_i' s_j
    double yy(int i, int j) const { return YY_[at(i, j)]; }  // y_i' y_j

    // Row i of W = [Y, theta S]: 2k values.
    void rowOfW(int i, double* w) const;
    // out = M v for a 2k vector v.
    void applyMiddle(const double* v, double* out) const;

    // p = W'd (2k values) for a vector d of n values.
    void project(const double* d, double* p) const;

    // Appends the pair s = x - x0, y = g - g0 with s'y = sy and y'y = yy, dropping the oldest
    // when full, and writes p = W'd for the memory with the new pair from the same pass over
    // the columns. Returns false when the middle matrix has lost positive definiteness; the
    // caller then resets.
    bool add(const double* x, const double* x0, const double* g, const double* g0, double sy,
             double yy, const double* d, double* p);
    void reset();

  private:
    std::size_t at(int i, int j) const { return i + static_cast<std::size_t>(j) * m_; }
    std::size_t column(int j) const {
        const int slot = head_ + j;
        return static_cast<std::size_t>(slot < m_ ? slot : slot - m_) * n_;
    }
    bool factorMiddle();

    int n_, m_;
    double *S_, *Y_, *SY_, *SS_, *YY_, *J_;
    int& count_;
    int& head_;
    double& theta_;
};

// The variables free at the Cauchy point and the others (at a bound or fixed), as one list:
// the free ones first, in increasing order, then the others.
struct Partition {
    const int* index;
    int n, freeCount;
    int activeCount() const { return n - freeCount; }
    const int* active() const { return index + freeCount; }
};

// Inner products of the stored pairs over one part of the variables, the pieces of the reduced
// system of the subspace step: Y'ZZ'Y and the upper triangle R_z of S'ZZ'Y over the free
// variables (Z), S'AA'S and the strict lower triangle L_a of S'AA'Y over the others (A). They
// follow the free set from one iteration to the next through the variables that change sides,
// and gain one row and column per new pair, as Byrd, Lu, Nocedal and Zhu describe.
class FreeSetProducts {
  public:
    static std::size_t storageSize(int m) { return 3 * static_cast<std::size_t>(m) * m; }

    FreeSetProducts(int m, double* storage);

    double freeYY(int i, int j) const { return YZY_[at(i, j)]; }
    double activeSS(int i, int j) const { return SAS_[at(i, j)]; }
    // The (i, j) entry of L_a - R_z, the lower left block of the reduced system.
    double offDiagonal(int i, int j) const { return i > j ? LR_[at(i, j)] : -LR_[at(i, j)]; }

    // Moves the products from the free set of `before` to that of the partition (`changes`
    // variables differ); memory holds at least one pair.
    void follow(const LimitedMemory& memory, const Partition& partition, const int* before,
                const int* after, int changes);
    // Call before memory drops its oldest pair, then after it gains the new one.
    void dropOldest(int count);
    void appendNewest(const LimitedMemory& memory, const Partition& partition);

  private:
    std::size_t at(int i, int j) const { return i + static_cast<std::size_t>(j) * m_; }
    void moveVariable(const LimitedMemory& memory, int i, double toFree);
    void rebuild(const LimitedMemory& memory, const Partition& partition);

    int m_;
    double *YZY_, *SAS_, *LR_;  // LR_: L_a below the diagonal, R_z on and above it
};

// The projected steepest-descent path x(t) = P(x - t g). descentPath writes its direction d
// (-g, or zero where a variable cannot move) to work.direction, each variable's status at x to
// work.status and the breakpoints, by variable (infinite where there is none), to work.xcp.
struct DescentPath {
    int moving;       // variables that move along it
    int free;         // variables free at x
    double slope;     // of the model along d at x: -d'd
    double earliest;  // the first breakpoint
};
template <class Bounds>
DescentPath descentPath(const Bounds& box, const double* x, const double* g, const WorkArea& work);

struct CauchyPoint {
    int segments;            // path segments explored: one more than the variables fixed on it
    bool listedBreakpoints;  // whether work.index held the breakpoints
    const double* c;         // W'(xcp - x) (2k values)
};

// The generalized Cauchy point, the first local minimizer of the model along the path, given
// W'd in work.wd. Writes the point to work.xcp and updates the status of the
// variables that reach their bounds before it.
template <class Bounds>
CauchyPoint cauchyPoint(const Bounds& box, const double* x, const double* g,
                        const LimitedMemory& memory, const WorkArea& work, const DescentPath& path);

// Lists the free variables of work.status in work.index; counts the variables that entered and
// left the free set since work.previousStatus.
struct FreeSetChange {
    Partition partition;
    int entering, leaving;
};
FreeSetChange partitionVariables(int n, const WorkArea& work);

// The search direction d = xbar - x and what the line search needs to start along it.
struct Direction {
    double slope;         // g'd
    double squaredNorm;   // d'd
    double feasibleStep;  // the longest step along d that stays in the box, at most unboundedStep
};

// Minimizes the model over the variables left free at the Cauchy point and writes the search
// direction towards the (feasible) minimizer to work.direction. Returns false when the reduced
// system is singular.
template <class Bounds>
bool subspaceStep(const Bounds& box, const double* x, const double* g, const CauchyPoint& cauchy,
                  const Partition& partition, const LimitedMemory& memory,
                  const FreeSetProducts& products, const WorkArea& work, Direction& direction);

// A trial of the line search: step length, phi and phi' there.
struct SearchPoint {
    double step, value, slope;
};

// State of one More-Thuente line search on phi(stp) = f(x + stp d).
struct LineSearch {
    double finit, ginit, gtest;
    SearchPoint best, other;  // ends of the interval of uncertainty; best has the lowest value
    double stmin, stmax, width, width1;
    double stp, stpmin, stpmax;
    int stage;
    bool bracketed;
};

enum class LineSearchStep { Evaluate, Converged, Stalled };

// Starts a search from phi(0) = f0, phi'(0) = g0 < 0 with first trial stp.
void startLineSearch(LineSearch& ls, double f0, double g0, double stp, double stpmin,
                     double stpmax);
// Takes phi and phi' at ls.stp. Evaluate: try the new ls.stp. Converged: the strong Wolfe
// conditions hold. Stalled: rounding or the interval limits stop the search at ls.stp.
LineSearchStep advanceLineSearch(LineSearch& ls, double f, double g);

// Console output for the print levels of setulb.
struct Progress {
    int iprint;
    int n;
    void start(int m) const;
    void iterate(int iter, double f, double pgNorm, const double* x, const double* g) const;
    void details(int segments, int freeCount, int entering, int leaving, int evaluations,
                 double stp) const;
    void skippedUpdate() const;
    void finish(int iter, int evaluations, int skipped, double f, double pgNorm,
                const double* x) const;
};

}  // namespace lbfgsb
}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_LBFGSB_ENGINE_H
