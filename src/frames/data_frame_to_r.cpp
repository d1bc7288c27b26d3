#include <tandrel/frames.h>

#include <stdexcept>

#include "r_strings.h"

namespace tandrel {

namespace {

void setClass(SEXP x, const char* className) {
    Rf_setAttrib(x, R_ClassSymbol, Rf_mkString(className));
}

template <typename Value, typename Convert>
SEXP doubleColumn(const std::vector<Value>& values, R_xlen_t nrows, Convert convert) {
    Rcpp::Shield<SEXP> out(Rf_allocVector(REALSXP, nrows));
    double* data = REAL(out);
    for (R_xlen_t i = 0; i < nrows; ++i) data[i] = convert(values[i]);
    return out;
}

double rDays(int jdn) { return static_cast<double>(jdn) - FinDate::R_Offset; }

SEXP factorColumn(const Factor& factor, R_xlen_t nrows) {
    const int numLevels = factor.getNumLevels();
    Rcpp::Shield<SEXP> labels(Rf_allocVector(STRSXP, numLevels));
    for (int k = 0; k < numLevels; ++k) {
        SET_STRING_ELT(labels, k, detail::toRString(factor.getLevelName(k)));
    }
    Rcpp::Shield<SEXP> codes(Rf_allocVector(INTSXP, nrows));
    int* data = INTEGER(codes);
    for (R_xlen_t i = 0; i < nrows; ++i) {
        const int position = factor.getLevelIndex(static_cast<int>(i));
        data[i] = position == Factor::missingLevel ? NA_INTEGER : position + 1;
    }
    Rf_setAttrib(codes, R_LevelsSymbol, labels);
    setClass(codes, "factor");
    return codes;
}

// A new R vector of the first nrows values of the column.
SEXP columnToR(const FrameColumn& column, R_xlen_t nrows) {
    // A factor reports its own shortfall through getLevelIndex.
    if (column.getColType() != FACTOR && column.size() < nrows) {
        throw std::range_error("Column shorter than row names in DataFrame wrap");
    }
    switch (column.getColType()) {
        case DOUBLE: {
            const std::vector<double>& values = column.getDoubleVec();
            return doubleColumn(values, nrows, [](double v) { return v; });
        }
        case INT: {
            const std::vector<int>& values = column.getIntVec();
            Rcpp::Shield<SEXP> out(Rf_allocVector(INTSXP, nrows));
            std::copy(values.begin(), values.begin() + nrows, INTEGER(out));
            return out;
        }
        case STRING: {
            const std::vector<std::string>& values = column.getStringVec();
            Rcpp::Shield<SEXP> out(Rf_allocVector(STRSXP, nrows));
            for (R_xlen_t i = 0; i < nrows; ++i) {
                SET_STRING_ELT(out, i, detail::toRString(values[i]));
            }
            return out;
        }
        case FACTOR:
            return factorColumn(column.getFactor(), nrows);
        case LOGICAL: {
            const std::vector<bool>& values = column.getBoolVec();
            Rcpp::Shield<SEXP> out(Rf_allocVector(LGLSXP, nrows));
            int* data = ::LOGICAL(out);
            for (R_xlen_t i = 0; i < nrows; ++i) data[i] = values[i] ? TRUE : FALSE;
            return out;
        }
        case FINDATE: {
            Rcpp::Shield<SEXP> out(doubleColumn(
                column.getFinDateVec(), nrows, [](const FinDate& d) { return rDays(d.getJDN()); }));
            setClass(out, "Date");
            return out;
        }
        case RCPPDATE: {
            Rcpp::Shield<SEXP> out(
                doubleColumn(column.getRcppDateVec(), nrows,
                             [](const RcppDate& d) { return rDays(d.getJDN()); }));
            setClass(out, "Date");
            return out;
        }
        case RCPPDATETIME: {
            Rcpp::Shield<SEXP> out(
                doubleColumn(column.getRcppDatetimeVec(), nrows,
                             [](const RcppDatetime& t) { return t.getFractionalTimestamp(); }));
            Rcpp::Shield<SEXP> classes(Rf_allocVector(STRSXP, 2));
            SET_STRING_ELT(classes, 0, Rf_mkChar(Rcpp::datetimeClass[0].c_str()));
            SET_STRING_ELT(classes, 1, Rf_mkChar(Rcpp::datetimeClass[1].c_str()));
            Rf_setAttrib(out, R_ClassSymbol, classes);
            return out;
        }
    }
    throw std::range_error("Invalid column type in DataFrame wrap");
}

}  // namespace

DataFrame::operator SEXP() const {
    const R_xlen_t ncols = static_cast<R_xlen_t>(colNames.size());
    const R_xlen_t nrows = static_cast<R_xlen_t>(rowNames.size());
    if (static_cast<R_xlen_t>(columns.size()) < ncols) {
        throw std::range_error("Fewer columns than column names in DataFrame wrap");
    }
    Rcpp::Shield<SEXP> result(Rf_allocVector(VECSXP, ncols));
    Rcpp::Shield<SEXP> rowNamesR(detail::toRStrings(rowNames));
    setClass(rowNamesR, "row.names");
    Rcpp::Shield<SEXP> colNamesR(detail::toRStrings(colNames));
    for (R_xlen_t j = 0; j < ncols; ++j) SET_VECTOR_ELT(result, j, columnToR(columns[j], nrows));

    setClass(result, "data.frame");
    Rf_setAttrib(result, R_RowNamesSymbol, rowNamesR);
    Rf_setAttrib(result, R_NamesSymbol, colNamesR);
    return result;
}

}  // namespace tandrel
