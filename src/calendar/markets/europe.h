// European markets: the euro's payment system, London, Frankfurt and Zurich. Included once, by
// markets.cpp.
#ifndef TANDREL_CALENDAR_MARKETS_EUROPE_H
#define TANDREL_CALENDAR_MARKETS_EUROPE_H

#include "vocabulary.h"

namespace tandrel {
namespace detail {
namespace markets {

// TARGET2 (T2 since 2023), the euro area's payment system, from its first year of operation
// (it opened on 4 January 1999). 31 December 1998, which some lists give as a closing day of the
// changeover, lies before it and so outside the calendar.
constexpr HolidayRule targetRules[] = {
    fixedDate(January, 1, lost),
    easterOffset(-2, 2000),  // Good Friday
    easterOffset(1, 2000),   // Easter Monday
    fixedDate(May, 1, lost, 2000),
    fixedDate(December, 25, lost),
    fixedDate(December, 26, lost, 2000),
    oneOff(1999, December, 31),
    oneOff(2001, December, 31),
};
static_assert(wellFormed(targetRules), "TARGET");
constexpr Market target = market("TARGET", 1999, 2199, targetRules);

// England and Wales bank holidays (Banking and Financial Dealings Act 1971 and the royal
// proclamations under it), from 1978, the first year of the early May bank holiday (New Year's
// Day has been one since 1974). Holidays moved by proclamation appear as one-off dates between
// the years of their usual rule.
constexpr HolidayRule unitedKingdomRules[] = {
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
static_assert(wellFormed(unitedKingdomRules), "UnitedKingdom");
constexpr Market unitedKingdom = market("UnitedKingdom", 1978, 2199, unitedKingdomRules);
// The London Stock Exchange closes on exactly the bank holidays of England and Wales, the
// proclaimed ones included (its trading calendars, 1978 on).
constexpr Market londonStockExchange =
    market("UnitedKingdom/Exchange", 1978, 2199, unitedKingdomRules);

// Frankfurt Stock Exchange and Xetra (Deutsche Börse's trading calendars), from 2010: trading
// goes on through the other national holidays (Ascension, Whit Monday, German Unity Day); the
// years before, when the exchange closed on some of them, are not on record here.
constexpr HolidayRule frankfurtRules[] = {
    fixedDate(January, 1, lost),
    easterOffset(-2),  // Good Friday
    easterOffset(1),   // Easter Monday
    fixedDate(May, 1, lost),
    fixedDate(December, 24, lost),
    fixedDate(December, 25, lost),
    fixedDate(December, 26, lost),
    fixedDate(December, 31, lost),
};
static_assert(wellFormed(frankfurtRules), "Germany");
constexpr Market germany = market("Germany", 2010, 2199, frankfurtRules);
// Eurex closes with the cash market (Eurex trading calendars, 2010 on).
constexpr Market eurex = market("Germany/Eurex", 2010, 2199, frankfurtRules);

// Swiss franc settlement (SIX Interbank Clearing's closing days), from 2000: the federal
// National Day (a public holiday since 1994), Berchtold's Day and Labour Day, which the Zurich
// banks keep, and the Christian holidays.
constexpr HolidayRule switzerlandRules[] = {
    fixedDate(January, 1, lost),
    fixedDate(January, 2, lost),  // Berchtold's Day
    easterOffset(-2),             // Good Friday
    easterOffset(1),              // Easter Monday
    easterOffset(39),             // Ascension
    easterOffset(50),             // Whit Monday
    fixedDate(May, 1, lost),
    fixedDate(August, 1, lost),  // National Day
    fixedDate(December, 25, lost),
    fixedDate(December, 26, lost),
};
static_assert(wellFormed(switzerlandRules), "Switzerland");
constexpr Market switzerland = market("Switzerland", 2000, 2199, switzerlandRules);

}  // namespace markets
}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_CALENDAR_MARKETS_EUROPE_H
