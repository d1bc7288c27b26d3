// Business calendars: which days a market settles on, and the rolls, moves and counts of business
// days that follow from it.
#if !defined(TANDREL_H) && !defined(TANDREL_BUILDING_LIBRARY)
#include <tandrel.h>  // client code takes every family with the definitions that reach the library
#elif !defined(TANDREL_BUSINESS_CALENDAR_H)
#define TANDREL_BUSINESS_CALENDAR_H

#include <tandrel/calendar.h>
#include <tandrel/forward.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tandrel {

// How a date that is not a business day is moved to one; a business day stays under each.
// Following: the next business day. Preceding: the previous one. Modified following: following,
// unless that is in another month, then preceding; modified preceding the other way round.
// Half-month modified following: modified following, and also preceding when following would
// cross the 15th. Nearest: the nearer of following and preceding, following on a tie.
enum class BusDayConvention : int {
    Unadjusted,
    Following,
    ModifiedFollowing,
    Preceding,
    ModifiedPreceding,
    HalfMonthModifiedFollowing,
    Nearest
};

// What the count of a period is in: "3D" is three business days, "2W", "6M", "1Y" calendar
// weeks, months and years.
enum class PeriodUnit : int { BusinessDays, Weeks, Months, Years };

namespace detail {
template <typename Unused = void>
struct BusinessCalendarTables {
    // The convention names, indexed by BusDayConvention; the R functions take these.
    static const std::string BusDayConventionStr[7];
};
template <typename Unused>
const std::string BusinessCalendarTables<Unused>::BusDayConventionStr[7] = {
    "unadjusted", "following",          "modified following",
    "preceding",  "modified preceding", "half-month modified following",
    "nearest"};
}  // namespace detail

static constexpr const std::string (&BusDayConventionStr)[7] =
    detail::BusinessCalendarTables<>::BusDayConventionStr;

// A weekend (a set of weekdays) plus a sorted set of holidays. A day is a business day when its
// weekday is not in the weekend and it is not a holiday.
//
// The holidays come from built-in calendars (builtInNames()), each a table of its market's
// published rules generated once when the library loads, from the caller's own dates, or both.
// A built-in calendar is defined for a range of years (firstYear() to lastYear()); every date an
// operation is given or has to look at must lie in that range, or the operation throws
// std::range_error "BusinessCalendar: <date> is outside the years <first> to <last> that the
// calendar is defined for". "WeekendsOnly" and calendars of the caller's dates alone have no such
// limit: the caller's list is taken as complete.
//
// Built-in holidays are generated with the market's own weekend (Saturday and Sunday) for its
// observance rules; the calendar's weekend only decides which days are business days. A holiday
// moved by an observance rule is listed on both days: the day itself (on a weekend) and the day
// observed in its place.
//
// Cost: isBusDay and the counts O(1) (a bit index with prefix counts of the holidays; O(log H)
// for H holidays spread over millennia); rolls and moves the same plus one step per consecutive
// non-business day skipped; holidays() O(log H) plus the days returned. A calendar owns plain
// copies of its holidays and may outlive any call.
class BusinessCalendar {
  public:
    // A weekend is a bit set of weekdays: bit w stands for FinDate::getWeekday() == w
    // (0 Sunday .. 6 Saturday).
    static const unsigned SaturdaySunday = (1u << 0) | (1u << 6);

    // The built-in calendar names: "WeekendsOnly" (no limit), "TARGET" (1999-2199),
    // "UnitedStates" (federal holidays, 1971-2199), "UnitedKingdom" (England and Wales bank
    // holidays, 1978-2199), then the exchanges' and other settlement calendars, each with its
    // years, listed on the R help page ?businessCalendar.
    static std::vector<std::string> builtInNames();

    // Saturday and Sunday, no holidays.
    BusinessCalendar();

    // A built-in calendar with Saturday and Sunday as weekend. An unknown name throws
    // std::range_error "BusinessCalendar: unknown calendar \"<name>\"; the built-in calendars
    // are WeekendsOnly, TARGET, UnitedStates, UnitedKingdom, ..." (every built-in name).
    explicit BusinessCalendar(const std::string& name);

    // The joint calendar of the named built-in calendars (none: weekends only), with `removed`
    // taken out of their holidays, then `added` put in (a date in both is a holiday), under the
    // given weekend. A weekend of all seven days throws std::range_error "BusinessCalendar: a
    // weekend of seven days leaves no business day"; bits above the seventh, "BusinessCalendar:
    // invalid weekend"; an added day outside the years of the named calendars, "BusinessCalendar:
    // holiday <date> is outside the years <first> to <last> that the calendar is defined for".
    BusinessCalendar(const std::vector<std::string>& names, const std::vector<FinDate>& added,
                     const std::vector<FinDate>& removed, unsigned weekend);

    // The calendar that R values describe, for .Call routines and client code: `name` a
    // character vector of built-in names (joined when several), `holidays` the Date vector
    // of days to add and `remove` of days to take out (fractional days count as the day they
    // fall in), `weekend` weekdays as "Sun".."Sat" or 0..6 (Sunday 0); NULL gives none of each.
    // NA, a value of another type or a day no FinDate holds throws std::range_error naming the
    // argument and the element.
    static BusinessCalendar fromR(SEXP name, SEXP holidays, SEXP weekend, SEXP remove);

    // A day is a business day of the joint calendar only when it is one in both: the union of
    // the weekends and of the holidays, over the years both are defined for.
    static BusinessCalendar joint(const BusinessCalendar& a, const BusinessCalendar& b);

    unsigned weekend() const { return weekend_; }
    // The years the calendar is defined for; INT_MIN and INT_MAX when it has no limit.
    int firstYear() const { return firstYear_; }
    int lastYear() const { return lastYear_; }
    bool covers(const FinDate& date) const {
        return date.getJDN() >= firstJDN_ && date.getJDN() <= lastJDN_;
    }

    bool isBusDay(const FinDate& date) const;
    // Whether the date is a holiday, whatever its weekday.
    bool isHoliday(const FinDate& date) const;
    // Whether the date's weekday is in the weekend, whatever the holidays.
    bool isWeekend(const FinDate& date) const;

    // The first business day strictly after, the last one strictly before the date.
    FinDate nextBusDay(const FinDate& date) const;
    FinDate prevBusDay(const FinDate& date) const;

    // The business-day conventions; each leaves a business day where it is.
    // Following: the date, else the next business day. Preceding: the date, else the previous.
    // Modified following: following, unless that is in another month, then preceding.
    // Modified preceding: preceding, unless that is in another month, then following.
    FinDate following(const FinDate& date) const;
    FinDate preceding(const FinDate& date) const;
    FinDate modifiedFollowing(const FinDate& date) const;
    FinDate modifiedPreceding(const FinDate& date) const;
    // The date moved to a business day by the convention (Unadjusted: the date itself). A value
    // outside the enumeration throws std::range_error "BusinessCalendar: invalid convention".
    FinDate adjust(const FinDate& date, BusDayConvention convention) const;

    // The date moved by n units and then adjusted: n business days as addBusDays does (the
    // convention is not needed there), or n calendar weeks, months or years, the day clipped
    // to the target month and, with endOfMonth, a date on the last business day of its month
    // kept on the last business day of the target month.
    FinDate advance(const FinDate& date, int n, PeriodUnit unit, BusDayConvention convention,
                    bool endOfMonth) const;

    // The last business day of the date's month, and whether the date is that day.
    FinDate endOfMonth(const FinDate& date) const;
    bool isEndOfMonth(const FinDate& date) const;

    // The n-th business day after the date (n > 0) or the -n-th before it (n < 0), whatever the
    // date itself is; n = 0 gives following(date).
    FinDate addBusDays(const FinDate& date, int n) const;

    // The business days from `from` (included) to `to` (excluded); when `to` comes first, minus
    // the business days after `to` up to and including `from`. Throws std::range_error
    // "FinDate: day count out of range" when the count does not fit an int.
    int businessDaysBetween(const FinDate& from, const FinDate& to) const;

    // In order, the holidays from `from` to `to`, both included, that fall on business weekdays
    // (with `weekends`, those on weekend days too). Empty when `to` comes before `from`.
    std::vector<FinDate> holidays(const FinDate& from, const FinDate& to, bool weekends) const;

    // In order, the business days from `from` to `to`, both included; empty when `to` comes
    // before `from`.
    std::vector<FinDate> businessDays(const FinDate& from, const FinDate& to) const;

  private:
    void setWeekend(unsigned weekend);
    void restrictToYears(int firstYear, int lastYear);
    void addHolidays(const std::vector<int>& sortedJDNs);
    void removeHolidays(const std::vector<int>& sortedJDNs);
    void indexWeekdayHolidays();
    [[noreturn]] void throwOutside(long long jdn) const;
    int checkedJDN(const FinDate& date) const;
    FinDate dateAt(long long jdn) const;
    bool onWeekend(long long jdn) const;
    bool isBusinessDay(long long jdn) const;
    FinDate nearest(long long jdn) const;
    bool isClosedWeekday(long long jdn) const;
    long long closedWeekdaysBefore(long long jdn) const;
    long long firstBusinessDayFrom(long long jdn) const;
    long long lastBusinessDayUpTo(long long jdn) const;
    long long weekdaysAfter(long long jdn, long long n) const;
    long long weekdaysBefore(long long jdn, long long n) const;
    long long weekdaysBetween(long long from, long long to) const;
    long long businessDaysFromTo(long long from, long long to) const;

    unsigned weekend_;
    int businessWeekdaysPerWeek_;
    int firstYear_;
    int lastYear_;
    int firstJDN_;
    int lastJDN_;
    // Sorted, distinct day numbers of every holiday.
    std::vector<int> holidays_;
    // The holidays that fall on weekdays outside the weekend, the days that are neither weekend
    // nor business day.
    std::vector<int> weekdayHolidays_;
    // The same days as bits from closedBase_ on, 64 to a word, and how many fall before each
    // word: membership and counts in O(1). Empty when the days lie too far apart; the sorted
    // list is then searched.
    int closedBase_;
    std::vector<std::uint64_t> closedBits_;
    std::vector<int> closedBefore_;
};

}  // namespace tandrel

#endif  // TANDREL_BUSINESS_CALENDAR_H
