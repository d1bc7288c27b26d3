// RcppDatetime: local-time text of an instant.
#include <tandrel/classic.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "r_classes.h"

namespace {

using tandrel::detail::RegionProtect;

struct LocalTime {
    int year, month, day, hour, minute, second;
};

// The component of a POSIXlt value with the given name, as a whole number; false when it is
// missing or NA.
bool wholeField(SEXP fields, const char* name, int& value) {
    SEXP names = Rf_getAttrib(fields, R_NamesSymbol);
    if (TYPEOF(names) != STRSXP) return false;
    for (R_xlen_t i = 0; i < Rf_xlength(fields) && i < Rf_xlength(names); ++i) {
        if (std::strcmp(CHAR(STRING_ELT(names, i)), name) != 0) continue;
        SEXP component = VECTOR_ELT(fields, i);
        if (Rf_xlength(component) < 1) return false;
        const double number = Rf_asReal(component);
        if (!(number >= INT_MIN && number <= INT_MAX)) return false;  // NA and NaN too
        value = static_cast<int>(number);
        return value == number;
    }
    return false;
}

// The calendar fields of a whole number of POSIXct seconds in the time zone R works in, as R's
// own as.POSIXlt finds them: the same answer on every platform, before 1970 and under any zone
// name R knows. False when R has no local time for the instant.
bool localTimeOf(double wholeSeconds, LocalTime& local) {
    return tandrel::detail::inRRegion([&](RegionProtect& protect) {
        SEXP instant = protect(Rf_ScalarReal(wholeSeconds));
        tandrel::detail::setDatetimeClass(instant, protect);
        SEXP call = protect(Rf_lang2(Rf_install("as.POSIXlt"), instant));
        SEXP fields = protect(Rf_eval(call, R_BaseNamespace));
        if (TYPEOF(fields) != VECSXP) return false;
        int year = 0, month = 0;
        if (!wholeField(fields, "year", year) || !wholeField(fields, "mon", month) ||
            !wholeField(fields, "mday", local.day) || !wholeField(fields, "hour", local.hour) ||
            !wholeField(fields, "min", local.minute) || !wholeField(fields, "sec", local.second))
            return false;
        // POSIXlt counts years from 1900 and months from 0.
        if (year > INT_MAX - 1900) return false;
        local.year = year + 1900;
        local.month = month + 1;
        return true;
    });
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const RcppDatetime& datetime) {
    const double seconds = datetime.getFractionalTimestamp();
    if (!std::isfinite(seconds)) return os << "NA";

    double whole = std::floor(seconds);
    long micros = std::lround((seconds - whole) * 1e6);
    if (micros == 1000000) {
        whole += 1.0;
        micros = 0;
    }
    // Past 2^53 a double no longer resolves whole seconds.
    if (std::fabs(whole) >= 9007199254740992.0) return os << "NA";
    LocalTime local;
    if (!localTimeOf(whole, local)) return os << "NA";

    char text[96];
    std::snprintf(text, sizeof text, "%d-%02d-%02d %02d:%02d:%02d.%06ld", local.year, local.month,
                  local.day, local.hour, local.minute, local.second, micros);
    return os << text;
}
