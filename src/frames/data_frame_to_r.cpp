/*
 * Turns a DataFrame into an R list that gets back its kept attributes, or the class data.frame
 * when nothing was kept. toR checks the column lengths first, then inside one R region makes the
 * list and both sets of names, fills in the columns one by one and puts the attributes on last. A
 * column gets its bare values, then its NAs, then its attributes. The conversion operator leaves
 * the frame whole, while moveToR gives up each column once written and ends with an empty frame.
 */
#include <tandrel/frames.h>

#include <algorithm>
#include <stdexcept>

#include "../interface/kept_attributes.h"
#include "../interface/r_classes.h"
#include "../interface/r_strings.h"
#include "column_round_trip.h"
#include "data_table.h"
#include "factor_codes.h"

namespace tandrel {

namespace {

using detail::RegionProtect;

// Reads values[i] without a bounds check, so the column must hold at least nrows values; toR makes
// sure of that before it converts any column.
template <typename Value, typename Convert>
SEXP doubleColumn(const std::vector<Value>& values, R_xlen_t nrows, Convert convert,
                  RegionProtect& protect) {
    SEXP out = protect(Rf_allocVector(REALSXP, nrows));
    double* data = REAL(out);
    for (R_xlen_t i = 0; i < nrows; ++i) data[i] = convert(values[i]);
    return out;
}

// A Date in R counts days from 1970-01-01 as a double: a day number equal to R_Offset becomes 0,
// the next one 1.
double rDays(int jdn) { return static_cast<double>(jdn) - FinDate::R_Offset; }

// A new R vector of the first nrows values of the column, without attributes. Call it inside a
// region.
SEXP columnValues(const FrameColumn& column, R_xlen_t nrows, RegionProtect& protect) {
    switch (column.getColType()) {
        case DOUBLE:
            return doubleColumn(
                column.getDoubleVec(), nrows, [](double v) { return v; }, protect);
        case INT: {
            const std::vector<int>& values = column.getIntVec();
            SEXP out = protect(Rf_allocVector(INTSXP, nrows));
            std::copy(values.begin(), values.begin() + nrows, INTEGER(out));
            return out;
        }
        case STRING: {
            const std::vector<std::string>& values = column.getStringVec();
            SEXP out = protect(Rf_allocVector(STRSXP, nrows));
            for (R_xlen_t i = 0; i < nrows; ++i) {
                SET_STRING_ELT(out, i, detail::utf8String(values[i]));
            }
            return out;
        }
        case FACTOR:
            return detail::factorCodes(column.getFactor(), nrows, protect);
        case LOGICAL: {
            const std::vector<bool>& values = column.getBoolVec();
            SEXP out = protect(Rf_allocVector(LGLSXP, nrows));
            // The :: picks R's accessor, since plain LOGICAL is the column kind here. R stores
            // logicals as ints, hence the copy one by one.
            int* data = ::LOGICAL(out);
            for (R_xlen_t i = 0; i < nrows; ++i) data[i] = values[i] ? TRUE : FALSE;
            return out;
        }
        case FINDATE:
            return doubleColumn(
                column.getFinDateVec(), nrows, [](const FinDate& d) { return rDays(d.getJDN()); },
                protect);
        case RCPPDATE:
            return doubleColumn(
                column.getRcppDateVec(), nrows, [](const RcppDate& d) { return rDays(d.getJDN()); },
                protect);
        case RCPPDATETIME:
            return doubleColumn(
                column.getRcppDatetimeVec(), nrows,
                [](const RcppDatetime& t) { return t.getFractionalTimestamp(); }, protect);
    }
    throw std::range_error("Invalid column type in DataFrame wrap");
}

// Puts R's NA back in the rows that came missing and still hold what they were read as.
void restoreMissing(SEXP out, const FrameColumn& column, R_xlen_t nrows) {
    for (const std::int32_t row : detail::ColumnRoundTrip::kindOf(column).missingRows) {
        // A recorded row past nrows has no element in out: with nrows 3, writing row 5 would run
        // past the end. The loop goes on instead of stopping, so the rows need not be sorted.
        if (row >= nrows || !column.isMissing(row)) continue;
        switch (TYPEOF(out)) {
            case STRSXP:
                SET_STRING_ELT(out, row, NA_STRING);
                break;
            case LGLSXP:
                ::LOGICAL(out)[row] = NA_LOGICAL;
                break;
            case REALSXP:
                REAL(out)[row] = NA_REAL;
                break;
            default:
                break;
        }
    }
}

// The attributes a column came with, or those of its kind when it was made natively.
void describeColumn(SEXP out, const FrameColumn& column, RegionProtect& protect) {
    const COLTYPE kind = column.getColType();
    if (const auto& kept = detail::ColumnRoundTrip::kindOf(column).kept) {
        // The callback returns nullptr to let a kept attribute go back as it is, or the value to
        // use instead. Kept levels a, b with current levels a, c give a new vector.
        kept->restoreOn(out, [&](SEXP tag, SEXP keptValue) -> SEXP {
            if (kind != FACTOR || tag != R_LevelsSymbol) return nullptr;
            // Unchanged levels go back with whatever attributes they had.
            const std::vector<std::string>& levels = column.getFactor().getLevels();
            return detail::holdsStrings(keptValue, levels) ? nullptr
                                                           : detail::utf8Strings(levels, protect);
        });
    }
    // Whatever else the kind writes, in R's usual order.
    const bool hasClass = Rf_getAttrib(out, R_ClassSymbol) != R_NilValue;
    // Fills gaps only: a class or levels already restored are left alone, so a kept subclass is
    // not cut down to the plain one.
    switch (kind) {
        case FACTOR:
            if (Rf_getAttrib(out, R_LevelsSymbol) == R_NilValue) {
                Rf_setAttrib(out, R_LevelsSymbol,
                             detail::utf8Strings(column.getFactor().getLevels(), protect));
            }
            if (!hasClass) detail::setFactorClass(out, column.getFactor().isOrdered(), protect);
            return;
        case FINDATE:
        case RCPPDATE:
            if (!hasClass) detail::setClass(out, "Date");
            return;
        case RCPPDATETIME:
            if (!hasClass) detail::setDatetimeClass(out, protect);
            return;
        default:
            return;
    }
}

// A new R vector of the first nrows values of the column. Call it inside a region.
SEXP columnToR(const FrameColumn& column, R_xlen_t nrows, RegionProtect& protect) {
    SEXP out = columnValues(column, nrows, protect);
    restoreMissing(out, column, nrows);
    describeColumn(out, column, protect);
    return out;
}

// R's compact form of row names, NA and the count (its sign saying whether they are
// automatic); no rows are stored as no numbers at all.
SEXP compactRowNames(std::int32_t count, RegionProtect& protect) {
    if (count == 0) return protect(Rf_allocVector(INTSXP, 0));
    SEXP compact = protect(Rf_allocVector(INTSXP, 2));
    INTEGER(compact)[0] = NA_INTEGER;
    // A count of -3 is stored as NA, -3, which R reads as three rows with automatic names 1 to 3.
    INTEGER(compact)[1] = count;
    return compact;
}

// Walks the attribute list itself because Rf_getAttrib would expand compact row names into a full
// integer vector just to answer this.
bool hasAttribute(SEXP x, SEXP tag) {
    for (SEXP a = ATTRIB(x); a != R_NilValue; a = CDR(a)) {
        if (TAG(a) == tag) return true;
    }
    return false;
}

}  // namespace

template <class ColumnWritten>
SEXP DataFrame::toR(ColumnWritten written) const {
    const R_xlen_t ncols = static_cast<R_xlen_t>(colNames.size());
    const R_xlen_t nrows = static_cast<R_xlen_t>(getNumRows());
    // The names decide how many columns go over: columns beyond them are left out, too few are an
    // error.
    if (static_cast<R_xlen_t>(columns.size()) < ncols) {
        throw std::range_error("Fewer columns than column names in DataFrame wrap");
    }
    for (R_xlen_t j = 0; j < ncols; ++j) {
        // A factor reports its own shortfall through getLevelIndex.
        const FrameColumn& column = columns[j];
        if (column.getColType() != FACTOR && column.size() < nrows) {
            throw std::range_error("Column shorter than row names in DataFrame wrap");
        }
    }
    return detail::inRRegion([&](RegionProtect& protect) {
        const bool dataTable = kept && detail::isDataTableClass(kept->value(R_ClassSymbol));
        SEXP result = dataTable ? detail::overAllocatedList(ncols, protect)
                                : protect(Rf_allocVector(VECSXP, ncols));
        SEXP rowNamesR = nullptr;
        // Takes the cheapest source that still holds: the compact form, then the kept R vector if
        // the strings were never handed out for changing, and otherwise the strings.
        if (rowNamesStayCompact()) {
            rowNamesR = compactRowNames(compactRowCount, protect);
        } else if (kept && rowNamesUse != namesHandedOut && rowNamesForm == explicitNames) {
            rowNamesR = kept->value(R_RowNamesSymbol);
        }
        // Compact names that were never expanded do not get here, because rowNamesStayCompact is
        // true for them.
        if (rowNamesR == nullptr || rowNamesR == R_NilValue) {
            rowNamesR = detail::utf8Strings(rowNames, protect);
        }
        SEXP colNamesR = dataTable ? detail::overAllocatedNames(colNames, protect)
                                   : detail::utf8Strings(colNames, protect);
        // Each column is held by the result once in it, so the protection stack does not grow
        // with the number of columns.
        for (R_xlen_t j = 0; j < ncols; ++j) {
            const int mark = protect.count();
            SET_VECTOR_ELT(result, j, columnToR(columns[j], nrows, protect));
            // Must follow SET_VECTOR_ELT: until then these protections alone keep the column from
            // the collector. What was protected before the loop stays so.
            protect.releaseTo(mark);
            written(j);
        }
        if (kept) {
            static SEXP selfRefSymbol = Rf_install(".internal.selfref");
            // Both sets of names come from the values chosen above, and the self reference is made
            // anew because it has to point to this table. Other kept attributes, the class among
            // them, go back unchanged.
            kept->restoreOn(result, [&](SEXP tag, SEXP keptValue) -> SEXP {
                if (tag == R_NamesSymbol) return colNamesR;
                if (tag == R_RowNamesSymbol) return rowNamesR;
                if (tag == selfRefSymbol && dataTable) {
                    return detail::selfReference(result, colNamesR, keptValue, protect);
                }
                return nullptr;
            });
        } else {
            detail::setClass(result, "data.frame");
        }
        if (!hasAttribute(result, R_RowNamesSymbol)) {
            Rf_setAttrib(result, R_RowNamesSymbol, rowNamesR);
        }
        if (!hasAttribute(result, R_NamesSymbol)) Rf_setAttrib(result, R_NamesSymbol, colNamesR);
        return result;
    });
}

DataFrame::operator SEXP() const {
    return toR([](R_xlen_t) {});
}

SEXP DataFrame::moveToR() {
    // The destructor runs on a return and on an exception alike, so a conversion that fails
    // halfway does not leave a frame with some columns gone.
    struct EmptiedOnExit {
        DataFrame& frame;
        ~EmptiedOnExit() { frame.becomeEmpty(); }
    } emptied{*this};
    // The old storage dies with the temporary at the end of the statement, before the next column
    // is built. An empty double column stays in its place, so later indexes still hold.
    return toR([this](R_xlen_t j) { FrameColumn(std::vector<double>()).swap(columns[j]); });
}

void DataFrame::becomeEmpty() noexcept {
    rowNames.clear();
    colNames.clear();
    columns.clear();
    // With explicit names getNumRows reads the size of rowNames, now 0.
    rowNamesForm = explicitNames;
    compactRowCount = 0;
    rowNamesUse = namesUnread;
    kept.reset();
}

}  // namespace tandrel
