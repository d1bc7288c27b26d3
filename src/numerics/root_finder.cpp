// RootFinder1D: checks the bracket, then runs Brent's method on the caller's function, whether
// a Function1D or a client's callback.
#include <tandrel/numerics.h>

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "../api/hooks.h"
#include "zeroin.h"

namespace tandrel {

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

// By the signs rather than by the sign of the product, which underflows to zero for tiny
// values and is NaN for a NaN one.
bool oppositeSigns(double x, double y) { return (x < 0 && y > 0) || (x > 0 && y < 0); }

// The search for any function of one variable; `value` is called directly, so that the
// library's own callers and a client's callback each pay one call per evaluation.
template <typename Value>
double findRoot(Value&& value, double lower, double upper, double tol, int maxit) {
    if (lower >= upper) {
        throw std::range_error("RootFinder1D:zeroin: xlo must be less than xhi");
    }
    if (!std::isfinite(lower) || !std::isfinite(upper)) {
        throw std::range_error("RootFinder1D::zeroin: bracket ends must be finite");
    }
    const double fLower = value(lower);
    const double fUpper = value(upper);
    if (!oppositeSigns(fLower, fUpper)) {
        // The message re-evaluates f at both ends, as it always has: callers counting
        // evaluations see four before this failure.
        std::ostringstream message;
        message << "RootFinder1D::zeroin: roots not bracketed:\n"
                << "f(xmin = " << lower << ") = " << formatNumber(value(lower)) << "\n"
                << "f(xmax = " << upper << ") = " << formatNumber(value(upper));
        throw std::range_error(message.str());
    }

    // A NaN value would steer the search by comparisons that all fail, to a point that is no
    // root.
    auto checkedValue = [&value](double x) {
        const double y = value(x);
        if (std::isnan(y))
            throw std::range_error("RootFinder1D::zeroin: f(x = " + formatNumber(x) + ") is NaN");
        return y;
    };
    double accuracy = tol;
    int iterations = maxit;
    const double root =
        detail::brentZero(lower, upper, fLower, fUpper, checkedValue, &accuracy, &iterations);
    if (iterations < 0) {
        throw std::range_error("RootFinder1D::zeroin: no convergence after " +
                               std::to_string(maxit) + " iterations");
    }
    return root;
}

}  // namespace

double RootFinder1D::zeroin(Function1D& f, double lower, double upper, double tol, int maxit) {
    return findRoot([&f](double x) { return f.value(x); }, lower, upper, tol, maxit);
}

// A client's function, which reports a failure rather than throwing: the library's frames are
// left by CallbackFailure, and the client rethrows what its function threw. This form serves
// clients built before version 4 of the table.
double detail::zeroinThroughCallback(RootFinder1D*, Function1DCallback f, void* context,
                                     double lower, double upper, double tol, int maxit) {
    return findRoot(
        [f, context](double x) {
            double y;
            if (f(context, x, &y) != 0) throw detail::CallbackFailure();
            return y;
        },
        lower, upper, tol, maxit);
}

// The callback of clients built since version 4. Only a NaN can be a failure, so the test of
// the flag hides behind the NaN check that every evaluation makes anyway.
double detail::zeroinThroughValueCallback(RootFinder1D*, Function1DValueCallback f,
                                          void* context, const bool* failed, double lower,
                                          double upper, double tol, int maxit) {
    return findRoot(
        [f, context, failed](double x) {
            const double y = f(context, x);
            if (std::isnan(y) && *failed) throw detail::CallbackFailure();
            return y;
        },
        lower, upper, tol, maxit);
}

}  // namespace tandrel
