// RootFinder1D: checks the bracket, then runs Brent's method on the caller's function.
#include <tandrel/numerics.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "zeroin.h"

namespace tandrel {

namespace {

double evaluateFunction1D(double x, void* info) { return static_cast<Function1D*>(info)->value(x); }

}  // namespace

double RootFinder1D::zeroin(Function1D& f, double lower, double upper, double tol, int maxit) {
    if (lower >= upper) {
        throw std::range_error("RootFinder1D:zeroin: xlo must be less than xhi");
    }
    const double fLower = f.value(lower);
    const double fUpper = f.value(upper);
    if (fLower * fUpper >= 0) {
        // The message re-evaluates f at both ends, as it always has: callers counting
        // evaluations see four before this failure.
        std::ostringstream message;
        message << "RootFinder1D::zeroin: roots not bracketed:\n"
                << "f(xmin = " << lower << ") = " << f.value(lower) << "\n"
                << "f(xmax = " << upper << ") = " << f.value(upper);
        throw std::range_error(message.str());
    }

    double accuracy = tol;
    int iterations = maxit;
    const double root = detail::brentZero(lower, upper, fLower, fUpper, evaluateFunction1D, &f,
                                          &accuracy, &iterations);
    if (iterations < 0) {
        throw std::range_error("RootFinder1D::zeroin: no convergence after " +
                               std::to_string(maxit) + " iterations");
    }
    return root;
}

}  // namespace tandrel
