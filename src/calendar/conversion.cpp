// FinDate to and from a single R Date value.
#include <tandrel/calendar.h>

#include <cmath>
#include <cstring>

#include "../interface/r_classes.h"

namespace tandrel {

namespace {

bool hasDateClass(SEXP x) {
    SEXP klass = Rf_getAttrib(x, R_ClassSymbol);
    return TYPEOF(klass) == STRSXP && Rf_xlength(klass) > 0 &&
           std::strcmp(CHAR(STRING_ELT(klass, 0)), "Date") == 0;
}

// The Julian day number of an R day count, rounded down: on supported days that is the sum
// with the offset truncated toward zero, and a fraction of a day before the first is refused.
int julianDayOf(double rdays) {
    if (R_IsNA(rdays)) throw std::range_error("FinDate: the date is NA");
    if (std::isnan(rdays)) throw std::range_error("FinDate: the date is NaN");
    if (std::isinf(rdays)) throw std::range_error("FinDate: the date is infinite");
    double jdn = std::floor(rdays + FinDate::R_Offset);
    if (!FinDate::isSupportedJDN(jdn))
        throw std::range_error("FinDate: the date is outside the range of day numbers");
    return static_cast<int>(jdn);
}

}  // namespace

FinDate::FinDate(SEXP x) : jdn(0), month(1), day(1), year(1970), mdyValid(false) {
    if (!hasDateClass(x)) throw std::range_error("Invalid class in FinDate constr");
    jdn =
        julianDayOf(detail::inRRegion([x](detail::RegionProtect&) { return Rcpp::as<double>(x); }));
}

FinDate::operator SEXP() const {
    return detail::inRRegion([this](detail::RegionProtect& protect) {
        SEXP value = protect(Rf_ScalarReal(static_cast<double>(jdn) - R_Offset));
        detail::setClass(value, "Date");
        return value;
    });
}

}  // namespace tandrel
