// ZooSeries from an R zoo or zooreg object.
#include <tandrel/series.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "../interface/dims.h"
#include "../interface/r_region.h"

namespace tandrel {

namespace {

using detail::RegionProtect;

// The first class of x, held by protect; call it inside a region. A class of another storage is
// converted as Rcpp converts it, and an absent one refused.
const char* firstClass(SEXP x, RegionProtect& protect) {
    SEXP klass = protect(Rcpp::r_cast<STRSXP>(Rf_getAttrib(x, R_ClassSymbol)));
    return XLENGTH(klass) > 0 ? CHAR(STRING_ELT(klass, 0)) : "";
}

// zoo keeps factor data as its integer codes, with the levels beside them.
bool isNumericData(SEXP x) { return Rf_isNumeric(x) && Rf_isNull(Rf_getAttrib(x, R_LevelsSymbol)); }

// The whole day count of an R Date value, truncated toward zero.
int dateIndexDays(double value) {
    if (!std::isfinite(value)) {
        throw std::range_error("ZooSeries: NA or non-finite value in Date index");
    }
    int jdn;
    if (!FinDate::jdnOfRDays(value, jdn)) {
        throw std::range_error("ZooSeries: Date index value out of range");
    }
    return jdn - FinDate::R_Offset;
}

// Integer storage wins over any class, so an integer-coded Date stays an int index.
IndexType indexKind(SEXP index, bool useRcppDate, RegionProtect& protect) {
    if (TYPEOF(index) == INTSXP && !Rf_isFactor(index)) return INDEX_INT;
    if (Rf_getAttrib(index, R_ClassSymbol) != R_NilValue) {
        const char* klass = firstClass(index, protect);
        if (std::strcmp(klass, "Date") == 0) return useRcppDate ? INDEX_RCPPDATE : INDEX_FINDATE;
        if (std::strncmp(klass, "POSIX", 5) == 0) return INDEX_RCPPDATETIME;
    }
    return INDEX_DOUBLE;
}

template <typename T, typename Make>
std::vector<T> readIndex(SEXP index, Make make) {
    std::vector<T> out;
    detail::inRRegion([&](RegionProtect& protect) {
        SEXP values = protect(Rcpp::r_cast<REALSXP>(index));
        const double* v = REAL(values);
        const R_xlen_t n = XLENGTH(values);
        out.reserve(n);
        for (R_xlen_t i = 0; i < n; ++i) out.push_back(make(v[i]));
    });
    return out;
}

}  // namespace

ZooSeries::ZooSeries(SEXP x) {
    SEXP index = R_NilValue;  // an attribute of x, which the caller keeps
    detail::inRRegion([&](RegionProtect& protect) {
        const char* klass = firstClass(x, protect);
        isZooreg_ = std::strcmp(klass, "zooreg") == 0;
        if (!isZooreg_ && std::strcmp(klass, "zoo") != 0) {
            throw std::range_error("Invalid class in ZooSeries constructor");
        }
        if (isZooreg_) frequency_ = Rcpp::as<double>(Rf_getAttrib(x, Rf_install("frequency")));
        if (!isNumericData(x)) {
            throw std::range_error("Non-numeric data type in ZooSeries constructor");
        }
        isMatrix_ = Rf_isMatrix(x);
        index = Rf_getAttrib(x, Rf_install("index"));
        indexType_ = indexKind(index, useRcppDate_, protect);
    });

    switch (indexType_) {
        case INDEX_INT:
            // R expands a compact sequence (zoo's 1:n) to show its values, which allocates.
            detail::inRRegion([&](RegionProtect&) {
                indexInt_.assign(INTEGER(index), INTEGER(index) + XLENGTH(index));
            });
            break;
        case INDEX_DOUBLE:
            indexDouble_ = readIndex<double>(index, [](double v) { return v; });
            break;
        case INDEX_FINDATE:
            indexFinDate_ =
                readIndex<FinDate>(index, [](double v) { return FinDate(dateIndexDays(v)); });
            break;
        case INDEX_RCPPDATE:
            indexRcppDate_ =
                readIndex<RcppDate>(index, [](double v) { return RcppDate(dateIndexDays(v)); });
            break;
        default:
            indexRcppDatetime_ =
                readIndex<RcppDatetime>(index, [](double v) { return RcppDatetime(v); });
            break;
    }

    if (isMatrix_) {
        // The extents must describe the values before a single one is read.
        const std::vector<int> dims = detail::checkedDims(x, "ZooSeries constructor");
        nrow_ = dims[0];
        ncol_ = dims[1];
    } else {
        if (XLENGTH(x) > INT_MAX) throw std::range_error("ZooSeries: too many observations");
        nrow_ = static_cast<int>(XLENGTH(x));
        ncol_ = 1;
    }
    detail::inRRegion([&](RegionProtect& protect) {
        // Integer and logical values become doubles as Rcpp converts them.
        const double* v = REAL(protect(Rcpp::r_cast<REALSXP>(x)));
        if (isMatrix_) {
            matrixDouble_.resize(nrow_);
            for (int i = 0; i < nrow_; ++i) {
                std::vector<double>& row = matrixDouble_[i];
                row.resize(ncol_);
                for (int j = 0; j < ncol_; ++j) row[j] = v[i + static_cast<R_xlen_t>(nrow_) * j];
            }
        } else {
            vectorDouble_.assign(v, v + nrow_);
        }
    });
    // zoo objects always stamp every row; anything else was built by hand and is refused here,
    // where the caller can still see which object it was.
    if (Rf_xlength(index) != nrow_) {
        throw std::range_error("ZooSeries: index and data differ in number of rows");
    }
}

}  // namespace tandrel
