// Holiday rules as data: a market is a table of rules, each giving one holiday's date in the
// years it applies, so that a new market is a new table and no new code.
#ifndef TANDREL_CALENDAR_HOLIDAY_RULES_H
#define TANDREL_CALENDAR_HOLIDAY_RULES_H

#include <climits>
#include <cstddef>
#include <vector>

namespace tandrel {
namespace detail {

enum class DateRule : unsigned char {
    FixedDate,     // month and day
    NthWeekday,    // the n-th weekday of the month
    LastWeekday,   // the last weekday of the month
    EasterOffset,  // days after Easter Sunday (negative: before)
};

// What happens to a holiday that falls on Saturday or Sunday. The market's own weekend is meant,
// whatever weekend a calendar built from it uses.
enum class Observance : unsigned char {
    None,             // it is simply lost
    NearestWeekday,   // Saturday to the Friday before, Sunday to the Monday after
    NextFreeWeekday,  // to the next weekday that is not already a holiday (a substitute day)
};

constexpr int everyYear = INT_MIN;
constexpr int untilFurtherNotice = INT_MAX;

struct HolidayRule {
    DateRule rule;
    int month;
    int day;      // FixedDate: the day of the month; NthWeekday: n; EasterOffset: the offset
    int weekday;  // NthWeekday, LastWeekday: 0 Sunday .. 6 Saturday
    Observance observance;
    int firstYear;  // the years the rule applies to, by the year of its own date
    int lastYear;
};

constexpr HolidayRule fixedDate(int month, int day, Observance observance,
                                int firstYear = everyYear, int lastYear = untilFurtherNotice) {
    return {DateRule::FixedDate, month, day, 0, observance, firstYear, lastYear};
}
constexpr HolidayRule nthWeekday(int n, int weekday, int month, int firstYear = everyYear,
                                 int lastYear = untilFurtherNotice) {
    return {DateRule::NthWeekday, month, n, weekday, Observance::None, firstYear, lastYear};
}
constexpr HolidayRule lastWeekday(int weekday, int month, int firstYear = everyYear,
                                  int lastYear = untilFurtherNotice) {
    return {DateRule::LastWeekday, month, 0, weekday, Observance::None, firstYear, lastYear};
}
constexpr HolidayRule easterOffset(int days, int firstYear = everyYear,
                                   int lastYear = untilFurtherNotice) {
    return {DateRule::EasterOffset, 0, days, 0, Observance::None, firstYear, lastYear};
}
// A holiday of one year only: an extra day, or the new date of a holiday moved that year.
constexpr HolidayRule oneOff(int year, int month, int day) {
    return {DateRule::FixedDate, month, day, 0, Observance::None, year, year};
}

struct Market {
    const char* name;
    int firstYear;  // the years the calendar is defined for; everyYear to untilFurtherNotice
    int lastYear;   // for a market without holidays
    const HolidayRule* rules;
    std::size_t ruleCount;
};

// The built-in markets, "WeekendsOnly" first.
extern const Market builtInMarkets[];
extern const std::size_t builtInMarketCount;

// The Julian day number of Easter Sunday in a Gregorian year (year > 0).
int easterSunday(int year);

// Sorted, distinct day numbers of every holiday of the market within its years: each rule's own
// date, and the day observed in its place when an observance rule moves it.
std::vector<int> generateHolidays(const Market& market);

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_CALENDAR_HOLIDAY_RULES_H
