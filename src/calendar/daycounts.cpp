// Day counts and year fractions under the FinEnum day-count conventions.
#include <tandrel/calendar.h>

#include "day_counts.h"
#include "enumerators.h"
#include "integer_math.h"

namespace tandrel {

using namespace FinEnum;

namespace {

using detail::floorDiv;

// Leap years in 1..year (negative counts for years before 1), so that a difference gives the
// leap years of any range.
int leapYearsThrough(int year) {
    return floorDiv(year, 4) - floorDiv(year, 100) + floorDiv(year, 400);
}

// 29 Februaries falling on or between two dates, the earlier one first.
int leapDaysBetween(const FinDate& earlier, const FinDate& later) {
    int y1 = earlier.getYear(), y2 = later.getYear();
    int count = leapYearsThrough(y2) - leapYearsThrough(y1 - 1);
    if (FinDate::isLeapYear(y1) && earlier.getMonth() > 2) --count;
    if (FinDate::isLeapYear(y2) &&
        (later.getMonth() == 1 || (later.getMonth() == 2 && later.getDay() < 29)))
        --count;
    return count;
}

// The PSA rules take 28 February as the end of February in every year, leap years included.
bool isEndOfFebruary(int month, int day, int year) {
    return month == 2 && (day == 28 || (day == 29 && FinDate::isLeapYear(year)));
}

// 30/360 count between calendar fields, the earlier date first.
int thirty360(DayCountConvention dc, int m1, int d1, int y1, int m2, int d2, int y2) {
    switch (dc) {
        case DC_30_360_ISDA:  // 30/360 ISDA, Bond Basis
            if (d1 == 31) d1 = 30;
            if (d2 == 31 && d1 == 30) d2 = 30;
            break;
        case DC_30_360_EURO:  // 30E/360, Eurobond Basis
            if (d1 == 31) d1 = 30;
            if (d2 == 31) d2 = 30;
            break;
        case DC_30_360_PSA1:  // 30/360 PSA, end of February moved on the first date only
            if (FinDate::adjustFebruary && isEndOfFebruary(m1, d1, y1))
                d1 = 30;
            else if (d1 == 31)
                d1 = 30;
            if (d2 == 31 && d1 == 30) d2 = 30;
            break;
        case DC_30_360_PSA2:  // 30/360 PSA, end of February always moved on the first date
            if (m1 == 2) {
                if (isEndOfFebruary(m1, d1, y1)) d1 = 30;
            } else if (d1 == 31) {
                d1 = 30;
            }
            if (m2 == 2 && FinDate::adjustFebruary) {
                if (isEndOfFebruary(m2, d2, y2)) d2 = 30;
            } else if (d2 == 31) {
                d2 = 30;
            }
            break;
        default:
            break;
    }
    return static_cast<int>(360LL * (y2 - y1) + 30 * (m2 - m1) + (d2 - d1));
}

double daysInYear(int year) { return FinDate::isLeapYear(year) ? 366.0 : 365.0; }

// ACT/ACT ISDA: each calendar year's days over that year's own length. A whole year in between
// contributes (its days) / (its days), exactly 1.0, so it is added as such: the sum is the same,
// bit for bit, as stepping from one 31 December to the next, without building those dates.
double actActYearFraction(const FinDate& date1, const FinDate& date2) {
    const int year1 = date1.getYear(), year2 = date2.getYear();
    if (year1 == year2) return (date2 - date1) / daysInYear(year1);
    const double endOfFirstYear = FinDate::mdy2jdn(12, 31, year1);
    double fraction = (endOfFirstYear - date1.getJDN()) / daysInYear(year1);
    int lastYearEnded = year1;
    for (int year = year1 + 1; year < year2; ++year) {
        fraction += 1.0;
        lastYearEnded = year;
    }
    const double lastYearEnd = FinDate::mdy2jdn(12, 31, lastYearEnded);
    return fraction + (date2.getJDN() - lastYearEnd) / daysInYear(year2);
}

double basisDays(DayCountConvention dc) {
    switch (dc) {
        case DC_ACT_365:
        case DC_ACT_365_NL:
            return 365.0;
        case DC_ACT_252:
            return 252.0;
        default:
            return 360.0;
    }
}

}  // namespace

int detail::dayCount(const FinDate& date1, const FinDate& date2, DayCountConvention dc) {
    // Supported days are at most INT_MAX apart, so every count below fits an int.
    int c = date2.getJDN() - date1.getJDN();
    if (c == 0) return 0;
    const FinDate& earlier = c > 0 ? date1 : date2;
    const FinDate& later = c > 0 ? date2 : date1;
    switch (dc) {
        case DC_30_360_ISDA:
        case DC_30_360_EURO:
        case DC_30_360_PSA1:
        case DC_30_360_PSA2: {
            int n = thirty360(dc, earlier.getMonth(), earlier.getDay(), earlier.getYear(),
                              later.getMonth(), later.getDay(), later.getYear());
            return c > 0 ? n : -n;
        }
        case DC_ACT_365_NL:  // actual days, every 29 February left out
        case DC_ACT_360_NL: {
            int leapDays = leapDaysBetween(earlier, later);
            return c > 0 ? c - leapDays : c + leapDays;
        }
        default:  // the actual-day conventions
            return c;
    }
}

double detail::yearFraction(const FinDate& date1, const FinDate& date2, DayCountConvention dc,
                            int extraDays) {
    if (date1 >= date2) throw std::range_error("Error: date1 >= date2 in yearfrac");
    // Each day counts in its own year's length, and extra days have no year.
    if (dc == DC_ACT_ACT && extraDays != 0)
        throw std::range_error(
            "FinDate: extraDays cannot be added under ACT/ACT, where each day counts by the "
            "length of its own year");
    if (dc == DC_ACT_ACT) return actActYearFraction(date1, date2);
    return (static_cast<double>(dayCount(date1, date2, dc)) + extraDays) / basisDays(dc);
}

// The R functions reach the detail forms with conventions they looked up by name; client code
// comes in here, with whatever value it cast.
int FinDate::diffDays(FinDate date1, FinDate date2, DayCountConvention dc) {
    return detail::dayCount(date1, date2,
                            detail::checkedEnumerator(dc, DC_ACT_ACT, DC_ACT_360_NL,
                                                      "Invalid DayCountConvention in diffDays"));
}

double FinDate::yearFrac(FinDate date1, FinDate date2, DayCountConvention dc, int extraDays) {
    return detail::yearFraction(date1, date2,
                                detail::checkedEnumerator(dc, DC_ACT_ACT, DC_ACT_360_NL,
                                                          "Invalid DayCountConvention in yearFrac"),
                                extraDays);
}

}  // namespace tandrel
