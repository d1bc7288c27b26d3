// The parts of the element loop that call R or build messages.
#include "elementwise.h"

#include <tandrel/interface.h>

#include <algorithm>

namespace tandrel {
namespace rapi {

void noteOnResult(SEXP x, const char* name, R_xlen_t count) {
    callR([&] {
        // Protected because Rf_install and Rf_setAttrib may both allocate, and a collection then
        // could free the new value.
        SEXP value = Rf_protect(Rf_ScalarReal(static_cast<double>(count)));
        Rf_setAttrib(x, Rf_install(name), value);
        Rf_unprotect(1);
        return R_NilValue;
    });
}

namespace detail {

// i counts from 0 and the message from 1, so i = 4 is reported as "element 5".
void failResult(const char* function, R_xlen_t i, const char* problem) {
    throw std::range_error(std::string(function) + ": element " + to_string(i + 1) + ": " +
                           problem);
}

// The test of n comes first because an empty argument makes n 0 and its own size would be a zero
// divisor. Lengths 6 and 4 are uneven (6 % 4 is 2), 6 and 3 are not.
bool recycledUnevenly(R_xlen_t n, std::initializer_list<R_xlen_t> sizes) {
    return n > 0 &&
           std::any_of(sizes.begin(), sizes.end(), [n](R_xlen_t size) { return n % size != 0; });
}

void noteFailures(SEXP result, const Failures& failures) {
    const std::string element = "element " + to_string(failures.first + 1);
    // Built before callR, whose body must not throw, as these string allocations can.
    const std::string text = failures.count == 1
                                 ? element + " is NA: " + failures.problem
                                 : to_string(failures.count) + " elements are NA; the first, " +
                                       element + ": " + failures.problem;
    callR([&] {
        SEXP value = Rf_protect(Rf_mkString(text.c_str()));
        Rf_setAttrib(result, Rf_install("noValue"), value);
        Rf_unprotect(1);
        return R_NilValue;
    });
}

void finishResult(SEXP result, SEXP first, bool isDate) {
    callR([&] {
        SEXP names = Rf_getAttrib(first, R_NamesSymbol);
        // A first argument of length 1 recycled to 5 leaves the result unnamed.
        if (names != R_NilValue && Rf_xlength(first) == Rf_xlength(result))
            Rf_setAttrib(result, R_NamesSymbol, names);
        if (isDate) {
            SEXP dateClass = Rf_protect(Rf_mkString("Date"));
            Rf_setAttrib(result, R_ClassSymbol, dateClass);
            Rf_unprotect(1);
        }
        return R_NilValue;
    });
}

}  // namespace detail
}  // namespace rapi
}  // namespace tandrel
