// Locating a settlement date in a bond's schedule.
#include "position.h"

#include <stdexcept>

namespace tandrel {
namespace detail {
namespace {

// Turns bond terms and a settlement date into the Position that pricing reads. Layout sets out the
// regular dates and the first coupon; positionAt then decides whether settlement falls in an odd
// last period, before the first coupon or in a regular period, and accruedInterest turns the
// elapsed part into money. Amounts are per 100 and times are in coupon periods, not years. The
// terms are taken as consistent: positionAt itself tests only settlement against issue and
// maturity.
FinDate dateOf(int jdn) { return FinDate(jdn - FinDate::R_Offset); }

double accruedInterest(const BondTerms& terms, double periodCoupon, double accruedPeriods,
                       const FinDate& start, const FinDate& settlement) {
    if (terms.accrual == FinEnum::AC_STANDARD) return periodCoupon * accruedPeriods;
    // On the period's first day the extra day is made by moving the end one day on and passing no
    // extra to yearFrac, so the span is never empty. On later days the extra is passed instead.
    const int extra = terms.accrual == FinEnum::AC_YEAR_FRACTION_PLUS_1 ? 1 : 0;
    if (settlement.getJDN() == start.getJDN() && extra == 0) return 0;
    const FinDate end =
        settlement.getJDN() == start.getJDN() ? dateOf(start.getJDN() + 1) : settlement;
    const int days = settlement.getJDN() == start.getJDN() ? 0 : extra;
    // The annual coupon is used here, not the period's, because yearFrac counts in years.
    return 100 * terms.coupon * FinDate::yearFrac(start, end, terms.dayCount.convention(), days);
}

}  // namespace

Layout::Layout(const BondTerms& terms)
    : dates(terms.hasLastCoupon ? terms.lastCoupon : terms.maturity, terms.frequency,
            terms.monthEnd == FinEnum::ME_ADJUST_IF_EOM),
      oddLast(terms.hasLastCoupon),
      lastCouponJDN(terms.hasLastCoupon ? terms.lastCoupon.getJDN() : 0),
      hasFirst(terms.hasFirstCoupon || terms.hasIssue),
      firstCouponJDN(0),
      firstIndex(0),
      issueJDN(terms.hasIssue ? terms.issue.getJDN() : 0) {
    // A given first coupon takes precedence over the one derived from the issue date. With
    // neither, hasFirst stays false and positionAt skips its first-period case.
    if (terms.hasFirstCoupon) {
        firstCouponJDN = terms.firstCoupon.getJDN();
        firstIndex = dates.indexOf(firstCouponJDN);
    } else if (terms.hasIssue) {
        const int anchor = oddLast ? lastCouponJDN : terms.maturity.getJDN();
        // A dated date in the last regular period (or after it) leaves that period's end as
        // the first coupon.
        firstIndex = issueJDN >= anchor ? 0 : dates.following(issueJDN);
        firstCouponJDN = dates.at(firstIndex).getJDN();
        if (firstCouponJDN > anchor) firstCouponJDN = anchor;
    }
}

Position positionAt(const BondTerms& terms, const FinDate& settlement) {
    const int s = settlement.getJDN();
    const int maturity = terms.maturity.getJDN();
    // Guarantees that at least one payment is left, so n is never below 1.
    if (s >= maturity) throw std::range_error("Bond: settlement must be before maturity");
    if (terms.hasIssue && s < terms.issue.getJDN())
        throw std::range_error("Bond: settlement must not be before the issue date");

    const Layout layout(terms);
    const CouponDates& dates = layout.dates;
    const BondDayCount& dc = terms.dayCount;
    Position p;
    p.frequency = terms.frequency;
    p.convention = terms.yieldConvention;
    p.redemption = terms.redemption;
    p.coupon = 100 * terms.coupon / terms.frequency;
    p.lastLength = 1;
    p.lastCoupon = p.coupon;
    if (layout.oddLast) {
        p.lastLength = dates.periodsBetween(dateOf(layout.lastCouponJDN), terms.maturity, dc);
        // An odd period pays in proportion to its length: a regular 2.5 over half a period gives
        // 1.25.
        p.lastCoupon = p.coupon * p.lastLength;
    }

    double accruedPeriods;
    int start, end;
    // Tested first, and with >=, so settlement on lastCoupon itself treats that coupon as paid and
    // leaves only the final payment.
    if (layout.oddLast && s >= layout.lastCouponJDN) {
        start = layout.lastCouponJDN;
        end = maturity;
        p.n = 1;
        p.firstCoupon = p.lastCoupon;
        p.t1 = dates.periodsBetween(settlement, terms.maturity, dc);
        accruedPeriods = dates.periodsBetween(dateOf(start), settlement, dc);
    } else if (layout.hasFirst && s < layout.firstCouponJDN) {
        start = layout.issueJDN;
        end = layout.firstCouponJDN;
        const FinDate issue = dateOf(start), first = dateOf(end);
        // Indices firstIndex down to 0 are one more than firstIndex, and an odd last period adds
        // maturity: 3 + 1 + 1 = 5 payments.
        p.n = static_cast<int>(layout.firstIndex) + 1 + (layout.oddLast ? 1 : 0);
        p.firstCoupon = p.coupon * dates.periodsBetween(issue, first, dc);
        p.t1 = dates.periodsBetween(settlement, first, dc);
        accruedPeriods = dates.periodsBetween(issue, settlement, dc);
    } else {
        // Settlement lies before the anchor here, so k is at least 0. On a coupon date following()
        // moves to the next one, so a new period starts with nothing elapsed.
        const long long k = dates.following(s);
        const FinDate pcd = dates.at(k + 1), ncd = dates.at(k);
        start = pcd.getJDN();
        end = ncd.getJDN();
        p.n = static_cast<int>(k) + 1 + (layout.oddLast ? 1 : 0);
        p.firstCoupon = p.n == 1 ? p.lastCoupon : p.coupon;
        p.t1 = dc.fraction(pcd, ncd, settlement, ncd, terms.frequency);
        accruedPeriods = dc.fraction(pcd, ncd, pcd, settlement, terms.frequency);
    }
    p.periodStartJDN = start;
    p.periodEndJDN = end;
    // Passes the regular coupon, not firstCoupon, because accruedPeriods already reflects an odd
    // period's length: 2.5 * 0.25 = 0.625, however long the whole period is.
    p.accrued = accruedInterest(terms, p.coupon, accruedPeriods, dateOf(start), settlement);
    return p;
}

}  // namespace detail
}  // namespace tandrel
