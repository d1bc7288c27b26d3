// The parts of the element loop that call R or build messages.
#include "elementwise.h"

#include <tandrel/interface.h>

namespace tandrel {
namespace rapi {

void setCountAttribute(SEXP x, const char* name, R_xlen_t count) {
    callR([&] {
        SEXP value = Rf_protect(Rf_ScalarReal(static_cast<double>(count)));
        Rf_setAttrib(x, Rf_install(name), value);
        Rf_unprotect(1);
        return R_NilValue;
    });
}

namespace detail {

void failResult(const char* function, R_xlen_t i, const char* problem) {
    throw std::range_error(std::string(function) + ": element " + to_string(i + 1) + ": " +
                           problem);
}

void finishResult(SEXP result, SEXP first, bool isDate) {
    callR([&] {
        SEXP names = Rf_getAttrib(first, R_NamesSymbol);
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
