// A day number as "YYYY-MM-DD", for messages.
#ifndef TANDREL_CALENDAR_ISO_DATE_H
#define TANDREL_CALENDAR_ISO_DATE_H

#include <tandrel/calendar.h>

#include <cstdio>
#include <string>

namespace tandrel {
namespace detail {

inline std::string isoDate(int jdn) {
    const MonthDayYear mdy = FinDate::jdn2mdy(jdn);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", mdy.year, mdy.month, mdy.day);
    return text;
}

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_CALENDAR_ISO_DATE_H
