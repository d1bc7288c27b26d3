// Australia and the Asian markets. Included once, by markets.cpp.
#ifndef TANDREL_CALENDAR_MARKETS_ASIA_PACIFIC_H
#define TANDREL_CALENDAR_MARKETS_ASIA_PACIFIC_H

#include "vocabulary.h"

namespace tandrel {
namespace detail {
namespace markets {

// Australian dollar settlement in Sydney: the national public holidays and the bank holidays of
// New South Wales (Banks and Bank Holidays Act 1912, Public Holidays Act 2010), from 2000. A
// weekend New Year's Day, Australia Day, Christmas or Boxing Day moves to the next free weekday;
// Anzac Day does not move.
constexpr HolidayRule australiaRules[] = {
    fixedDate(January, 1, substitute),
    fixedDate(January, 26, substitute),  // Australia Day
    easterOffset(-2),                    // Good Friday
    easterOffset(1),                     // Easter Monday
    fixedDate(April, 25, lost),          // Anzac Day
    nthWeekday(2, Monday, June),         // the Sovereign's Birthday
    nthWeekday(1, Monday, August),       // Bank Holiday
    nthWeekday(1, Monday, October),      // Labour Day
    fixedDate(December, 25, substitute),
    fixedDate(December, 26, substitute),  // Boxing Day
    oneOff(2022, September, 22),          // national day of mourning for Queen Elizabeth II
};
static_assert(wellFormed(australiaRules), "Australia");
constexpr Market australia = market("Australia", 2000, 2199, australiaRules);

// Tokyo Stock Exchange (Japan Exchange Group's holiday calendars): the national holidays of the
// Act on National Holidays as amended in 2005, and the exchange's own closings on 2 and 3 January
// and 31 December, from 2007, when the present substitute rule took effect: a Sunday holiday
// moves to the next day that is not a holiday; a Saturday one is lost. The equinox days are those
// the National Astronomical Observatory announces in the official gazette each February for the
// next year, so the calendar ends with the last year announced. The days between
// Respect for the Aged Day and the autumnal equinox in 2009, 2015 and 2026 are the holidays the
// Act gives a weekday between two holidays.
constexpr HolidayRule japanRules[] = {
    fixedDate(January, 1, lost),  // its Monday substitute falls on a closing day anyway
    fixedDate(January, 2, lost),
    fixedDate(January, 3, lost),
    nthWeekday(2, Monday, January),                     // Coming of Age Day
    fixedDate(February, 11, substituteIfSunday),        // National Foundation Day
    fixedDate(February, 23, substituteIfSunday, 2020),  // the Emperor's Birthday
    fixedDate(April, 29, substituteIfSunday),           // Showa Day
    fixedDate(May, 3, substituteIfSunday),              // Constitution Memorial Day
    fixedDate(May, 4, substituteIfSunday),              // Greenery Day
    fixedDate(May, 5, substituteIfSunday),              // Children's Day
    // Marine Day, Sports Day and Mountain Day moved for the Olympic Games of 2020 and 2021.
    nthWeekday(3, Monday, July, everyYear, 2019),
    oneOff(2020, July, 23),
    oneOff(2021, July, 22),
    nthWeekday(3, Monday, July, 2022),
    nthWeekday(2, Monday, October, everyYear, 2019),
    oneOff(2020, July, 24),
    oneOff(2021, July, 23),
    nthWeekday(2, Monday, October, 2022),
    fixedDate(August, 11, substituteIfSunday, 2016, 2019),
    oneOff(2020, August, 10),
    oneOff(2021, August, 8, substituteIfSunday),
    fixedDate(August, 11, substituteIfSunday, 2022),
    nthWeekday(3, Monday, September),                              // Respect for the Aged Day
    fixedDate(November, 3, substituteIfSunday),                    // Culture Day
    fixedDate(November, 23, substituteIfSunday),                   // Labour Thanksgiving Day
    fixedDate(December, 23, substituteIfSunday, everyYear, 2018),  // the Emperor's Birthday
    fixedDate(December, 31, lost),
    // The equinox days as announced, and the weekdays between two holidays.
    oneOff(2007, March, 21, substituteIfSunday),
    oneOff(2007, September, 23, substituteIfSunday),
    oneOff(2008, March, 20, substituteIfSunday),
    oneOff(2008, September, 23, substituteIfSunday),
    oneOff(2009, March, 20, substituteIfSunday),
    oneOff(2009, September, 22),
    oneOff(2009, September, 23, substituteIfSunday),
    oneOff(2010, March, 21, substituteIfSunday),
    oneOff(2010, September, 23, substituteIfSunday),
    oneOff(2011, March, 21, substituteIfSunday),
    oneOff(2011, September, 23, substituteIfSunday),
    oneOff(2012, March, 20, substituteIfSunday),
    oneOff(2012, September, 22, substituteIfSunday),
    oneOff(2013, March, 20, substituteIfSunday),
    oneOff(2013, September, 23, substituteIfSunday),
    oneOff(2014, March, 21, substituteIfSunday),
    oneOff(2014, September, 23, substituteIfSunday),
    oneOff(2015, March, 21, substituteIfSunday),
    oneOff(2015, September, 22),
    oneOff(2015, September, 23, substituteIfSunday),
    oneOff(2016, March, 20, substituteIfSunday),
    oneOff(2016, September, 22, substituteIfSunday),
    oneOff(2017, March, 20, substituteIfSunday),
    oneOff(2017, September, 23, substituteIfSunday),
    oneOff(2018, March, 21, substituteIfSunday),
    oneOff(2018, September, 23, substituteIfSunday),
    // The accession of Emperor Naruhito: the day of the enthronement, the weekdays either side,
    // and the day of the enthronement ceremony.
    oneOff(2019, March, 21, substituteIfSunday),
    oneOff(2019, April, 30),
    oneOff(2019, May, 1),
    oneOff(2019, May, 2),
    oneOff(2019, September, 23, substituteIfSunday),
    oneOff(2019, October, 22),
    oneOff(2020, March, 20, substituteIfSunday),
    oneOff(2020, September, 22, substituteIfSunday),
    oneOff(2021, March, 20, substituteIfSunday),
    oneOff(2021, September, 23, substituteIfSunday),
    oneOff(2022, March, 21, substituteIfSunday),
    oneOff(2022, September, 23, substituteIfSunday),
    oneOff(2023, March, 21, substituteIfSunday),
    oneOff(2023, September, 23, substituteIfSunday),
    oneOff(2024, March, 20, substituteIfSunday),
    oneOff(2024, September, 22, substituteIfSunday),
    oneOff(2025, March, 20, substituteIfSunday),
    oneOff(2025, September, 23, substituteIfSunday),
    oneOff(2026, March, 20, substituteIfSunday),
    oneOff(2026, September, 22),
    oneOff(2026, September, 23, substituteIfSunday),
    oneOff(2027, March, 21, substituteIfSunday),
    oneOff(2027, September, 23, substituteIfSunday),
};
static_assert(wellFormed(japanRules), "Japan");
constexpr Market japan = market("Japan", 2007, 2027, japanRules);

// Hong Kong Exchanges and Clearing: the general holidays of the General Holidays Ordinance
// (Cap. 149) as the government gazettes them each year, from 2015 to 2026, the years whose lunar
// holidays are listed here. A Sunday holiday gives the next day that is not one; a Saturday one is
// lost, as is the day following Good Friday. The lunar and movable days are the weekdays the
// gazette lists (the fourth day of the Lunar New Year when one of the three falls on a Sunday,
// the day following Ching Ming or Easter Monday when the two meet). Days closed by typhoon or
// rainstorm warnings stay business days.
constexpr HolidayRule hongKongRules[] = {
    fixedDate(January, 1, substituteIfSunday),
    easterOffset(-2),  // Good Friday
    easterOffset(1),   // Easter Monday
    fixedDate(May, 1, substituteIfSunday),
    fixedDate(July, 1, substituteIfSunday),     // HKSAR Establishment Day
    fixedDate(October, 1, substituteIfSunday),  // National Day
    fixedDate(December, 25, substituteIfSunday),
    fixedDate(December, 26, substituteIfSunday),  // the first weekday after Christmas Day
    // Lunar New Year, Ching Ming, Buddha's Birthday, Tuen Ng, the day following Mid-Autumn and
    // Chung Yeung, as gazetted, with the one-off days.
    oneOff(2015, February, 19),
    oneOff(2015, February, 20),
    oneOff(2015, April, 7),
    oneOff(2015, May, 25),
    oneOff(2015, September, 3),  // 70th anniversary of the war's end
    oneOff(2015, September, 28),
    oneOff(2015, October, 21),
    oneOff(2016, February, 8),
    oneOff(2016, February, 9),
    oneOff(2016, February, 10),
    oneOff(2016, April, 4),
    oneOff(2016, June, 9),
    oneOff(2016, September, 16),
    oneOff(2016, October, 10),
    oneOff(2017, January, 30),
    oneOff(2017, January, 31),
    oneOff(2017, April, 4),
    oneOff(2017, May, 3),
    oneOff(2017, May, 30),
    oneOff(2017, October, 5),
    oneOff(2018, February, 16),
    oneOff(2018, February, 19),
    oneOff(2018, April, 5),
    oneOff(2018, May, 22),
    oneOff(2018, June, 18),
    oneOff(2018, September, 25),
    oneOff(2018, October, 17),
    oneOff(2019, February, 5),
    oneOff(2019, February, 6),
    oneOff(2019, February, 7),
    oneOff(2019, April, 5),
    oneOff(2019, May, 13),
    oneOff(2019, June, 7),
    oneOff(2019, October, 7),
    oneOff(2020, January, 27),
    oneOff(2020, January, 28),
    oneOff(2020, April, 30),
    oneOff(2020, June, 25),
    oneOff(2020, October, 2),
    oneOff(2020, October, 26),
    oneOff(2021, February, 12),
    oneOff(2021, February, 15),
    oneOff(2021, April, 6),
    oneOff(2021, May, 19),
    oneOff(2021, June, 14),
    oneOff(2021, September, 22),
    oneOff(2021, October, 14),
    oneOff(2022, February, 1),
    oneOff(2022, February, 2),
    oneOff(2022, February, 3),
    oneOff(2022, April, 5),
    oneOff(2022, May, 9),
    oneOff(2022, June, 3),
    oneOff(2022, September, 12),
    oneOff(2022, October, 4),
    oneOff(2023, January, 23),
    oneOff(2023, January, 24),
    oneOff(2023, January, 25),
    oneOff(2023, April, 5),
    oneOff(2023, May, 26),
    oneOff(2023, June, 22),
    oneOff(2023, October, 23),
    oneOff(2024, February, 12),
    oneOff(2024, February, 13),
    oneOff(2024, April, 4),
    oneOff(2024, May, 15),
    oneOff(2024, June, 10),
    oneOff(2024, September, 18),
    oneOff(2024, October, 11),
    oneOff(2025, January, 29),
    oneOff(2025, January, 30),
    oneOff(2025, January, 31),
    oneOff(2025, April, 4),
    oneOff(2025, May, 5),
    oneOff(2025, October, 7),
    oneOff(2025, October, 29),
    oneOff(2026, February, 17),
    oneOff(2026, February, 18),
    oneOff(2026, February, 19),
    oneOff(2026, April, 7),
    oneOff(2026, May, 25),
    oneOff(2026, June, 19),
    oneOff(2026, October, 19),
};
static_assert(wellFormed(hongKongRules), "HongKong");
constexpr Market hongKong = market("HongKong", 2015, 2026, hongKongRules);

// South Korean won settlement: the public holidays of the Regulations on Holidays of Government
// Offices, Workers' Day (1 May, when the banks close), election days and the temporary holidays
// the government designates, from 2015 to 2024, the years whose lunar holidays are listed here.
// Substitute days: for Children's Day from 2014; for Liberation Day, National Foundation Day and
// Hangul Day from August 2021 and Independence Movement Day from 2022; for Christmas from 2023.
// The lunar days (Seollal, Buddha's Birthday, Chuseok) are the weekdays the government's yearly
// list gives, substitutes included.
constexpr HolidayRule southKoreaRules[] = {
    fixedDate(January, 1, lost),
    fixedDate(March, 1, lost, everyYear, 2021),                      // Independence Movement Day
    fixedDate(March, 1, substitute, 2022), fixedDate(May, 1, lost),  // Workers' Day
    fixedDate(May, 5, substitute),                                   // Children's Day
    fixedDate(June, 6, lost),                                        // Memorial Day
    fixedDate(August, 15, lost, everyYear, 2020),                    // Liberation Day
    fixedDate(August, 15, substitute, 2021),
    fixedDate(October, 3, lost, everyYear, 2020),  // National Foundation Day
    fixedDate(October, 3, substitute, 2021),
    fixedDate(October, 9, lost, everyYear, 2020),  // Hangul Day
    fixedDate(October, 9, substitute, 2021), fixedDate(December, 25, lost, everyYear, 2022),
    fixedDate(December, 25, substitute, 2023),
    // Seollal, Buddha's Birthday and Chuseok as listed, elections and temporary holidays.
    oneOff(2015, February, 18), oneOff(2015, February, 19), oneOff(2015, February, 20),
    oneOff(2015, May, 25), oneOff(2015, August, 14),  // 70th anniversary of liberation
    oneOff(2015, September, 28), oneOff(2015, September, 29), oneOff(2016, February, 8),
    oneOff(2016, February, 9), oneOff(2016, February, 10),
    oneOff(2016, April, 13),  // National Assembly election
    oneOff(2016, May, 6),     // temporary holiday
    oneOff(2016, September, 14), oneOff(2016, September, 15), oneOff(2016, September, 16),
    oneOff(2017, January, 27), oneOff(2017, January, 30), oneOff(2017, May, 3),
    oneOff(2017, May, 9),      // presidential election
    oneOff(2017, October, 2),  // temporary holiday
    oneOff(2017, October, 4), oneOff(2017, October, 5), oneOff(2017, October, 6),
    oneOff(2018, February, 15), oneOff(2018, February, 16), oneOff(2018, May, 22),
    oneOff(2018, June, 13),  // local elections
    oneOff(2018, September, 24), oneOff(2018, September, 25), oneOff(2018, September, 26),
    oneOff(2019, February, 4), oneOff(2019, February, 5), oneOff(2019, February, 6),
    oneOff(2019, September, 12), oneOff(2019, September, 13), oneOff(2020, January, 24),
    oneOff(2020, January, 27), oneOff(2020, April, 15),  // National Assembly election
    oneOff(2020, April, 30), oneOff(2020, August, 17),   // temporary holiday
    oneOff(2020, September, 30), oneOff(2020, October, 1), oneOff(2020, October, 2),
    oneOff(2021, February, 11), oneOff(2021, February, 12), oneOff(2021, May, 19),
    oneOff(2021, September, 20), oneOff(2021, September, 21), oneOff(2021, September, 22),
    oneOff(2022, January, 31), oneOff(2022, February, 1), oneOff(2022, February, 2),
    oneOff(2022, March, 9),  // presidential election
    oneOff(2022, June, 1),   // local elections
    oneOff(2022, September, 9), oneOff(2022, September, 12), oneOff(2023, January, 23),
    oneOff(2023, January, 24), oneOff(2023, May, 29), oneOff(2023, September, 28),
    oneOff(2023, September, 29), oneOff(2023, October, 2),  // temporary holiday
    oneOff(2024, February, 9), oneOff(2024, February, 12),
    oneOff(2024, April, 10),  // National Assembly election
    oneOff(2024, May, 15), oneOff(2024, September, 16), oneOff(2024, September, 17),
    oneOff(2024, September, 18), oneOff(2024, October, 1),  // temporary holiday, Armed Forces Day
};
static_assert(wellFormed(southKoreaRules), "SouthKorea");
constexpr Market southKorea = market("SouthKorea", 2015, 2024, southKoreaRules);

// Shanghai Stock Exchange: the weekdays it closes for the public holidays as the State Council's
// notice sets them each year (with the exchange's own notice; the weekend working days that the
// notice swaps in are not trading days), 2015 to 2023. The extra days of 2015 mark the 70th
// anniversary of the war's end; in 2020 the Spring Festival closing ran on to 31 January.
constexpr HolidayRule chinaRules[] = {
    oneOff(2015, January, 1),    oneOff(2015, January, 2),    oneOff(2015, February, 18),
    oneOff(2015, February, 19),  oneOff(2015, February, 20),  oneOff(2015, February, 23),
    oneOff(2015, February, 24),  oneOff(2015, April, 6),      oneOff(2015, May, 1),
    oneOff(2015, June, 22),      oneOff(2015, September, 3),  oneOff(2015, September, 4),
    oneOff(2015, October, 1),    oneOff(2015, October, 2),    oneOff(2015, October, 5),
    oneOff(2015, October, 6),    oneOff(2015, October, 7),    oneOff(2016, January, 1),
    oneOff(2016, February, 8),   oneOff(2016, February, 9),   oneOff(2016, February, 10),
    oneOff(2016, February, 11),  oneOff(2016, February, 12),  oneOff(2016, April, 4),
    oneOff(2016, May, 2),        oneOff(2016, June, 9),       oneOff(2016, June, 10),
    oneOff(2016, September, 15), oneOff(2016, September, 16), oneOff(2016, October, 3),
    oneOff(2016, October, 4),    oneOff(2016, October, 5),    oneOff(2016, October, 6),
    oneOff(2016, October, 7),    oneOff(2017, January, 2),    oneOff(2017, January, 27),
    oneOff(2017, January, 30),   oneOff(2017, January, 31),   oneOff(2017, February, 1),
    oneOff(2017, February, 2),   oneOff(2017, April, 3),      oneOff(2017, April, 4),
    oneOff(2017, May, 1),        oneOff(2017, May, 29),       oneOff(2017, May, 30),
    oneOff(2017, October, 2),    oneOff(2017, October, 3),    oneOff(2017, October, 4),
    oneOff(2017, October, 5),    oneOff(2017, October, 6),    oneOff(2018, January, 1),
    oneOff(2018, February, 15),  oneOff(2018, February, 16),  oneOff(2018, February, 19),
    oneOff(2018, February, 20),  oneOff(2018, February, 21),  oneOff(2018, April, 5),
    oneOff(2018, April, 6),      oneOff(2018, April, 30),     oneOff(2018, May, 1),
    oneOff(2018, June, 18),      oneOff(2018, September, 24), oneOff(2018, October, 1),
    oneOff(2018, October, 2),    oneOff(2018, October, 3),    oneOff(2018, October, 4),
    oneOff(2018, October, 5),    oneOff(2018, December, 31),  oneOff(2019, January, 1),
    oneOff(2019, February, 4),   oneOff(2019, February, 5),   oneOff(2019, February, 6),
    oneOff(2019, February, 7),   oneOff(2019, February, 8),   oneOff(2019, April, 5),
    oneOff(2019, May, 1),        oneOff(2019, May, 2),        oneOff(2019, May, 3),
    oneOff(2019, June, 7),       oneOff(2019, September, 13), oneOff(2019, October, 1),
    oneOff(2019, October, 2),    oneOff(2019, October, 3),    oneOff(2019, October, 4),
    oneOff(2019, October, 7),    oneOff(2020, January, 1),    oneOff(2020, January, 24),
    oneOff(2020, January, 27),   oneOff(2020, January, 28),   oneOff(2020, January, 29),
    oneOff(2020, January, 30),   oneOff(2020, January, 31),   oneOff(2020, April, 6),
    oneOff(2020, May, 1),        oneOff(2020, May, 4),        oneOff(2020, May, 5),
    oneOff(2020, June, 25),      oneOff(2020, June, 26),      oneOff(2020, October, 1),
    oneOff(2020, October, 2),    oneOff(2020, October, 5),    oneOff(2020, October, 6),
    oneOff(2020, October, 7),    oneOff(2020, October, 8),    oneOff(2021, January, 1),
    oneOff(2021, February, 11),  oneOff(2021, February, 12),  oneOff(2021, February, 15),
    oneOff(2021, February, 16),  oneOff(2021, February, 17),  oneOff(2021, April, 5),
    oneOff(2021, May, 3),        oneOff(2021, May, 4),        oneOff(2021, May, 5),
    oneOff(2021, June, 14),      oneOff(2021, September, 20), oneOff(2021, September, 21),
    oneOff(2021, October, 1),    oneOff(2021, October, 4),    oneOff(2021, October, 5),
    oneOff(2021, October, 6),    oneOff(2021, October, 7),    oneOff(2022, January, 3),
    oneOff(2022, January, 31),   oneOff(2022, February, 1),   oneOff(2022, February, 2),
    oneOff(2022, February, 3),   oneOff(2022, February, 4),   oneOff(2022, April, 4),
    oneOff(2022, April, 5),      oneOff(2022, May, 2),        oneOff(2022, May, 3),
    oneOff(2022, May, 4),        oneOff(2022, June, 3),       oneOff(2022, September, 12),
    oneOff(2022, October, 3),    oneOff(2022, October, 4),    oneOff(2022, October, 5),
    oneOff(2022, October, 6),    oneOff(2022, October, 7),    oneOff(2023, January, 2),
    oneOff(2023, January, 23),   oneOff(2023, January, 24),   oneOff(2023, January, 25),
    oneOff(2023, January, 26),   oneOff(2023, January, 27),   oneOff(2023, April, 5),
    oneOff(2023, May, 1),        oneOff(2023, May, 2),        oneOff(2023, May, 3),
    oneOff(2023, June, 22),      oneOff(2023, June, 23),      oneOff(2023, September, 29),
    oneOff(2023, October, 2),    oneOff(2023, October, 3),    oneOff(2023, October, 4),
    oneOff(2023, October, 5),    oneOff(2023, October, 6),
};
static_assert(wellFormed(chinaRules), "China");
constexpr Market china = market("China", 2015, 2023, chinaRules);

// National Stock Exchange of India, equity segment: the trading holidays of the exchange's yearly
// circular, with the closings it added during the year (election days in Mumbai, 22 January 2024),
// 2019 to 2025, the years whose festival days are listed here. A holiday on a Saturday or Sunday
// is lost. The festival days that follow the moon are the weekdays the circulars list; the Diwali
// Laxmi Pujan day is a holiday although the exchange holds its one-hour Muhurat session on it.
// Settlement holidays on which the exchange trades (the yearly closing of bank accounts, Gudhi
// Padwa, Buddha Pournima and the like) are business days.
constexpr HolidayRule indiaRules[] = {
    fixedDate(January, 26, lost),  // Republic Day
    easterOffset(-2),              // Good Friday
    fixedDate(April, 14, lost),    // Dr. Baba Saheb Ambedkar Jayanti
    fixedDate(May, 1, lost),       // Maharashtra Day
    fixedDate(August, 15, lost),   // Independence Day
    fixedDate(October, 2, lost),   // Mahatma Gandhi Jayanti
    fixedDate(December, 25, lost),
    // Mahashivratri, Holi, Ram Navami, Mahavir Jayanti, Id-ul-Fitr, Bakri Id, Muharram, Ganesh
    // Chaturthi, Dussehra, Diwali Laxmi Pujan and Balipratipada, Gurunanak Jayanti as listed, with
    // the added closings.
    oneOff(2019, March, 4),
    oneOff(2019, March, 21),
    oneOff(2019, April, 17),
    oneOff(2019, April, 29),  // Lok Sabha election in Mumbai
    oneOff(2019, June, 5),
    oneOff(2019, August, 12),
    oneOff(2019, September, 2),
    oneOff(2019, September, 10),
    oneOff(2019, October, 8),
    oneOff(2019, October, 21),  // Maharashtra Legislative Assembly election
    oneOff(2019, October, 28),
    oneOff(2019, November, 12),
    oneOff(2020, February, 21),
    oneOff(2020, March, 10),
    oneOff(2020, April, 2),
    oneOff(2020, April, 6),
    oneOff(2020, May, 25),
    oneOff(2020, November, 16),
    oneOff(2020, November, 30),
    oneOff(2021, March, 11),
    oneOff(2021, March, 29),
    oneOff(2021, April, 21),
    oneOff(2021, May, 13),
    oneOff(2021, July, 21),
    oneOff(2021, August, 19),
    oneOff(2021, September, 10),
    oneOff(2021, October, 15),
    oneOff(2021, November, 4),
    oneOff(2021, November, 5),
    oneOff(2021, November, 19),
    oneOff(2022, March, 1),
    oneOff(2022, March, 18),
    oneOff(2022, May, 3),
    oneOff(2022, August, 9),
    oneOff(2022, August, 31),
    oneOff(2022, October, 5),
    oneOff(2022, October, 24),
    oneOff(2022, October, 26),
    oneOff(2022, November, 8),
    oneOff(2023, March, 7),
    oneOff(2023, March, 30),
    oneOff(2023, April, 4),
    oneOff(2023, June, 29),  // Bakri Id, moved from 28 June by the exchange's notice
    oneOff(2023, September, 19),
    oneOff(2023, October, 24),
    oneOff(2023, November, 14),
    oneOff(2023, November, 27),
    oneOff(2024, January, 22),  // public holiday declared in Maharashtra
    oneOff(2024, March, 8),
    oneOff(2024, March, 25),
    oneOff(2024, April, 11),
    oneOff(2024, April, 17),
    oneOff(2024, May, 20),  // Lok Sabha election in Mumbai
    oneOff(2024, June, 17),
    oneOff(2024, July, 17),
    oneOff(2024, November, 1),
    oneOff(2024, November, 15),
    oneOff(2024, November, 20),  // Maharashtra Legislative Assembly election
    oneOff(2025, February, 26),
    oneOff(2025, March, 14),
    oneOff(2025, March, 31),
    oneOff(2025, April, 10),
    oneOff(2025, August, 27),
    oneOff(2025, October, 21),
    oneOff(2025, October, 22),
    oneOff(2025, November, 5),
};
static_assert(wellFormed(indiaRules), "India");
constexpr Market india = market("India", 2019, 2025, indiaRules);

}  // namespace markets
}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_CALENDAR_MARKETS_ASIA_PACIFIC_H
