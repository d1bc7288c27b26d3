/*
 * Sets the class attribute of R objects that a conversion has built, from one string or from two
 * in the order given; the date-time setter feeds Rcpp's datetimeClass pair through the two-string
 * form.
 */
#include "r_classes.h"

#include <tandrel/interface.h>

namespace tandrel {
namespace detail {

void setClass(SEXP x, const char* className) {
    Rf_setAttrib(x, R_ClassSymbol, Rf_mkString(className));
}

void setClass(SEXP x, const char* first, const char* second, RegionProtect& protect) {
    // Held by protect because each Rf_mkChar below allocates and could trigger a collection.
    SEXP classes = protect(Rf_allocVector(STRSXP, 2));
    SET_STRING_ELT(classes, 0, Rf_mkChar(first));
    SET_STRING_ELT(classes, 1, Rf_mkChar(second));
    Rf_setAttrib(x, R_ClassSymbol, classes);
}

void setDatetimeClass(SEXP x, RegionProtect& protect) {
    setClass(x, Rcpp::datetimeClass[0].c_str(), Rcpp::datetimeClass[1].c_str(), protect);
}

}  // namespace detail
}  // namespace tandrel
