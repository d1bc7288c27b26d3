// Reading the calendar argument of the R business-day functions.
#include "calendar_argument.h"

#include <tandrel/interface.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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

bool isAscii(const char* text) {
    for (; *text != '\0'; ++text)
        if (static_cast<unsigned char>(*text) > 127) return false;
    return true;
}

// Built-in names are ASCII, so names are read as they are; a missing or other name is left to
// the library, which refuses it with its message.
SharedCalendar calendarOfNames(SEXP names) {
    // The names, each ended by a NUL, which no R string holds (a newline would let one name
    // stand for two); kept between calls, so that a call that finds its calendar cached
    // allocates nothing here.
    static std::string key;
    key.clear();
    for (R_xlen_t k = 0; k < XLENGTH(names); ++k) {
        SEXP name = STRING_ELT(names, k);
        if (name == NA_STRING || !isAscii(CHAR(name))) {
            BusinessCalendar::fromR(names, R_NilValue, R_NilValue, R_NilValue);
            throw std::range_error("BusinessCalendar: unknown calendar");  // not reached
        }
        key += CHAR(name);
        key += '\0';
    }
    return cachedByNames(key, [names] {
        std::vector<std::string> known;
        for (R_xlen_t k = 0; k < XLENGTH(names); ++k)
            known.emplace_back(CHAR(STRING_ELT(names, k)));
        return BusinessCalendar(known, {}, {}, BusinessCalendar::SaturdaySunday);
    });
}

BusinessCalendar calendarOfFields(SEXP fields) {
    return BusinessCalendar::fromR(VECTOR_ELT(fields, 0), VECTOR_ELT(fields, 1),
                                   VECTOR_ELT(fields, 2), VECTOR_ELT(fields, 3));
}

}  // namespace

SharedCalendar calendarArgument(SEXP calendar, const char* function) {
    if (TYPEOF(calendar) == STRSXP && XLENGTH(calendar) == 0)
        throw std::range_error(std::string(function) +
                               ": calendar names no calendar; \"WeekendsOnly\" is the calendar "
                               "of weekends alone");
    if (TYPEOF(calendar) != STRSXP && (TYPEOF(calendar) != VECSXP || XLENGTH(calendar) != 4))
        throw std::range_error(std::string(function) +
                               ": calendar must be a calendar name or a businessCalendar()");
    try {
        if (TYPEOF(calendar) == STRSXP) return calendarOfNames(calendar);
        return cachedByFields(calendar, [calendar] { return calendarOfFields(calendar); });
    } catch (const std::range_error& e) {
        throw std::range_error(inFunction(function, e.what()));
    }
}

BusinessCalendar describedCalendar(SEXP fields, const char* function) {
    try {
        return calendarOfFields(fields);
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
