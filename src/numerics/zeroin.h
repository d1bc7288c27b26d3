// Brent's zero finder behind RootFinder1D.
#ifndef TANDREL_NUMERICS_ZEROIN_H
#define TANDREL_NUMERICS_ZEROIN_H

namespace tandrel {
namespace detail {

using RealFunction = double (*)(double x, void* info);

// A zero of f in [a, b], given fa = f(a) and fb = f(b) of opposite signs, by Brent's method
// (R. P. Brent, Algorithms for Minimization without Derivatives, 1973, ch. 4), with the
// interpolation step bounded by the last step taken, which takes the same path as uniroot.
//
// On entry *tol is the accuracy wanted (the width of the final bracket, to which 4 * DBL_EPSILON
// * |root| is added) and *maxit the most evaluations of f allowed. On return *tol holds the
// width of the last bracket and *maxit the evaluations used, or -1 when the limit was reached
// first. Exceptions thrown by f propagate; nothing is held across the calls.
double brentZero(double a, double b, double fa, double fb, RealFunction f, void* info, double* tol,
                 int* maxit);

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_NUMERICS_ZEROIN_H
