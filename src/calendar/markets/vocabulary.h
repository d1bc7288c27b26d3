// The words the market tables are written in.
#ifndef TANDREL_CALENDAR_MARKETS_VOCABULARY_H
#define TANDREL_CALENDAR_MARKETS_VOCABULARY_H

#include <cstddef>

#include "../holiday_rules.h"

namespace tandrel {
namespace detail {
namespace markets {

enum Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
// clang-format off
enum Month { January = 1, February, March, April, May, June, July, August, September, October,
             November, December };
// clang-format on

constexpr Observance lost = Observance::None;
constexpr Observance nearest = Observance::NearestWeekday;
constexpr Observance substitute = Observance::NextFreeWeekday;
constexpr Observance substituteIfSunday = Observance::NextFreeWeekdayIfSunday;

template <std::size_t N>
constexpr Market market(const char* name, int firstYear, int lastYear,
                        const HolidayRule (&rules)[N]) {
    return {name, firstYear, lastYear, rules, N};
}

}  // namespace markets
}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_CALENDAR_MARKETS_VOCABULARY_H
