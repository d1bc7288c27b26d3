// The day counts of a coupon period.
#include <tandrel/bonds.h>

#include <iterator>
#include <stdexcept>

#include "../calendar/day_counts.h"

namespace tandrel {
namespace {

// Measures which part of a coupon period lies between two dates. fraction() generally divides
// days() by periodDays(), while ACT/ACT ICMA uses the period's real length directly and the enum's
// ACT/ACT goes through a year fraction. The kind is looked at before convention_, which counts
// only for the kind Convention.
bool isLastOfFebruary(const FinDate& date) {
    return date.getMonth() == 2 && date.getDay() == FinDate::daysInMonth(2, date.getYear());
}

// 30/360 as US bond markets (NASD) count it.
double usThirty360Days(const FinDate& a, const FinDate& b) {
    int d1 = a.getDay(), d2 = b.getDay();
    const bool februaryEnd1 = isLastOfFebruary(a);
    // The February rules come first because the test for day 31 reads the d1 they may have raised.
    // From 28 Feb 2023 to 31 Mar 2023, d1 becomes 30, then d2 becomes 30, and the result is 30
    // days.
    if (februaryEnd1 && isLastOfFebruary(b)) d2 = 30;
    if (februaryEnd1) d1 = 30;
    if (d2 == 31 && d1 >= 30) d2 = 30;
    if (d1 == 31) d1 = 30;
    return 360.0 * (b.getYear() - a.getYear()) + 30.0 * (b.getMonth() - a.getMonth()) + (d2 - d1);
}

// The days in a year of the actual-day conventions that divide by a fixed year.
double yearDays(FinEnum::DayCountConvention dc) {
    switch (dc) {
        case FinEnum::DC_ACT_365:
        case FinEnum::DC_ACT_365_NL:
            return 365;
        case FinEnum::DC_ACT_252:
            return 252;
        default:
            return 360;
    }
}

}  // namespace

BondDayCount BondDayCount::named(const std::string& name) {
    if (name == "ACT/ACT ICMA") return actActIcma();
    if (name == "30/360 US") return thirty360US();
    // A name's position in the table is its enum value, hence the cast. The match is exact,
    // including case.
    for (int k = 0; k < static_cast<int>(std::size(FinEnum::DayCountConventionStr)); ++k)
        if (name == FinEnum::DayCountConventionStr[k])
            return of(static_cast<FinEnum::DayCountConvention>(k));
    throw std::range_error("Bond: unknown day count \"" + name + "\"");
}

std::string BondDayCount::name() const {
    switch (kind_) {
        case ActActIcma:
            return "ACT/ACT ICMA";
        case Thirty360US:
            return "30/360 US";
        default:
            return FinEnum::DayCountConventionStr[convention_];
    }
}

bool BondDayCount::isThirty360() const {
    // The range test needs the 30/360 members to stay next to each other in the enum.
    return kind_ == Thirty360US || (kind_ == Convention && convention_ >= FinEnum::DC_30_360_ISDA &&
                                    convention_ <= FinEnum::DC_30_360_PSA2);
}

double BondDayCount::days(const FinDate& a, const FinDate& b) const {
    switch (kind_) {
        case Thirty360US:
            return usThirty360Days(a, b);
        case ActActIcma:
            return static_cast<double>(b.getJDN()) - a.getJDN();
        default:
            return detail::dayCount(a, b, convention_);
    }
}

double BondDayCount::periodDays(const FinDate& start, const FinDate& end, int frequency) const {
    if (kind_ == ActActIcma || (kind_ == Convention && convention_ == FinEnum::DC_ACT_ACT))
        return static_cast<double>(end.getJDN()) - start.getJDN();
    // This is a nominal length, so a period can count as more than 1: with a 360-day year and
    // frequency 2, 182 actual days give 182 / 180, about 1.011.
    return (isThirty360() ? 360.0 : yearDays(convention_)) / frequency;
}

double BondDayCount::fraction(const FinDate& start, const FinDate& end, const FinDate& a,
                              const FinDate& b, int frequency) const {
    // An empty or reversed span counts as zero, never as a negative part.
    if (a.getJDN() >= b.getJDN()) return 0;
    switch (kind_) {
        case ActActIcma:
            // With 46 of a period's 184 days this gives 0.25.
            return (static_cast<double>(b.getJDN()) - a.getJDN()) /
                   (static_cast<double>(end.getJDN()) - start.getJDN());
        case Convention:
            // A year fraction times the frequency is a number of periods, so periodDays() is not
            // needed here.
            if (convention_ == FinEnum::DC_ACT_ACT)
                return detail::yearFraction(a, b, convention_, 0) * frequency;
            break;
        default:
            break;
    }
    const double e = periodDays(start, end, frequency);
    // Under 30/360 the period splits at a day into two parts that make the whole period.
    if (isThirty360() && b.getJDN() == end.getJDN())
        return a.getJDN() == start.getJDN() ? 1 : 1 - days(start, a) / e;
    return days(a, b) / e;
}

}  // namespace tandrel
