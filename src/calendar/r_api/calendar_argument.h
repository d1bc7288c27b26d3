// The calendar argument of the R business-day functions, and dates read against it.
#ifndef TANDREL_CALENDAR_R_API_CALENDAR_ARGUMENT_H
#define TANDREL_CALENDAR_R_API_CALENDAR_ARGUMENT_H

#include <tandrel/business_calendar.h>

#include "arguments.h"
#include "calendar_cache.h"

namespace tandrel {
namespace rapi {

// The calendar of an R calendar argument: built-in names (a character vector, joined when
// several) with Saturday and Sunday as weekend, or what a businessCalendar() object describes
// (a list of name, holidays, weekend and remove). Each is built once and then taken from the
// cache while it is unchanged; the object is read afresh, so a saved one means the same after
// reloading. A failure names the R function: "isBusDay: unknown calendar ...".
SharedCalendar calendarArgument(SEXP calendar, const char* function);

// The calendar of the fields of a businessCalendar() object, built without the cache.
BusinessCalendar describedCalendar(SEXP fields, const char* function);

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
