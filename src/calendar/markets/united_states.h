// United States: federal holidays, the Federal Reserve's closings, the New York Stock Exchange
// and the bond market. Included once, by markets.cpp.
#ifndef TANDREL_CALENDAR_MARKETS_UNITED_STATES_H
#define TANDREL_CALENDAR_MARKETS_UNITED_STATES_H

#include "vocabulary.h"

namespace tandrel {
namespace detail {
namespace markets {

// Federal holidays (5 U.S.C. 6103 and the executive order on Saturday holidays), from 1971, when
// the Uniform Monday Holiday Act took effect; how settlement observed a Saturday holiday before
// then is not on record here. Martin Luther King Jr. Day was enacted in 1983 and first observed
// in 1986. Juneteenth was enacted on 17 June 2021, the day before its first observance, which
// markets and settlement traded through; it is kept from 2022. Days closed by executive order
// (national days of mourning) are not in the table. The Federal Reserve Banks close for the same
// days and differ only in how a weekend holiday is observed, so the one list serves both; a list
// shorter than its array fails wellFormed.
struct FederalHolidays {
    HolidayRule rules[12];
};

constexpr FederalHolidays federalHolidays(Observance observed) {
    return {{
        fixedDate(January, 1, observed),
        nthWeekday(3, Monday, January, 1986),  // Martin Luther King Jr. Day
        nthWeekday(3, Monday, February),       // Washington's Birthday
        lastWeekday(Monday, May),              // Memorial Day
        fixedDate(June, 19, observed, 2022),   // Juneteenth
        fixedDate(July, 4, observed),
        nthWeekday(1, Monday, September),            // Labor Day
        nthWeekday(2, Monday, October),              // Columbus Day
        nthWeekday(4, Monday, October, 1971, 1977),  // Veterans Day, moved for seven years
        fixedDate(November, 11, observed, 1978),     // Veterans Day
        nthWeekday(4, Thursday, November),           // Thanksgiving
        fixedDate(December, 25, observed),
    }};
}

constexpr FederalHolidays unitedStatesHolidays = federalHolidays(nearest);
static_assert(wellFormed(unitedStatesHolidays.rules), "UnitedStates");
constexpr Market unitedStates = market("UnitedStates", 1971, 2199, unitedStatesHolidays.rules);

// Federal Reserve Banks: the federal holidays, but a Saturday one is not observed on the Friday
// before, when the Banks are open (Federal Reserve holiday schedules: "For holidays falling on
// Saturday, Federal Reserve Banks and Branches will be open the preceding Friday"). Fedwire
// stayed open through the unscheduled closings of the exchanges.
constexpr FederalHolidays federalReserveHolidays = federalHolidays(substituteIfSunday);
static_assert(wellFormed(federalReserveHolidays.rules), "UnitedStates/FederalReserve");
constexpr Market federalReserve =
    market("UnitedStates/FederalReserve", 1971, 2199, federalReserveHolidays.rules);

// New York Stock Exchange (NYSE Rule 7.2; the exchange's holiday and historical closings lists).
// A Saturday holiday closes the Friday before, except New Year's Day, which would close the last
// day of an accounting year. Closed on presidential election days until 1980.
constexpr HolidayRule nyseRules[] = {
    fixedDate(January, 1, substituteIfSunday),
    nthWeekday(3, Monday, January, 1998),  // Martin Luther King Jr. Day
    nthWeekday(3, Monday, February),       // Washington's Birthday
    easterOffset(-2),                      // Good Friday
    lastWeekday(Monday, May),              // Memorial Day
    fixedDate(June, 19, nearest, 2022),    // Juneteenth
    fixedDate(July, 4, nearest),
    nthWeekday(1, Monday, September),   // Labor Day
    nthWeekday(4, Thursday, November),  // Thanksgiving
    fixedDate(December, 25, nearest),
    oneOff(1972, November, 7),    // presidential election
    oneOff(1972, December, 28),   // funeral of President Truman
    oneOff(1973, January, 25),    // funeral of President Johnson
    oneOff(1976, November, 2),    // presidential election
    oneOff(1977, July, 14),       // New York City blackout
    oneOff(1980, November, 4),    // presidential election
    oneOff(1985, September, 27),  // Hurricane Gloria
    oneOff(1994, April, 27),      // funeral of President Nixon
    oneOff(2001, September, 11),  // the attacks on the World Trade Center, to 14 September
    oneOff(2001, September, 12),
    oneOff(2001, September, 13),
    oneOff(2001, September, 14),
    oneOff(2004, June, 11),     // funeral of President Reagan
    oneOff(2007, January, 2),   // funeral of President Ford
    oneOff(2012, October, 29),  // Hurricane Sandy, two days
    oneOff(2012, October, 30),
    oneOff(2018, December, 5),  // funeral of President George H. W. Bush
    oneOff(2025, January, 9),   // funeral of President Carter
};
static_assert(wellFormed(nyseRules), "UnitedStates/NYSE");
constexpr Market nyse = market("UnitedStates/NYSE", 1971, 2199, nyseRules);

// US government bond market: the days SIFMA (before 2006 the Bond Market Association)
// recommends a full close. A Saturday New Year's Day or Veterans Day leaves the Friday open. On
// a Good Friday with the monthly employment report the market opens until noon, an early close
// that counts as a business day. Early closes (the days before holidays, 29 October 2012,
// 5 December 2018, 9 January 2025) are business days too.
constexpr HolidayRule governmentBondRules[] = {
    fixedDate(January, 1, substituteIfSunday),
    nthWeekday(3, Monday, January),      // Martin Luther King Jr. Day
    nthWeekday(3, Monday, February),     // Washington's Birthday
    easterOffset(-2),                    // Good Friday
    lastWeekday(Monday, May),            // Memorial Day
    fixedDate(June, 19, nearest, 2022),  // Juneteenth
    fixedDate(July, 4, nearest),
    nthWeekday(1, Monday, September),             // Labor Day
    nthWeekday(2, Monday, October),               // Columbus Day
    fixedDate(November, 11, substituteIfSunday),  // Veterans Day
    nthWeekday(4, Thursday, November),            // Thanksgiving
    fixedDate(December, 25, nearest),
    // Unscheduled full closes, and the Good Fridays the employment report kept open.
    oneOff(2001, September, 11),  // the attacks on the World Trade Center, two days
    oneOff(2001, September, 12),
    oneOff(2004, June, 11),  // funeral of President Reagan
    openedOn(2007, April, 6),
    openedOn(2010, April, 2),
    openedOn(2012, April, 6),
    oneOff(2012, October, 30),  // Hurricane Sandy
    openedOn(2015, April, 3),
    openedOn(2021, April, 2),
    openedOn(2023, April, 7),
    openedOn(2026, April, 3),
};
static_assert(wellFormed(governmentBondRules), "UnitedStates/GovernmentBond");
constexpr Market governmentBond =
    market("UnitedStates/GovernmentBond", 2000, 2199, governmentBondRules);

}  // namespace markets
}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_CALENDAR_MARKETS_UNITED_STATES_H
