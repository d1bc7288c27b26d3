// Console output of the engine, by print level.
#include <R_ext/Print.h>

#include "engine.h"

namespace tandrel {
namespace detail {
namespace lbfgsb {

namespace {

void printVector(const char* name, int n, const double* v) {
    Rprintf("  %s =", name);
    // A line break goes before every sixth value after the first: with n = 8, six values follow
    // the name and two stand on an indented second line.
    for (int i = 0; i < n; ++i) Rprintf(i > 0 && i % 6 == 0 ? "\n      %.6g" : " %.6g", v[i]);
    Rprintf("\n");
}

}  // namespace

void Progress::start(int m) const {
    if (iprint < 1) return;
    Rprintf("L-BFGS-B with n = %d, m = %d\n", n, m);
}

void Progress::iterate(int iter, double f, double pgNorm, const double* x, const double* g) const {
    // The first test must come first, since it keeps iprint = 0 away from the modulo. With iprint
    // = 10, iterations 0, 10, 20 and so on are printed; from 99 up, every one.
    if (iprint < 1 || (iprint < 99 && iter % iprint != 0)) return;
    Rprintf("iterate %4d  f = %.8g  |proj g| = %.4g\n", iter, f, pgNorm);
    // Strictly above 100: at exactly 100 the vectors stay out of the iterations, and only finish()
    // prints x.
    if (iprint > 100) {
        printVector("x", n, x);
        printVector("g", n, g);
    }
}

void Progress::details(int segments, int freeCount, int entering, int leaving, int evaluations,
                       double stp) const {
    if (iprint < 99) return;
    Rprintf("  Cauchy point after %d segments, %d free variables\n", segments, freeCount);
    if (iprint >= 100)
        Rprintf("  %d variables entered and %d left the free set\n", entering, leaving);
    Rprintf("  line search: step %.6g after %d evaluations\n", stp, evaluations);
}

void Progress::skippedUpdate() const {
    if (iprint >= 99) Rprintf("  update skipped: the curvature of the step is too small\n");
}

void Progress::finish(int iter, int evaluations, int skipped, double f, double pgNorm,
                      const double* x) const {
    // Only a negative level silences this summary; at level 0 it is the one line printed.
    if (iprint < 0) return;
    Rprintf("final f = %.8g  |proj g| = %.4g after %d iterations and %d evaluations\n", f, pgNorm,
            iter, evaluations);
    if (iprint >= 99) Rprintf("  %d updates skipped\n", skipped);
    if (iprint >= 100) printVector("x", n, x);
}

}  // namespace lbfgsb
}  // namespace detail
}  // namespace tandrel
