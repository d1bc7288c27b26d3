// Fourier transforms of native data, computed by the fft of package stats.
#include <tandrel/numerics.h>

#include <climits>
#include <cstring>
#include <stdexcept>

#include "../interface/dims.h"
#include "../interface/r_region.h"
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

SEXP callStatsFft(SEXP data, bool inverse, const char* who) {
    // R's fft walks an array by its dim, whatever the length of the data.
    checkedDims(data, who);
    return inRRegion([&](RegionProtect& protect) {
        SEXP fft = protect(Rcpp::Function(statsPackage()["fft"]));
        SEXP argument = evaluatesToSomethingElse(data)
                            ? protect(Rf_lang2(Rf_findFun(Rf_install("quote"), R_BaseEnv), data))
                            : data;
        SEXP flag = protect(Rf_ScalarLogical(inverse ? TRUE : FALSE));
        // The function object itself stands in function position: an fft masking stats' on the
        // search path is never called.
        SEXP call = protect(Rf_lang3(fft, argument, flag));
        return Rcpp::Rcpp_eval(call, R_GlobalEnv);
    });
}

}  // namespace detail

namespace {

using detail::checkedDims;
using detail::inRRegion;
using detail::RegionProtect;
using ComplexSequence = std::vector<std::complex<double> >;
using ComplexRows = std::vector<ComplexSequence>;

// R's answer read as a complex vector, held by protect; call it inside a region.
SEXP transformed(SEXP data, bool inverse, const char* who, RegionProtect& protect) {
    return protect(Rcpp::r_cast<CPLXSXP>(protect(detail::callStatsFft(data, inverse, who))));
}

void checkRectangular(const ComplexRows& z) {
    if (z.empty()) {
        throw std::range_error("fft2d: the array has no rows");
    }
    const std::size_t cols = z.front().size();
    for (const ComplexSequence& row : z) {
        if (row.size() != cols) {
            throw std::range_error("fft2d: rows of unequal length");
        }
    }
    if (z.size() > static_cast<std::size_t>(INT_MAX) || cols > static_cast<std::size_t>(INT_MAX)) {
        throw std::range_error("fft2d: too many rows or columns for an R matrix");
    }
}

}  // namespace

Rcpp::ComplexVector fft1d(Rcpp::ComplexVector z, bool inverse) {
    return Rcpp::ComplexVector(inRRegion(
        [&](RegionProtect& protect) { return transformed(z, inverse, "fft1d", protect); }));
}

std::vector<std::complex<double> > fft1d(std::vector<std::complex<double> > z, bool inverse) {
    const R_xlen_t n = static_cast<R_xlen_t>(z.size());
    inRRegion([&](RegionProtect& protect) {
        SEXP data = protect(Rf_allocVector(CPLXSXP, n));
        Rcomplex* in = COMPLEX(data);
        for (R_xlen_t k = 0; k < n; ++k) {
            in[k].r = z[k].real();
            in[k].i = z[k].imag();
        }
        SEXP result = transformed(data, inverse, "fft1d", protect);
        // A replaced stats::fft must not make us read past its result.
        if (XLENGTH(result) != n) {
            throw std::range_error("fft1d: R's fft returned a result of another length");
        }
        const Rcomplex* out = COMPLEX(result);
        for (R_xlen_t k = 0; k < n; ++k) z[k] = std::complex<double>(out[k].r, out[k].i);
    });
    return z;
}

Rcpp::ComplexMatrix fft2d(Rcpp::ComplexMatrix z, bool inverse) {
    return Rcpp::ComplexMatrix(inRRegion(
        [&](RegionProtect& protect) { return transformed(z, inverse, "fft2d", protect); }));
}

std::vector<std::vector<std::complex<double> > > fft2d(
    std::vector<std::vector<std::complex<double> > > z, bool inverse) {
    checkRectangular(z);
    const int rows = static_cast<int>(z.size());
    const int cols = static_cast<int>(z.front().size());

    inRRegion([&](RegionProtect& protect) {
        // R stores column-major: element (r, c) at r + rows * c.
        SEXP data = protect(Rf_allocMatrix(CPLXSXP, rows, cols));
        Rcomplex* in = COMPLEX(data);
        for (int r = 0; r < rows; ++r) {
            const ComplexSequence& row = z[r];
            for (int c = 0; c < cols; ++c) {
                in[r + static_cast<R_xlen_t>(rows) * c].r = row[c].real();
                in[r + static_cast<R_xlen_t>(rows) * c].i = row[c].imag();
            }
        }
        SEXP result = transformed(data, inverse, "fft2d", protect);
        if (!Rf_isMatrix(result)) throw Rcpp::not_a_matrix();
        if (checkedDims(result, "fft2d") != std::vector<int>{rows, cols}) {
            throw std::range_error("fft2d: R's fft returned a matrix of another shape");
        }
        const Rcomplex* out = COMPLEX(result);
        for (int r = 0; r < rows; ++r) {
            ComplexSequence& row = z[r];
            for (int c = 0; c < cols; ++c) {
                const Rcomplex& v = out[r + static_cast<R_xlen_t>(rows) * c];
                row[c] = std::complex<double>(v.r, v.i);
            }
        }
    });
    return z;
}

}  // namespace tandrel
