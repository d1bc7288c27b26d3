// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

#include <stdexcept>
#include <string>

namespace {

int framesLeft = 0;

// Counts the C++ frames that were properly left, whatever way the body ended.
struct FrameWitness {
    ~FrameWitness() { ++framesLeft; }
};

}  // namespace

// A .Call entry point of the kind tandrel's own are: the whole body under the shared guard.
// `how` picks the way the body ends; "restart" evaluates invokeRestart("done", 7) in R.
extern "C" SEXP guardedBody(SEXP how) {
    return tandrel::guardRCall([&]() -> SEXP {
        FrameWitness witness;
        const std::string kind = Rcpp::as<std::string>(how);
        if (kind == "range_error") throw std::range_error("out of range here");
        if (kind == "int") throw 42;
        if (kind == "Rcpp::stop") Rcpp::stop("stopped by Rcpp");
        if (kind == "restart") {
            Rcpp::Shield<SEXP> call(
                Rf_lang3(Rf_install("invokeRestart"), Rf_mkString("done"), Rf_ScalarInteger(7)));
            Rcpp::Rcpp_eval(call, R_GlobalEnv);
        }
        return Rf_mkString("returned");
    });
}

// [[Rcpp::export]]
int framesLeftSoFar() { return framesLeft; }
