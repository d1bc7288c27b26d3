// FinDate as text: the output operator and the English weekday and month names.
#include <tandrel/calendar.h>
#include <tandrel/interface.h>

namespace tandrel {

// Streams a date as its weekday name followed by month/day/year, and looks up month and weekday
// names. Each index is checked before it reaches its name table, and one out of range throws
// std::range_error.
std::ostream& operator<<(std::ostream& os, const FinDate& date) {
    int w = date.getWeekday();
    if (w < 0 || w > 6) throw std::range_error("weekday out of range");
    return os << FinDate::weekdayName[w] << ' ' << date.getMonth() << '/' << date.getDay() << '/'
              << date.getYear();
}

std::string FinDate::getMonthName() const {
    int m = getMonth();
    if (m < 1 || m > 12) throw std::range_error("getMonthName: invalid month" + to_string(m));
    // Months count from 1 and the table from 0, so month 12 reads entry 11.
    return monthName[m - 1];
}

std::string FinDate::getWeekdayName() const {
    int w = getWeekday();
    if (w < 0 || w > 6) throw std::range_error("getWeekdayName: invalid weekday: " + to_string(w));
    return weekdayName[w];
}

}  // namespace tandrel
