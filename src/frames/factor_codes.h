// The R codes of a Factor, shared by Factor's own conversion and the factor columns of a
// DataFrame.
#ifndef TANDREL_SRC_FRAMES_FACTOR_CODES_H
#define TANDREL_SRC_FRAMES_FACTOR_CODES_H

#include <tandrel/frames.h>

#include <string>

#include "../interface/r_classes.h"
#include "../interface/r_region.h"

namespace tandrel {
namespace detail {

// A new integer vector of the R codes (level numbers from 1, NA for a missing observation) of
// the first n observations, protected by protect. Call it inside a region. A factor with fewer
// observations fails with "Factor index out of range".
inline SEXP factorCodes(const Factor& factor, R_xlen_t n, RegionProtect& protect) {
    SEXP codes = protect(Rf_allocVector(INTSXP, n));
    int* out = INTEGER(codes);
    for (R_xlen_t i = 0; i < n; ++i) {
        const int position = factor.getLevelIndex(static_cast<int>(i));
        out[i] = position == Factor::missingLevel ? NA_INTEGER : position + 1;
    }
    return codes;
}

// The Factor of the first n codes of an R factor and its labels (a character vector), as they
// are: unused levels and their order kept, an NA code missing. A code outside the labels is
// refused with outOfRange, a label that cannot be read names levelWhat.
Factor factorOfCodes(SEXP codes, R_xlen_t n, SEXP labels, bool ordered,
                     const std::string& levelWhat, const char* outOfRange);

// "factor", or "ordered" then "factor". Call it inside a region.
inline void setFactorClass(SEXP x, bool ordered, RegionProtect& protect) {
    if (ordered) {
        setClass(x, "ordered", "factor", protect);
    } else {
        setClass(x, "factor");
    }
}

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_SRC_FRAMES_FACTOR_CODES_H
