// The .Call entry points, under their undecorated names (registered in registration.cpp).
#include <tandrel.h>

#include <algorithm>

#include "call_routines.h"
#include "numerics/fft_call.h"

namespace {

std::complex<double> gammaOf(const Rcomplex& z) {
    return tandrel::cgamma(std::complex<double>(z.r, z.i));
}

// Gamma of every element, in storage order, into a freshly allocated result of the same length.
template <typename RcppComplex>
SEXP gammaOfEach(const RcppComplex& in, RcppComplex out) {
    const Rcomplex* from = COMPLEX(in);
    Rcomplex* to = COMPLEX(out);
    std::transform(from, from + Rf_xlength(in), to, [](const Rcomplex& z) {
        const std::complex<double> g = gammaOf(z);
        Rcomplex result;
        result.r = g.real();
        result.i = g.imag();
        return result;
    });
    return out;
}

SEXP fftEntry(SEXP x, SEXP inverse) {
    return tandrel::guardRCall([&]() { return tandrel::detail::callStatsFft(x, Rcpp::as<bool>(inverse)); });
}

}  // namespace

extern "C" {

SEXP testHello() {
    return tandrel::guardRCall([]() { return Rf_mkString("hello world"); });
}

// A matrix keeps its dim (and nothing else); any other shape comes back as a plain vector.
SEXP cgamma_(SEXP x) {
    return tandrel::guardRCall([&]() -> SEXP {
        if (Rf_isMatrix(x)) {
            Rcpp::ComplexMatrix in(x);
            return gammaOfEach(in, Rcpp::ComplexMatrix(in.nrow(), in.ncol()));
        }
        Rcpp::ComplexVector in(x);
        return gammaOfEach(in, Rcpp::ComplexVector(in.size()));
    });
}

// R's fft transforms every dimension of its argument, so both entry points do the same call.
SEXP fft1d(SEXP x, SEXP inverse) { return fftEntry(x, inverse); }

SEXP fft2d(SEXP x, SEXP inverse) { return fftEntry(x, inverse); }

}  // extern "C"
