// ZooSeries back to R as a zoo or zooreg object, and its console dump.
#include <tandrel/series.h>

#include <climits>
#include <cmath>
#include <stdexcept>
#include <type_traits>

#include "../interface/r_classes.h"
#include "row_order.h"
#include "series_origin.h"

namespace tandrel {

namespace {

// Calls visit(index, data, validator) with the index and data vectors the series uses, once
// their sizes are known to agree with the row and column counts. Series is ZooSeries or const
// ZooSeries, and the vectors are handed out as the series is.
template <typename Series, typename Visit>
auto withCheckedRows(Series& series, Visit&& visit) {
    auto withData = [&](auto& index) {
        auto run = [&](auto& data) {
            using Index = typename std::decay_t<decltype(index)>::value_type;
            using Data = typename std::decay_t<decltype(data)>::value_type;
            const ZooSeriesValidator<Index, Data> validator(index, data);
            validator.checkSizes(series.getNrow(), series.getNcol());
            return visit(index, data, validator);
        };
        return series.isMatrix() ? run(series.matrixDouble()) : run(series.vectorDouble());
    };
    switch (series.getIndexType()) {
        case INDEX_INT:
            return withData(series.indexInt());
        case INDEX_DOUBLE:
            return withData(series.indexDouble());
        case INDEX_FINDATE:
            return withData(series.indexFinDate());
        case INDEX_RCPPDATE:
            return withData(series.indexRcppDate());
        default:  // the accessor rejects any kind but its own
            return withData(series.indexRcppDatetime());
    }
}

// ---- Conversion ---------------------------------------------------------------------------

template <typename Order>
void copyRows(double* out, const std::vector<double>& data, const Order& order) {
    for (std::size_t i = 0; i < data.size(); ++i) out[i] = data[order[i]];
}

template <typename Order>
void copyRows(double* out, const std::vector<std::vector<double> >& data, const Order& order) {
    const std::size_t nrow = data.size();
    for (std::size_t i = 0; i < nrow; ++i) {
        const std::vector<double>& row = data[order[i]];
        for (std::size_t j = 0; j < row.size(); ++j) out[i + nrow * j] = row[j];
    }
}

using detail::RegionProtect;

// A double vector of n values, value(i) the ith; call it inside a region.
template <typename Value>
SEXP doubleVector(std::size_t n, Value value, RegionProtect& protect) {
    SEXP out = protect(Rf_allocVector(REALSXP, static_cast<R_xlen_t>(n)));
    double* o = REAL(out);
    for (std::size_t i = 0; i < n; ++i) o[i] = value(i);
    return out;
}

// A Date vector of n days, jdn(i) the day number of the ith.
template <typename Jdn>
SEXP dateVector(std::size_t n, Jdn jdn, RegionProtect& protect) {
    SEXP out = doubleVector(
        n, [&](std::size_t i) { return static_cast<double>(jdn(i)) - FinDate::R_Offset; }, protect);
    detail::setClass(out, "Date");
    return out;
}

// ---- The index in row order ---------------------------------------------------------------

template <typename Order>
SEXP encodeIndex(const std::vector<int>& index, const Order& order, RegionProtect& protect) {
    SEXP out = protect(Rf_allocVector(INTSXP, static_cast<R_xlen_t>(index.size())));
    int* o = INTEGER(out);
    for (std::size_t i = 0; i < index.size(); ++i) o[i] = index[order[i]];
    return out;
}

template <typename Order>
SEXP encodeIndex(const std::vector<double>& index, const Order& order, RegionProtect& protect) {
    return doubleVector(
        index.size(), [&](std::size_t i) { return index[order[i]]; }, protect);
}

template <typename Date, typename Order>
SEXP encodeDates(const std::vector<Date>& index, const Order& order, RegionProtect& protect) {
    return dateVector(
        index.size(), [&](std::size_t i) { return index[order[i]].getJDN(); }, protect);
}

template <typename Order>
SEXP encodeIndex(const std::vector<FinDate>& index, const Order& order, RegionProtect& protect) {
    return encodeDates(index, order, protect);
}

template <typename Order>
SEXP encodeIndex(const std::vector<RcppDate>& index, const Order& order, RegionProtect& protect) {
    return encodeDates(index, order, protect);
}

template <typename Order>
SEXP encodeIndex(const std::vector<RcppDatetime>& index, const Order& order,
                 RegionProtect& protect) {
    if (index.empty()) throw std::range_error("ZooSeries add; zero length vector<DateTime>");
    SEXP out = doubleVector(
        index.size(), [&](std::size_t i) { return index[order[i]].getFractionalTimestamp(); },
        protect);
    detail::setDatetimeClass(out, protect);
    return out;
}

// The days of a date index as the order's entries hold them, for a series given up once its
// dates are freed.
template <typename Order>
struct DaysInOrder {
    const Order& order;
};

template <typename Order>
SEXP encodeIndex(const DaysInOrder<Order>& days, const Order&, RegionProtect& protect) {
    return dateVector(
        days.order.size(), [&](std::size_t i) { return detail::intOfKey(days.order.keyAt(i)); },
        protect);
}

template <typename T>
constexpr bool isDate = std::is_same<T, FinDate>::value || std::is_same<T, RcppDate>::value;

// ---- Printing -----------------------------------------------------------------------------

void printEntry(int v) { Rprintf("%d ", v); }
void printEntry(double v) { Rprintf("%lf ", v); }
template <typename T>
void printEntry(const T& v) {
    Rprintf("%s ", to_string(v).c_str());
}

void printRows(const std::vector<double>& data) {
    for (double v : data) printEntry(v);
    Rprintf("\n");
}

// Whether doubles read from integer or logical values can go back to that storage: whole
// numbers of int range (or 0 and 1) and NA only.
bool fitsStorage(const double* values, R_xlen_t n, SEXPTYPE type) {
    for (R_xlen_t i = 0; i < n; ++i) {
        const double v = values[i];
        if (ISNAN(v)) continue;
        if (type == LGLSXP ? (v != 0 && v != 1)
                           : (v != std::trunc(v) || v < -INT_MAX || v > INT_MAX)) {
            return false;
        }
    }
    return true;
}

// Names that label rows are kept only while the rows stay where they were.
template <typename Order>
bool keepsRowOrder(const Order& order) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (static_cast<std::size_t>(order[i]) != i) return false;
    }
    return true;
}

// The kept dimnames or names of a series when they still describe its rows and columns, else
// R's NULL.
template <typename Order>
SEXP fittingNames(SEXP tag, SEXP kept, const ZooSeries& series, const Order& order) {
    if (tag == R_NamesSymbol) {
        const bool fits =
            !series.isMatrix() && Rf_xlength(kept) == series.getNrow() && keepsRowOrder(order);
        return fits ? kept : R_NilValue;
    }
    if (!series.isMatrix() || TYPEOF(kept) != VECSXP || XLENGTH(kept) != 2) return R_NilValue;
    SEXP rows = VECTOR_ELT(kept, 0), columns = VECTOR_ELT(kept, 1);
    const bool rowsFit =
        rows == R_NilValue || (Rf_xlength(rows) == series.getNrow() && keepsRowOrder(order));
    const bool columnsFit = columns == R_NilValue || Rf_xlength(columns) == series.getNcol();
    return rowsFit && columnsFit ? kept : R_NilValue;
}

// The zoo object of rows whose sizes are checked, in the order given; valuesWritten() is called
// once the values are in it.
template <typename IndexValues, typename Data, typename Order, typename ValuesWritten>
SEXP zooObject(const ZooSeries& series, const detail::SeriesOrigin* origin,
               const IndexValues& index, const std::vector<Data>& data, const Order& order,
               bool regular, ValuesWritten valuesWritten) {
    return detail::inRRegion([&](RegionProtect& protect) {
        const int nrow = series.getNrow(), ncol = series.getNcol();
        const R_xlen_t size = static_cast<R_xlen_t>(nrow) * ncol;
        SEXP values = protect(series.isMatrix() ? Rf_allocMatrix(REALSXP, nrow, ncol)
                                                : Rf_allocVector(REALSXP, size));
        copyRows(REAL(values), data, order);
        valuesWritten();
        if (origin != nullptr && origin->valueType != REALSXP &&
            fitsStorage(REAL(values), size, origin->valueType)) {
            values = protect(Rf_coerceVector(values, origin->valueType));
        }
        if (origin == nullptr || origin->zooClass) {
            if (regular) {
                detail::setClass(values, "zooreg", "zoo", protect);
                SEXP frequency = protect(Rf_ScalarReal(series.getFrequency()));
                Rf_setAttrib(values, Rf_install("frequency"), frequency);
            } else {
                detail::setClass(values, "zoo");
            }
        }
        static const SEXP indexSymbol = Rf_install("index");
        SEXP indexR = encodeIndex(index, order, protect);
        if (origin != nullptr && origin->index) {
            origin->index->restoreOn(indexR, [](SEXP, SEXP) -> SEXP { return nullptr; });
        }
        Rf_setAttrib(values, indexSymbol, indexR);
        if (origin != nullptr && origin->series) {
            static const SEXP frequencySymbol = Rf_install("frequency");
            origin->series->restoreOn(values, [&](SEXP tag, SEXP kept) -> SEXP {
                if (tag == R_NamesSymbol || tag == R_DimNamesSymbol) {
                    return fittingNames(tag, kept, series, order);
                }
                const bool native = tag == indexSymbol || tag == R_DimSymbol ||
                                    tag == frequencySymbol ||
                                    (origin->zooClass && tag == R_ClassSymbol);
                return native ? Rf_getAttrib(values, tag) : nullptr;
            });
        }
        return values;
    });
}

}  // namespace

ZooSeries::operator SEXP() const {
    return withCheckedRows(
        *this, [this](const auto& index, const auto& data, const auto& validator) {
            const detail::RowOrder<typename std::decay_t<decltype(index)>::value_type> order(index);
            return zooObject(*this, origin_.get(), index, data, order,
                             validator.isRegular(frequency_), [] {});
        });
}

SEXP ZooSeries::moveToR() {
    struct EmptiedOnExit {
        ZooSeries& series;
        ~EmptiedOnExit() { series.becomeEmpty(); }
    } emptied{*this};
    return withCheckedRows(*this, [this](auto& index, auto& data, const auto& validator) {
        using Index = typename std::decay_t<decltype(index)>::value_type;
        // regularity is a property of the stored order
        const bool regular = validator.isRegular(frequency_);
        const detail::RowOrder<Index> order(index);
        const auto freeValues = [this] {
            std::vector<double>().swap(vectorDouble_);
            std::vector<std::vector<double> >().swap(matrixDouble_);
        };
        if constexpr (isDate<Index>) {
            // The entries of an order carry the day numbers, so a date index, five times their
            // size, need not be held while the R vectors are made.
            if (order.holdsEntries()) {
                std::vector<Index>().swap(index);
                return zooObject(*this, origin_.get(), DaysInOrder<detail::RowOrder<Index> >{order},
                                 data, order, regular, freeValues);
            }
        }
        return zooObject(*this, origin_.get(), index, data, order, regular, freeValues);
    });
}

void ZooSeries::becomeEmpty() noexcept {
    indexInt_.clear();
    indexDouble_.clear();
    indexFinDate_.clear();
    indexRcppDate_.clear();
    indexRcppDatetime_.clear();
    vectorDouble_.clear();
    matrixDouble_.clear();
    nrow_ = 0;
    ncol_ = 0;
    origin_.reset();
}

void ZooSeries::print() const {
    withCheckedRows(*this, [this](const auto& index, const auto& data, const auto&) {
        Rprintf("ZooSeries frequency suggestion: %lf\n", frequency_);
        if constexpr (std::is_same<std::decay_t<decltype(data)>,
                                   std::vector<std::vector<double> > >::value) {
            for (std::size_t i = 0; i < index.size(); ++i) {
                printEntry(index[i]);
                printRows(data[i]);
            }
        } else {
            for (const auto& entry : index) printEntry(entry);
            Rprintf("\n");
            printRows(data);
        }
    });
}

}  // namespace tandrel
