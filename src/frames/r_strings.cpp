/*
 * Converts C++ strings to R strings, one at a time or as a character vector, refusing those R
 * cannot represent.
 */
#include "r_strings.h"

#include <climits>
#include <cstring>
#include <stdexcept>

namespace tandrel {
namespace detail {

SEXP toRString(const std::string& s) {
    if (std::memchr(s.data(), '\0', s.size()) != nullptr) {
        throw std::range_error("String with embedded nul cannot be sent to R");
    }
    // R takes the length as an int, so the cast below must not overflow.
    if (s.size() > static_cast<std::size_t>(INT_MAX)) {
        throw std::range_error("String too long to be sent to R");
    }
    return Rf_mkCharLenCE(s.data(), static_cast<int>(s.size()), CE_NATIVE);
}

SEXP toRStrings(const std::vector<std::string>& strings) {
    const R_xlen_t n = static_cast<R_xlen_t>(strings.size());
    // Each toRString call allocates and may trigger a collection, so the vector is shielded while
    // it fills.
    Rcpp::Shield<SEXP> out(Rf_allocVector(STRSXP, n));
    for (R_xlen_t i = 0; i < n; ++i) {
        SET_STRING_ELT(out, i, toRString(strings[i]));
    }
    return out;
}

}  // namespace detail
}  // namespace tandrel
