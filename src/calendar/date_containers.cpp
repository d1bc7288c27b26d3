// CDateVector and CDatetimeVector: native copies of R Date and POSIXct vectors.
#include <tandrel/containers.h>

#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>

#include "../interface/r_classes.h"

namespace tandrel {

namespace {

// Element access goes by int, so a vector must be indexable by one.
bool hasContainerSize(const Rcpp::NumericVector& v) { return v.size() > 0 && v.size() <= INT_MAX; }

[[noreturn]] void rejectDayCount(R_xlen_t position, const char* problem) {
    throw std::range_error("CDateVector: element " + to_string(position + 1) + problem);
}

// The date of element `position` (0-based), its day count truncated toward zero.
FinDate dateOfElement(double rdays, R_xlen_t position) {
    // Tested first so that a missing value gets its own message; NaN counts as missing too.
    if (ISNAN(rdays)) rejectDayCount(position, " is NA");
    int jdn;
    if (!FinDate::jdnOfRDays(rdays, jdn))
        rejectDayCount(position, " is outside the range of day numbers");
    return FinDate(jdn - FinDate::R_Offset);
}

}  // namespace

// Refuses an empty vector, and one bad element fails the whole construction. The loop goes by
// index because the error message needs the position.
CDateVector::CDateVector(Rcpp::NumericVector v) {
    if (!hasContainerSize(v)) throw std::range_error("CDateVector: invalid size");
    dates_.reserve(v.size());
    for (R_xlen_t i = 0; i < v.size(); ++i) dates_.push_back(dateOfElement(v[i], i));
}

// Gives back whole days: an element read as 19000.75 returns as 19000.
CDateVector::operator SEXP() const {
    return detail::inRRegion([this](detail::RegionProtect& protect) {
        // Stays protected while the class is set, since that can allocate and a collection would
        // free an unprotected vector.
        SEXP days = protect(Rf_allocVector(REALSXP, static_cast<R_xlen_t>(dates_.size())));
        double* out = REAL(days);
        for (std::size_t i = 0; i < dates_.size(); ++i)
            out[i] = static_cast<double>(dates_[i].getJDN()) - FinDate::R_Offset;
        detail::setClass(days, "Date");
        return days;
    });
}

// Only the size is tested here; each value goes unchanged to the element type's constructor.
CDatetimeVector::CDatetimeVector(Rcpp::NumericVector v) {
    if (!hasContainerSize(v)) throw std::range_error("CDatetimeVector: invalid size");
    instants_.reserve(v.size());
    for (double seconds : v) instants_.emplace_back(seconds);
}

// Works as the CDateVector conversion does, but keeps fractions of a second by writing each
// instant's fractional timestamp.
CDatetimeVector::operator SEXP() const {
    return detail::inRRegion([this](detail::RegionProtect& protect) {
        SEXP seconds = protect(Rf_allocVector(REALSXP, static_cast<R_xlen_t>(instants_.size())));
        double* out = REAL(seconds);
        for (std::size_t i = 0; i < instants_.size(); ++i)
            out[i] = instants_[i].getFractionalTimestamp();
        detail::setDatetimeClass(seconds, protect);
        return seconds;
    });
}

}  // namespace tandrel
