// The order of a series' rows by ascending index value, ties in stored order, found by an
// in-place radix sort: ordering a long series costs 8 bytes a row beside it (16 for an index of
// doubles).
#ifndef TANDREL_SERIES_ROW_ORDER_H
#define TANDREL_SERIES_ROW_ORDER_H

#include <tandrel/series.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

namespace tandrel {
namespace detail {

// ---- The order of index values ------------------------------------------------------------

// Numbers whose order a plain comparison gives, except that NaN goes after everything.
inline bool lessNanLast(double a, double b) { return a < b || (!std::isnan(a) && std::isnan(b)); }

inline bool indexLess(int a, int b) { return a < b; }
inline bool indexLess(double a, double b) { return lessNanLast(a, b); }
inline bool indexLess(const FinDate& a, const FinDate& b) { return a < b; }
inline bool indexLess(const RcppDate& a, const RcppDate& b) { return a.getJDN() < b.getJDN(); }
inline bool indexLess(const RcppDatetime& a, const RcppDatetime& b) {
    return lessNanLast(a.getFractionalTimestamp(), b.getFractionalTimestamp());
}

// Unsigned keys whose unsigned order is indexLess; day numbers and integers need 32 bits.
inline std::uint32_t orderKey(int v) { return static_cast<std::uint32_t>(v) ^ 0x80000000u; }
inline int intOfKey(std::uint32_t key) { return static_cast<int>(key ^ 0x80000000u); }
inline std::uint32_t orderKey(const FinDate& d) { return orderKey(d.getJDN()); }
inline std::uint32_t orderKey(const RcppDate& d) { return orderKey(d.getJDN()); }
inline std::uint64_t orderKey(double v) {
    if (std::isnan(v)) return UINT64_MAX;
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return (bits & 0x8000000000000000u) ? ~bits : bits | 0x8000000000000000u;
}
inline std::uint64_t orderKey(const RcppDatetime& t) {
    return orderKey(t.getFractionalTimestamp());
}

// ---- Sort entries: a row's key, then its position, read as one unsigned number -------------
// Every entry differs from every other in its position, so whatever sort puts the entries in
// ascending order gives the stable order of the rows.

class NarrowEntry {  // a 32-bit key in the high half
  public:
    static constexpr int kBytes = 8;
    NarrowEntry() = default;
    NarrowEntry(std::uint32_t key, std::uint32_t position)
        : bits_(static_cast<std::uint64_t>(key) << 32 | position) {}
    unsigned byteAt(int level) const { return (bits_ >> (8 * (7 - level))) & 0xffu; }
    std::uint32_t key() const { return static_cast<std::uint32_t>(bits_ >> 32); }
    std::uint32_t position() const { return static_cast<std::uint32_t>(bits_); }
    bool operator<(const NarrowEntry& other) const { return bits_ < other.bits_; }
    // Sets the bits in which a and b differ.
    void addDifference(const NarrowEntry& a, const NarrowEntry& b) { bits_ |= a.bits_ ^ b.bits_; }

  private:
    std::uint64_t bits_;
};

class WideEntry {  // a 64-bit key
  public:
    static constexpr int kBytes = 12;
    WideEntry() = default;
    WideEntry(std::uint64_t key, std::uint32_t position) : key_(key), position_(position) {}
    unsigned byteAt(int level) const {
        return level < 8 ? (key_ >> (8 * (7 - level))) & 0xffu
                         : (position_ >> (8 * (11 - level))) & 0xffu;
    }
    std::uint64_t key() const { return key_; }
    std::uint32_t position() const { return position_; }
    bool operator<(const WideEntry& other) const {
        return key_ < other.key_ || (key_ == other.key_ && position_ < other.position_);
    }
    void addDifference(const WideEntry& a, const WideEntry& b) {
        key_ |= a.key_ ^ b.key_;
        position_ |= a.position_ ^ b.position_;
    }

  private:
    std::uint64_t key_;
    std::uint32_t position_;
};

template <typename Index>
using SortEntry =
    std::conditional_t<sizeof(orderKey(std::declval<const Index&>())) == 4, NarrowEntry, WideEntry>;

// In place, most significant byte first (one counting pass and one pass of swaps a byte);
// bytes no entry varies in are skipped and short runs finish by insertion.
template <typename Entry>
void radixSort(Entry* first, std::size_t n, int level, const bool* varies) {
    constexpr std::size_t kShortRun = 32;
    while (level < Entry::kBytes && !varies[level]) ++level;
    if (n <= kShortRun || level == Entry::kBytes) {
        for (std::size_t i = 1; i < n; ++i) {
            const Entry entry = first[i];
            std::size_t j = i;
            for (; j > 0 && entry < first[j - 1]; --j) first[j] = first[j - 1];
            first[j] = entry;
        }
        return;
    }
    std::size_t head[256] = {0}, tail[256];
    for (std::size_t i = 0; i < n; ++i) ++head[first[i].byteAt(level)];
    std::size_t start = 0;
    for (int b = 0; b < 256; ++b) {
        const std::size_t count = head[b];
        head[b] = start;
        start += count;
        tail[b] = start;
    }
    std::size_t bucketStart[256];
    std::memcpy(bucketStart, head, sizeof head);
    for (unsigned b = 0; b < 256; ++b) {
        while (head[b] < tail[b]) {
            Entry entry = first[head[b]];
            unsigned digit = entry.byteAt(level);
            while (digit != b) {
                std::swap(entry, first[head[digit]++]);
                digit = entry.byteAt(level);
            }
            first[head[b]++] = entry;
        }
    }
    for (int b = 0; b < 256; ++b) {
        const std::size_t count = tail[b] - bucketStart[b];
        if (count > 1) radixSort(first + bucketStart[b], count, level + 1, varies);
    }
}

// The row order of an index: row i of the ordered series is stored row order[i].
template <typename Index>
class RowOrder {
  public:
    explicit RowOrder(const std::vector<Index>& index) {
        const std::size_t n = index.size();
        std::size_t i = 1;
        while (i < n && !indexLess(index[i], index[i - 1])) ++i;
        if (i >= n) return;  // already in order, as series read from R are
        entries_.reserve(n);
        for (std::size_t k = 0; k < n; ++k) {
            entries_.emplace_back(orderKey(index[k]), static_cast<std::uint32_t>(k));
        }
        Entry differing(0, 0);
        for (std::size_t k = 1; k < n; ++k) differing.addDifference(entries_[0], entries_[k]);
        bool varies[Entry::kBytes];
        for (int level = 0; level < Entry::kBytes; ++level) {
            varies[level] = differing.byteAt(level) != 0;
        }
        radixSort(entries_.data(), n, 0, varies);
    }

    std::size_t operator[](std::size_t row) const {
        return entries_.empty() ? row : entries_[row].position();
    }

    // False when the stored order is the order; the entries then hold nothing.
    bool holdsEntries() const { return !entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    // The key of row `row` of the ordered index, given the entries are held.
    auto keyAt(std::size_t row) const { return entries_[row].key(); }

  private:
    using Entry = SortEntry<Index>;
    std::vector<Entry> entries_;  // empty when the stored order is the order
};

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_SERIES_ROW_ORDER_H
