// RcppVector from an R vector.
#include <tandrel/classic.h>

#include "r_region.h"

// Copies an R vector, coerced to the element type if needed, into storage of its own, after
// refusing lengths beyond R_LEN_T_MAX.
template <typename T>
RcppVector<T>::RcppVector(SEXP x) {
    constexpr int rtype = Rcpp::traits::r_sexptype_traits<T>::rtype;
    if (Rf_xlength(x) > R_LEN_T_MAX) throw std::range_error("RcppVector: invalid size");
    tandrel::detail::inRRegion([&](tandrel::detail::RegionProtect& protect) {
        SEXP values = protect(Rcpp::r_cast<rtype>(x));
        const T* first = Rcpp::internal::r_vector_start<rtype>(values);
        values_.assign(first, first + XLENGTH(values));
    });
}

// The constructor's template body is visible only here, so each supported element type is
// instantiated explicitly.
template RcppVector<double>::RcppVector(SEXP);
template RcppVector<int>::RcppVector(SEXP);
