// Line search of More and Thuente (1994): a step satisfying the strong Wolfe conditions
//   phi(stp) <= phi(0) + ftol stp phi'(0),   |phi'(stp)| <= gtol |phi'(0)|,
// found by safeguarded cubic and quadratic interpolation inside an interval of uncertainty
// that shrinks around the point of lowest value.
#include <algorithm>
#include <cmath>

#include "engine.h"

namespace tandrel {
namespace detail {
namespace lbfgsb {

namespace {

constexpr double ftol = 1e-3;
constexpr double gtol = 0.9;
constexpr double xtol = 0.1;
constexpr double extrapolateLow = 1.1;
constexpr double extrapolateHigh = 4.0;

// Minimizer of the cubic through a and b (values and slopes), for an interval that brackets it.
double cubicMinimizer(const SearchPoint& a, const SearchPoint& b) {
    const double theta = 3.0 * (a.value - b.value) / (b.step - a.step) + a.slope + b.slope;
    const double s = std::max({std::fabs(theta), std::fabs(a.slope), std::fabs(b.slope)});
    double gamma =
        s * std::sqrt(std::max(0.0, (theta / s) * (theta / s) - (a.slope / s) * (b.slope / s)));
    if (b.step < a.step) gamma = -gamma;
    const double p = (gamma - a.slope) + theta;
    const double q = ((gamma - a.slope) + gamma) + b.slope;
    return a.step + (p / q) * (b.step - a.step);
}

// Minimizer of the quadratic through a (value and slope) and b's value.
double quadraticMinimizer(const SearchPoint& a, const SearchPoint& b) {
    const double width = b.step - a.step;
    return a.step + (a.slope / ((a.value - b.value) / width + a.slope)) / 2.0 * width;
}

// Zero of the slope interpolated linearly between a and b.
double secantStep(const SearchPoint& a, const SearchPoint& b) {
    return b.step + (b.slope / (b.slope - a.slope)) * (a.step - b.step);
}

// One safeguarded step: from the best point, the other end of the interval and the trial,
// updates the interval and returns the next trial step; lo and hi bound an extrapolation.
double nextTrial(SearchPoint& best, SearchPoint& other, const SearchPoint& trial, bool& bracketed,
                 double lo, double hi) {
    const double stp = trial.step;
    const bool oppositeSlopes =
        (best.slope < 0.0 && trial.slope > 0.0) || (best.slope > 0.0 && trial.slope < 0.0);
    double next;
    if (trial.value > best.value) {
        // Higher value: the minimizer lies between best and trial.
        const double cubic = cubicMinimizer(best, trial);
        const double quad = quadraticMinimizer(best, trial);
        next = std::fabs(cubic - best.step) < std::fabs(quad - best.step)
                   ? cubic
                   : cubic + (quad - cubic) / 2;
        bracketed = true;
    } else if (oppositeSlopes) {
        // Lower value, slope changed sign: bracketed between trial and best.
        const double cubic = cubicMinimizer(trial, best);
        const double secant = secantStep(best, trial);
        next = std::fabs(cubic - stp) > std::fabs(secant - stp) ? cubic : secant;
        bracketed = true;
    } else if (std::fabs(trial.slope) < std::fabs(best.slope)) {
        // Lower value, same slope sign, slope shrinking: the cubic is used only if it has a
        // minimizer beyond the trial, or tends to infinity in the direction of the step.
        const double theta =
            3.0 * (best.value - trial.value) / (stp - best.step) + best.slope + trial.slope;
        const double s =
            std::max({std::fabs(theta), std::fabs(best.slope), std::fabs(trial.slope)});
        double gamma = s * std::sqrt(std::max(0.0, (theta / s) * (theta / s) -
                                                       (best.slope / s) * (trial.slope / s)));
        if (stp > best.step) gamma = -gamma;
        const double p = (gamma - trial.slope) + theta;
        const double q = (gamma + (best.slope - trial.slope)) + gamma;
        const double r = p / q;
        double cubic;
        if (r < 0.0 && gamma != 0.0)
            cubic = stp + r * (best.step - stp);
        else
            cubic = stp > best.step ? hi : lo;
        const double secant = secantStep(best, trial);
        if (bracketed) {
            next = std::fabs(cubic - stp) < std::fabs(secant - stp) ? cubic : secant;
            const double limit = stp + 0.66 * (other.step - stp);
            next = stp > best.step ? std::min(limit, next) : std::max(limit, next);
        } else {
            next = std::fabs(cubic - stp) > std::fabs(secant - stp) ? cubic : secant;
            next = std::min(hi, std::max(lo, next));
        }
    } else {
        // Lower value, same slope sign, slope not shrinking.
        if (bracketed)
            next = cubicMinimizer(trial, other);
        else
            next = stp > best.step ? hi : lo;
    }

    if (trial.value > best.value) {
        other = trial;
    } else {
        if (oppositeSlopes) other = best;
        best = trial;
    }
    return next;
}

}  // namespace

void startLineSearch(LineSearch& ls, double f0, double g0, double stp, double stpmin,
                     double stpmax) {
    ls.finit = f0;
    ls.ginit = g0;
    ls.gtest = ftol * g0;
    ls.best = ls.other = SearchPoint{0.0, f0, g0};
    ls.width = stpmax - stpmin;
    ls.width1 = 2.0 * ls.width;
    ls.stp = stp;
    ls.stpmin = stpmin;
    ls.stpmax = stpmax;
    ls.stmin = 0.0;
    ls.stmax = stp + extrapolateHigh * stp;
    ls.stage = 1;
    ls.bracketed = false;
}

LineSearchStep advanceLineSearch(LineSearch& ls, double f, double g) {
    const double ftest = ls.finit + ls.stp * ls.gtest;
    if (ls.stage == 1 && f <= ftest && g >= 0.0) ls.stage = 2;

    if (f <= ftest && std::fabs(g) <= gtol * (-ls.ginit)) return LineSearchStep::Converged;
    if (ls.bracketed && (ls.stp <= ls.stmin || ls.stp >= ls.stmax)) return LineSearchStep::Stalled;
    if (ls.bracketed && ls.stmax - ls.stmin <= xtol * ls.stmax) return LineSearchStep::Stalled;
    if (ls.stp == ls.stpmax && f <= ftest && g <= ls.gtest) return LineSearchStep::Stalled;
    if (ls.stp == ls.stpmin && (f > ftest || g >= ls.gtest)) return LineSearchStep::Stalled;

    const SearchPoint trial{ls.stp, f, g};
    double next;
    if (ls.stage == 1 && f <= ls.best.value && f > ftest) {
        // Until a point of sufficient decrease is found, work on psi = phi - ftol phi'(0) stp,
        // whose minimizers satisfy the conditions; then convert the interval back.
        const double shift = ls.gtest;
        const auto toPsi = [shift](const SearchPoint& p) {
            return SearchPoint{p.step, p.value - p.step * shift, p.slope - shift};
        };
        const auto fromPsi = [shift](const SearchPoint& p) {
            return SearchPoint{p.step, p.value + p.step * shift, p.slope + shift};
        };
        SearchPoint best = toPsi(ls.best), other = toPsi(ls.other);
        next = nextTrial(best, other, toPsi(trial), ls.bracketed, ls.stmin, ls.stmax);
        ls.best = fromPsi(best);
        ls.other = fromPsi(other);
    } else {
        next = nextTrial(ls.best, ls.other, trial, ls.bracketed, ls.stmin, ls.stmax);
    }

    const double stx = ls.best.step, sty = ls.other.step;
    if (ls.bracketed) {
        // Bisect when the interval did not shrink enough over two steps.
        if (std::fabs(sty - stx) >= 0.66 * ls.width1) next = stx + 0.5 * (sty - stx);
        ls.width1 = ls.width;
        ls.width = std::fabs(sty - stx);
        ls.stmin = std::min(stx, sty);
        ls.stmax = std::max(stx, sty);
    } else {
        ls.stmin = next + extrapolateLow * (next - stx);
        ls.stmax = next + extrapolateHigh * (next - stx);
    }
    next = std::min(ls.stpmax, std::max(ls.stpmin, next));
    // Fall back to the best point when rounding leaves nothing better to try.
    if (ls.bracketed &&
        (next <= ls.stmin || next >= ls.stmax || ls.stmax - ls.stmin <= xtol * ls.stmax))
        next = stx;
    ls.stp = next;
    return LineSearchStep::Evaluate;
}

}  // namespace lbfgsb
}  // namespace detail
}  // namespace tandrel
