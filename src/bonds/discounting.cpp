// Discounting under the street (ICMA compounding, simple in the last period), Moosmuller and
// Braess-Fangmeyer conventions; the formulas are on the R help page "bond-yields".
#include "discounting.h"

#include <cmath>
#include <stdexcept>

#include "../numerics/zeroin.h"

namespace tandrel {
namespace detail {
namespace {

// A value with its first two derivatives in the yield.
struct Jet {
    double v, d1, d2;
    Jet operator*(const Jet& o) const {
        return {v * o.v, d1 * o.v + v * o.d1, d2 * o.v + 2 * d1 * o.d1 + v * o.d2};
    }
};

// (1 + y/f)^-u.
Jet compound(double u, double y, int f) {
    const double g = std::exp(-u * std::log1p(y / f));
    const double a = 1 / (f + y);  // 1 / (f (1 + y/f))
    return {g, -u * a * g, u * (u + 1) * a * a * g};
}

// 1 / (1 + t y/f).
Jet simple(double t, double y, int f) {
    const double s = t / f;
    const double g = 1 / (1 + s * y);
    return {g, -s * g * g, 2 * s * s * g * g * g};
}

// (1 + y)^-q.
Jet annual(double q, double y) {
    const double g = std::exp(-q * std::log1p(y));
    const double a = 1 / (1 + y);
    return {g, -q * a * g, q * (q + 1) * a * a * g};
}

bool isBraessFangmeyer(const Position& p) { return p.convention == FinEnum::BF_BRAESS_FANGMEYER; }

// The discount factor of a payment `offset` periods after the first one.
Jet discount(const Position& p, double offset, double y) {
    if (p.n == 1) return simple(p.t1, y, p.frequency);
    switch (p.convention) {
        case FinEnum::BF_MOOSMULLER:
            return simple(p.t1, y, p.frequency) * compound(offset, y, p.frequency);
        case FinEnum::BF_BRAESS_FANGMEYER: {
            // Whole years compound annually, what is left of a year earns simple interest.
            const double years = std::floor(offset / p.frequency);
            return simple(p.t1, y, p.frequency) * annual(years, y) *
                   simple(offset - years * p.frequency, y, p.frequency);
        }
        default:
            return compound(p.t1 + offset, y, p.frequency);
    }
}

// Every payment with its offset from the first, in order.
template <typename Visit>
void eachPayment(const Position& p, Visit&& visit) {
    if (p.n == 1) {
        visit(0.0, p.firstCoupon + p.redemption);
        return;
    }
    visit(0.0, p.firstCoupon);
    const int regular = p.n - 2;
    for (int k = 1; k <= regular; ++k) visit(static_cast<double>(k), p.coupon);
    visit(regular + p.lastLength, p.lastCoupon + p.redemption);
}

// The lowest yield at which every discount factor is still positive.
double lowestYield(const Position& p) {
    double lowest = -static_cast<double>(p.frequency);
    const bool simpleToFirst = p.n == 1 || p.convention != FinEnum::BF_NONE;
    if (simpleToFirst && p.t1 > 1) lowest /= p.t1;
    if (isBraessFangmeyer(p) && lowest < -1) lowest = -1;
    return lowest;
}

void checkYield(const Position& p, double y) {
    if (!std::isfinite(y)) throw std::range_error("Bond: yield must be finite");
    if (!(y > lowestYield(p)))
        throw std::range_error("Bond: the yield makes a discount factor that is not positive");
}

double priceAt(const Position& p, double y) {
    const int f = p.frequency;
    if (p.n == 1) return (p.firstCoupon + p.redemption) / (1 + p.t1 * y / f);
    if (isBraessFangmeyer(p)) {
        double price = 0;
        eachPayment(
            p, [&](double offset, double amount) { price += amount * discount(p, offset, y).v; });
        return price;
    }
    const double r = y / f;
    const double logGrowth = std::log1p(r);
    const int regular = p.n - 2;
    // (1 + r)^-regular less one, for the sum's precision near r = 0.
    const double towardRegular = std::expm1(-regular * logGrowth);
    const double regularSum = r == 0 ? regular : -towardRegular / r;
    const double lastPeriod = p.lastLength == 1 ? 1 / (1 + r) : std::exp(-p.lastLength * logGrowth);
    const double toFirst =
        p.convention == FinEnum::BF_MOOSMULLER ? 1 / (1 + p.t1 * r) : std::exp(-p.t1 * logGrowth);
    return toFirst * (p.firstCoupon + p.coupon * regularSum +
                      (p.lastCoupon + p.redemption) * (1 + towardRegular) * lastPeriod);
}

}  // namespace

double dirtyPriceAt(const Position& p, double yield) {
    checkYield(p, yield);
    return priceAt(p, yield);
}

PriceSensitivity sensitivityAt(const Position& p, double yield) {
    checkYield(p, yield);
    PriceSensitivity s{0, 0, 0, 0};
    eachPayment(p, [&](double offset, double amount) {
        const Jet d = discount(p, offset, yield);
        s.price += amount * d.v;
        s.slope += amount * d.d1;
        s.curvature += amount * d.d2;
        s.timeWeighted += amount * d.v * (p.t1 + offset) / p.frequency;
    });
    return s;
}

double yieldAt(const Position& p, double dirtyPrice) {
    if (!(std::isfinite(dirtyPrice) && dirtyPrice > 0))
        throw std::range_error("Bond: price must be finite and positive");
    const int f = p.frequency;
    if (p.n == 1) {
        if (!(p.t1 > 0)) throw std::range_error("Bond: the price does not depend on the yield");
        return ((p.firstCoupon + p.redemption) / dirtyPrice - 1) * f / p.t1;
    }
    // The usual approximation (coupon plus the pull to redemption, over the mean of the clean
    // price and redemption) starts the search; the bracket grows from it until it holds the root.
    const double years = (p.t1 + p.n - 2 + p.lastLength) / f;
    const double clean = dirtyPrice - p.accrued;
    const double start =
        (p.coupon * f + (p.redemption - clean) / years) / ((p.redemption + clean) / 2);
    const double lowest = lowestYield(p);
    auto excess = [&](double y) { return priceAt(p, y) - dirtyPrice; };
    double a = start > lowest ? start : lowest / 2;
    double fa = excess(a);
    if (fa == 0) return a;
    // The first step goes a little past where the slope of a par bond would put the root.
    const double r0 = std::fmax(a / f, 1e-4 - 1);
    const double periods = years * f;
    const double parSlope =
        dirtyPrice * (r0 == 0 ? periods : -std::expm1(-periods * std::log1p(r0)) / r0) / f;
    double step = std::fabs(fa) / parSlope * 1.2 + 1e-9;
    double b = a, fb = fa;
    for (int tries = 0;; ++tries) {
        if (tries == 200) throw std::range_error("Bond: no yield gives the price");
        a = b;
        fa = fb;
        // A price above the target calls for a higher yield.
        b = fa > 0 ? a + step : std::fmax(a - step, (a + lowest) / 2);
        if (!std::isfinite(b)) throw std::range_error("Bond: no yield gives the price");
        fb = excess(b);
        if (fb == 0) return b;
        if ((fa > 0) != (fb > 0)) break;
        step *= 4;
    }
    double tol = 1e-15;
    int maxit = 200;
    const double root = brentZero(a, b, fa, fb, excess, &tol, &maxit);
    if (maxit < 0 || !std::isfinite(root)) throw std::range_error("Bond: no yield gives the price");
    return root;
}

}  // namespace detail
}  // namespace tandrel
