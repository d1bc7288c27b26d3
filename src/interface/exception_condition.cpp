/*
 * Builds the R condition for an exception of unknown type, classed so that handlers for C++Error,
 * error or condition all match it.
 */
#include <tandrel/interface.h>

namespace tandrel {
namespace detail {

SEXP unrecognizedExceptionCondition() {
    Rcpp::Shield<SEXP> classes(Rf_allocVector(STRSXP, 3));
    SET_STRING_ELT(classes, 0, Rf_mkChar("C++Error"));
    SET_STRING_ELT(classes, 1, Rf_mkChar("error"));
    SET_STRING_ELT(classes, 2, Rf_mkChar("condition"));
    return make_condition("unrecognized exception", R_NilValue, R_NilValue, classes);
}

}  // namespace detail
}  // namespace tandrel
