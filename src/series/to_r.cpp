// ZooSeries back to R as a zoo or zooreg object, and its console dump.
#include <tandrel/series.h>

#include <stdexcept>
#include <type_traits>

#include "../interface/r_classes.h"

namespace tandrel {

namespace {

// Calls checked(index, data, validator) once the sizes of the index and data vectors given
// agree with the series' row and column counts.
template <typename Index, typename Data, typename Checked>
auto withCheckedSizes(const ZooSeries& series, const std::vector<Index>& index,
                      const std::vector<Data>& data, Checked&& checked) {
    const ZooSeriesValidator<Index, Data> validator(index, data);
    validator.checkSizes(series.getNrow(), series.getNcol());
    return checked(index, data, validator);
}

// Calls visit(data) with the data vector the series uses.
template <typename Visit>
auto withData(const ZooSeries& series, Visit&& visit) {
    return series.isMatrix() ? visit(series.matrixDouble()) : visit(series.vectorDouble());
}

// Calls visit(index, data, validator) with the index and data vectors the series uses, once
// their sizes are known to agree with the row and column counts.
template <typename Visit>
auto withCheckedRows(const ZooSeries& series, Visit&& visit) {
    auto withIndex = [&](const auto& index) {
        return withData(series, [&](const auto& data) {
            return withCheckedSizes(series, index, data, visit);
        });
    };
    switch (series.getIndexType()) {
        case INDEX_INT:
            return withIndex(series.indexInt());
        case INDEX_DOUBLE:
            return withIndex(series.indexDouble());
        case INDEX_FINDATE:
            return withIndex(series.indexFinDate());
        case INDEX_RCPPDATE:
            return withIndex(series.indexRcppDate());
        default:  // the accessor rejects any kind but its own
            return withIndex(series.indexRcppDatetime());
    }
}

// ---- Conversion ---------------------------------------------------------------------------

void copyRows(double* out, const std::vector<double>& data, const std::vector<int>& order) {
    for (std::size_t i = 0; i < order.size(); ++i) out[i] = data[order[i]];
}

void copyRows(double* out, const std::vector<std::vector<double> >& data,
              const std::vector<int>& order) {
    const std::size_t nrow = order.size();
    for (std::size_t i = 0; i < nrow; ++i) {
        const std::vector<double>& row = data[order[i]];
        for (std::size_t j = 0; j < row.size(); ++j) out[i + nrow * j] = row[j];
    }
}

using detail::RegionProtect;

// The index in row order as a new double vector; call it inside a region.
template <typename T, typename Value>
SEXP numericIndex(const std::vector<T>& index, const std::vector<int>& order, Value value,
                  RegionProtect& protect) {
    SEXP out = protect(Rf_allocVector(REALSXP, static_cast<R_xlen_t>(order.size())));
    double* o = REAL(out);
    for (std::size_t i = 0; i < order.size(); ++i) o[i] = value(index[order[i]]);
    return out;
}

// A Date vector of the days jdn(index element) gives.
template <typename T, typename Jdn>
SEXP dateIndex(const std::vector<T>& index, const std::vector<int>& order, Jdn jdn,
               RegionProtect& protect) {
    SEXP out = numericIndex(
        index, order,
        [&](const T& day) { return static_cast<double>(jdn(day)) - FinDate::R_Offset; }, protect);
    detail::setClass(out, "Date");
    return out;
}

SEXP encodeIndex(const std::vector<int>& index, const std::vector<int>& order,
                 RegionProtect& protect) {
    SEXP out = protect(Rf_allocVector(INTSXP, static_cast<R_xlen_t>(order.size())));
    int* o = INTEGER(out);
    for (std::size_t i = 0; i < order.size(); ++i) o[i] = index[order[i]];
    return out;
}

SEXP encodeIndex(const std::vector<double>& index, const std::vector<int>& order,
                 RegionProtect& protect) {
    return numericIndex(
        index, order, [](double v) { return v; }, protect);
}

SEXP encodeIndex(const std::vector<FinDate>& index, const std::vector<int>& order,
                 RegionProtect& protect) {
    return dateIndex(
        index, order, [](const FinDate& d) { return d.getJDN(); }, protect);
}

SEXP encodeIndex(const std::vector<RcppDate>& index, const std::vector<int>& order,
                 RegionProtect& protect) {
    return dateIndex(
        index, order, [](const RcppDate& d) { return d.getJDN(); }, protect);
}

SEXP encodeIndex(const std::vector<RcppDatetime>& index, const std::vector<int>& order,
                 RegionProtect& protect) {
    if (index.empty()) throw std::range_error("ZooSeries add; zero length vector<DateTime>");
    SEXP out = numericIndex(
        index, order, [](const RcppDatetime& t) { return t.getFractionalTimestamp(); }, protect);
    detail::setDatetimeClass(out, protect);
    return out;
}

// ---- Printing -----------------------------------------------------------------------------

// The zoo object of the rows in index order, the index written by encode(index, order,
// protect); valuesWritten() is called once the values are in it.
template <typename Index, typename Data, typename Validator, typename Encode,
          typename ValuesWritten>
SEXP zooObject(const ZooSeries& series, const std::vector<Index>& index,
               const std::vector<Data>& data, const Validator& validator, Encode encode,
               ValuesWritten valuesWritten) {
    const std::vector<int> order = validator.rowOrder();
    const bool regular = validator.isRegular(series.getFrequency());
    return detail::inRRegion([&](RegionProtect& protect) {
        const R_xlen_t size = static_cast<R_xlen_t>(series.getNrow()) * series.getNcol();
        SEXP values = protect(series.isMatrix()
                                  ? Rf_allocMatrix(REALSXP, series.getNrow(), series.getNcol())
                                  : Rf_allocVector(REALSXP, size));
        if (regular) {
            detail::setClass(values, "zooreg", "zoo", protect);
            SEXP frequency = protect(Rf_ScalarReal(series.getFrequency()));
            Rf_setAttrib(values, Rf_install("frequency"), frequency);
        } else {
            detail::setClass(values, "zoo");
        }
        copyRows(REAL(values), data, order);
        valuesWritten();
        Rf_setAttrib(values, Rf_install("index"), encode(index, order, protect));
        return values;
    });
}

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

}  // namespace

template <class ValuesWritten>
SEXP ZooSeries::toR(ValuesWritten valuesWritten) const {
    return withCheckedRows(*this, [&](const auto& index, const auto& data, const auto& validator) {
        return zooObject(
            *this, index, data, validator,
            [](const auto& i, const std::vector<int>& order, RegionProtect& protect) {
                return encodeIndex(i, order, protect);
            },
            valuesWritten);
    });
}

ZooSeries::operator SEXP() const {
    return toR([] {});
}

SEXP ZooSeries::moveToR() {
    struct EmptiedOnExit {
        ZooSeries& series;
        ~EmptiedOnExit() { series.becomeEmpty(); }
    } emptied{*this};
    const auto freeValues = [this] {
        std::vector<double>().swap(vectorDouble_);
        std::vector<std::vector<double> >().swap(matrixDouble_);
    };
    if (indexType_ != INDEX_FINDATE && indexType_ != INDEX_RCPPDATE) return toR(freeValues);

    // A date index goes on as day numbers, a fifth of a FinDate, so that ordering the rows does
    // not meet the native index at its full size.
    std::vector<int> days;
    const auto dayNumbers = [&days](const auto& dates) {
        days.reserve(dates.size());
        for (const auto& date : dates) days.push_back(date.getJDN());
    };
    if (indexType_ == INDEX_FINDATE) dayNumbers(indexFinDate_);
    else dayNumbers(indexRcppDate_);
    std::vector<FinDate>().swap(indexFinDate_);
    std::vector<RcppDate>().swap(indexRcppDate_);
    return withData(*this, [&](const auto& data) {
        return withCheckedSizes(*this, days, data, [&](const auto& index, const auto& rows,
                                                       const auto& validator) {
            return zooObject(
                *this, index, rows, validator,
                [](const std::vector<int>& jdns, const std::vector<int>& order,
                   RegionProtect& protect) {
                    return dateIndex(
                        jdns, order, [](int jdn) { return jdn; }, protect);
                },
                freeValues);
        });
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
