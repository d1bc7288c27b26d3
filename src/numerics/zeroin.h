// Brent's zero finder behind RootFinder1D: bisection safeguarding secant and inverse quadratic
// interpolation.
#ifndef TANDREL_NUMERICS_ZEROIN_H
#define TANDREL_NUMERICS_ZEROIN_H

#include <cfloat>
#include <cmath>

namespace tandrel {
namespace detail {

// A zero of f in [a, b], given fa = f(a) and fb = f(b) of opposite signs, by Brent's method
// (R. P. Brent, Algorithms for Minimization without Derivatives, 1973, ch. 4), with the
// interpolation step bounded by the last step taken, which takes the same path as uniroot.
//
// On entry *tol is the accuracy wanted (the width of the final bracket, to which 4 * DBL_EPSILON
// * |root| is added) and *maxit the most evaluations of f allowed. On return *tol holds the
// width of the last bracket and *maxit the evaluations used, or -1 when the limit was reached
// first. Exceptions thrown by f propagate; nothing is held across the calls. A template, so
// that each caller's evaluation is inlined into the loop rather than reached by a pointer.
template <typename Evaluate>
double brentZero(double a, double b, double fa, double fb, Evaluate&& f, double* tol, int* maxit) {
    // b is the best estimate so far, a the previous one and [b, c] (either order) brackets
    // the zero.
    const double halfTol = *tol / 2;
    const int limit = *maxit;
    double c = a;
    double fc = fa;

    for (int used = 0;; ++used) {
        const double lastStep = b - a;
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double stepTol = 2 * DBL_EPSILON * std::fabs(b) + halfTol;
        const double m = 0.5 * c - 0.5 * b;  // c - b may overflow on a wide bracket
        // Written so that a NaN anywhere never passes for convergence.
        if (std::fabs(m) <= stepTol || fb == 0) {
            *tol = std::fabs(c - b);
            *maxit = used;
            return b;
        }
        if (used >= limit) {
            *tol = std::fabs(c - b);
            *maxit = -1;
            return b;
        }

        double step = m;  // bisection unless interpolation is both safe and fast
        if (std::fabs(lastStep) >= stepTol && std::fabs(fa) > std::fabs(fb)) {
            const double s = fb / fa;
            double p;
            double q;
            if (a == c) {  // secant
                p = 2 * m * s;
                q = 1 - s;
            } else {  // inverse quadratic through a, b and c
                q = fa / fc;
                const double r = fb / fc;
                p = s * (2 * m * q * (q - r) - (b - a) * (r - 1));
                q = (q - 1) * (r - 1) * (s - 1);
            }
            if (p > 0) {
                q = -q;
            } else {
                p = -p;
            }
            // The point must fall well inside the bracket, and the step must be less than
            // half the last one. Brent's original compares with the step before the last;
            // the last one bisects sooner when interpolation crawls, as it does near a
            // multiple root or on a very flat function.
            if (2 * p < 3 * m * q - std::fabs(stepTol * q) && p < std::fabs(0.5 * lastStep * q)) {
                step = p / q;
            }
        }

        a = b;
        fa = fb;
        b += std::fabs(step) > stepTol ? step : (m > 0 ? stepTol : -stepTol);
        fb = f(b);
        if ((fb > 0 && fc > 0) || (fb < 0 && fc < 0)) {
            c = a;
            fc = fa;
        }
    }
}


}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_NUMERICS_ZEROIN_H
