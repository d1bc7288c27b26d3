// diffDays and yearFrac on the caller's dates. The public forms take their dates by value; a
// loop that makes a FinDate and hands it straight on would copy it right after writing it,
// which stalls the processor, so the R functions call these instead.
#ifndef TANDREL_CALENDAR_DAY_COUNTS_H
#define TANDREL_CALENDAR_DAY_COUNTS_H

#include <tandrel/calendar.h>

namespace tandrel {
namespace detail {

int dayCount(const FinDate& date1, const FinDate& date2, FinEnum::DayCountConvention dc);
double yearFraction(const FinDate& date1, const FinDate& date2, FinEnum::DayCountConvention dc,
                    int extraDays);

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_CALENDAR_DAY_COUNTS_H
