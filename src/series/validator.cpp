// Row order and regularity test of a series index, and the size check that guards every read
// of the rows.
#include <tandrel/series.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <stdexcept>
#include <type_traits>

namespace tandrel {

namespace {

// How far a scaled step may lie from a whole number and still count as one: enough to absorb
// the rounding of monthly (1/12) and quarterly steps.
constexpr double kWholeTolerance = 1e-8;

// ---- What the index element types offer the validator ----------------------------------

// Numbers whose order a plain comparison gives, except that NaN goes after everything.
bool lessNanLast(double a, double b) { return a < b || (!std::isnan(a) && std::isnan(b)); }

bool indexLess(int a, int b) { return a < b; }
bool indexLess(double a, double b) { return lessNanLast(a, b); }
bool indexLess(const FinDate& a, const FinDate& b) { return a < b; }
bool indexLess(const RcppDate& a, const RcppDate& b) { return a.getJDN() < b.getJDN(); }
bool indexLess(const RcppDatetime& a, const RcppDatetime& b) {
    return lessNanLast(a.getFractionalTimestamp(), b.getFractionalTimestamp());
}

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

// Unsigned keys whose unsigned order is indexLess, for the radix sort.
std::uint64_t orderKey(int v) { return static_cast<std::uint32_t>(v) ^ 0x80000000u; }
std::uint64_t orderKey(double v) {
    if (std::isnan(v)) return UINT64_MAX;
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return (bits & 0x8000000000000000u) ? ~bits : bits | 0x8000000000000000u;
}
std::uint64_t orderKey(const FinDate& d) { return orderKey(d.getJDN()); }
std::uint64_t orderKey(const RcppDate& d) { return orderKey(d.getJDN()); }
std::uint64_t orderKey(const RcppDatetime& d) { return orderKey(d.getFractionalTimestamp()); }

// ---- Helpers ------------------------------------------------------------------------------

bool isWholeStep(double d) {
    if (std::isnan(d)) return false;
    if (d < 0) return true;  // a backward step never disqualifies
    if (d > INT_MAX) return false;
    const double excess = d - std::trunc(d);
    return excess <= kWholeTolerance || 1.0 - excess <= kWholeTolerance;
}

// Stable least-significant-digit radix sort of positions by key, one byte per pass; bytes on
// which all keys agree are skipped, so day numbers take three passes.
std::vector<int> positionsByKey(std::vector<std::uint64_t>& keys) {
    const std::size_t n = keys.size();
    std::vector<int> positions(n);
    std::iota(positions.begin(), positions.end(), 0);
    std::uint64_t varying = 0;
    for (std::size_t i = 1; i < n; ++i) varying |= keys[i] ^ keys[0];

    std::vector<std::uint64_t> keysOut(n);
    std::vector<int> positionsOut(n);
    for (int shift = 0; shift < 64; shift += 8) {
        if (((varying >> shift) & 0xffu) == 0) continue;
        std::size_t start[257] = {0};
        const std::uint64_t* key = keys.data();
        for (std::size_t i = 0; i < n; ++i) ++start[((key[i] >> shift) & 0xffu) + 1];
        for (int b = 0; b < 256; ++b) start[b + 1] += start[b];
        const int* pos = positions.data();
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t to = start[(key[i] >> shift) & 0xffu]++;
            keysOut[to] = key[i];
            positionsOut[to] = pos[i];
        }
        keys.swap(keysOut);
        positions.swap(positionsOut);
    }
    return positions;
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
    const Comparator<Index> less(index_);
    const int n = static_cast<int>(index_.size());
    int i = 1;
    while (i < n && !less(i, i - 1)) ++i;
    if (i >= n) {  // already in order, as series read from R are
        std::vector<int> identity(index_.size());
        std::iota(identity.begin(), identity.end(), 0);
        return identity;
    }
    std::vector<std::uint64_t> keys(index_.size());
    for (std::size_t k = 0; k < keys.size(); ++k) keys[k] = orderKey(index_[k]);
    return positionsByKey(keys);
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
