#include <tandrel/frames.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "../interface/dims.h"
#include "../interface/r_strings.h"

namespace tandrel {

bool DataFrame::useRcppDate_ = false;

namespace {

COLTYPE columnKind(SEXP column) {
    bool isDate = false;
    bool isDatetime = false;
    SEXP classAttr = Rf_getAttrib(column, R_ClassSymbol);
    if (TYPEOF(classAttr) == STRSXP && XLENGTH(classAttr) > 0) {
        const char* first = CHAR(STRING_ELT(classAttr, 0));
        isDate = std::strcmp(first, "Date") == 0;
        isDatetime = std::strncmp(first, "POSIX", 5) == 0;
    }
    if (Rf_isReal(column)) {
        if (isDate) return DataFrame::useRcppDate_ ? RCPPDATE : FINDATE;
        return isDatetime ? RCPPDATETIME : DOUBLE;
    }
    if (Rf_isInteger(column)) return INT;
    if (Rf_isString(column)) return STRING;
    if (Rf_isFactor(column)) return FACTOR;
    if (Rf_isLogical(column)) return LOGICAL;
    throw std::range_error("DataFrame constr unsupported data frame column type.");
}

// Whole days toward zero. NA, infinite and unrepresentable days have no date to become, and
// no such value may reach the cast to int.
int rDayCount(double value, int row, const std::string& columnName) {
    const auto reject = [&](const char* problem) {
        throw std::range_error("DataFrame constr: Date column '" + columnName + "' row " +
                               to_string(row + 1) + problem);
    };
    if (ISNAN(value)) reject(" is NA");
    int jdn = 0;
    if (!FinDate::jdnOfRDays(value, jdn)) reject(" is outside the range of day numbers");
    return jdn - FinDate::R_Offset;
}

template <typename Date>
std::vector<Date> readDates(SEXP column, int nrows, const std::string& columnName) {
    const double* days = REAL(column);
    std::vector<Date> dates;
    dates.reserve(nrows);
    for (int i = 0; i < nrows; ++i) dates.emplace_back(rDayCount(days[i], i, columnName));
    return dates;
}

// The labels that occur, in byte order, with each row's position among them: what rebuilding
// the factor from its row labels gives, without making a string per row.
Factor readFactor(SEXP column, int nrows, const std::string& columnName) {
    const int* codes = INTEGER(column);
    std::vector<std::string> labels;
    detail::inRRegion([&](detail::RegionProtect& protect) {
        SEXP rLevels = protect(Rcpp::r_cast<STRSXP>(Rf_getAttrib(column, R_LevelsSymbol)));
        detail::appendUtf8(rLevels, XLENGTH(rLevels), labels,
                           "DataFrame constr: column '" + columnName + "' level");
    });
    const int numLevels = static_cast<int>(labels.size());

    std::vector<char> used(numLevels, 0);
    for (int i = 0; i < nrows; ++i) {
        const int code = codes[i];
        if (code == NA_INTEGER) continue;
        if (code < 1 || code > numLevels) {
            throw std::range_error("Factor code out of range in DataFrame constr");
        }
        used[code - 1] = 1;
    }

    std::vector<int> usedLevels;
    for (int k = 0; k < numLevels; ++k) {
        if (used[k]) usedLevels.push_back(k);
    }
    std::sort(usedLevels.begin(), usedLevels.end(),
              [&labels](int a, int b) { return labels[a] < labels[b]; });

    // Equal labels under different codes share one level, as they would from strings.
    std::vector<std::string> levels;
    std::vector<int> newPosition(numLevels, Factor::missingLevel);
    for (int k : usedLevels) {
        if (levels.empty() || levels.back() != labels[k]) levels.push_back(labels[k]);
        newPosition[k] = static_cast<int>(levels.size()) - 1;
    }

    std::vector<int> positions(nrows);
    for (int i = 0; i < nrows; ++i) {
        positions[i] = codes[i] == NA_INTEGER ? Factor::missingLevel : newPosition[codes[i] - 1];
    }
    return Factor(std::move(positions), std::move(levels));
}

// Only vectors are columns: a matrix (or array) column would be cut to its first column.
void refuseMatrixColumn(SEXP column, const std::string& columnName) {
    const std::string who = "DataFrame constr: column '" + columnName + "'";
    const std::vector<int> dims = detail::checkedDims(column, who.c_str());
    if (dims.size() <= 1) return;
    std::string extents = to_string(dims[0]);
    for (std::size_t k = 1; k < dims.size(); ++k) extents += " x " + to_string(dims[k]);
    throw std::range_error(who + " has dim " + extents + "; a column must be a vector");
}

// Builds the column in place: a FrameColumn copies deeply, so no temporary is made.
void appendColumn(std::vector<FrameColumn>& columns, SEXP column, int nrows,
                  const std::string& columnName) {
    const COLTYPE kind = columnKind(column);
    refuseMatrixColumn(column, columnName);
    if (XLENGTH(column) < nrows) {
        // Reported the way a bounds-checked read of the first missing row would be.
        throw Rcpp::index_out_of_bounds("Index out of bounds: [index=%i; extent=%i].",
                                        XLENGTH(column), XLENGTH(column));
    }
    switch (kind) {
        case DOUBLE: {
            const double* values = REAL(column);
            columns.emplace_back(std::vector<double>(values, values + nrows));
            return;
        }
        case INT: {
            const int* values = INTEGER(column);
            columns.emplace_back(std::vector<int>(values, values + nrows));
            return;
        }
        case STRING: {
            std::vector<std::string> values;
            detail::appendUtf8(column, nrows, values,
                               "DataFrame constr: column '" + columnName + "' row");
            columns.emplace_back(std::move(values));
            return;
        }
        case FACTOR:
            columns.emplace_back(readFactor(column, nrows, columnName));
            return;
        case LOGICAL: {
            // R's missing logical is non-zero, so it reads as true.
            const int* values = ::LOGICAL(column);
            std::vector<bool> flags(nrows);
            for (int i = 0; i < nrows; ++i) flags[i] = values[i] != 0;
            columns.emplace_back(std::move(flags));
            return;
        }
        case FINDATE:
            columns.emplace_back(readDates<FinDate>(column, nrows, columnName));
            return;
        case RCPPDATE:
            columns.emplace_back(readDates<RcppDate>(column, nrows, columnName));
            return;
        case RCPPDATETIME: {
            const double* seconds = REAL(column);
            std::vector<RcppDatetime> times;
            times.reserve(nrows);
            for (int i = 0; i < nrows; ++i) times.emplace_back(seconds[i]);
            columns.emplace_back(std::move(times));
            return;
        }
    }
}

// The "row.names" attribute as R stores it, where R's own lookup would expand its compact form
// (the count of rows) into the numbers 1 to n. Call it inside a region.
SEXP storedRowNames(SEXP x, detail::RegionProtect& protect) {
    // A data frame that is not a list might evaluate to something else in a call.
    if (TYPEOF(x) != VECSXP) return Rf_getAttrib(x, R_RowNamesSymbol);
    SEXP info = protect(Rf_findFun(Rf_install(".row_names_info"), R_BaseNamespace));
    SEXP call = protect(Rf_lang3(info, x, protect(Rf_ScalarInteger(0))));
    return Rf_eval(call, R_BaseEnv);
}

// R's compact form: NA and the count. A missing count has no rows to stand for.
bool isCompactRowNames(SEXP stored) {
    return TYPEOF(stored) == INTSXP && XLENGTH(stored) == 2 && INTEGER(stored)[0] == NA_INTEGER &&
           INTEGER(stored)[1] != NA_INTEGER;
}

// Fills names from row names R holds as values; call it inside a region.
void readRowNames(SEXP attr, std::vector<std::string>& names, detail::RegionProtect& protect) {
    const R_xlen_t n = Rf_xlength(attr);
    if (Rf_isInteger(attr)) {
        names.resize(static_cast<std::size_t>(n));
        const int* values = INTEGER(attr);
        // The text of to_string, without a string stream per row.
        char digits[16];
        for (R_xlen_t i = 0; i < n; ++i) {
            const auto end = std::to_chars(digits, digits + sizeof digits, values[i]).ptr;
            names[i].assign(digits, end);
        }
    } else if (Rf_isNumeric(attr)) {
        const double* values = REAL(protect(Rcpp::r_cast<REALSXP>(attr)));
        names.reserve(static_cast<std::size_t>(n));
        for (R_xlen_t i = 0; i < n; ++i) names.push_back(to_string(values[i]));
    } else if (Rf_isString(attr)) {
        detail::appendUtf8(attr, n, names, "DataFrame constr: row name");
    } else {
        names.resize(static_cast<std::size_t>(n));
    }
}

// The attribute as a character vector, converted the way Rcpp converts it: an absent one is
// refused with Rcpp::not_compatible. Call it inside a region.
SEXP characterAttribute(SEXP x, SEXP name, detail::RegionProtect& protect) {
    return protect(Rcpp::r_cast<STRSXP>(Rf_getAttrib(x, name)));
}

}  // namespace

// x is read inside one region: each call into R that can raise is made where no native copy of
// this frame is alive, or inside a region of its own.
DataFrame::DataFrame(SEXP x) {
    detail::inRRegion([&](detail::RegionProtect& protect) {
        SEXP classes = characterAttribute(x, R_ClassSymbol, protect);
        if (XLENGTH(classes) == 0 || std::strcmp(CHAR(STRING_ELT(classes, 0)), "data.frame") != 0) {
            throw std::range_error("Invalid class in DataFrame constr");
        }
        SEXP names = characterAttribute(x, R_NamesSymbol, protect);
        const R_xlen_t ncols = XLENGTH(names);
        detail::appendUtf8(names, ncols, colNames, "DataFrame constr: column name");

        SEXP columnList = protect(Rcpp::r_cast<VECSXP>(x));
        // as.list() hands an atomic vector classed "data.frame" back unchanged: no columns.
        if (TYPEOF(columnList) != VECSXP) {
            throw std::range_error("DataFrame constr: the columns are not a list");
        }
        const R_xlen_t listLength = XLENGTH(columnList);
        if (listLength == 0) {
            throw std::range_error("columnList has zero size in DataFrame constr");
        }
        if (ncols > listLength) {
            throw Rcpp::index_out_of_bounds("Index out of bounds: [index=%i; extent=%i].",
                                            listLength, listLength);
        }
        // Any R object may sit in the list; Rf_xlength, unlike XLENGTH, accepts every type.
        const R_xlen_t firstLength = Rf_xlength(VECTOR_ELT(columnList, 0));
        if (firstLength > INT_MAX) throw std::range_error("Too many rows in DataFrame constr");
        const int nrows = static_cast<int>(firstLength);

        columns.reserve(ncols);
        for (R_xlen_t j = 0; j < ncols; ++j) {
            appendColumn(columns, VECTOR_ELT(columnList, j), nrows, colNames[j]);
        }

        SEXP storedNames = protect(storedRowNames(x, protect));
        if (Rf_isNull(storedNames)) throw std::range_error("No row.names attribute in DataFrame");
        // Zero rows are stored as no numbers at all.
        if (isCompactRowNames(storedNames) ||
            (TYPEOF(storedNames) == INTSXP && XLENGTH(storedNames) == 0)) {
            rowNamesForm = compactNames;
            compactRowCount = XLENGTH(storedNames) == 0 ? 0 : INTEGER(storedNames)[1];
        } else {
            readRowNames(storedNames, rowNames, protect);
        }
        if (getNumRows() != static_cast<std::size_t>(nrows)) {
            throw std::range_error("row.names length differs from the columns in DataFrame constr");
        }
    });
}

DataFrame::DataFrame(std::vector<std::string> rowLabels, std::vector<std::string> columnLabels,
                     std::vector<FrameColumn> frameColumns)
    : rowNames(std::move(rowLabels)),
      colNames(std::move(columnLabels)),
      columns(std::move(frameColumns)) {
    if (colNames.size() != columns.size()) {
        throw std::range_error("DataFrame: number of column names differs from number of columns");
    }
    for (const FrameColumn& column : columns) {
        if (static_cast<std::size_t>(column.size()) != rowNames.size()) {
            throw std::range_error("DataFrame: column length differs from number of row names");
        }
    }
}

}  // namespace tandrel
