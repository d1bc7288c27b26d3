// Days as R stores them, read the one way every R-facing reader of the calendar reads them.
#ifndef TANDREL_CALENDAR_R_DAYS_H
#define TANDREL_CALENDAR_R_DAYS_H

#include <tandrel/calendar.h>

namespace tandrel {
namespace detail {

// How readers describe a day count that names no supported day.
inline constexpr const char* outsideSupportedDates =
    "is outside the supported range of dates, -4713-11-24 to 5874898-06-03";

// The R day counts of supported days: firstRDays up to, not including, pastLastRDays.
constexpr double firstRDays = static_cast<double>(FinDate::MinJDN) - FinDate::R_Offset;
constexpr double pastLastRDays = static_cast<double>(FinDate::MaxJDN) - FinDate::R_Offset + 1.0;

// The Julian day number of the day an R day count falls in; false, leaving jdn alone, when that
// day is not supported (NaN and infinite counts included). The range check also keeps the cast
// below defined.
inline bool julianDayOfRDays(double rdays, int& jdn) {
    if (!(rdays >= firstRDays && rdays < pastLastRDays)) return false;
    int day = static_cast<int>(rdays);
    if (day > rdays) --day;  // rounds down, without a call into the maths library
    jdn = day + FinDate::R_Offset;
    return true;
}

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_CALENDAR_R_DAYS_H
