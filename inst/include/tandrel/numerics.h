// Numerical routines for native callers: complex gamma and integer power, Fourier transforms
// through R's fft, the bound-constrained minimizer and the one-dimensional root finder.
#if !defined(TANDREL_H) && !defined(TANDREL_BUILDING_LIBRARY)
#include <tandrel.h>  // client code takes every family with the definitions that reach the library
#elif !defined(TANDREL_NUMERICS_H)
#define TANDREL_NUMERICS_H

#include <tandrel/forward.h>

#include <complex>
#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace tandrel {

// ---- Complex gamma and integer power -------------------------------------------------------

// Gamma of a complex argument: Lanczos series (g = 7, nine terms) for Re(z) >= 0.5, the
// reflection formula below that. Finite wherever |Gamma(z)| is representable, an infinity where
// it overflows and zero where it underflows; NaN in both parts at the poles 0, -1, -2, ... and
// for a non-finite argument. Never an exception.
std::complex<double> cgamma(std::complex<double> z);

// x raised to the integer power n by repeated squaring; a negative n takes one reciprocal of
// the whole positive power, computed without leaving the range (pown(2, -1074) is 2^-1074).
double pown(double x, int n);

// ---- Fourier transforms --------------------------------------------------------------------

// Discrete Fourier transforms computed by the fft of package stats, which must be attached.
// The inverse transform is R's unnormalised one (no division by the number of elements). R's
// errors arrive as Rcpp::eval_error, a detached stats as Rcpp::no_such_env.
Rcpp::ComplexVector fft1d(Rcpp::ComplexVector z, bool inverse);
std::vector<std::complex<double> > fft1d(std::vector<std::complex<double> > z, bool inverse);

// Two-dimensional transforms. The nested form holds rows: z[r][c] is row r, column c; it must
// have at least one row and rows of equal length, else std::range_error.
Rcpp::ComplexMatrix fft2d(Rcpp::ComplexMatrix z, bool inverse);
std::vector<std::vector<std::complex<double> > > fft2d(
    std::vector<std::vector<std::complex<double> > > z, bool inverse);

// ---- Bound-constrained minimizer -----------------------------------------------------------

// Task buffer length and integer work size of setulb's reverse-communication contract.
constexpr int lbfgsbTaskSize = 60;
inline std::size_t lbfgsbIntWorkSize(int n) { return 3 * static_cast<std::size_t>(n); }

// Double work size for n parameters and m stored correction pairs. A size beyond any allocation
// saturates instead of wrapping round to a small one that the engine would overrun.
inline std::size_t lbfgsbWorkSize(int n, int m) {
    if (n <= 0 || m <= 0) return 0;  // the engine rejects these before touching the work area
    const double exact = (2.0 * m + 4.0) * n + 11.0 * m * m + 8.0 * m;
    if (exact >= 0.5 * static_cast<double>(std::numeric_limits<std::size_t>::max()))
        return std::numeric_limits<std::size_t>::max();
    const std::size_t nn = static_cast<std::size_t>(n), mm = static_cast<std::size_t>(m);
    return (2 * mm + 4) * nn + 11 * mm * mm + 8 * mm;
}

// One step of the L-BFGS-B method (limited-memory BFGS with bounds), by reverse communication.
// Set task to "START" and call repeatedly: on "FG..." evaluate f and g at x and call again; on
// "NEW_X" an iteration has finished (call again to go on); a task beginning "CONVERGENCE",
// "ABNORMAL_TERMINATION_IN_LNSRCH", "WARNING" or "ERROR" ends the run. nbd[i] is 0 (free),
// 1 (lower bound only), 2 (both) or 3 (upper bound only). iprint < 0 is silent, 0 prints one line
// at the end, 1..98 every iprint iterations, 99 every iteration, 100 also changes of the free
// set and the final x, above 100 also x and g at every iteration; all through Rprintf.
// wa holds lbfgsbWorkSize(n, m) doubles, iwa lbfgsbIntWorkSize(n) ints, task lbfgsbTaskSize
// chars; lsave (4), isave (44) and dsave (29) carry the state between calls.
void setulb(int n, int m, double* x, const double* l, const double* u, const int* nbd, double* f,
            double* g, double factr, const double* pgtol, double* wa, int* iwa, char* task,
            int iprint, int* lsave, int* isave, double* dsave);

// An objective for ConstrainedMinimizer. valueAndGradient writes the value at x to *f and the
// gradient to g[0..n-1].
class DifferentiableFunction {
  public:
    virtual void valueAndGradient(int n, double* x, double* f, double* g) = 0;
    virtual ~DifferentiableFunction() = default;
};

// Minimizes a smooth function over a box [lowerBounds, upperBounds] by L-BFGS-B, starting from
// params (the midpoint of the box unless the caller changes it) and leaving the solution there.
// The bound arrays are borrowed: the caller keeps them alive for the lifetime of the instance.
// traceLevel: 0 shows only how the run ended, 1 adds "iter" lines every reportInterval
// iterations and the closing line, 2 to 6 the engine's trace from one final line (2) through a
// report every reportInterval iterations (3, the default) to every iteration with x and g (6).
class ConstrainedMinimizer {
    // Storage behind the owned arrays below; declared first so it exists before they point in.
    std::vector<double> paramsStore_, gradientStore_, paramScaleStore_, scaledParamsStore_;
    std::unique_ptr<double[]> workAreaStore_;
    std::vector<int> intWorkAreaStore_, boundTypesStore_;
    int allocatedParams_;
    int allocatedMemory_;

    void prepareWorkArrays();

    // Only for taking over an instance the library built for client code: the vectors keep
    // their buffers, so the public pointers stay valid.
    ConstrainedMinimizer(ConstrainedMinimizer&&) = default;

  public:
    int numParams;
    double* lowerBounds;
    double* upperBounds;
    double* params;
    double currentValue;
    double* gradient;
    double valueScale;
    double convergenceFactor;  // factr: relative reduction tolerance, in units of DBL_EPSILON
    double gradientTolerance;  // pgtol: projected gradient tolerance
    int traceLevel;
    int maxIterations;
    int reportInterval;
    double* paramScale;
    double* scaledParams;
    double* workArea;
    int* intWorkArea;
    int* boundTypes;
    int memorySize;  // stored correction pairs; the work area follows a change of it
    // How the last run ended: the engine's task text ("CONVERGENCE: ...", "WARNING: ...",
    // "ERROR: ...", "ABNORMAL_TERMINATION_IN_LNSRCH", or "NEW_X" when maxIterations stopped it),
    // and whether that text reports convergence. Empty and false before the first run and after
    // a run that an exception from the objective or a non-finite value cut short.
    std::string finalTask;
    bool converged;

    // Throws std::range_error when n < 1 or a bound is missing, not finite or crosses the other.
    ConstrainedMinimizer(int n, double* lower, double* upper);
    ConstrainedMinimizer(const ConstrainedMinimizer&) = delete;
    ConstrainedMinimizer& operator=(const ConstrainedMinimizer&) = delete;
    ~ConstrainedMinimizer();

    // Returns the final value times valueScale. Throws std::range_error on a non-finite
    // objective value, when the engine ends the run before the objective was ever evaluated
    // (a non-finite start or convergenceFactor: "ConstrainedMinimizer: " and the engine's task
    // text), and when memorySize needs a work area too large to allocate ("ConstrainedMinimizer:
    // memorySize is too large"); exceptions of the objective pass through unchanged.
    double minimize(DifferentiableFunction& objective);
};

// ---- One-dimensional root finder -----------------------------------------------------------

// A real function of one real variable, implemented by callers of RootFinder1D.
class Function1D {
  public:
    virtual double value(double x) = 0;
    virtual ~Function1D() {}
};

namespace detail {

// Defined in the header, as static members of a class template, so that clients use them
// without linking to the library.
template <typename Unused = void>
struct RootFinder1DStatics {
    static const int MAXITER = 1000;         // iteration limit
    static constexpr double EPS = 1e-8;      // tolerance on the root
    static constexpr double xlo = 0.0;       // lower end of the bracket
    static constexpr double xhi = 1000.0;    // upper end of the bracket
};

template <typename Unused>
const int RootFinder1DStatics<Unused>::MAXITER;
template <typename Unused>
constexpr double RootFinder1DStatics<Unused>::EPS;
template <typename Unused>
constexpr double RootFinder1DStatics<Unused>::xlo;
template <typename Unused>
constexpr double RootFinder1DStatics<Unused>::xhi;

}  // namespace detail

// Brent's method on a bracketing interval. Holds no state: one instance serves any number of
// searches. Exceptions thrown by the function reach the caller of zeroin unchanged.
class RootFinder1D : public detail::RootFinder1DStatics<> {
  public:

    // A root of f in [lower, upper], located to within tol. Throws std::range_error when
    // lower >= upper, when an end is not finite, when f(lower) and f(upper) do not have opposite
    // signs (a root exactly at an end and a NaN value included), when f is NaN at a point of the
    // search, or when maxit iterations do not reach the tolerance.
    double zeroin(Function1D& f, double lower = xlo, double upper = xhi, double tol = EPS,
                  int maxit = MAXITER);
};

}  // namespace tandrel

#endif  // TANDREL_NUMERICS_H
