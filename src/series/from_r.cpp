// ZooSeries from an R zoo or zooreg object.
#include <tandrel/series.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <stdexcept>

#include "../interface/dims.h"
#include "../interface/r_region.h"
#include "series_origin.h"

namespace tandrel {

namespace {

using detail::RegionProtect;

// The first class of x, held by protect; call it inside a region. A class of another storage is
// converted as Rcpp converts it, and an absent one refused.
const char* firstClass(SEXP x, RegionProtect& protect) {
    SEXP klass = protect(Rcpp::r_cast<STRSXP>(Rf_getAttrib(x, R_ClassSymbol)));
    return XLENGTH(klass) > 0 ? CHAR(STRING_ELT(klass, 0)) : "";
}

// zoo keeps factor data as its integer codes, with the levels beside them and the original
// class in "oclass".
bool isNumericData(SEXP x) {
    if (!Rf_isNumeric(x) || !Rf_isNull(Rf_getAttrib(x, R_LevelsSymbol))) return false;
    SEXP originalClass = Rf_getAttrib(x, Rf_install("oclass"));
    if (TYPEOF(originalClass) != STRSXP) return true;
    for (R_xlen_t k = 0; k < XLENGTH(originalClass); ++k) {
        if (std::strcmp(CHAR(STRING_ELT(originalClass, k)), "factor") == 0) return false;
    }
    return true;
}

// The day count of an R Date value, which must be a whole day to come back as it was.
int dateIndexDays(double value) {
    if (!std::isfinite(value)) {
        throw std::range_error("ZooSeries: NA or non-finite value in Date index");
    }
    int jdn;
    if (!FinDate::jdnOfRDays(value, jdn)) {
        throw std::range_error("ZooSeries: Date index value out of range");
    }
    const int days = jdn - FinDate::R_Offset;
    // jdnOfRDays truncates toward zero; an int compares exactly with a double.
    if (days != value) {
        throw std::range_error("ZooSeries: Date index value is not a whole number of days");
    }
    return days;
}

bool isClass(SEXP classes, std::initializer_list<const char*> names) {
    if (TYPEOF(classes) != STRSXP || XLENGTH(classes) != static_cast<R_xlen_t>(names.size())) {
        return false;
    }
    R_xlen_t k = 0;
    for (const char* name : names) {
        if (std::strcmp(CHAR(STRING_ELT(classes, k++)), name) != 0) return false;
    }
    return true;
}

// The index attributes the conversion writes itself: the class of its kind.
bool indexOwns(IndexType kind, SEXP tag, SEXP value) {
    if (tag != R_ClassSymbol) return false;
    if (kind == INDEX_FINDATE || kind == INDEX_RCPPDATE) return isClass(value, {"Date"});
    return kind == INDEX_RCPPDATETIME &&
           isClass(value, {Rcpp::datetimeClass[0].c_str(), Rcpp::datetimeClass[1].c_str()});
}

// The series attributes the conversion writes itself: the index and the extents, and a zoo or
// zooreg object's class and frequency.
bool seriesOwns(SEXP tag, SEXP value) {
    static const SEXP indexSymbol = Rf_install("index");
    static const SEXP frequencySymbol = Rf_install("frequency");
    if (tag == indexSymbol || tag == R_DimSymbol || tag == frequencySymbol) return true;
    return tag == R_ClassSymbol && (isClass(value, {"zoo"}) || isClass(value, {"zooreg", "zoo"}));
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
        // An xts object is a zoo matrix whose index is POSIXct seconds, tclass and tzone.
        const bool isXts = std::strcmp(klass, "xts") == 0 && Rf_inherits(x, "zoo");
        if (!isZooreg_ && !isXts && std::strcmp(klass, "zoo") != 0) {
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

    const IndexType kind = getIndexType();
    auto seriesKept = detail::KeptAttributes::of(x, seriesOwns);
    auto indexKept = detail::KeptAttributes::of(
        index, [kind](SEXP tag, SEXP value) { return indexOwns(kind, tag, value); });
    if (seriesKept || indexKept || TYPEOF(x) != REALSXP) {
        auto origin = std::make_shared<detail::SeriesOrigin>();
        origin->series = std::move(seriesKept);
        origin->index = std::move(indexKept);
        origin->valueType = TYPEOF(x);
        SEXP classes = Rf_getAttrib(x, R_ClassSymbol);
        origin->zooClass = isClass(classes, {"zoo"}) || isClass(classes, {"zooreg", "zoo"});
        origin_ = std::move(origin);
    }
}

}  // namespace tandrel
