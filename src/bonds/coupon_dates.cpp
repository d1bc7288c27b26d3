// Regular coupon dates, found by arithmetic on months rather than by walking the schedule.
#include "coupon_dates.h"

namespace tandrel {
namespace detail {

// Computes regular coupon dates as whole-month steps from an anchor and maps dates back to their
// index k. k counts into the past: 0 is the anchor and negative values lie after it. following()
// estimates k from the month difference and corrects it with at(); indexOf() and periodsBetween()
// build on that.
CouponDates::CouponDates(const FinDate& anchor, int frequency, bool endOfMonth)
    : anchorJDN_(anchor.getJDN()),
      year_(anchor.getYear()),
      month_(anchor.getMonth()),
      day_(anchor.getDay()),
      monthsApart_(12 / frequency),
      frequency_(frequency),
      monthEnd_(endOfMonth && anchor.getDay() == FinDate::daysInMonth(month_, year_)) {}

FinDate CouponDates::at(long long k) const {
    if (k == 0) return FinDate(anchorJDN_ - FinDate::R_Offset);
    const long long months = month_ - 1LL - k * monthsApart_;
    long long years = months / 12;
    // Division truncates toward zero, so a negative remainder needs one year less. From February
    // with k = 1 and 6 months, months is -5 and years goes from 0 to -1, giving August of the year
    // before.
    if (months - years * 12 < 0) --years;
    const long long year = year_ + years;
    if (year < INT_MIN / 2 || year > INT_MAX / 2)
        throw std::range_error("Bond: a coupon date is outside the supported dates");
    const int month = static_cast<int>(months - years * 12) + 1;
    const int last = FinDate::daysInMonth(month, static_cast<int>(year));
    const int day = (monthEnd_ || day_ > last) ? last : day_;
    return FinDate(month, day, static_cast<int>(year));
}

long long CouponDates::following(int jdn) const {
    const FinDate date(jdn - FinDate::R_Offset);
    const long long monthsBack =
        (year_ - static_cast<long long>(date.getYear())) * 12 + (month_ - date.getMonth());
    long long k = monthsBack / monthsApart_;
    // Rounds the estimate down; it ignores days of the month, so the loops below settle the exact
    // k.
    if (monthsBack < 0 && k * monthsApart_ != monthsBack) --k;
    while (at(k).getJDN() <= jdn) --k;
    while (at(k + 1).getJDN() > jdn) ++k;
    return k;
}

long long CouponDates::indexOf(int jdn) const {
    if (jdn > anchorJDN_) return -1;
    const long long k = following(jdn) + 1;
    return at(k).getJDN() == jdn ? k : -1;
}

double CouponDates::periodsBetween(const FinDate& a, const FinDate& b,
                                   const BondDayCount& dayCount) const {
    double periods = 0;
    for (long long k = following(a.getJDN());; --k) {
        const FinDate start = at(k + 1), end = at(k);
        // Clips the first period to a and the last to b, so whole periods between them count in
        // full.
        const FinDate& from = start.getJDN() > a.getJDN() ? start : a;
        const bool last = end.getJDN() >= b.getJDN();
        periods += dayCount.fraction(start, end, from, last ? b : end, frequency_);
        if (last) return periods;
    }
}

}  // namespace detail
}  // namespace tandrel
