// Turns a market's table of holiday rules into its holidays.
#include "holiday_rules.h"

#include <tandrel/calendar.h>

#include <algorithm>
#include <iterator>
#include <set>

namespace tandrel {
namespace detail {

namespace {

// Day numbers of the years a market covers are positive, so the remainder is the weekday.
int weekdayOf(int jdn) { return (jdn + 1) % 7; }

bool onMarketWeekend(int jdn) {
    // For example, day 2451545 (1 January 2000) gives 2451546 % 7 = 6, a Saturday.
    int w = weekdayOf(jdn);
    return w == 0 || w == 6;
}

bool appliesIn(const HolidayRule& rule, int year) {
    // Both ends are inclusive. The open-ended markers are INT_MIN and INT_MAX, so they need no
    // case of their own.
    return year >= rule.firstYear && year <= rule.lastYear;
}

int dateIn(const HolidayRule& rule, int year) {
    switch (rule.rule) {
        case DateRule::FixedDate:
            return FinDate::mdy2jdn(rule.month, rule.day, year);
        case DateRule::NthWeekday: {
            int first = FinDate::mdy2jdn(rule.month, 1, year);
            // Adding 7 keeps the remainder from going negative. For the fourth Thursday of
            // November 2024, the 1st is a Friday (5), so (4 - 5 + 7) % 7 = 6 leads to the 7th, and
            // 21 more days to the 28th.
            return first + (rule.weekday - weekdayOf(first) + 7) % 7 + 7 * (rule.day - 1);
        }
        case DateRule::LastWeekday: {
            int last = FinDate::mdy2jdn(rule.month, FinDate::daysInMonth(rule.month, year), year);
            // Steps back from the month's end: 31 May 2024 is a Friday, so the last Monday is (5 -
            // 1 + 7) % 7 = 4 days earlier, the 27th.
            return last - (weekdayOf(last) - rule.weekday + 7) % 7;
        }
        case DateRule::WeekdayOnOrAfter: {
            int from = FinDate::mdy2jdn(rule.month, rule.day, year);
            // The step is 0 when the starting day already is the wanted weekday, and at most 6.
            return from + (rule.weekday - weekdayOf(from) + 7) % 7;
        }
        case DateRule::EasterOffset:
            return easterSunday(year) + rule.day;
    }
    return 0;  // not reached: the switch names every rule
}

struct DatedHoliday {
    int jdn;
    Observance observance;
};

}  // namespace

// The anonymous Gregorian computus (Meeus, Astronomical Algorithms, ch. 8).
int easterSunday(int year) {
    int a = year % 19;
    int b = year / 100, c = year % 100;
    int d = b / 4, e = b % 4;
    int f = (b + 8) / 25;
    int g = (b - f + 1) / 3;
    int h = (19 * a + b - d - g + 15) % 30;
    int i = c / 4, k = c % 4;
    // The 32 keeps the dividend from going negative, since h is at most 29 and k at most 3.
    int l = (32 + 2 * e + 2 * i - h - k) % 7;
    int m = (a + 11 * h + 22 * l) / 451;
    // The 114 is 3 * 31 + 21, so a zero sum means 22 March, the earliest Easter. For 2024, h = 4,
    // l = 5 and m = 0 give 123: month 3, day 30 + 1 = 31.
    int month = (h + l - 7 * m + 114) / 31;
    int day = (h + l - 7 * m + 114) % 31 + 1;
    return FinDate::mdy2jdn(month, day, year);
}

std::vector<int> generateHolidays(const Market& market) {
    // Such a market may span everyYear to untilFurtherNotice, where the year loop's bounds would
    // overflow an int.
    if (market.ruleCount == 0) return {};
    // A neighbouring year's holiday can be observed inside the range (1 January on a Saturday
    // is observed on 31 December before it).
    std::vector<DatedHoliday> dated;
    std::vector<int> opened;
    for (int year = market.firstYear - 1; year <= market.lastYear + 1; ++year) {
        for (std::size_t r = 0; r < market.ruleCount; ++r) {
            const HolidayRule& rule = market.rules[r];
            if (!appliesIn(rule, year)) continue;
            if (rule.effect == Effect::Opens)
                opened.push_back(dateIn(rule, year));
            else
                dated.push_back({dateIn(rule, year), rule.observance});
        }
    }
    std::stable_sort(dated.begin(), dated.end(),
                     [](const DatedHoliday& x, const DatedHoliday& y) { return x.jdn < y.jdn; });

    std::vector<int> holidays;
    // Filled with every weekday holiday before any substitute is chosen, so a substitute also
    // avoids holidays later in the calendar. Christmas on Sunday 25 December 2022 skips Monday the
    // 26th, itself a holiday where Boxing Day is kept, and lands on the 27th.
    std::set<int> weekdaysTaken;
    for (const DatedHoliday& h : dated) {
        // The rule's own date stays in the list even on a weekend, since a calendar built from it
        // may treat other days as its weekend.
        holidays.push_back(h.jdn);
        if (!onMarketWeekend(h.jdn)) weekdaysTaken.insert(h.jdn);
    }
    // In date order, so that of two weekend holidays the earlier takes the earlier substitute.
    for (const DatedHoliday& h : dated) {
        if (!onMarketWeekend(h.jdn)) continue;
        switch (h.observance) {
            case Observance::None:
                break;
            case Observance::NearestWeekday:
                holidays.push_back(weekdayOf(h.jdn) == 6 ? h.jdn - 1 : h.jdn + 1);
                break;
            case Observance::NextFreeWeekdayIfSunday:
                // A Saturday holiday stops here without a substitute; a Sunday one falls through
                // to the search below.
                if (weekdayOf(h.jdn) == 6) break;
                [[fallthrough]];
            case Observance::NextFreeWeekday: {
                int substitute = h.jdn + 1;
                while (onMarketWeekend(substitute) || weekdaysTaken.count(substitute) != 0)
                    ++substitute;
                // Recording the substitute keeps the next holiday off it: with 25 and 26 December
                // 2021 on a Saturday and Sunday, the first takes Monday the 27th and the second
                // Tuesday the 28th.
                weekdaysTaken.insert(substitute);
                holidays.push_back(substitute);
                break;
            }
        }
    }

    std::sort(holidays.begin(), holidays.end());
    // Duplicates arise when two rules give the same day or a moved day meets another holiday. Both
    // unique and set_difference rely on the sorting done just before them.
    holidays.erase(std::unique(holidays.begin(), holidays.end()), holidays.end());
    std::sort(opened.begin(), opened.end());
    std::vector<int> closed;
    std::set_difference(holidays.begin(), holidays.end(), opened.begin(), opened.end(),
                        std::back_inserter(closed));
    holidays.swap(closed);
    // The cut to the market's years comes last, so a day observed inside them survives even when
    // the holiday it stands for lies outside.
    const int first = FinDate::mdy2jdn(1, 1, market.firstYear);
    const int last = FinDate::mdy2jdn(12, 31, market.lastYear);
    holidays.erase(std::remove_if(holidays.begin(), holidays.end(),
                                  [=](int jdn) { return jdn < first || jdn > last; }),
                   holidays.end());
    return holidays;
}

}  // namespace detail
}  // namespace tandrel
