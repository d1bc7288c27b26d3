// RcppDate: conversions between Julian day numbers and proleptic Gregorian calendar dates.
#include <tandrel/classic.h>

#include <climits>

namespace {

struct CivilDate {
    long long year;
    int month;
    int day;
};

// Days since 1970-01-01 of a proleptic Gregorian date. Floor divisions on 400-year eras keep
// it exact for every year, negative ones included; 64-bit arithmetic keeps it free of overflow
// for any int year.
long long daysFromCivil(long long year, int month, int day) {
    year -= month <= 2;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CivilDate civilFromDays(long long days) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shiftedMonth = (5 * dayOfYear + 2) / 153;  // 0 is March
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    return CivilDate{yearOfEra + era * 400 + (month <= 2), month, day};
}

CivilDate civilFromJdn(int jdn) {
    return civilFromDays(static_cast<long long>(jdn) - RcppDate::R_Offset);
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int month, int year) {
    static const int length[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : length[month - 1];
}

}  // namespace

RcppDate::RcppDate(int rdays) {
    if (rdays > INT_MAX - R_Offset) throw std::range_error("RcppDate: day count out of range");
    jdn_ = rdays + R_Offset;
}

RcppDate::RcppDate(int month, int day, int year) {
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(month, year))
        throw std::range_error("RcppDate: invalid date");
    const long long jdn = daysFromCivil(year, month, day) + R_Offset;
    if (jdn < INT_MIN || jdn > INT_MAX) throw std::range_error("RcppDate: invalid date");
    jdn_ = static_cast<int>(jdn);
}

int RcppDate::getMonth() const { return civilFromJdn(jdn_).month; }

int RcppDate::getDay() const { return civilFromJdn(jdn_).day; }

int RcppDate::getYear() const {
    // Every int day number lies within about six million years of 1970.
    return static_cast<int>(civilFromJdn(jdn_).year);
}

std::ostream& operator<<(std::ostream& os, const RcppDate& date) {
    const CivilDate civil = civilFromJdn(date.getJDN());
    return os << civil.year << '-' << civil.month << '-' << civil.day;
}
