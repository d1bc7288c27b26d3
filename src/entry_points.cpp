// The .Call entry points, under their undecorated names (registered in registration.cpp).
#include <tandrel.h>

#include <algorithm>

#include "call_routines.h"
#include "interface/dims.h"
#include "interface/r_region.h"
#include "numerics/fft_call.h"

namespace {

using tandrel::detail::inRRegion;
using tandrel::detail::RegionProtect;

Rcomplex gammaOf(const Rcomplex& z) {
    const std::complex<double> g = tandrel::cgamma(std::complex<double>(z.r, z.i));
    Rcomplex result;
    result.r = g.real();
    result.i = g.imag();
    return result;
}

SEXP fftEntry(SEXP x, SEXP inverse, const char* name) {
    return tandrel::guardRCall([&]() {
        const bool flag = inRRegion([&](RegionProtect&) { return Rcpp::as<bool>(inverse); });
        return tandrel::detail::callStatsFft(x, flag, name);
    });
}

}  // namespace

extern "C" {

SEXP testHello() {
    return tandrel::guardRCall(
        []() { return inRRegion([](RegionProtect&) { return Rf_mkString("hello world"); }); });
}

// A matrix keeps its dim (and nothing else); any other shape comes back as a plain vector.
SEXP cgamma_(SEXP x) {
    return tandrel::guardRCall([&]() {
        // The extents must describe x before a single element is read or written.
        tandrel::detail::checkedDims(x, "cgamma_");
        return inRRegion([&](RegionProtect& protect) {
            SEXP in = protect(Rcpp::r_cast<CPLXSXP>(x));
            const R_xlen_t n = XLENGTH(in);
            SEXP out = protect(Rf_isMatrix(x) ? Rf_allocMatrix(CPLXSXP, Rf_nrows(x), Rf_ncols(x))
                                              : Rf_allocVector(CPLXSXP, n));
            std::transform(COMPLEX(in), COMPLEX(in) + n, COMPLEX(out), gammaOf);
            return out;
        });
    });
}

// R's fft transforms every dimension of its argument, so both entry points do the same call.
SEXP fft1d(SEXP x, SEXP inverse) { return fftEntry(x, inverse, "fft1d"); }

SEXP fft2d(SEXP x, SEXP inverse) { return fftEntry(x, inverse, "fft2d"); }

}  // extern "C"
