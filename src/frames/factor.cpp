/*
 * Holds a factor as zero-based positions into a list of level strings, with missingLevel for NA,
 * and converts it from and to R's one-based codes. Text gets its levels by numbering the distinct
 * strings and sorting them, while an R factor has its class, storage and codes checked on the way
 * in. These constructors leave each observation either missing or inside levels, which print
 * relies on when it indexes levels unchecked.
 */
#include <tandrel/frames.h>

#include <cstring>
#include <stdexcept>

#include "../interface/r_classes.h"
#include "../interface/r_strings.h"
#include "distinct_strings.h"
#include "factor_codes.h"

namespace tandrel {

Factor::Factor(std::vector<std::string> values) {
    // Number the distinct values in order of appearance, writing each observation's number as
    // it is found, then renumber them by byte order: one probe per value, one sort of the labels.
    const std::size_t n = values.size();
    detail::DistinctStrings distinct;
    observations.resize(n);
    // Writes through a bare pointer, so observations must have its n elements by now.
    distinct.numberEach(values.data(), n, observations.data());

    const std::vector<std::int32_t> byteOrder = distinct.byteOrder();
    std::vector<std::int32_t> rank(byteOrder.size());
    levels.reserve(byteOrder.size());
    for (std::size_t k = 0; k < byteOrder.size(); ++k) {
        // rank is the inverse of byteOrder. For b, a, b the numbers are 0, 1, 0 and byteOrder is
        // 1, 0; rank is then 1, 0, the observations become 1, 0, 1 and the levels a, b.
        rank[byteOrder[k]] = static_cast<std::int32_t>(k);
        // The string is copied out because the view points into distinct, which dies with this
        // constructor.
        levels.emplace_back(distinct.string(byteOrder[k]));
    }
    for (std::int32_t& observation : observations) observation = rank[observation];
}

namespace {

// The classes whose codes and levels a Factor holds as they are; Rcpp's scalar conversion
// would refuse an ordered factor's two classes.
bool hasFactorClass(SEXP x, bool& ordered) {
    SEXP classAttr = Rf_getAttrib(x, R_ClassSymbol);
    if (TYPEOF(classAttr) != STRSXP) return false;
    const R_xlen_t n = XLENGTH(classAttr);
    const auto is = [&](R_xlen_t k, const char* name) {
        return std::strcmp(CHAR(STRING_ELT(classAttr, k)), name) == 0;
    };
    // Count and order both matter: a third class, or factor before ordered, is refused.
    ordered = n == 2 && is(0, "ordered") && is(1, "factor");
    return ordered || (n == 1 && is(0, "factor"));
}

}  // namespace

namespace detail {

// Needs integer codes, at least n of them, and a character vector of labels; the caller checks the
// types. With levels a, b the codes 2, NA, 1 become 1, missingLevel, 0, while 0 or 3 throws
// outOfRange.
Factor factorOfCodes(SEXP codes, R_xlen_t n, SEXP labels, bool ordered,
                     const std::string& levelWhat, const char* outOfRange) {
    std::vector<std::string> levels;
    appendUtf8(labels, XLENGTH(labels), levels, levelWhat);
    std::vector<int> positions(static_cast<std::size_t>(n));
    // The codes of an ALTREP vector may need an allocation to be seen.
    inRRegion([&](RegionProtect&) {
        const int* values = INTEGER(codes);
        const int numLevels = static_cast<int>(levels.size());
        for (R_xlen_t i = 0; i < n; ++i) {
            const int code = values[i];
            // Tested first because NA_INTEGER is the smallest int and would otherwise fail the
            // range check below.
            if (code == NA_INTEGER) {
                positions[i] = Factor::missingLevel;
            } else if (code < 1 || code > numLevels) {
                throw std::range_error(outOfRange);
            } else {
                positions[i] = code - 1;
            }
        }
    });
    return Factor(std::move(positions), std::move(levels), ordered);
}

}  // namespace detail

Factor::Factor(SEXP x) {
    // A hand-made object of another storage carries no integer codes to read.
    bool isOrdered = false;
    if (!hasFactorClass(x, isOrdered) || TYPEOF(x) != INTSXP) {
        throw std::range_error("Invalid SEXP in Factor constructor");
    }
    SEXP labels = Rf_getAttrib(x, R_LevelsSymbol);
    // A factor without levels gives NULL here and is refused, even when it has no observations.
    if (TYPEOF(labels) != STRSXP) {
        throw Rcpp::not_compatible("Expecting a string vector: [type=%s; required=STRSXP].",
                                   Rf_type2char(TYPEOF(labels)));
    }
    *this = detail::factorOfCodes(x, XLENGTH(x), labels, isOrdered, "Factor constructor: level",
                                  "Factor code out of range in Factor constructor");
}

Factor::Factor(std::vector<int> positions, std::vector<std::string> labels)
    : Factor(std::move(positions), std::move(labels), false) {}

Factor::Factor(std::vector<int> positions, std::vector<std::string> labels, bool isOrdered)
    : observations(std::move(positions)), levels(std::move(labels)), ordered(isOrdered) {
    // Counted from the member, since labels has been moved from.
    const int numLevels = getNumLevels();
    for (int position : observations) {
        if (position != missingLevel && (position < 0 || position >= numLevels)) {
            throw std::range_error("Factor code out of range in Factor constructor");
        }
    }
}

// The result counts from 0 and may be missingLevel, which callers must test for before using it as
// a level number. An index past the end throws, and toR leaves the length check of factor columns
// to this.
int Factor::getLevelIndex(int i) const {
    if (i < 0 || i >= getNumObservations()) throw std::range_error("Factor index out of range");
    return observations[i];
}

std::string Factor::getLevelName(int k) const {
    if (k < 0 || k >= getNumLevels()) throw std::range_error("Factor level number out of range");
    return levels[k];
}

Factor::operator SEXP() const {
    return detail::inRRegion([this](detail::RegionProtect& protect) {
        SEXP codes = detail::factorCodes(*this, getNumObservations(), protect);
        SEXP labels = detail::utf8Strings(levels, protect);
        detail::setFactorClass(codes, ordered, protect);
        Rf_setAttrib(codes, R_LevelsSymbol, labels);
        return codes;
    });
}

void Factor::print() const {
    Rprintf("Factor levels:\n");
    // Level numbers are shown as R's codes, from 1, but observations are counted from 0: a second
    // observation of b in levels a, b prints as 1 b(2).
    for (int k = 0; k < getNumLevels(); ++k) Rprintf("  %s(%d)\n", levels[k].c_str(), k + 1);
    Rprintf("Factor Observations:\n");
    for (int i = 0; i < getNumObservations(); ++i) {
        const int position = observations[i];
        if (position == missingLevel) {
            Rprintf("  %d  NA\n", i);
        } else {
            Rprintf("  %d  %s(%d)\n", i, levels[position].c_str(), position + 1);
        }
    }
}

}  // namespace tandrel
