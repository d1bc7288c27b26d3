// Fourier transforms of native data, computed by the fft of package stats.
#include <cstring>

#include "fft_call.h"

namespace tandrel {
namespace detail {

namespace {

// Walks the search path as as.environment() would, but without evaluating R code: a missing
// package must surface as a C++ exception the caller can catch, not as an R error unwinding
// through native frames.
Rcpp::Environment statsPackage() {
    for (SEXP env = ENCLOS(R_GlobalEnv); env != R_EmptyEnv; env = ENCLOS(env)) {
        SEXP name = Rf_getAttrib(env, R_NameSymbol);
        if (TYPEOF(name) == STRSXP && XLENGTH(name) > 0 &&
            std::strcmp(CHAR(STRING_ELT(name, 0)), "package:stats") == 0) {
            return Rcpp::Environment(env);
        }
    }
    throw Rcpp::no_such_env("package:stats");
}

// A value that R would evaluate rather than take as it is (a symbol, a call, a promise) is
// quoted, so that fft receives the object itself and not whatever it names or computes.
bool evaluatesToSomethingElse(SEXP x) {
    switch (TYPEOF(x)) {
        case SYMSXP:
        case LANGSXP:
        case PROMSXP:
        case DOTSXP:
        case BCODESXP:
            return true;
        default:
            return false;
    }
}

}  // namespace

SEXP callStatsFft(SEXP data, bool inverse) {
    Rcpp::Function fft = statsPackage()["fft"];
    Rcpp::Shield<SEXP> argument(evaluatesToSomethingElse(data)
                                    ? Rf_lang2(Rf_findFun(Rf_install("quote"), R_BaseEnv), data)
                                    : data);
    Rcpp::Shield<SEXP> flag(Rf_ScalarLogical(inverse ? TRUE : FALSE));
    // The function object itself stands in function position: an fft masking stats' on the
    // search path is never called.
    Rcpp::Shield<SEXP> call(Rf_lang3(fft, argument, flag));
    return Rcpp::Rcpp_eval(call, R_GlobalEnv);
}

}  // namespace detail
}  // namespace tandrel
