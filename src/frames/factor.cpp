/*
 * Keeps a categorical vector as zero-based positions into a list of labels, where missingLevel
 * marks an observation without a label. It can be built from plain text, from an R factor or from
 * ready-made parts. The constructors leave each position either missing or inside the label list,
 * so the printing code indexes labels without a further check. R counts levels from 1, so codes
 * lose one on the way in and regain it on the way out.
 */
#include <tandrel/frames.h>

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
    // With the values b, a, b the numbers are 0, 1, 0 and the byte order is 1, 0. The ranks become
    // 1, 0, the levels a, b and the final observations 1, 0, 1.
    detail::DistinctStrings distinct;
    // numberEach writes through a bare pointer, so the vector must have its full length
    // beforehand.
    observations.resize(n);
    distinct.numberEach(values.data(), n, observations.data());

    const std::vector<std::int32_t> byteOrder = distinct.byteOrder();
    std::vector<std::int32_t> rank(byteOrder.size());
    levels.reserve(byteOrder.size());
    for (std::size_t k = 0; k < byteOrder.size(); ++k) {
        // rank inverts byteOrder: it leads from a number given by first appearance to the sorted
        // position.
        rank[byteOrder[k]] = static_cast<std::int32_t>(k);
        levels.emplace_back(distinct.string(byteOrder[k]));
    }
    for (std::int32_t& observation : observations) observation = rank[observation];
}

namespace {

// Only the class "factor" itself: an ordered factor's two classes are refused by Rcpp's scalar
// conversion.
bool hasFactorClass(SEXP x) {
    // An object without a class gives NULL here, which is ruled out before the conversion to a
    // string.
    SEXP classAttr = Rf_getAttrib(x, R_ClassSymbol);
    return !Rf_isNull(classAttr) && Rcpp::as<std::string>(classAttr) == "factor";
}

}  // namespace

Factor::Factor(SEXP x) {
    // A hand-made object of another storage carries no integer codes to read.
    if (!hasFactorClass(x) || TYPEOF(x) != INTSXP) {
        throw std::range_error("Invalid SEXP in Factor constructor");
    }
    SEXP labels = Rf_getAttrib(x, R_LevelsSymbol);
    if (TYPEOF(labels) != STRSXP) {
        throw Rcpp::not_compatible("Expecting a string vector: [type=%s; required=STRSXP].",
                                   Rf_type2char(TYPEOF(labels)));
    }
    // The labels must be in place before the codes are read, since the range check below depends
    // on their number.
    detail::appendUtf8(labels, XLENGTH(labels), levels, "Factor constructor: level");

    // The codes of an ALTREP vector may need an allocation to be seen.
    detail::inRRegion([&](detail::RegionProtect&) {
        const R_xlen_t n = XLENGTH(x);
        const int* codes = INTEGER(x);
        const int numLevels = getNumLevels();
        observations.resize(static_cast<std::size_t>(n));
        for (R_xlen_t i = 0; i < n; ++i) {
            const int code = codes[i];
            // NA_INTEGER is the smallest int, so it has to be recognised before the test for codes
            // below 1 would refuse it.
            if (code == NA_INTEGER) {
                observations[i] = missingLevel;
            } else if (code < 1 || code > numLevels) {
                throw std::range_error("Factor code out of range in Factor constructor");
            } else {
                observations[i] = code - 1;
            }
        }
    });
}

// Takes zero-based positions, not R codes: with two labels, 0 and 1 are accepted and 2 is refused.
// The checks read the members because the parameters have already been moved from.
Factor::Factor(std::vector<int> positions, std::vector<std::string> labels)
    : observations(std::move(positions)), levels(std::move(labels)) {
    const int numLevels = getNumLevels();
    for (int position : observations) {
        if (position != missingLevel && (position < 0 || position >= numLevels)) {
            throw std::range_error("Factor code out of range in Factor constructor");
        }
    }
}

// The result can be missingLevel, which callers must test for before they ask for a name.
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
        // Both vectors stay protected until the attributes are set, since building the labels can
        // trigger a collection while codes is still unattached.
        SEXP labels = detail::utf8Strings(levels, protect);
        detail::setClass(codes, "factor");
        Rf_setAttrib(codes, R_LevelsSymbol, labels);
        return codes;
    });
}

void Factor::print() const {
    Rprintf("Factor levels:\n");
    // Levels show their R code, counted from 1, whereas the observations below are listed by
    // zero-based index.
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
