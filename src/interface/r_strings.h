// R strings to and from native text. Native strings hold UTF-8, whatever R's locale: R
// translates what it reads, and what goes back is marked UTF-8 (ASCII stays unmarked), so a
// string comes back identical() to the one that went in.
#ifndef TANDREL_SRC_INTERFACE_R_STRINGS_H
#define TANDREL_SRC_INTERFACE_R_STRINGS_H

#include <cstdint>
#include <string>
#include <vector>

#include "r_region.h"

namespace tandrel {
namespace detail {

// Appends the UTF-8 text of the first n strings of the character vector strings to out; R's
// missing string reads as the two letters NA. A "bytes"-encoded string has no text to translate:
// it is refused with the std::range_error "<what> <i> is a \"bytes\"-encoded string, which cannot
// be translated to UTF-8", i counted from 1.
// When missingRows is given, the positions (from 0) of R's missing strings are appended to it.
void appendUtf8(SEXP strings, R_xlen_t n, std::vector<std::string>& out, const std::string& what,
                std::vector<std::int32_t>* missingRows = nullptr);

// True when strings is a character vector of the same text as expected, element by element,
// read as appendUtf8 reads it (NA as the two letters). Call it inside a region.
bool holdsStrings(SEXP strings, const std::vector<std::string>& expected);

// A new R string (CHARSXP) holding s. Call it inside a region. R holds no embedded nul: such a
// string is refused with a std::range_error.
SEXP utf8String(const std::string& s);

// A new character vector of the strings, protected by protect. Call it inside a region.
SEXP utf8Strings(const std::vector<std::string>& strings, RegionProtect& protect);

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_SRC_INTERFACE_R_STRINGS_H
