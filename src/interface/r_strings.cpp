/*
 * Converts text between R character vectors and std::string. Both readers have R translate each
 * element, then copy or compare the text before vmaxset releases it. On the way back, utf8Strings
 * builds its vector through utf8String, one element at a time. Only appendUtf8 opens its own
 * region; the other functions run in the caller's.
 */
#include "r_strings.h"

#include <tandrel/interface.h>

#include <climits>
#include <cstring>
#include <stdexcept>

namespace tandrel {
namespace detail {

void appendUtf8(SEXP strings, R_xlen_t n, std::vector<std::string>& out, const std::string& what,
                std::vector<std::int32_t>* missingRows) {
    out.reserve(out.size() + static_cast<std::size_t>(n));
    inRRegion([&](RegionProtect&) {
        // Translations are allocated on R's transient stack; each is released once copied, so
        // that a long vector of latin1 strings does not pile them up.
        const void* transient = vmaxget();
        for (R_xlen_t i = 0; i < n; ++i) {
            SEXP s = STRING_ELT(strings, i);
            if (missingRows != nullptr && s == NA_STRING) {
                missingRows->push_back(static_cast<std::int32_t>(i));
            }
            // Tested before translating, because R answers such a string with an R error rather
            // than a C++ exception. Strings already appended stay in out.
            if (Rf_getCharCE(s) == CE_BYTES) {
                throw std::range_error(what + " " + to_string(i + 1) +
                                       " is a \"bytes\"-encoded string, which cannot be "
                                       "translated to UTF-8");
            }
            const char* text = Rf_translateCharUTF8(s);
            // The same pointer means nothing was translated, so LENGTH(s) fits. Otherwise it
            // counts the bytes before translation: a latin1 e-acute has one, its UTF-8 form two.
            if (text == CHAR(s)) {  // ASCII, UTF-8 already, or R's missing string
                out.emplace_back(text, static_cast<std::size_t>(LENGTH(s)));
            } else {
                out.emplace_back(text);
                vmaxset(transient);
            }
        }
    });
}

bool holdsStrings(SEXP strings, const std::vector<std::string>& expected) {
    if (TYPEOF(strings) != STRSXP || XLENGTH(strings) != static_cast<R_xlen_t>(expected.size())) {
        return false;
    }
    const void* transient = vmaxget();
    bool same = true;
    // A mismatch ends the loop instead of returning, so vmaxset below still runs.
    for (R_xlen_t i = 0; same && i < XLENGTH(strings); ++i) {
        SEXP s = STRING_ELT(strings, i);
        same = s == NA_STRING
                   ? expected[i] == "NA"
                   : Rf_getCharCE(s) != CE_BYTES && expected[i] == Rf_translateCharUTF8(s);
    }
    vmaxset(transient);
    return same;
}

SEXP utf8String(const std::string& s) {
    if (std::memchr(s.data(), '\0', s.size()) != nullptr) {
        throw std::range_error("String with embedded nul cannot be sent to R");
    }
    if (s.size() > static_cast<std::size_t>(INT_MAX)) {
        throw std::range_error("String too long to be sent to R");
    }
    return Rf_mkCharLenCE(s.data(), static_cast<int>(s.size()), CE_UTF8);
}

SEXP utf8Strings(const std::vector<std::string>& strings, RegionProtect& protect) {
    const R_xlen_t n = static_cast<R_xlen_t>(strings.size());
    // Protected before the loop, since each utf8String allocates and may trigger a collection.
    SEXP out = protect(Rf_allocVector(STRSXP, n));
    for (R_xlen_t i = 0; i < n; ++i) SET_STRING_ELT(out, i, utf8String(strings[i]));
    return out;
}

}  // namespace detail
}  // namespace tandrel
