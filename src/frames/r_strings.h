// Moving strings between R and the frame containers.
#ifndef TANDREL_SRC_FRAMES_R_STRINGS_H
#define TANDREL_SRC_FRAMES_R_STRINGS_H

#include <tandrel/frames.h>

#include <string>

namespace tandrel {
namespace detail {

// The bytes of an R string; R's missing string reads as the two letters NA.
inline std::string fromRString(SEXP charsxp) {
    return std::string(CHAR(charsxp), static_cast<std::size_t>(LENGTH(charsxp)));
}

// A new, unprotected R string. R cannot hold an embedded nul; such a string is refused with a
// std::range_error before R would raise its own error across C++ frames.
SEXP toRString(const std::string& s);

// A new, unprotected character vector of the strings, in order.
SEXP toRStrings(const std::vector<std::string>& strings);

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_SRC_FRAMES_R_STRINGS_H
