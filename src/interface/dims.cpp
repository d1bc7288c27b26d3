// Reading and writing the dim attribute of an R object.
#include "dims.h"

#include <tandrel/interface.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "r_region.h"

namespace tandrel {

namespace detail {

namespace {

[[noreturn]] void refuseDims(const char* who, const std::string& problem) {
    throw std::range_error(std::string(who) + ": invalid dim attribute: " + problem);
}

void checkExtents(const std::vector<int>& extents, R_xlen_t length, const char* who) {
    if (extents.empty()) refuseDims(who, "no extents");
    R_xlen_t product = 1;
    bool beyondAnyLength = false;
    for (std::size_t k = 0; k < extents.size(); ++k) {
        const int extent = extents[k];
        if (extent == NA_INTEGER) refuseDims(who, "extent " + to_string(k + 1) + " is NA");
        if (extent < 0) refuseDims(who, "extent " + to_string(k + 1) + " is negative");
        if (extent != 0 && product > R_XLEN_T_MAX / extent) {
            beyondAnyLength = true;
        } else {
            product *= extent;
        }
    }
    if (beyondAnyLength || product != length) {
        refuseDims(who, "dims [product " +
                            (beyondAnyLength ? std::string("beyond any length")
                                             : std::to_string(product)) +
                            "] do not match the length of object [" + std::to_string(length) + "]");
    }
}

}  // namespace

std::vector<int> checkedDims(SEXP x, const char* who) {
    SEXP dim = Rf_getAttrib(x, R_DimSymbol);
    if (Rf_isNull(dim)) return {};
    std::vector<int> extents;
    if (TYPEOF(dim) == INTSXP) {
        // Element by element: a compact sequence (1:2, say) is read without expanding it.
        extents.resize(static_cast<std::size_t>(XLENGTH(dim)));
        for (std::size_t k = 0; k < extents.size(); ++k) extents[k] = INTEGER_ELT(dim, k);
    } else {
        // R stores dim as integers; anything else is coerced the way R coerces it.
        inRRegion([&](RegionProtect& protect) {
            SEXP entries = protect(Rcpp::r_cast<INTSXP>(dim));
            extents.assign(INTEGER(entries), INTEGER(entries) + XLENGTH(entries));
        });
    }
    checkExtents(extents, Rf_xlength(x), who);
    return extents;
}

}  // namespace detail

std::vector<int> getRDims(SEXP x) { return detail::checkedDims(x, "getRDims"); }

void setRDims(SEXP x, const std::vector<int>& dims) {
    if (dims.empty()) throw std::range_error("Invalid dims in setRDims");
    // R refuses a dim that does not fit x with an R error, which reaches the caller once the
    // C++ frames are left.
    detail::inRRegion([&](detail::RegionProtect& protect) {
        SEXP dim = protect(Rf_allocVector(INTSXP, static_cast<R_xlen_t>(dims.size())));
        std::copy(dims.begin(), dims.end(), INTEGER(dim));
        Rf_setAttrib(x, R_DimSymbol, dim);
    });
}

}  // namespace tandrel
