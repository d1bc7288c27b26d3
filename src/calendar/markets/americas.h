// Canada and Brazil. Included once, by markets.cpp.
#ifndef TANDREL_CALENDAR_MARKETS_AMERICAS_H
#define TANDREL_CALENDAR_MARKETS_AMERICAS_H

#include "vocabulary.h"

namespace tandrel {
namespace detail {
namespace markets {

// Canadian dollar settlement: the Bank of Canada's holiday schedule, from 2000. A weekend
// holiday moves to the next free weekday (the Holidays Act for Canada Day, the banks' practice
// for the others).
constexpr HolidayRule canadaRules[] = {
    fixedDate(January, 1, substitute),
    nthWeekday(3, Monday, February, 2008),       // Family Day, first kept in Ontario in 2008
    easterOffset(-2),                            // Good Friday
    weekdayOnOrAfter(Monday, May, 18),           // Victoria Day: the Monday before 25 May
    fixedDate(July, 1, substitute),              // Canada Day
    nthWeekday(1, Monday, August),               // Civic Holiday
    nthWeekday(1, Monday, September),            // Labour Day
    fixedDate(September, 30, substitute, 2021),  // National Day for Truth and Reconciliation
    nthWeekday(2, Monday, October),              // Thanksgiving
    fixedDate(November, 11, substitute),         // Remembrance Day
    fixedDate(December, 25, substitute),
    fixedDate(December, 26, substitute),  // Boxing Day
};
static_assert(wellFormed(canadaRules), "Canada");
constexpr Market canada = market("Canada", 2000, 2199, canadaRules);

// Toronto Stock Exchange (TMX trading calendars), from 2000: open on Remembrance Day and on the
// National Day for Truth and Reconciliation.
constexpr HolidayRule tsxRules[] = {
    fixedDate(January, 1, substitute),
    nthWeekday(3, Monday, February, 2008),  // Family Day
    easterOffset(-2),                       // Good Friday
    weekdayOnOrAfter(Monday, May, 18),      // Victoria Day
    fixedDate(July, 1, substitute),         // Canada Day
    nthWeekday(1, Monday, August),          // Civic Holiday
    nthWeekday(1, Monday, September),       // Labour Day
    nthWeekday(2, Monday, October),         // Thanksgiving
    fixedDate(December, 25, substitute),
    fixedDate(December, 26, substitute),  // Boxing Day
};
static_assert(wellFormed(tsxRules), "Canada/TSX");
constexpr Market tsx = market("Canada/TSX", 2000, 2199, tsxRules);

// Brazil's national holidays as ANBIMA publishes them for the financial market, from 2001 (the
// first year of its list): the fixed holidays of Lei 662/1949 and its amendments, Carnival and
// Corpus Christi, and Black Consciousness Day, national since 2024 (Lei 14.759/2023). A weekend
// holiday is not moved.
constexpr HolidayRule brazilRules[] = {
    fixedDate(January, 1, lost),
    easterOffset(-48),                    // Carnival Monday
    easterOffset(-47),                    // Carnival Tuesday
    easterOffset(-2),                     // Good Friday
    fixedDate(April, 21, lost),           // Tiradentes
    fixedDate(May, 1, lost),              // Labour Day
    easterOffset(60),                     // Corpus Christi
    fixedDate(September, 7, lost),        // Independence Day
    fixedDate(October, 12, lost),         // Our Lady of Aparecida
    fixedDate(November, 2, lost),         // All Souls' Day
    fixedDate(November, 15, lost),        // Proclamation of the Republic
    fixedDate(November, 20, lost, 2024),  // Black Consciousness Day
    fixedDate(December, 25, lost),
};
static_assert(wellFormed(brazilRules), "Brazil");
constexpr Market brazil = market("Brazil", 2001, 2199, brazilRules);

}  // namespace markets
}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_CALENDAR_MARKETS_AMERICAS_H
