// Conversion of the classic value types to new R objects.
#include <tandrel/classic.h>

#include <algorithm>

#include "r_classes.h"

namespace Rcpp {

namespace {

template <int RTYPE, typename T>
SEXP copiedToR(const std::vector<T>& values) {
    return tandrel::detail::inRRegion([&](tandrel::detail::RegionProtect&) {
        SEXP out = Rf_allocVector(RTYPE, static_cast<R_xlen_t>(values.size()));
        std::copy(values.begin(), values.end(), internal::r_vector_start<RTYPE>(out));
        return out;
    });
}

}  // namespace

template <>
SEXP wrap(const RcppDate& date) {
    return tandrel::detail::inRRegion([&](tandrel::detail::RegionProtect& protect) {
        SEXP value =
            protect(Rf_ScalarReal(static_cast<double>(date.getJDN()) - RcppDate::R_Offset));
        tandrel::detail::setClass(value, "Date");
        return value;
    });
}

template <>
SEXP wrap(const RcppDatetime& datetime) {
    return tandrel::detail::inRRegion([&](tandrel::detail::RegionProtect& protect) {
        SEXP value = protect(Rf_ScalarReal(datetime.getFractionalTimestamp()));
        tandrel::detail::setDatetimeClass(value, protect);
        return value;
    });
}

template <>
SEXP wrap(const RcppVector<double>& vector) {
    return copiedToR<REALSXP>(vector.stlVector());
}

template <>
SEXP wrap(const RcppVector<int>& vector) {
    return copiedToR<INTSXP>(vector.stlVector());
}

}  // namespace Rcpp
