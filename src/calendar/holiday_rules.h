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
    FixedDate,         // month and day
    NthWeekday,        // the n-th weekday of the month
    LastWeekday,       // the last weekday of the month
    WeekdayOnOrAfter,  // the first weekday on or after a month and day
    EasterOffset,      // days after Easter Sunday (negative: before)
};

// What happens to a holiday that falls on Saturday or Sunday. The market's own weekend is meant,
// whatever weekend a calendar built from it uses.
enum class Observance : unsigned char {
    None,             // it is simply lost
    NearestWeekday,   // Saturday to the Friday before, Sunday to the Monday after
    NextFreeWeekday,  // to the next weekday that is not already a holiday (a substitute day)
    NextFreeWeekdayIfSunday,  // Saturday: lost; Sunday: as NextFreeWeekday
};

// Whether the rule's day is a closing, or a day the market opened although another rule closes it
// (a holiday it traded through that year).
enum class Effect : unsigned char { Closes, Opens };

constexpr int everyYear = INT_MIN;
constexpr int untilFurtherNotice = INT_MAX;

struct HolidayRule {
    DateRule rule;
    int month;
    int day;      // FixedDate, WeekdayOnOrAfter: the day of the month; NthWeekday: n;
                  // EasterOffset: the offset
    int weekday;  // NthWeekday, LastWeekday, WeekdayOnOrAfter: 0 Sunday .. 6 Saturday
    Observance observance;
    int firstYear;  // the years the rule applies to, by the year of its own date
    int lastYear;
    Effect effect = Effect::Closes;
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
constexpr HolidayRule weekdayOnOrAfter(int weekday, int month, int day, int firstYear = everyYear,
                                       int lastYear = untilFurtherNotice) {
    return {DateRule::WeekdayOnOrAfter, month, day, weekday, Observance::None, firstYear, lastYear};
}
constexpr HolidayRule easterOffset(int days, int firstYear = everyYear,
                                   int lastYear = untilFurtherNotice) {
    return {DateRule::EasterOffset, 0, days, 0, Observance::None, firstYear, lastYear};
}
// A holiday of one year only: an extra day, an announced date, or the new date of a holiday moved
// that year.
constexpr HolidayRule oneOff(int year, int month, int day,
                             Observance observance = Observance::None) {
    return {DateRule::FixedDate, month, day, 0, observance, year, year};
}
// A day of one year that the market opened on although another rule closes it.
constexpr HolidayRule openedOn(int year, int month, int day) {
    return {DateRule::FixedDate, month, day, 0, Observance::None, year, year, Effect::Opens};
}

// What every table must satisfy, checked where it is defined: days that exist, years in order,
// and each run of one-year days (closings and openings) in date order without repeats, so that a
// table reads as the record it copies.
template <std::size_t N>
constexpr bool wellFormed(const HolidayRule (&rules)[N]) {
    long long lastOneOff = LLONG_MIN;
    for (std::size_t i = 0; i < N; ++i) {
        const HolidayRule& r = rules[i];
        if (r.firstYear > r.lastYear || r.weekday < 0 || r.weekday > 6) return false;
        if (r.rule != DateRule::EasterOffset && (r.month < 1 || r.month > 12)) return false;
        if ((r.rule == DateRule::FixedDate || r.rule == DateRule::WeekdayOnOrAfter) &&
            (r.day < 1 || r.day > 31))
            return false;
        if (r.rule == DateRule::NthWeekday && (r.day < 1 || r.day > 5)) return false;
        if (r.effect == Effect::Opens && r.firstYear != r.lastYear) return false;
        if (r.rule == DateRule::FixedDate && r.firstYear == r.lastYear) {
            const long long at = (static_cast<long long>(r.firstYear) * 13 + r.month) * 32 + r.day;
            if (at <= lastOneOff) return false;
            lastOneOff = at;
        } else {
            lastOneOff = LLONG_MIN;
        }
    }
    return true;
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
