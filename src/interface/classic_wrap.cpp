// Conversion of the classic value types to new R objects.
#include <tandrel/classic.h>

#include <algorithm>

#include "r_classes.h"

namespace tandrel {
namespace detail {

namespace {

// Copies dates, datetimes and numeric vectors into newly allocated R objects, with the allocations
// made inside a region. The vector copy needs no protection, because nothing allocates between
// creating the result and returning it.
template <int RTYPE, typename T>
SEXP copiedToR(const std::vector<T>& values) {
    return inRRegion([&](RegionProtect&) {
        SEXP out = Rf_allocVector(RTYPE, static_cast<R_xlen_t>(values.size()));
        std::copy(values.begin(), values.end(), Rcpp::internal::r_vector_start<RTYPE>(out));
        return out;
    });
}

}  // namespace

SEXP classicToR(const RcppDate& date) {
    return inRRegion([&](RegionProtect& protect) {
        // The subtraction is done in double, so a day number near the bottom of the int range
        // cannot overflow. The value is protected because setting its class can allocate.
        SEXP value =
            protect(Rf_ScalarReal(static_cast<double>(date.getJDN()) - RcppDate::R_Offset));
        setClass(value, "Date");
        return value;
    });
}

SEXP classicToR(const RcppDatetime& datetime) {
    return inRRegion([&](RegionProtect& protect) {
        SEXP value = protect(Rf_ScalarReal(datetime.getFractionalTimestamp()));
        setDatetimeClass(value, protect);
        return value;
    });
}

SEXP classicToR(const RcppVector<double>& vector) {
    return copiedToR<REALSXP>(vector.stlVector());
}

SEXP classicToR(const RcppVector<int>& vector) {
    return copiedToR<INTSXP>(vector.stlVector());
}

}  // namespace detail
}  // namespace tandrel
