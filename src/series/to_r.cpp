// ZooSeries back to R as a zoo or zooreg object, and its console dump.
#include <tandrel/series.h>

#include <stdexcept>
#include <type_traits>

#include "../interface/r_classes.h"

namespace tandrel {

namespace {

// Calls visit(index, data, validator) with the index and data vectors the series uses, once
// their sizes are known to agree with the row and column counts.
template <typename Visit>
auto withCheckedRows(const ZooSeries& series, Visit&& visit) {
    auto withData = [&](const auto& index) {
        auto run = [&](const auto& data) {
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

double rDays(int jdn) { return static_cast<double>(jdn) - FinDate::R_Offset; }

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
    SEXP out = numericIndex(
        index, order, [](const FinDate& d) { return rDays(d.getJDN()); }, protect);
    detail::setClass(out, "Date");
    return out;
}

SEXP encodeIndex(const std::vector<RcppDate>& index, const std::vector<int>& order,
                 RegionProtect& protect) {
    SEXP out = numericIndex(
        index, order, [](const RcppDate& d) { return rDays(d.getJDN()); }, protect);
    detail::setClass(out, "Date");
    return out;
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
    return withCheckedRows(
        *this, [&](const auto& index, const auto& data, const auto& validator) -> SEXP {
            const std::vector<int> order = validator.rowOrder();
            const bool regular = validator.isRegular(frequency_);
            return detail::inRRegion([&](RegionProtect& protect) {
                const R_xlen_t size = static_cast<R_xlen_t>(nrow_) * ncol_;
                SEXP values = protect(isMatrix_ ? Rf_allocMatrix(REALSXP, nrow_, ncol_)
                                                : Rf_allocVector(REALSXP, size));
                if (regular) {
                    detail::setClass(values, "zooreg", "zoo", protect);
                    SEXP frequency = protect(Rf_ScalarReal(frequency_));
                    Rf_setAttrib(values, Rf_install("frequency"), frequency);
                } else {
                    detail::setClass(values, "zoo");
                }
                copyRows(REAL(values), data, order);
                valuesWritten();
                Rf_setAttrib(values, Rf_install("index"), encodeIndex(index, order, protect));
                return values;
            });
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
    return toR([this] {
        std::vector<double>().swap(vectorDouble_);
        std::vector<std::vector<double> >().swap(matrixDouble_);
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
