// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

#include <algorithm>

// Each function hands the object it is given to one native conversion from R and returns what
// the native value converts back to; the print_ functions also write the value to the console.

// [[Rcpp::export]]
Rcpp::ComplexVector roundtrip_cgamma(Rcpp::ComplexVector z) {
    Rcpp::ComplexVector out(z.size());
    std::transform(z.begin(), z.end(), out.begin(), [](const Rcomplex& value) {
        const std::complex<double> g = tandrel::cgamma(std::complex<double>(value.r, value.i));
        Rcomplex result;
        result.r = g.real();
        result.i = g.imag();
        return result;
    });
    return out;
}
