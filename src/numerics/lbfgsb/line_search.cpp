// Line search of More and Thuente (1994): a step satisfying the strong Wolfe conditions
//   phi(stp) <= phi(0) + ftol stp phi'(0),   |phi'(stp)| <= gtol |phi'(0)|,
// found by safeguarded cubic and quadratic interpolation inside an interval of uncertainty
// [stx, sty] that shrinks around a point of lowest value.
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

// Minimizer of the cubic through (a, fa, da) and (b, fb, db), for an interval that brackets it.
double cubicMinimizer(double a, double fa, double da, double b, double fb, double db) {
    const double theta = 3.0 * (fa - fb) / (b - a) + da + db;
    const double s = std::max({std::fabs(theta), std::fabs(da), std::fabs(db)});
    double gamma = s * std::sqrt(std::max(0.0, (theta / s) * (theta / s) - (da / s) * (db / s)));
    if (b < a) gamma = -gamma;
    const double p = (gamma - da) + theta;
    const double q = ((gamma - da) + gamma) + db;
    return a + (p / q) * (b - a);
}

double quadraticMinimizer(double a, double fa, double da, double b, double fb) {
    return a + (da / ((fa - fb) / (b - a) + da)) / 2.0 * (b - a);
}

double secantStep(double a, double da, double b, double db) {
    return b + (db / (db - da)) * (a - b);
}

// One safeguarded step: given the best point (stx, fx, dx), the other end (sty, fy, dy) and
// the trial (stp, fp, dp), updates the interval and returns the next trial.
double nextTrial(double& stx, double& fx, double& dx, double& sty, double& fy, double& dy,
                 double stp, double fp, double dp, bool& bracketed, double stpmin, double stpmax) {
    const bool oppositeSlopes = (dx < 0.0 && dp > 0.0) || (dx > 0.0 && dp < 0.0);
    double next;
    if (fp > fx) {
        // Higher value: the minimizer lies between stx and stp.
        const double cubic = cubicMinimizer(stx, fx, dx, stp, fp, dp);
        const double quad = quadraticMinimizer(stx, fx, dx, stp, fp);
        next = std::fabs(cubic - stx) < std::fabs(quad - stx) ? cubic : cubic + (quad - cubic) / 2;
        bracketed = true;
    } else if (oppositeSlopes) {
        // Lower value, slope changed sign: bracketed between stp and stx.
        const double cubic = cubicMinimizer(stp, fp, dp, stx, fx, dx);
        const double secant = secantStep(stx, dx, stp, dp);
        next = std::fabs(cubic - stp) > std::fabs(secant - stp) ? cubic : secant;
        bracketed = true;
    } else if (std::fabs(dp) < std::fabs(dx)) {
        // Lower value, same slope sign, slope shrinking: the cubic is used only if it has a
        // minimizer beyond stp, or tends to infinity in the direction of the step.
        const double theta = 3.0 * (fx - fp) / (stp - stx) + dx + dp;
        const double s = std::max({std::fabs(theta), std::fabs(dx), std::fabs(dp)});
        double gamma =
            s * std::sqrt(std::max(0.0, (theta / s) * (theta / s) - (dx / s) * (dp / s)));
        if (stp > stx) gamma = -gamma;
        const double p = (gamma - dp) + theta;
        const double q = (gamma + (dx - dp)) + gamma;
        const double r = p / q;
        double cubic;
        if (r < 0.0 && gamma != 0.0)
            cubic = stp + r * (stx - stp);
        else
            cubic = stp > stx ? stpmax : stpmin;
        const double secant = secantStep(stx, dx, stp, dp);
        if (bracketed) {
            next = std::fabs(cubic - stp) < std::fabs(secant - stp) ? cubic : secant;
            const double limit = stp + 0.66 * (sty - stp);
            next = stp > stx ? std::min(limit, next) : std::max(limit, next);
        } else {
            next = std::fabs(cubic - stp) > std::fabs(secant - stp) ? cubic : secant;
            next = std::min(stpmax, std::max(stpmin, next));
        }
    } else {
        // Lower value, same slope sign, slope not shrinking.
        if (bracketed)
            next = cubicMinimizer(stp, fp, dp, sty, fy, dy);
        else
            next = stp > stx ? stpmax : stpmin;
    }

    if (fp > fx) {
        sty = stp;
        fy = fp;
        dy = dp;
    } else {
        if (oppositeSlopes) {
            sty = stx;
            fy = fx;
            dy = dx;
        }
        stx = stp;
        fx = fp;
        dx = dp;
    }
    return next;
}

}  // namespace

void startLineSearch(LineSearch& ls, double f0, double g0, double stp, double stpmin,
                     double stpmax) {
    ls.finit = f0;
    ls.ginit = g0;
    ls.gtest = ftol * g0;
    ls.stx = ls.sty = 0.0;
    ls.fx = ls.fy = f0;
    ls.gx = ls.gy = g0;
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

    double next;
    if (ls.stage == 1 && f <= ls.fx && f > ftest) {
        // Until a point of sufficient decrease is found, work on psi = phi - ftol phi'(0) stp,
        // whose minimizers satisfy the conditions; then convert the interval back.
        double fxm = ls.fx - ls.stx * ls.gtest, gxm = ls.gx - ls.gtest;
        double fym = ls.fy - ls.sty * ls.gtest, gym = ls.gy - ls.gtest;
        next = nextTrial(ls.stx, fxm, gxm, ls.sty, fym, gym, ls.stp, f - ls.stp * ls.gtest,
                         g - ls.gtest, ls.bracketed, ls.stmin, ls.stmax);
        ls.fx = fxm + ls.stx * ls.gtest;
        ls.fy = fym + ls.sty * ls.gtest;
        ls.gx = gxm + ls.gtest;
        ls.gy = gym + ls.gtest;
    } else {
        next = nextTrial(ls.stx, ls.fx, ls.gx, ls.sty, ls.fy, ls.gy, ls.stp, f, g, ls.bracketed,
                         ls.stmin, ls.stmax);
    }

    if (ls.bracketed) {
        // Bisect when the interval did not shrink enough over two steps.
        if (std::fabs(ls.sty - ls.stx) >= 0.66 * ls.width1) next = ls.stx + 0.5 * (ls.sty - ls.stx);
        ls.width1 = ls.width;
        ls.width = std::fabs(ls.sty - ls.stx);
        ls.stmin = std::min(ls.stx, ls.sty);
        ls.stmax = std::max(ls.stx, ls.sty);
    } else {
        ls.stmin = next + extrapolateLow * (next - ls.stx);
        ls.stmax = next + extrapolateHigh * (next - ls.stx);
    }
    next = std::min(ls.stpmax, std::max(ls.stpmin, next));
    // Fall back to the best point when rounding leaves nothing better to try.
    if ((ls.bracketed && (next <= ls.stmin || next >= ls.stmax)) ||
        (ls.bracketed && ls.stmax - ls.stmin <= xtol * ls.stmax))
        next = ls.stx;
    ls.stp = next;
    return LineSearchStep::Evaluate;
}

}  // namespace lbfgsb
}  // namespace detail
}  // namespace tandrel
