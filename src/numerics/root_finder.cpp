// RootFinder1D: checks the bracket, then runs Brent's method on the caller's function.
#include <tandrel/numerics.h>

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "zeroin.h"

namespace tandrel {

const int RootFinder1D::MAXITER;
const double RootFinder1D::EPS = 1e-8;
const double RootFinder1D::xlo = 0.0;
const double RootFinder1D::xhi = 1000.0;

namespace {

// A number as the messages write it: the stream's default format, with R's spelling of the
// values that the platform's stream would write as "nan", "-nan" or "inf".
std::string formatNumber(double x) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "Inf" : "-Inf";
    std::ostringstream out;
    out << x;
    return out.str();
}

// A NaN value would steer the search by comparisons that all fail, to a point that is no root.
double evaluateFunction1D(double x, void* info) {
    const double value = static_cast<Function1D*>(info)->value(x);
    if (std::isnan(value))
        throw std::range_error("RootFinder1D::zeroin: f(x = " + formatNumber(x) + ") is NaN");
    return value;
}

// By the signs rather than by the sign of the product, which underflows to zero for tiny
// values and is NaN for a NaN one.
bool oppositeSigns(double x, double y) { return (x < 0 && y > 0) || (x > 0 && y < 0); }

}  // namespace

double RootFinder1D::zeroin(Function1D& f, double lower, double upper, double tol, int maxit) {
    if (lower >= upper) {
        throw std::range_error("RootFinder1D:zeroin: xlo must be less than xhi");
    }
    if (!std::isfinite(lower) || !std::isfinite(upper)) {
        throw std::range_error("RootFinder1D::zeroin: bracket ends must be finite");
    }
    const double fLower = f.value(lower);
    const double fUpper = f.value(upper);
    if (!oppositeSigns(fLower, fUpper)) {
        // The message re-evaluates f at both ends, as it always has: callers counting
        // evaluations see four before this failure.
        std::ostringstream message;
        message << "RootFinder1D::zeroin: roots not bracketed:\n"
                << "f(xmin = " << lower << ") = " << formatNumber(f.value(lower)) << "\n"
                << "f(xmax = " << upper << ") = " << formatNumber(f.value(upper));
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
