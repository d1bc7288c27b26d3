// The regular coupon dates of a bond: a run of dates a whole number of months apart, counted
// back from an anchor (maturity, or the penultimate coupon date of an odd last period).
#ifndef TANDREL_BONDS_COUPON_DATES_H
#define TANDREL_BONDS_COUPON_DATES_H

#include <tandrel/bonds.h>

namespace tandrel {
namespace detail {

class CouponDates {
  public:
    // With endOfMonth, an anchor on the last day of its month keeps every date on the last day
    // of its month.
    CouponDates(const FinDate& anchor, int frequency, bool endOfMonth);

    // The date k periods before the anchor (after it for k < 0). Each is counted from the
    // anchor itself, so a short month on the way does not pull later dates back.
    FinDate at(long long k) const;
    // The k of the first date after jdn: at(k) > jdn >= at(k + 1).
    long long following(int jdn) const;
    // The k of jdn itself, or -1 (any k < 0 is a date after the anchor) when jdn is no date of
    // the run on or before the anchor.
    long long indexOf(int jdn) const;

    // The periods from a to b (a <= b), each period's part counted by its own day count: the
    // quasi-coupon periods of an odd period.
    double periodsBetween(const FinDate& a, const FinDate& b, const BondDayCount& dayCount) const;

  private:
    int anchorJDN_;
    int year_;
    int month_;
    int day_;
    int monthsApart_;
    int frequency_;
    bool monthEnd_;
};

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_BONDS_COUPON_DATES_H
