// The financial calendar: FinDate (a date held as a Julian day number), its business-day and
// schedule rules, day counts and year fractions, serial numbers, and the FinEnum vocabulary of
// fixed-income conventions.
#if !defined(TANDREL_H) && !defined(TANDREL_BUILDING_LIBRARY)
#include <tandrel.h>  // client code takes every family with the definitions that reach the library
#elif !defined(TANDREL_CALENDAR_H)
#define TANDREL_CALENDAR_H

#include <tandrel/forward.h>

#include <climits>
#include <ostream>
#include <stdexcept>
#include <string>

namespace tandrel {

// ---- Financial enumerations ----------------------------------------------------------------

namespace FinEnum {

enum BondFeature : int {
    BF_NONE,
    BF_MATURITY_ANCHOR,
    BF_ODD_FIRST,
    BF_ODD_LAST,
    BF_ODD_FIRST_LAST,
    BF_MOOSMULLER,
    BF_BRAESS_FANGMEYER
};

enum DayCountConvention : int {
    DC_ACT_ACT,
    DC_ACT_360,
    DC_ACT_365,
    DC_ACT_252,
    DC_30_360_ISDA,
    DC_30_360_EURO,
    DC_30_360_PSA1,
    DC_30_360_PSA2,
    DC_ACT_365_NL,
    DC_ACT_360_NL
};

enum MonthEndAdjustment : int { ME_NONE, ME_ADJUST_IF_EOM };

enum AccrualConvention : int { AC_STANDARD, AC_YEAR_FRACTION, AC_YEAR_FRACTION_PLUS_1 };

enum CashFlowType : int { CF_FX, CF_SETTLE, CF_COUPON, CF_PRINCIPAL, CF_OTHER };

enum CalcMode : int { CM_FIXED_PRICE, CM_FIXED_YIELD };

}  // namespace FinEnum

namespace detail {

// Defined here, as static members of a class template, so that clients use the tables without
// linking to the library.
template <typename Unused = void>
struct FinEnumTables {
    static const std::string BondFeatureStr[7];
    static const std::string DayCountConventionStr[10];
    static const std::string MonthEndAdjustmentStr[2];
    static const std::string AccrualConventionStr[3];
    static const std::string CashFlowTypeStr[5];
    static const std::string CalcModeStr[2];
};

template <typename Unused>
const std::string FinEnumTables<Unused>::BondFeatureStr[7] = {
    "None",           "Maturity Anchor",    "Odd First Coupon",      "Odd Last Coupon",
    "Odd First and Last", "Moosmuller Conv.", "Braess-Fangmeyer Conv."};
template <typename Unused>
const std::string FinEnumTables<Unused>::DayCountConventionStr[10] = {
    "ACT/ACT",     "ACT/360",     "ACT/365",     "ACT/252",         "30/360 ISDA",
    "30/360 Euro", "30/360 PSA1", "30/360 PSA2", "ACT/365 No Leap", "ACT/360 No Leap"};
template <typename Unused>
const std::string FinEnumTables<Unused>::MonthEndAdjustmentStr[2] = {"None", "Adjust if EOM"};
template <typename Unused>
const std::string FinEnumTables<Unused>::AccrualConventionStr[3] = {"Standard", "Year Fraction",
                                                                    "Year Fraction Plus 1"};
template <typename Unused>
const std::string FinEnumTables<Unused>::CashFlowTypeStr[5] = {"FX", "SETTLE", "COUPON",
                                                               "PRINCIPAL", "OTHER"};
template <typename Unused>
const std::string FinEnumTables<Unused>::CalcModeStr[2] = {"Fixed Price", "Fixed Yield"};

}  // namespace detail

namespace FinEnum {

// Display strings, indexed by enumerator value.
static constexpr const std::string (&BondFeatureStr)[7] = detail::FinEnumTables<>::BondFeatureStr;
static constexpr const std::string (&DayCountConventionStr)[10] =
    detail::FinEnumTables<>::DayCountConventionStr;
static constexpr const std::string (&MonthEndAdjustmentStr)[2] =
    detail::FinEnumTables<>::MonthEndAdjustmentStr;
static constexpr const std::string (&AccrualConventionStr)[3] =
    detail::FinEnumTables<>::AccrualConventionStr;
static constexpr const std::string (&CashFlowTypeStr)[5] = detail::FinEnumTables<>::CashFlowTypeStr;
static constexpr const std::string (&CalcModeStr)[2] = detail::FinEnumTables<>::CalcModeStr;

// How many leading entries of each table the _for lookups search; client code may lower them.
// One variable each per process, in the library; client code reaches it through the table.
#ifdef TANDREL_BUILDING_LIBRARY
extern int numBondFeature;
extern int numDayCountConvention;
extern int numMonthEndAdjustment;
extern int numAccrualConvention;
extern int numCashFlowType;
extern int numCalcMode;
#else
static const detail::Switch<int, &detail::ApiTable::numBondFeature> numBondFeature{};
static const detail::Switch<int, &detail::ApiTable::numDayCountConvention> numDayCountConvention{};
static const detail::Switch<int, &detail::ApiTable::numMonthEndAdjustment> numMonthEndAdjustment{};
static const detail::Switch<int, &detail::ApiTable::numAccrualConvention> numAccrualConvention{};
static const detail::Switch<int, &detail::ApiTable::numCashFlowType> numCashFlowType{};
static const detail::Switch<int, &detail::ApiTable::numCalcMode> numCalcMode{};
#endif

// _str gives the display string of an enumerator; _for the enumerator of an exact display
// string. Both throw std::range_error for a value or text they do not know.
std::string BondFeature_str(BondFeature value);
BondFeature BondFeature_for(std::string text);
std::string DayCountConvention_str(DayCountConvention value);
DayCountConvention DayCountConvention_for(std::string text);
std::string MonthEndAdjustment_str(MonthEndAdjustment value);
MonthEndAdjustment MonthEndAdjustment_for(std::string text);
std::string AccrualConvention_str(AccrualConvention value);
AccrualConvention AccrualConvention_for(std::string text);
std::string CashFlowType_str(CashFlowType value);
CashFlowType CashFlowType_for(std::string text);
std::string CalcMode_str(CalcMode value);
CalcMode CalcMode_for(std::string text);

}  // namespace FinEnum

// Left for client code; the library never reads it.
#ifdef TANDREL_BUILDING_LIBRARY
extern int defaultAdjustment;
#else
static const detail::Switch<int, &detail::ApiTable::defaultAdjustment> defaultAdjustment{};
#endif

// ---- FinDate -------------------------------------------------------------------------------

struct MonthDayYear {
    int month;
    int day;
    int year;
};

// The date systems a serial number can be expressed in; serialNumber rejects NoSerial.
enum SerialType : int {
    NoSerial,
    RSerial,
    Excel1900,
    Excel1904,
    Excel1900Days,
    IsdaCds,
    JulianDay
};

namespace detail {

// FinDate's class-wide constants and tables, defined in this header (as static members of a
// class template) so that clients use them without linking to the library.
template <typename Unused = void>
struct FinDateStatics {
    static const int R_Offset = 2440588;          // 1970-01-01: R's Date and POSIXct origin
    static const int Excel1900_Offset = 2415019;  // 1899-12-30
    static const int Excel1904_Offset = 2416481;  // 1904-01-01
    static const int IsdaCds_Offset = 2305814;    // 1601-01-01
    static const int DAYS2SECS = 86400;

    // Row 0 a common year, row 1 a leap year; column 0 is unused so months index directly.
    static const int daysInMonthTable[2][13];
    // Origin of each SerialType, as a Julian day number.
    static const int serialOffsets[7];
    // "Sun".."Sat" and a second "Sun"; "Jan".."Dec".
    static const std::string weekdayName[8];
    static const std::string monthName[12];

    // The supported days: from day 0 of the Julian day count (Monday 24 November 4714 BC) to
    // the last day number an int holds (Tuesday 3 June 5874898). Their calendar fields and
    // weekdays are exact, and any two are at most INT_MAX days apart, so every day count fits
    // an int and none is INT_MIN, R's integer NA. No constructor or operation makes a date
    // outside them: each throws std::range_error "FinDate: day count out of range" (or the
    // message of the reader) instead.
    static const int MinJDN = 0;
    static const int MaxJDN = INT_MAX;

#ifndef TANDREL_BUILDING_LIBRARY
    static const Switch<bool, &ApiTable::adjustFebruary> adjustFebruary;
#endif
};

template <typename Unused>
const int FinDateStatics<Unused>::R_Offset;
template <typename Unused>
const int FinDateStatics<Unused>::Excel1900_Offset;
template <typename Unused>
const int FinDateStatics<Unused>::Excel1904_Offset;
template <typename Unused>
const int FinDateStatics<Unused>::IsdaCds_Offset;
template <typename Unused>
const int FinDateStatics<Unused>::DAYS2SECS;
template <typename Unused>
const int FinDateStatics<Unused>::MinJDN;
template <typename Unused>
const int FinDateStatics<Unused>::MaxJDN;
template <typename Unused>
const int FinDateStatics<Unused>::daysInMonthTable[2][13] = {
    {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};
template <typename Unused>
const int FinDateStatics<Unused>::serialOffsets[7] = {
    0, R_Offset, Excel1900_Offset, Excel1904_Offset, Excel1900_Offset, IsdaCds_Offset, 0};
template <typename Unused>
const std::string FinDateStatics<Unused>::weekdayName[8] = {"Sun", "Mon", "Tue", "Wed",
                                                            "Thu", "Fri", "Sat", "Sun"};
template <typename Unused>
const std::string FinDateStatics<Unused>::monthName[12] = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
#ifndef TANDREL_BUILDING_LIBRARY
template <typename Unused>
const Switch<bool, &ApiTable::adjustFebruary> FinDateStatics<Unused>::adjustFebruary{};
#endif

}  // namespace detail

// A calendar date identified by its Julian day number (1970-01-01 is 2440588). Month, day and
// year are a cache, recomputed on first read after the day number changes, so arithmetic and
// comparison never pay for the calendar conversion.
class FinDate : public detail::FinDateStatics<> {
  public:
    // Whether a whole Julian day number, of any width, names a supported day; false for NaN.
    static bool isSupportedJDN(double jdn) { return jdn >= MinJDN && jdn <= MaxJDN; }

    // The Julian day number of an R day count truncated toward zero, the way date vectors,
    // Date columns and Date indexes read their elements. False, leaving jdn alone, when the
    // count is NA, NaN, infinite or names no supported day.
    static bool jdnOfRDays(double rdays, int& jdn);

    // Whether the 30/360 PSA day counts treat the end of February as the 30th. One variable
    // per process, in the library: a client that sets it (through detail::FinDateStatics)
    // changes what the library computes.
#ifdef TANDREL_BUILDING_LIBRARY
    static bool adjustFebruary;
#endif

    // 1 January 1970.
    FinDate() : jdn(R_Offset), month(1), day(1), year(1970), mdyValid(false) {}

    // The date rdays days after 1 January 1970, as R stores a Date.
    explicit FinDate(int rdays) : jdn(0), month(1), day(1), year(1970), mdyValid(false) {
        if (rdays < MinJDN - R_Offset || rdays > MaxJDN - R_Offset)
            throw std::range_error("FinDate: day count out of range");
        jdn = rdays + R_Offset;
    }

    // Throws std::range_error "FinDate: invalid date" for a month outside 1..12 or a day
    // outside 1..31, and "FinDate: day count out of range" for a day outside the supported
    // ones. A day past the end of a shorter month counts on into the next month.
    FinDate(int month, int day, int year);

    // The single value of an R Date object.
    explicit FinDate(SEXP x);

    // A new R Date value of length 1.
    operator SEXP() const;

    int getJDN() const { return jdn; }
    int getMonth() const {
        refresh();
        return month;
    }
    int getDay() const {
        refresh();
        return day;
    }
    int getYear() const {
        refresh();
        return year;
    }

    static int mdy2jdn(int month, int day, int year);
    static MonthDayYear jdn2mdy(int jdn);
    // Recomputes the day number from the stored month, day and year.
    void mdy2jdn() { jdn = mdy2jdn(month, day, year); }
    // Recomputes the cached month, day and year from the day number.
    void jdn2mdy() const;

    // 0 Sunday .. 6 Saturday.
    int getWeekday() const { return static_cast<int>((jdn + 1LL) % 7); }
    static bool isLeapYear(int year) {
        return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    }
    bool isLeapYear() const { return isLeapYear(getYear()); }
    // Note the order: month first. Throws std::range_error for a month outside 1..12.
    static int daysInMonth(int month, int year);

    std::string getMonthName() const;
    std::string getWeekdayName() const;

    // Business days are Monday to Friday; there is no holiday calendar.
    bool isBusDay() const {
        int w = getWeekday();
        return w != 0 && w != 6;
    }
    FinDate prevBusDay() const;
    FinDate nextBusDay() const;
    // Modified following, always moving off the date itself.
    FinDate modNextBusDay() const;
    // Modified preceding: a business day stays; any other day goes to the previous business
    // day, or to the next one when the previous lies in an earlier month.
    FinDate modPrevBusDay() const;
    // The first `weekday` (0 Sunday .. 6 Saturday) strictly after the date.
    FinDate nextWeekday(int weekday) const;
    // The n-th `weekday` of the date's month (may spill into the next month); n of 0 gives the
    // first. A negative n counts from the month's end: -1 the last, -2 the one before (may
    // spill into the previous month).
    FinDate nthWeekday(int n, int weekday) const;
    // The last day of the date's month, and whether the date is that day.
    FinDate endOfMonth() const;
    bool isEndOfMonth() const;
    // Easter Sunday of a Gregorian year, 1 to 5874897 (the last whose Easter is a supported
    // day); another year throws std::range_error "FinDate: Easter Sunday is computed for the
    // years 1 to 5874897".
    static FinDate easterSunday(int year);
    // Moves by whole calendar months, clipping the day to the target month; with endOfMonth a
    // month-end date stays at month end.
    FinDate addMonths(int months, bool endOfMonth) const;
    // Monday before the third Wednesday of the date's month.
    FinDate immDate() const;
    // Saturday after the third Friday of the date's month.
    FinDate spxDate() const;

    // The business-day rolls above under a calendar's weekend and holidays
    // (tandrel/business_calendar.h); modPrevBusDay: prevBusDay, unless that is in an earlier
    // month, then nextBusDay, and a business day stays. With BusinessCalendar() they give the
    // weekends-only results.
    bool isBusDay(const BusinessCalendar& calendar) const;
    FinDate prevBusDay(const BusinessCalendar& calendar) const;
    FinDate nextBusDay(const BusinessCalendar& calendar) const;
    FinDate modNextBusDay(const BusinessCalendar& calendar) const;
    FinDate modPrevBusDay(const BusinessCalendar& calendar) const;

    // Days from date1 to date2 under the convention; negative when date2 comes first. Both
    // throw std::range_error for a convention outside the enumeration.
    static int diffDays(FinDate date1, FinDate date2, FinEnum::DayCountConvention dc);
    // Year fraction from date1 to date2 (date1 must come first), extraDays added to the count;
    // under ACT/ACT, whose days count by their own year, extraDays other than 0 throws
    // std::range_error.
    static double yearFrac(FinDate date1, FinDate date2, FinEnum::DayCountConvention dc,
                           int extraDays);

    FinDate& operator+=(int n) { return shiftBy(n); }
    FinDate& operator-=(int n) { return shiftBy(-static_cast<long long>(n)); }
    FinDate& operator++() { return *this += 1; }
    FinDate& operator--() { return *this -= 1; }
    FinDate operator++(int) {
        FinDate old(*this);
        *this += 1;
        return old;
    }
    FinDate operator--(int) {
        FinDate old(*this);
        *this -= 1;
        return old;
    }

  private:
    void refresh() const {
        if (!mdyValid) jdn2mdy();
    }

    FinDate& shiftBy(long long days) {
        const long long moved = jdn + days;
        if (!isSupportedJDN(static_cast<double>(moved)))
            throw std::range_error("FinDate: day count out of range");
        jdn = static_cast<int>(moved);
        mdyValid = false;
        return *this;
    }

    int jdn;
    mutable int month;
    mutable int day;
    mutable int year;
    mutable bool mdyValid;
};

// Signed whole number of days from b to a.
inline double operator-(const FinDate& a, const FinDate& b) {
    return static_cast<double>(a.getJDN()) - static_cast<double>(b.getJDN());
}
inline FinDate operator+(const FinDate& d, int n) {
    FinDate result(d);
    result += n;
    return result;
}
// Dates compare by day number alone, whatever their caches hold.
inline bool operator<(const FinDate& a, const FinDate& b) { return a.getJDN() < b.getJDN(); }
inline bool operator>(const FinDate& a, const FinDate& b) { return a.getJDN() > b.getJDN(); }
inline bool operator<=(const FinDate& a, const FinDate& b) { return a.getJDN() <= b.getJDN(); }
inline bool operator>=(const FinDate& a, const FinDate& b) { return a.getJDN() >= b.getJDN(); }
inline bool operator==(const FinDate& a, const FinDate& b) { return a.getJDN() == b.getJDN(); }
inline bool operator!=(const FinDate& a, const FinDate& b) { return a.getJDN() != b.getJDN(); }

// Writes e.g. "Fri 3/5/2010".
std::ostream& operator<<(std::ostream& os, const FinDate& date);

// The date's day count from the origin of the given system; whole days for dates. Throws
// std::range_error for NoSerial or a value outside the enumeration.
double serialNumber(FinDate& date, SerialType type);
double serialNumber(RcppDate& date, SerialType type);
// RSerial gives the POSIXct seconds; the spreadsheet systems keep the time of day as a
// fraction; Excel1900Days, IsdaCds and JulianDay give whole days, rounded down (so an instant
// before the origin is in the day before it).
double serialNumber(RcppDatetime& datetime, SerialType type);

// The date of the day a serial number falls in, counting days in every system (RSerial too):
// the inverse of serialNumber for dates. Throws std::range_error "Invalid serial number type"
// for NoSerial or a value outside the enumeration, and "FinDate: day count out of range" for
// a serial that is not finite or names no supported day.
FinDate fromSerialNumber(double serial, SerialType type);

}  // namespace tandrel

namespace Rcpp {
TANDREL_WRAP_BY_CONVERSION(tandrel::FinDate)
}  // namespace Rcpp

#endif  // TANDREL_CALENDAR_H
