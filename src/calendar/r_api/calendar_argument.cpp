// Reading the calendar argument of the R business-day functions.
#include "calendar_argument.h"

#include <tandrel/interface.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "../iso_date.h"

namespace tandrel {
namespace rapi {

namespace {

// The library's message under the R function's name: "BusinessCalendar: unknown calendar ..."
// raised for isBusDay reads "isBusDay: unknown calendar ...".
std::string inFunction(const char* function, const char* message) {
    static const char prefix[] = "BusinessCalendar: ";
    if (std::strncmp(message, prefix, sizeof prefix - 1) == 0) message += sizeof prefix - 1;
    return std::string(function) + ": " + message;
}

}  // namespace

BusinessCalendar calendarArgument(SEXP calendar, const char* function) {
    // The R functions hand over a name as such a list too.
    if (TYPEOF(calendar) != VECSXP || XLENGTH(calendar) != 4)
        throw std::range_error(std::string(function) +
                               ": calendar must be a calendar name or a businessCalendar()");
    try {
        return BusinessCalendar::fromR(VECTOR_ELT(calendar, 0), VECTOR_ELT(calendar, 1),
                                       VECTOR_ELT(calendar, 2), VECTOR_ELT(calendar, 3));
    } catch (const std::range_error& e) {
        throw std::range_error(inFunction(function, e.what()));
    }
}

void CalendarDateArgument::failOutside(R_xlen_t j, int jdn) const {
    dates_.name().failAt(j, "is " + tandrel::detail::isoDate(jdn) + ", outside the years " +
                                to_string(calendar_.firstYear()) + " to " +
                                to_string(calendar_.lastYear()) +
                                " that the calendar is defined for");
}

}  // namespace rapi
}  // namespace tandrel
