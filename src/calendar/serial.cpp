// Serial numbers of dates and instants in the R, spreadsheet, ISDA CDS and Julian day systems.
#include <tandrel/calendar.h>
#include <tandrel/classic.h>

#include <cmath>

#include "enumerators.h"

namespace tandrel {

namespace {

// The type is checked before it indexes the table, so a value outside RSerial to JulianDay cannot
// read past its ends.
int checkedOffset(SerialType type) {
    return FinDate::serialOffsets[detail::checkedEnumerator(type, RSerial, JulianDay,
                                                            "Invalid serial number type")];
}

}  // namespace

double serialNumber(FinDate& date, SerialType type) {
    return static_cast<double>(date.getJDN()) - checkedOffset(type);
}

double serialNumber(RcppDate& date, SerialType type) {
    return static_cast<double>(date.getJDN()) - checkedOffset(type);
}

// R serials stay in seconds. For the others, seconds become days, R_Offset turns these into a
// Julian day count, and subtracting the type's offset gives the serial; flooring rounds down for
// negative counts too.
double serialNumber(RcppDatetime& datetime, SerialType type) {
    int offset = checkedOffset(type);
    double seconds = datetime.getFractionalTimestamp();
    if (type == RSerial) return seconds;
    double days = seconds / FinDate::DAYS2SECS + FinDate::R_Offset - offset;
    bool wholeDays = type == Excel1900Days || type == IsdaCds || type == JulianDay;
    return wholeDays ? std::floor(days) : days;
}

FinDate fromSerialNumber(double serial, SerialType type) {
    // Flooring drops the time of day: 10.75 gives day 10. The sum stays a double so that the range
    // is checked before the cast to int.
    const double jdn = std::floor(serial) + checkedOffset(type);
    if (!FinDate::isSupportedJDN(jdn)) throw std::range_error("FinDate: day count out of range");
    return FinDate(static_cast<int>(jdn) - FinDate::R_Offset);
}

}  // namespace tandrel
