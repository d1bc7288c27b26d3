// FinDate core: the process-wide switch and the Julian day number conversions.
#include <tandrel/calendar.h>

#include <cmath>
#include <cstdint>

namespace tandrel {

bool FinDate::adjustFebruary = true;

namespace {

// Counts from a year starting on 1 March, so that the leap day falls at the end of the year.
// Wide arithmetic keeps any int input free of overflow.
long long wideJDN(int month, int day, int year) {
    long long a = (14LL - month) / 12;
    long long y = year + 4800LL - a;
    long long m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

}  // namespace

bool FinDate::jdnOfRDays(double rdays, int& jdn) {
    const double days = std::trunc(rdays) + R_Offset;
    if (!isSupportedJDN(days)) return false;
    jdn = static_cast<int>(days);
    return true;
}

FinDate::FinDate(int month, int day, int year)
    : jdn(0), month(month), day(day), year(year), mdyValid(true) {
    if (month < 1 || month > 12 || day < 1 || day > 31)
        throw std::range_error("FinDate: invalid date");
    const long long wide = wideJDN(month, day, year);
    if (!isSupportedJDN(static_cast<double>(wide)))
        throw std::range_error("FinDate: day count out of range");
    jdn = static_cast<int>(wide);
    // 30 February is accepted as 2 March; the cache must then show 2 March, not 30 February.
    if (day > daysInMonth(month, year)) mdyValid = false;
}

// Checks nothing: a date outside the int day numbers wraps around.
int FinDate::mdy2jdn(int month, int day, int year) {
    return static_cast<int>(wideJDN(month, day, year));
}

namespace {

// Day numbers before the March-based count's day 0 keep the fields that truncating division has
// always given them, odd as they are, so that every int converts as it did before.
MonthDayYear fieldsBeforeEpoch(long long a) {
    int q400 = static_cast<int>(a / 146097);
    int r = static_cast<int>(a % 146097);
    int c = ((r / 36524) * 3 + 3) / 4;
    int r2 = r - 36524 * c;
    int q4 = r2 / 1461;
    int r3 = r2 % 1461;
    int y1 = ((r3 / 365) * 3 + 3) / 4;
    int e = r3 - 365 * y1;
    int mp = (5 * e + 308) / 153;
    MonthDayYear mdy;
    mdy.month = mp % 12 + 1;
    mdy.day = e - (153 * mp + 306) / 5 + 123;
    mdy.year = 400 * q400 + 100 * c + 4 * q4 + y1 + mp / 12 - 4800;
    return mdy;
}

}  // namespace

// Counts days from 1 March 4801 BC in unsigned arithmetic, so every division is by a constant
// and needs no sign fix-up. Scaling by 4 and adding 3 puts the extra day of a 400-year or a
// 4-year cycle at the end of its last century or year.
MonthDayYear FinDate::jdn2mdy(int jdn) {
    const long long a = jdn + 32044LL;
    if (a < 0) return fieldsBeforeEpoch(a);
    const std::uint64_t centuryScaled = 4 * static_cast<std::uint64_t>(a) + 3;
    const std::uint32_t centuries = static_cast<std::uint32_t>(centuryScaled / 146097);
    const std::uint32_t dayOfCentury =
        static_cast<std::uint32_t>(centuryScaled - 146097ULL * centuries) / 4;
    const std::uint32_t yearScaled = 4 * dayOfCentury + 3;
    const std::uint32_t yearOfCentury = yearScaled / 1461;
    const std::uint32_t dayOfYear = (yearScaled % 1461) / 4;  // 0 is 1 March
    const std::uint32_t monthSinceMarch = (5 * dayOfYear + 2) / 153;
    const bool janOrFeb = monthSinceMarch >= 10;
    MonthDayYear mdy;
    mdy.month = static_cast<int>(janOrFeb ? monthSinceMarch - 9 : monthSinceMarch + 3);
    mdy.day = static_cast<int>(dayOfYear - (153 * monthSinceMarch + 2) / 5 + 1);
    mdy.year = static_cast<int>(100 * centuries + yearOfCentury + janOrFeb) - 4800;
    return mdy;
}

void FinDate::jdn2mdy() const {
    MonthDayYear mdy = jdn2mdy(jdn);
    month = mdy.month;
    day = mdy.day;
    year = mdy.year;
    mdyValid = true;
}

int FinDate::daysInMonth(int month, int year) {
    if (month < 1 || month > 12) throw std::range_error("Invalid month/year in daysInMonth");
    return daysInMonthTable[isLeapYear(year) ? 1 : 0][month];
}

}  // namespace tandrel
