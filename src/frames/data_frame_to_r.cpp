/*
 * Converts a DataFrame into an R data.frame: a list of column vectors with class, row names and
 * names attached. The copying conversion and the emptying moveToR share toR, which checks the
 * column count and lengths, then builds names and columns inside one region and calls a hook after
 * each column is stored. The checks must come first, because the copying loops read nrows elements
 * from the native vectors without testing bounds.
 */
#include <tandrel/frames.h>

#include <algorithm>
#include <stdexcept>

#include "../interface/r_classes.h"
#include "../interface/r_strings.h"
#include "factor_codes.h"

namespace tandrel {

namespace {

using detail::RegionProtect;

// Needs at least nrows values, which toR has checked by then. Elements beyond nrows are left out.
template <typename Value, typename Convert>
SEXP doubleColumn(const std::vector<Value>& values, R_xlen_t nrows, Convert convert,
                  RegionProtect& protect) {
    SEXP out = protect(Rf_allocVector(REALSXP, nrows));
    double* data = REAL(out);
    for (R_xlen_t i = 0; i < nrows; ++i) data[i] = convert(values[i]);
    return out;
}

// The cast comes before the subtraction, so the difference is taken in double and cannot overflow
// an int. A day number of R_Offset + 1 gives 1.
double rDays(int jdn) { return static_cast<double>(jdn) - FinDate::R_Offset; }

// The levels go first here, then the class: the reverse of Factor's own conversion.
SEXP factorColumn(const Factor& factor, R_xlen_t nrows, RegionProtect& protect) {
    SEXP labels = detail::utf8Strings(factor.getLevels(), protect);
    SEXP codes = detail::factorCodes(factor, nrows, protect);
    Rf_setAttrib(codes, R_LevelsSymbol, labels);
    detail::setClass(codes, "factor");
    return codes;
}

// A new R vector of the first nrows values of the column. Call it inside a region.
SEXP columnToR(const FrameColumn& column, R_xlen_t nrows, RegionProtect& protect) {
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
                // The new string goes straight into the protected vector, so it needs no
                // protection of its own.
                SET_STRING_ELT(out, i, detail::utf8String(values[i]));
            }
            return out;
        }
        case FACTOR:
            return factorColumn(column.getFactor(), nrows, protect);
        case LOGICAL: {
            const std::vector<bool>& values = column.getBoolVec();
            SEXP out = protect(Rf_allocVector(LGLSXP, nrows));
            // The leading :: selects R's accessor, since plain LOGICAL is the column type here.
            // vector<bool> packs its flags and has no int array to copy from, hence the loop. A
            // flag has two states, so no NA is written.
            int* data = ::LOGICAL(out);
            for (R_xlen_t i = 0; i < nrows; ++i) data[i] = values[i] ? TRUE : FALSE;
            return out;
        }
        case FINDATE: {
            SEXP out = doubleColumn(
                column.getFinDateVec(), nrows, [](const FinDate& d) { return rDays(d.getJDN()); },
                protect);
            detail::setClass(out, "Date");
            return out;
        }
        case RCPPDATE: {
            SEXP out = doubleColumn(
                column.getRcppDateVec(), nrows, [](const RcppDate& d) { return rDays(d.getJDN()); },
                protect);
            detail::setClass(out, "Date");
            return out;
        }
        case RCPPDATETIME: {
            SEXP out = doubleColumn(
                column.getRcppDatetimeVec(), nrows,
                [](const RcppDatetime& t) { return t.getFractionalTimestamp(); }, protect);
            detail::setDatetimeClass(out, protect);
            return out;
        }
    }
    // Reached only if the column type matches no case. Leaving out a default lets compilers that
    // check enum switches point out an unhandled type.
    throw std::range_error("Invalid column type in DataFrame wrap");
}

// R's compact form of row names, NA and the count (its sign saying whether they are
// automatic); no rows are stored as no numbers at all.
SEXP compactRowNames(std::int32_t count, RegionProtect& protect) {
    if (count == 0) return protect(Rf_allocVector(INTSXP, 0));
    SEXP compact = protect(Rf_allocVector(INTSXP, 2));
    INTEGER(compact)[0] = NA_INTEGER;
    // The count keeps its sign: -3 is stored as NA, -3, while getNumRows reports 3 rows.
    INTEGER(compact)[1] = count;
    return compact;
}

SEXP characterRowNames(const std::vector<std::string>& names, RegionProtect& protect) {
    SEXP out = detail::utf8Strings(names, protect);
    detail::setClass(out, "row.names");
    return out;
}

}  // namespace

// The number of names decides how many columns are written: fewer columns than names is refused,
// and surplus columns are left out. written(j) runs once column j is held by the result, so the
// hook may discard the native copy.
template <class ColumnWritten>
SEXP DataFrame::toR(ColumnWritten written) const {
    const R_xlen_t ncols = static_cast<R_xlen_t>(colNames.size());
    const R_xlen_t nrows = static_cast<R_xlen_t>(getNumRows());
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
        SEXP result = protect(Rf_allocVector(VECSXP, ncols));
        // rowNames can be read directly in the second branch. Names that do not stay compact are
        // either explicit or were already expanded by getRowNames before being handed out for
        // changing.
        SEXP rowNamesR = rowNamesStayCompact() ? compactRowNames(compactRowCount, protect)
                                               : characterRowNames(rowNames, protect);
        SEXP colNamesR = detail::utf8Strings(colNames, protect);
        // Each column is held by the result once in it, so the protection stack does not grow
        // with the number of columns.
        for (R_xlen_t j = 0; j < ncols; ++j) {
            const int mark = protect.count();
            SET_VECTOR_ELT(result, j, columnToR(columns[j], nrows, protect));
            protect.releaseTo(mark);
            written(j);
        }
        detail::setClass(result, "data.frame");
        Rf_setAttrib(result, R_RowNamesSymbol, rowNamesR);
        Rf_setAttrib(result, R_NamesSymbol, colNamesR);
        return result;
    });
}

DataFrame::operator SEXP() const {
    return toR([](R_xlen_t) {});
}

// The guard's destructor empties the frame on every exit, so the contents are gone even when toR
// throws. On success it runs after the result has been built.
SEXP DataFrame::moveToR() {
    struct EmptiedOnExit {
        DataFrame& frame;
        ~EmptiedOnExit() { frame.becomeEmpty(); }
    } emptied{*this};
    // Swapping with an empty column frees column j's storage as soon as its R copy exists, so at
    // most one column is held twice at a time. The vector of columns keeps its length, and later
    // indices stay valid.
    return toR([this](R_xlen_t j) { FrameColumn(std::vector<double>()).swap(columns[j]); });
}

// Runs from a destructor, possibly while an exception unwinds, and so must not throw. The form and
// count are reset along with the names; otherwise a frame with compact names would still report
// its old number of rows.
void DataFrame::becomeEmpty() noexcept {
    rowNames.clear();
    colNames.clear();
    columns.clear();
    rowNamesForm = explicitNames;
    compactRowCount = 0;
    rowNamesUse = namesUnread;
}

}  // namespace tandrel
