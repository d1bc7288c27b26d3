// The calendar argument of the R business-day functions, and dates read against it.
#ifndef TANDREL_CALENDAR_R_API_CALENDAR_ARGUMENT_H
#define TANDREL_CALENDAR_R_API_CALENDAR_ARGUMENT_H

#include <tandrel/business_calendar.h>

#include "arguments.h"

namespace tandrel {
namespace rapi {

// The calendar a businessCalendar() object describes: a list of name, holidays, weekend and
// remove. It is built anew on every call, so a saved object means the same after reloading. A
// failure names the R function: "isBusDay: unknown calendar ...".
BusinessCalendar calendarArgument(SEXP calendar, const char* function);

// Dates that must lie in the years the calendar is defined for.
class CalendarDateArgument {
  public:
    using Stored = int;  // the Julian day number
    CalendarDateArgument(SEXP x, ArgumentName name, const BusinessCalendar& calendar)
        : dates_(x, name), calendar_(calendar) {}
    R_xlen_t size() const { return dates_.size(); }
    SEXP object() const { return dates_.object(); }
    static Day value(int jdn) { return Day{jdn}; }
    bool read(R_xlen_t j, int& jdn) const {
        if (!dates_.read(j, jdn)) return false;
        if (!calendar_.covers(Day{jdn})) failOutside(j, jdn);
        return true;
    }

  private:
    [[noreturn]] void failOutside(R_xlen_t j, int jdn) const;

    DateArgument dates_;
    const BusinessCalendar& calendar_;
};

}  // namespace rapi
}  // namespace tandrel

#endif  // TANDREL_CALENDAR_R_API_CALENDAR_ARGUMENT_H
