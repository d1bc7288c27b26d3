// ZooSeries from an R zoo or zooreg object.
#include <tandrel/series.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace tandrel {

namespace {

std::string firstClass(SEXP x) {
    const Rcpp::CharacterVector klass =
        Rcpp::as<Rcpp::CharacterVector>(Rf_getAttrib(x, R_ClassSymbol));
    return klass.size() > 0 ? std::string(klass[0]) : std::string();
}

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
IndexType indexKind(SEXP index, bool useRcppDate) {
    if (TYPEOF(index) == INTSXP && !Rf_isFactor(index)) return INDEX_INT;
    if (Rf_getAttrib(index, R_ClassSymbol) != R_NilValue) {
        const std::string klass = firstClass(index);
        if (klass == "Date") return useRcppDate ? INDEX_RCPPDATE : INDEX_FINDATE;
        if (klass.compare(0, 5, "POSIX") == 0) return INDEX_RCPPDATETIME;
    }
    return INDEX_DOUBLE;
}

template <typename T, typename Make>
std::vector<T> readIndex(SEXP index, Make make) {
    const Rcpp::NumericVector values = Rcpp::as<Rcpp::NumericVector>(index);
    const double* v = values.begin();
    const R_xlen_t n = values.size();
    std::vector<T> out;
    out.reserve(n);
    for (R_xlen_t i = 0; i < n; ++i) out.push_back(make(v[i]));
    return out;
}

}  // namespace

ZooSeries::ZooSeries(SEXP x) {
    const std::string klass = firstClass(x);
    isZooreg_ = klass == "zooreg";
    if (!isZooreg_ && klass != "zoo") {
        throw std::range_error("Invalid class in ZooSeries constructor");
    }
    if (isZooreg_) frequency_ = Rcpp::as<double>(Rf_getAttrib(x, Rf_install("frequency")));
    if (!Rf_isNumeric(x)) {
        throw std::range_error("Non-numeric data type in ZooSeries constructor");
    }
    isMatrix_ = Rf_isMatrix(x);

    SEXP index = Rf_getAttrib(x, Rf_install("index"));
    indexType_ = indexKind(index, useRcppDate_);
    switch (indexType_) {
        case INDEX_INT: {
            const Rcpp::IntegerVector values(index);
            indexInt_.assign(values.begin(), values.end());
            break;
        }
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
        const Rcpp::NumericMatrix values(x);
        nrow_ = values.nrow();
        ncol_ = values.ncol();
        const double* v = values.begin();
        matrixDouble_.resize(nrow_);
        for (int i = 0; i < nrow_; ++i) {
            std::vector<double>& row = matrixDouble_[i];
            row.resize(ncol_);
            for (int j = 0; j < ncol_; ++j) row[j] = v[i + static_cast<R_xlen_t>(nrow_) * j];
        }
    } else {
        const Rcpp::NumericVector values(x);
        if (values.size() > INT_MAX) throw std::range_error("ZooSeries: too many observations");
        vectorDouble_.assign(values.begin(), values.end());
        nrow_ = static_cast<int>(vectorDouble_.size());
        ncol_ = 1;
    }
    // zoo objects always stamp every row; anything else was built by hand and is refused here,
    // where the caller can still see which object it was.
    if (Rf_xlength(index) != nrow_) {
        throw std::range_error("ZooSeries: index and data differ in number of rows");
    }
}

}  // namespace tandrel
