#include "distinct_strings.h"

#include <algorithm>
#include <cstring>

namespace tandrel {
namespace detail {

namespace {

std::uint64_t mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    return h ^ (h >> 33);
}

template <typename Word>
Word load(const char* p) {
    Word word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// Equal bytes, compared by words where there are eight of them.
bool sameBytes(const char* a, const char* b, std::size_t n) {
    if (n < 8) return std::memcmp(a, b, n) == 0;
    for (std::size_t i = 0; i + 8 <= n; i += 8) {
        if (load<std::uint64_t>(a + i) != load<std::uint64_t>(b + i)) return false;
    }
    return load<std::uint64_t>(a + n - 8) == load<std::uint64_t>(b + n - 8);
}

}  // namespace

// Eight bytes at a time, the last ones read as the final eight (or four) bytes, overlapping:
// labels are short, and a byte-wise hash or a call to copy the tail would cost more than the
// probe.
inline std::uint32_t DistinctStrings::hashOf(std::string_view s) {
    const char* p = s.data();
    const std::size_t n = s.size();
    std::uint64_t h = 0x9e3779b97f4a7c15ULL ^ n;
    const auto add = [&h](std::uint64_t word) {
        h = (h ^ word) * 0x9e3779b97f4a7c15ULL;
        h ^= h >> 29;
    };
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 <= n; i += 8) add(load<std::uint64_t>(p + i));
        if (n % 8 != 0) add(load<std::uint64_t>(p + n - 8));
    } else if (n >= 4) {
        add(load<std::uint32_t>(p) | static_cast<std::uint64_t>(load<std::uint32_t>(p + n - 4))
                                         << 32);
    } else if (n > 0) {
        add(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[n / 2]) << 8 |
            static_cast<unsigned char>(p[n - 1]) << 16);
    }
    return static_cast<std::uint32_t>(mix(h));
}

namespace {

// Up to eight bytes of s from offset on, the first in the highest byte and missing ones zero:
// keys that differ order their strings as the bytes do; equal keys leave the order to the rest.
std::uint64_t sortKey(std::string_view s, std::size_t offset) {
    std::uint64_t key = 0;
    const std::size_t end = std::min(s.size(), offset + 8);
    for (std::size_t i = offset; i < end; ++i) {
        key |= static_cast<std::uint64_t>(static_cast<unsigned char>(s[i]))
               << (8 * (7 - (i - offset)));
    }
    return key;
}

std::size_t commonPrefixLength(const std::vector<std::string_view>& strings) {
    if (strings.empty()) return 0;
    std::size_t length = strings[0].size();
    for (std::string_view s : strings) {
        const std::size_t limit = std::min(length, s.size());
        std::size_t i = 0;
        while (i < limit && s[i] == strings[0][i]) ++i;
        length = i;
    }
    return length;
}

}  // namespace

inline void DistinctStrings::prefetchSlot(std::uint32_t hash) const {
#if defined(__GNUC__)
    __builtin_prefetch(&slots[hash & (slots.size() - 1)]);
#endif
}

inline void DistinctStrings::prefetchString(std::uint32_t hash) const {
#if defined(__GNUC__)
    const Slot& slot = slots[hash & (slots.size() - 1)];
    if (slot.number != emptySlot) __builtin_prefetch(arena.data() + slot.start);
#endif
}

inline std::int32_t DistinctStrings::numberOf(std::string_view s, std::uint32_t hash) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        Slot& slot = slots[at];
        if (slot.number == emptySlot) {
            const auto number = static_cast<std::int32_t>(spans.size());
            const Span span{arena.size(), s.size()};
            arena.insert(arena.end(), s.begin(), s.end());
            spans.push_back(span);
            slot = Slot{hash, number, span.start, span.length};
            // At most half full, so that a probe stays short.
            if (2 * spans.size() > slots.size()) grow();
            return number;
        }
        if (slot.hash == hash && slot.length == s.size() &&
            sameBytes(arena.data() + slot.start, s.data(), s.size())) {
            return slot.number;
        }
    }
}

void DistinctStrings::numberEach(const std::string* values, std::size_t n, std::int32_t* numbers) {
    // Each string's slot is fetched `ahead` strings before its lookup, and the string the slot
    // names half as far ahead, once the slot has arrived.
    constexpr std::size_t ahead = 16;
    std::uint32_t hashes[ahead];
    for (std::size_t i = 0; i < std::min(n, ahead); ++i) {
        hashes[i] = hashOf(values[i]);
        prefetchSlot(hashes[i]);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t hash = hashes[i % ahead];
        if (i + ahead / 2 < n) prefetchString(hashes[(i + ahead / 2) % ahead]);
        if (i + ahead < n) {
            hashes[i % ahead] = hashOf(values[i + ahead]);
            prefetchSlot(hashes[i % ahead]);
        }
        numbers[i] = numberOf(values[i], hash);
    }
}

void DistinctStrings::grow() {
    std::vector<Slot> larger(2 * slots.size(), Slot{0, emptySlot, 0, 0});
    const std::size_t mask = larger.size() - 1;
    for (const Slot& slot : slots) {
        if (slot.number == emptySlot) continue;
        std::size_t at = slot.hash & mask;
        while (larger[at].number != emptySlot) at = (at + 1) & mask;
        larger[at] = slot;
    }
    slots.swap(larger);
}

std::vector<std::int32_t> DistinctStrings::byteOrder() const {
    // The bytes that every string shares decide nothing; eight bytes after them decide most
    // comparisons as one integer comparison.
    std::vector<std::string_view> distinct;
    distinct.reserve(size());
    for (std::size_t k = 0; k < size(); ++k)
        distinct.push_back(string(static_cast<std::int32_t>(k)));
    const std::size_t prefix = commonPrefixLength(distinct);
    struct Keyed {
        std::uint64_t key;
        std::int32_t number;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(distinct.size());
    for (std::size_t k = 0; k < distinct.size(); ++k) {
        keyed.push_back(Keyed{sortKey(distinct[k], prefix), static_cast<std::int32_t>(k)});
    }
    // string_view compares as unsigned bytes, a proper prefix first.
    std::sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        if (a.key != b.key) return a.key < b.key;
        return distinct[a.number].substr(prefix) < distinct[b.number].substr(prefix);
    });
    std::vector<std::int32_t> order;
    order.reserve(keyed.size());
    for (const Keyed& k : keyed) order.push_back(k.number);
    return order;
}

}  // namespace detail
}  // namespace tandrel
