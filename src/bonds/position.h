// A bond seen from a settlement date: what is left to pay and when, in coupon periods. Price,
// yield and the risk measures are functions of this alone.
#ifndef TANDREL_BONDS_POSITION_H
#define TANDREL_BONDS_POSITION_H

#include <tandrel/bonds.h>

#include "coupon_dates.h"

namespace tandrel {
namespace detail {

// The payments after settlement, n >= 1 of them: the first at t1 periods from settlement,
// paying firstCoupon (plus the redemption when n == 1); then regular coupons one period apart;
// the last, when n >= 2, lastLength periods after the one before it, paying lastCoupon plus
// the redemption.
struct Position {
    int n;
    double t1;
    double firstCoupon;
    double coupon;
    double lastCoupon;
    double lastLength;
    double redemption;
    double accrued;
    int frequency;
    FinEnum::BondFeature convention;
    // The coupon period settlement falls in.
    int periodStartJDN;
    int periodEndJDN;
};

// Where the regular coupon dates of a bond run from, and where its odd periods end.
struct Layout {
    CouponDates dates;
    bool oddLast;
    int lastCouponJDN;  // when oddLast
    bool hasFirst;      // a first coupon date, given or the first regular date after issue
    int firstCouponJDN;
    long long firstIndex;  // of the first coupon date in dates
    int issueJDN;          // when hasFirst

    explicit Layout(const BondTerms& terms);
};

// Throws when settlement is before the issue date or not before maturity.
Position positionAt(const BondTerms& terms, const FinDate& settlement);

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_BONDS_POSITION_H
