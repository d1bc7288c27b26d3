#include <tandrel.h>

// Gamma of z scaled by x to the n-th power: one call into each of two tandrel functions.
// [[Rcpp::export]]
std::complex<double> gammaTimesPower(std::complex<double> z, double x, int n) {
    return tandrel::cgamma(z) * tandrel::pown(x, n);
}
