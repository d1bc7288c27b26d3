// Numbering the distinct strings of a sequence, the building block of a factor made from text.
#ifndef TANDREL_SRC_FRAMES_DISTINCT_STRINGS_H
#define TANDREL_SRC_FRAMES_DISTINCT_STRINGS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tandrel {
namespace detail {

// Gives each distinct string a number, in order of first appearance. A lookup allocates
// nothing; a new string is copied once, next to the others, so that the comparisons of later
// lookups read memory that stays in the cache instead of the strings wherever they were.
class DistinctStrings {
  public:
    // Sets numbers[i] to the number of values[i], a new one for a string not seen before, for
    // every i below n. The memory each lookup reads is fetched while earlier strings are looked
    // up.
    void numberEach(const std::string* values, std::size_t n, std::int32_t* numbers);

    std::size_t size() const { return spans.size(); }
    // The distinct string of a number; the view lasts until the next new string.
    std::string_view string(std::int32_t number) const {
        return std::string_view(arena.data() + spans[number].start, spans[number].length);
    }

    // The numbers of the distinct strings in byte order (not the locale's collation).
    std::vector<std::int32_t> byteOrder() const;

  private:
    struct Span {
        std::size_t start;
        std::size_t length;
    };
    // Open addressing with linear probing. A slot holds what a probe compares, so that it reads
    // no string that cannot match.
    struct Slot {
        std::uint32_t hash;
        std::int32_t number;  // emptySlot when free
        std::size_t start;
        std::size_t length;
    };
    static constexpr std::int32_t emptySlot = -1;

    static std::uint32_t hashOf(std::string_view s);
    // The number of s, whose hash is given.
    std::int32_t numberOf(std::string_view s, std::uint32_t hash);
    void prefetchSlot(std::uint32_t hash) const;
    void prefetchString(std::uint32_t hash) const;
    void grow();

    std::vector<Slot> slots = std::vector<Slot>(1024, Slot{0, emptySlot, 0, 0});
    std::vector<Span> spans;
    std::vector<char> arena;
};

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_SRC_FRAMES_DISTINCT_STRINGS_H
