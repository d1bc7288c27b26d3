#include <tandrel/frames.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "../interface/dims.h"
#include "../interface/kept_attributes.h"
#include "../interface/r_strings.h"
#include "column_round_trip.h"
#include "factor_codes.h"

namespace tandrel {

bool DataFrame::useRcppDate_ = false;

namespace {

// Classes whose values a native column holds exactly: their attributes go back with the column.
// Any other class may give the stored numbers another meaning (integer64 keeps integers in the
// bits of doubles), and is refused.
bool isKnownColumnClass(const char* name) {
    static const char* const known[] = {
        "factor",     "ordered", "Date",   "POSIXct",  "POSIXt",         "difftime",
        "hms",        "AsIs",    "ts",     "noquote",  "table",          "roman",
        "octmode",    "hexmode", "units",  "labelled", "haven_labelled", "haven_labelled_spss",
        "vctrs_vctr", "integer", "double", "numeric",  "character",      "logical"};
    for (const char* k : known) {
        if (std::strcmp(name, k) == 0) return true;
    }
    return false;
}

std::string columnLabel(const std::string& columnName) {
    return "DataFrame constr: column '" + columnName + "'";
}

std::string storageName(SEXP column) {
    switch (TYPEOF(column)) {
        case VECSXP:
            return "a list";
        case CPLXSXP:
            return "complex";
        case RAWSXP:
            return "raw";
        case NILSXP:
            return "NULL";
        default:
            return std::string("of type ") + Rf_type2char(TYPEOF(column));
    }
}

bool hasExactClass(SEXP classAttr, const char* first, const char* second = nullptr) {
    const R_xlen_t n = second == nullptr ? 1 : 2;
    return XLENGTH(classAttr) == n && std::strcmp(CHAR(STRING_ELT(classAttr, 0)), first) == 0 &&
           (second == nullptr || std::strcmp(CHAR(STRING_ELT(classAttr, 1)), second) == 0);
}

COLTYPE columnKind(SEXP column, const std::string& columnName) {
    SEXP classAttr = Rf_getAttrib(column, R_ClassSymbol);
    const bool classed = TYPEOF(classAttr) == STRSXP && XLENGTH(classAttr) > 0;
    const bool holdable = Rf_isReal(column) || TYPEOF(column) == INTSXP || Rf_isString(column) ||
                          Rf_isLogical(column);
    if (!holdable) {
        throw std::range_error(columnLabel(columnName) + " is " + storageName(column) +
                               "; a native column holds numbers, strings, logicals, factors, "
                               "dates or datetimes");
    }
    bool isDate = false;
    bool isDatetime = false;
    if (classed) {
        for (R_xlen_t k = 0; k < XLENGTH(classAttr); ++k) {
            const char* name = CHAR(STRING_ELT(classAttr, k));
            if (!isKnownColumnClass(name)) {
                throw std::range_error(columnLabel(columnName) + " has class \"" + name +
                                       "\", whose values a native column cannot hold exactly");
            }
        }
        const char* first = CHAR(STRING_ELT(classAttr, 0));
        isDate = std::strcmp(first, "Date") == 0;
        isDatetime = std::strncmp(first, "POSIX", 5) == 0;
    }
    if (Rf_isReal(column)) {
        if (isDate) return DataFrame::useRcppDate_ ? RCPPDATE : FINDATE;
        return isDatetime ? RCPPDATETIME : DOUBLE;
    }
    if (Rf_isFactor(column)) return FACTOR;
    if (TYPEOF(column) == INTSXP) return INT;
    if (Rf_isString(column)) return STRING;
    return LOGICAL;
}

// An NA level reads as the text "NA", which only the kept levels can tell apart.
bool hasMissingString(SEXP strings) {
    if (TYPEOF(strings) != STRSXP) return false;
    for (R_xlen_t k = 0; k < XLENGTH(strings); ++k) {
        if (STRING_ELT(strings, k) == NA_STRING) return true;
    }
    return false;
}

// The attributes a native column of the kind writes itself, in R's usual order: the levels of a
// factor, and the class when it is exactly the one the column's kind gives.
bool ownsAttribute(COLTYPE kind, SEXP tag, SEXP value) {
    if (kind == FACTOR) {
        return (tag == R_LevelsSymbol && ATTRIB(value) == R_NilValue && !hasMissingString(value)) ||
               (tag == R_ClassSymbol &&
                (hasExactClass(value, "factor") || hasExactClass(value, "ordered", "factor")));
    }
    if (tag != R_ClassSymbol) return false;
    if (kind == FINDATE || kind == RCPPDATE) return hasExactClass(value, "Date");
    if (kind == RCPPDATETIME) {
        return hasExactClass(value, Rcpp::datetimeClass[0].c_str(), Rcpp::datetimeClass[1].c_str());
    }
    return false;
}

// A whole day count. NA stands as the placeholder day 0 and is listed missing; a part day or a
// day beyond the range of day numbers has no date to become (and must not reach the cast to
// int).
int rDayCount(double value, int row, const std::string& columnName,
              std::vector<std::int32_t>& missingRows) {
    const auto reject = [&](const char* problem) {
        throw std::range_error("DataFrame constr: Date column '" + columnName + "' row " +
                               to_string(row + 1) + problem);
    };
    if (R_IsNA(value)) {
        missingRows.push_back(row);
        return 0;
    }
    // Only NA itself would come back as it was.
    if (ISNAN(value)) reject(" is NaN");
    int jdn = 0;
    if (!FinDate::jdnOfRDays(value, jdn)) reject(" is outside the range of day numbers");
    const int days = jdn - FinDate::R_Offset;
    // jdnOfRDays truncates toward zero; an int compares exactly with a double.
    if (days != value) reject(" is not a whole number of days");
    return days;
}

template <typename Date>
std::vector<Date> readDates(SEXP column, int nrows, const std::string& columnName,
                            std::vector<std::int32_t>& missingRows) {
    const double* days = REAL(column);
    std::vector<Date> dates;
    dates.reserve(nrows);
    for (int i = 0; i < nrows; ++i) {
        dates.emplace_back(rDayCount(days[i], i, columnName, missingRows));
    }
    return dates;
}

// The levels as they are, unused ones and their order included.
Factor readFactor(SEXP column, int nrows, const std::string& columnName,
                  detail::RegionProtect& protect) {
    SEXP labels = protect(Rcpp::r_cast<STRSXP>(Rf_getAttrib(column, R_LevelsSymbol)));
    return detail::factorOfCodes(column, nrows, labels, Rf_inherits(column, "ordered"),
                                 "DataFrame constr: column '" + columnName + "' level",
                                 "Factor code out of range in DataFrame constr");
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
                  const std::string& columnName, detail::RegionProtect& protect) {
    refuseMatrixColumn(column, columnName);
    const COLTYPE kind = columnKind(column, columnName);
    if (XLENGTH(column) < nrows) {
        // Reported the way a bounds-checked read of the first missing row would be.
        throw Rcpp::index_out_of_bounds("Index out of bounds: [index=%i; extent=%i].",
                                        XLENGTH(column), XLENGTH(column));
    }
    std::vector<std::int32_t> missingRows;
    switch (kind) {
        case DOUBLE: {
            const double* values = REAL(column);
            columns.emplace_back(std::vector<double>(values, values + nrows));
            break;
        }
        case INT: {
            const int* values = INTEGER(column);
            columns.emplace_back(std::vector<int>(values, values + nrows));
            break;
        }
        case STRING: {
            std::vector<std::string> values;
            detail::appendUtf8(column, nrows, values,
                               "DataFrame constr: column '" + columnName + "' row", &missingRows);
            columns.emplace_back(std::move(values));
            break;
        }
        case FACTOR:
            columns.emplace_back(readFactor(column, nrows, columnName, protect));
            break;
        case LOGICAL: {
            // R's missing logical is non-zero, so it reads as true.
            const int* values = ::LOGICAL(column);
            std::vector<bool> flags(nrows);
            for (int i = 0; i < nrows; ++i) {
                flags[i] = values[i] != 0;
                if (values[i] == NA_LOGICAL) missingRows.push_back(i);
            }
            columns.emplace_back(std::move(flags));
            break;
        }
        case FINDATE:
            columns.emplace_back(readDates<FinDate>(column, nrows, columnName, missingRows));
            break;
        case RCPPDATE:
            columns.emplace_back(readDates<RcppDate>(column, nrows, columnName, missingRows));
            break;
        case RCPPDATETIME: {
            const double* seconds = REAL(column);
            std::vector<RcppDatetime> times;
            times.reserve(nrows);
            for (int i = 0; i < nrows; ++i) times.emplace_back(seconds[i]);
            columns.emplace_back(std::move(times));
            break;
        }
    }
    detail::ColumnKind& kept = detail::ColumnRoundTrip::kindOf(columns.back());
    kept.missingRows = std::move(missingRows);
    kept.kept = detail::KeptAttributes::of(
        column, [kind](SEXP tag, SEXP value) { return ownsAttribute(kind, tag, value); });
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
        characterAttribute(x, R_ClassSymbol, protect);
        if (!Rf_inherits(x, "data.frame"))
            throw std::range_error("Invalid class in DataFrame constr");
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
            appendColumn(columns, VECTOR_ELT(columnList, j), nrows, colNames[j], protect);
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
        kept = detail::KeptAttributes::of(x, [](SEXP, SEXP) { return false; });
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
