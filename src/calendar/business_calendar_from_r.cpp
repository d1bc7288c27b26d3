// BusinessCalendar::fromR: the calendar described by the R values of businessCalendar()'s
// arguments, read without letting an R error jump over the C++ frames.
#include <tandrel/business_calendar.h>
#include <tandrel/interface.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "../interface/r_region.h"
#include "r_days.h"

namespace tandrel {

namespace {

using detail::dataOf;

// Takes a zero-based index and reports it the way R counts, so i = 0 is named as element 1. The
// problem text brings its own leading space.
[[noreturn]] void refuseElement(const char* argument, R_xlen_t i, const char* problem) {
    throw std::range_error("BusinessCalendar: " + std::string(argument) + " element " +
                           to_string(i + 1) + problem);
}

std::string utf8Text(SEXP s, const char* argument, R_xlen_t i) {
    // NA_STRING is one particular string object, recognised by identity. Read through CHAR it
    // would pass for the ordinary text "NA".
    if (s == NA_STRING) refuseElement(argument, i, " is NA");
    cetype_t encoding = Rf_getCharCE(s);
    // R raises an error when asked to translate such a string. Refusing it first lets the message
    // name the argument and the element.
    if (encoding == CE_BYTES) refuseElement(argument, i, " has \"bytes\" encoding");
    if (encoding == CE_UTF8) return CHAR(s);
    const char* translated = nullptr;
    // Translation can raise an R error, whose long jump would skip C++ destructors; unwindProtect
    // turns it into a C++ exception. The resulting pointer refers to memory R manages, so the
    // return copies the text into a std::string.
    Rcpp::unwindProtect([&] {
        translated = Rf_translateCharUTF8(s);
        return R_NilValue;
    });
    return translated;
}

std::vector<std::string> namesFrom(SEXP name) {
    std::vector<std::string> names;
    if (Rf_isNull(name)) return names;
    if (TYPEOF(name) != STRSXP)
        throw std::range_error("BusinessCalendar: name must be a character vector");
    const SEXP* texts = dataOf(name, [](SEXP x) { return STRING_PTR_RO(x); });
    for (R_xlen_t i = 0; i < XLENGTH(name); ++i) names.push_back(utf8Text(texts[i], "name", i));
    return names;
}

// A Date may be stored as doubles or as integers. The storage type is tested as well as the class,
// because the class attribute can sit on any vector and the readers below handle only these two.
bool isDateVector(SEXP x) {
    return (TYPEOF(x) == REALSXP || TYPEOF(x) == INTSXP) && Rf_inherits(x, "Date");
}

// R shows a fractional day count as the day it falls in, so it is rounded down.
FinDate dayOf(double rdays, const char* argument, R_xlen_t i) {
    // R's NA_real_ is itself a NaN, so this one test catches NA and NaN alike, before any
    // arithmetic on the value.
    if (std::isnan(rdays)) refuseElement(argument, i, " is NA");
    int jdn;
    if (!detail::julianDayOfRDays(rdays, jdn))
        refuseElement(argument, i, (std::string(" ") + detail::outsideSupportedDates).c_str());
    // The checked value is a Julian day number, so the offset comes off again to give back R's day
    // count, now whole: -0.5 has become -1, which is 31 December 1969.
    return FinDate(jdn - FinDate::R_Offset);
}

// NULL and a zero-length Date vector both give no dates. Order and duplicates are kept as given,
// and the first bad element abandons the whole vector.
std::vector<FinDate> datesFrom(SEXP x, const char* argument) {
    std::vector<FinDate> dates;
    if (Rf_isNull(x)) return dates;
    if (!isDateVector(x))
        throw std::range_error("BusinessCalendar: " + std::string(argument) +
                               " must be a Date vector");
    const R_xlen_t n = XLENGTH(x);
    dates.reserve(static_cast<std::size_t>(n));
    if (TYPEOF(x) == INTSXP) {
        const int* days = dataOf(x, [](SEXP v) { return INTEGER(v); });
        for (R_xlen_t i = 0; i < n; ++i)
            dates.push_back(
                dayOf(days[i] == NA_INTEGER ? NAN : static_cast<double>(days[i]), argument, i));
    } else {
        const double* days = dataOf(x, [](SEXP v) { return REAL(v); });
        for (R_xlen_t i = 0; i < n; ++i) dates.push_back(dayOf(days[i], argument, i));
    }
    return dates;
}

const char* const notAWeekday = " is not a weekday (\"Sun\" to \"Sat\" or 0 to 6)";

// The match is exact, so "Mon" gives 1 but "mon" and "Monday" are refused.
int weekdayNamed(SEXP s, R_xlen_t i) {
    std::string text = utf8Text(s, "weekend", i);
    for (int w = 0; w < 7; ++w)
        if (text == FinDate::weekdayName[w]) return w;
    refuseElement("weekend", i, notAWeekday);
}

int weekdayNumbered(double value, R_xlen_t i) {
    // Written as a negated conjunction because NaN fails every comparison and so is refused too.
    // The test comes before the cast, which is undefined for values an int cannot hold.
    if (!(value >= 0 && value <= 6 && value == std::floor(value)))
        refuseElement("weekend", i, notAWeekday);
    return static_cast<int>(value);
}

// Bit w of the mask stands for weekday w, with 0 for Sunday: c("Sat", "Sun") sets bits 6 and 0,
// giving 65. Repeated weekdays change nothing, and NULL or an empty vector gives 0, no weekend at
// all.
unsigned weekendFrom(SEXP weekend) {
    unsigned mask = 0;
    if (Rf_isNull(weekend)) return mask;
    const int type = TYPEOF(weekend);
    // A factor's codes number its levels, not weekdays.
    if (Rf_isFactor(weekend))
        throw std::range_error(
            "BusinessCalendar: weekend is a factor; give its weekdays as text, \"Sun\" to "
            "\"Sat\", or as 0 to 6");
    if (type != STRSXP && type != INTSXP && type != REALSXP)
        throw std::range_error(
            "BusinessCalendar: weekend must give weekdays as \"Sun\" to \"Sat\" or 0 to 6");
    const R_xlen_t n = XLENGTH(weekend);
    if (type == STRSXP) {
        const SEXP* texts = dataOf(weekend, [](SEXP x) { return STRING_PTR_RO(x); });
        for (R_xlen_t i = 0; i < n; ++i) mask |= 1u << weekdayNamed(texts[i], i);
    } else if (type == INTSXP) {
        const int* values = dataOf(weekend, [](SEXP x) { return INTEGER(x); });
        for (R_xlen_t i = 0; i < n; ++i)
            mask |= 1u << weekdayNumbered(
                        values[i] == NA_INTEGER ? NAN : static_cast<double>(values[i]), i);
    } else {
        const double* values = dataOf(weekend, [](SEXP x) { return REAL(x); });
        for (R_xlen_t i = 0; i < n; ++i) mask |= 1u << weekdayNumbered(values[i], i);
    }
    return mask;
}

}  // namespace

BusinessCalendar BusinessCalendar::fromR(SEXP name, SEXP holidays, SEXP weekend, SEXP remove) {
    // The constructor takes the removed dates before the weekend, unlike this function's own
    // parameters. C++ leaves the order of evaluating these calls open, so with several bad
    // arguments any one of them may be the one reported.
    return BusinessCalendar(namesFrom(name), datesFrom(holidays, "holidays"),
                            datesFrom(remove, "remove"), weekendFrom(weekend));
}

}  // namespace tandrel
