// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

// [[Rcpp::export]]
Rcpp::NumericVector pownEach(Rcpp::NumericVector x, Rcpp::IntegerVector n) {
    Rcpp::NumericVector out(x.size());
    // Pairs x and n by position without recycling, so n must hold at least as many elements as x.
    for (R_xlen_t i = 0; i < x.size(); ++i) out[i] = tandrel::pown(x[i], n[i]);
    return out;
}

// [[Rcpp::export]]
std::complex<double> nativeGamma(std::complex<double> z) { return tandrel::cgamma(z); }
