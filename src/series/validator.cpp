// Row order and regularity test of a series index, and the size check that guards every read
// of the rows.
#include <tandrel/series.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

#include "row_order.h"

namespace tandrel {

namespace {

// How far a scaled step may lie from a whole number and still count as one: enough to absorb
// the rounding of monthly (1/12) and quarterly steps.
constexpr double kWholeTolerance = 1e-8;

// ---- What the index element types offer the validator ----------------------------------

using detail::indexLess;

// later - earlier in the index's own unit, without integer overflow.
double indexStep(int earlier, int later) {
    return static_cast<double>(static_cast<std::int64_t>(later) - earlier);
}
double indexStep(double earlier, double later) { return later - earlier; }
double indexStep(const FinDate& earlier, const FinDate& later) {
    return static_cast<double>(later.getJDN()) - earlier.getJDN();
}
double indexStep(const RcppDate& earlier, const RcppDate& later) {
    return static_cast<double>(later.getJDN()) - earlier.getJDN();
}
double indexStep(const RcppDatetime& earlier, const RcppDatetime& later) {
    return later.getFractionalTimestamp() - earlier.getFractionalTimestamp();
}

// ---- Helpers ------------------------------------------------------------------------------

bool isWholeStep(double d) {
    if (std::isnan(d)) return false;
    if (d < 0) return true;  // a backward step never disqualifies
    if (d > INT_MAX) return false;
    const double excess = d - std::trunc(d);
    return excess <= kWholeTolerance || 1.0 - excess <= kWholeTolerance;
}

}  // namespace

template <typename Index, typename Data>
template <typename T>
bool ZooSeriesValidator<Index, Data>::Comparator<T>::operator()(int a, int b) const {
    return indexLess(index_[a], index_[b]);
}

template <typename Index, typename Data>
void ZooSeriesValidator<Index, Data>::checkSizes(int nrow, int ncol) const {
    const bool rowsAgree = nrow >= 0 && index_.size() == static_cast<std::size_t>(nrow) &&
                           data_.size() == static_cast<std::size_t>(nrow);
    if (!rowsAgree) {
        throw std::range_error("ZooSeries: index and data differ in number of rows");
    }
    if constexpr (std::is_same<Data, std::vector<double> >::value) {
        for (const std::vector<double>& row : data_) {
            if (row.size() != static_cast<std::size_t>(ncol)) {
                throw std::range_error("ZooSeries: matrix rows differ in length");
            }
        }
    }
}

template <typename Index, typename Data>
std::vector<int> ZooSeriesValidator<Index, Data>::rowOrder() const {
    const detail::RowOrder<Index> order(index_);
    std::vector<int> positions(index_.size());
    for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = static_cast<int>(order[i]);
    return positions;
}

template <typename Index, typename Data>
bool ZooSeriesValidator<Index, Data>::isRegular(double frequency) const {
    if (!(frequency > 0)) return false;
    for (std::size_t i = 1; i < index_.size(); ++i) {
        if (!isWholeStep(indexStep(index_[i - 1], index_[i]) * frequency)) return false;
    }
    return true;
}

#define TANDREL_SERIES_VALIDATOR_INSTANTIATE(Index)                      \
    template class ZooSeriesValidator<Index, double>;                    \
    template class ZooSeriesValidator<Index, std::vector<double> >;      \
    template class ZooSeriesValidator<Index, double>::Comparator<Index>; \
    template class ZooSeriesValidator<Index, std::vector<double> >::Comparator<Index>;
TANDREL_SERIES_VALIDATOR_INSTANTIATE(int)
TANDREL_SERIES_VALIDATOR_INSTANTIATE(double)
TANDREL_SERIES_VALIDATOR_INSTANTIATE(FinDate)
TANDREL_SERIES_VALIDATOR_INSTANTIATE(RcppDate)
TANDREL_SERIES_VALIDATOR_INSTANTIATE(RcppDatetime)
#undef TANDREL_SERIES_VALIDATOR_INSTANTIATE

}  // namespace tandrel
