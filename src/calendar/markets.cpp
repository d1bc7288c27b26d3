// The built-in markets' holiday rules, from the published closing days and bank-holiday
// legislation. Each table starts where its rules are on record and runs to 2199 on today's rules.
#include <iterator>

#include "holiday_rules.h"

namespace tandrel {
namespace detail {

namespace {

enum Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
// clang-format off
enum Month { January = 1, February, March, April, May, June, July, August, September, October,
             November, December };
// clang-format on

constexpr Observance lost = Observance::None;
constexpr Observance nearest = Observance::NearestWeekday;
constexpr Observance substitute = Observance::NextFreeWeekday;

// TARGET2 (T2 since 2023), the euro area's payment system, from its first year of operation
// (it opened on 4 January 1999). 31 December 1998, which some lists give as a closing day of the
// changeover, lies before it and so outside the calendar.
constexpr HolidayRule target[] = {
    fixedDate(January, 1, lost),
    easterOffset(-2, 2000),  // Good Friday
    easterOffset(1, 2000),   // Easter Monday
    fixedDate(May, 1, lost, 2000),
    fixedDate(December, 25, lost),
    fixedDate(December, 26, lost, 2000),
    oneOff(1999, December, 31),
    oneOff(2001, December, 31),
};

// US settlement: the federal holidays, from 1971, when the Uniform Monday Holiday Act took effect;
// how settlement observed a Saturday holiday before then is not on record here, so earlier years
// are outside the calendar. Martin Luther King Jr. Day was enacted in 1983 and first observed in
// 1986. Juneteenth became a federal holiday in June 2021 and is kept from 2022, the first year the
// Federal Reserve closed for it. Unscheduled closings (national days of mourning such as
// 5 December 2018) are not in the table.
constexpr HolidayRule unitedStates[] = {
    fixedDate(January, 1, nearest),
    nthWeekday(3, Monday, January, 1986),  // Martin Luther King Jr. Day
    nthWeekday(3, Monday, February),       // Washington's Birthday
    lastWeekday(Monday, May),              // Memorial Day
    fixedDate(June, 19, nearest, 2022),    // Juneteenth
    fixedDate(July, 4, nearest),
    nthWeekday(1, Monday, September),            // Labor Day
    nthWeekday(2, Monday, October),              // Columbus Day
    nthWeekday(4, Monday, October, 1971, 1977),  // Veterans Day, moved for seven years
    fixedDate(November, 11, nearest, 1978),      // Veterans Day
    nthWeekday(4, Thursday, November),           // Thanksgiving
    fixedDate(December, 25, nearest),
};

// England and Wales bank holidays, from 1978, the first year of the early May bank holiday (New
// Year's Day has been one since 1974). Holidays moved by proclamation appear as one-off dates
// between the years of their usual rule.
constexpr HolidayRule unitedKingdom[] = {
    fixedDate(January, 1, substitute, 1974),
    easterOffset(-2),  // Good Friday
    easterOffset(1),   // Easter Monday
    // Early May bank holiday; moved to the anniversary of VE Day in 1995 and 2020.
    nthWeekday(1, Monday, May, 1978, 1994), oneOff(1995, May, 8),
    nthWeekday(1, Monday, May, 1996, 2019), oneOff(2020, May, 8), nthWeekday(1, Monday, May, 2021),
    // Spring bank holiday; moved for the jubilees of 2002, 2012 and 2022.
    lastWeekday(Monday, May, everyYear, 2001), oneOff(2002, June, 4),
    lastWeekday(Monday, May, 2003, 2011), oneOff(2012, June, 4),
    lastWeekday(Monday, May, 2013, 2021), oneOff(2022, June, 2), lastWeekday(Monday, May, 2023),
    lastWeekday(Monday, August),  // Summer bank holiday
    fixedDate(December, 25, substitute), fixedDate(December, 26, substitute),  // Boxing Day
    oneOff(1981, July, 29),       // wedding of the Prince of Wales
    oneOff(1999, December, 31),   // the millennium
    oneOff(2002, June, 3),        // Golden Jubilee
    oneOff(2011, April, 29),      // wedding of Prince William
    oneOff(2012, June, 5),        // Diamond Jubilee
    oneOff(2022, June, 3),        // Platinum Jubilee
    oneOff(2022, September, 19),  // state funeral of Queen Elizabeth II
    oneOff(2023, May, 8),         // coronation of King Charles III
};

}  // namespace

const Market builtInMarkets[] = {
    {"WeekendsOnly", everyYear, untilFurtherNotice, nullptr, 0},
    {"TARGET", 1999, 2199, target, std::size(target)},
    {"UnitedStates", 1971, 2199, unitedStates, std::size(unitedStates)},
    {"UnitedKingdom", 1978, 2199, unitedKingdom, std::size(unitedKingdom)},
};
const std::size_t builtInMarketCount = std::size(builtInMarkets);

}  // namespace detail
}  // namespace tandrel
