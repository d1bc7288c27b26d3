// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

#include <complex>
#include <vector>

namespace {

using Sequence = std::vector<std::complex<double> >;

// R's complex numbers are structs with the fields r and i, a different type from std::complex, so
// the parts are copied one element at a time.
Sequence toSequence(const Rcpp::ComplexVector& z) {
    Sequence s(z.size());
    for (R_xlen_t k = 0; k < z.size(); ++k) s[k] = std::complex<double>(z[k].r, z[k].i);
    return s;
}

// Reverses toSequence, keeping order and length.
Rcpp::ComplexVector toR(const Sequence& s) {
    Rcpp::ComplexVector z(s.size());
    for (std::size_t k = 0; k < s.size(); ++k) {
        z[k].r = s[k].real();
        z[k].i = s[k].imag();
    }
    return z;
}

}  // namespace

// [[Rcpp::export]]
Rcpp::ComplexVector fft1d_rcpp(Rcpp::ComplexVector z, bool inverse) {
    return tandrel::fft1d(z, inverse);
}

// [[Rcpp::export]]
Rcpp::ComplexVector fft1d_std(Rcpp::ComplexVector z, bool inverse) {
    // Reaches the overload for standard containers, so a test can compare its result with that of
    // fft1d_rcpp for the same input.
    return toR(tandrel::fft1d(toSequence(z), inverse));
}

// [[Rcpp::export]]
Rcpp::ComplexMatrix fft2d_rcpp(Rcpp::ComplexMatrix z, bool inverse) {
    return tandrel::fft2d(z, inverse);
}

// Rows in, rows out: a list of complex vectors, one per row.
// [[Rcpp::export]]
Rcpp::List fft2d_rows(Rcpp::List rows, bool inverse) {
    std::vector<Sequence> z;
    for (R_xlen_t r = 0; r < rows.size(); ++r) {
        // Each row is converted by itself, so its own length is passed on to fft2d unchanged.
        z.push_back(toSequence(Rcpp::ComplexVector(rows[r])));
    }
    const std::vector<Sequence> result = tandrel::fft2d(z, inverse);
    Rcpp::List out(result.size());
    for (std::size_t r = 0; r < result.size(); ++r) out[r] = toR(result[r]);
    return out;
}
