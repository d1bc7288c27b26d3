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

#include <cstddef>
#include <vector>

namespace tandrel {
namespace detail {
namespace lbfgsb {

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
    double project(int i, double v) const {
        if (hasLower(i) && v < lower[i]) return lower[i];
        if (hasUpper(i) && v > upper[i]) return upper[i];
        return v;
    }
};

inline double dot(int n, const double* a, const double* b) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += a[i] * b[i];
    return sum;
}

// The last k <= m correction pairs and the small matrices of the compact form, kept in the
// caller's work array so that they survive between reverse-communication calls. Columns are
// stored oldest first.
class LimitedMemory {
  public:
    static std::size_t storageSize(int n, int m) {
        const std::size_t nn = static_cast<std::size_t>(n), mm = static_cast<std::size_t>(m);
        return 2 * mm * nn + 3 * mm * mm;
    }

    LimitedMemory(int n, int m, double* storage, int& count, double& theta);

    int size() const { return count_; }
    double theta() const { return theta_; }

    // Row i of W = [Y, theta S]: 2k values.
    void rowOfW(int i, double* w) const;
    // out = M v for a 2k vector v.
    void applyMiddle(const double* v, double* out) const;
    // The 2k x 2k matrix M^-1 = [[-D, L'], [L, theta S'S]], column-major.
    void middleInverse(double* out) const;

    // Appends a pair (dropping the oldest when full). Returns false when the middle matrix has
    // lost positive definiteness; the caller then resets.
    bool add(const double* s, const double* y, double sy, double yy);
    void reset();

  private:
    std::size_t at(int i, int j) const { return i + static_cast<std::size_t>(j) * m_; }
    double& sy(int i, int j) const { return SY_[at(i, j)]; }  // s_i' y_j
    double& ss(int i, int j) const { return SS_[at(i, j)]; }  // s_i' s_j
    double& chol(int i, int j) const { return J_[at(i, j)]; }
    bool factorMiddle();

    int n_, m_;
    double *S_, *Y_, *SY_, *SS_, *J_;
    int& count_;
    double& theta_;
};

// Generalized Cauchy point from x along the projected steepest-descent path of the model.
// Writes the point to xcp, c = W'(xcp - x) (2k values) and every variable's status; returns the
// number of path segments explored.
int cauchyPoint(const Box& box, const double* x, const double* g, const LimitedMemory& memory,
                double* xcp, std::vector<double>& c, int* status);

// Minimizes the model over the variables left free at the Cauchy point and writes the end point
// of the search direction to xbar (feasible). Returns false when the reduced system is singular.
bool subspaceStep(const Box& box, const double* x, const double* g, const double* xcp,
                  const std::vector<double>& c, const int* status, const LimitedMemory& memory,
                  double* xbar);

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
