// Fourier transforms of native data, computed by the fft of package stats.
#include <tandrel/numerics.h>

#include <climits>
#include <cstring>
#include <stdexcept>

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

namespace {

using ComplexSequence = std::vector<std::complex<double> >;
using ComplexRows = std::vector<ComplexSequence>;

// R's answer, protected and read as a complex vector of the expected length. Checking the
// length keeps a replaced stats::fft from making us read past its result.
Rcpp::ComplexVector transformedSequence(SEXP data, bool inverse, R_xlen_t expectedLength) {
    Rcpp::ComplexVector result(Rcpp::Shield<SEXP>(detail::callStatsFft(data, inverse)));
    if (result.size() != expectedLength) {
        throw std::range_error("fft1d: R's fft returned a result of another length");
    }
    return result;
}

Rcpp::ComplexMatrix transformedMatrix(SEXP data, bool inverse) {
    return Rcpp::ComplexMatrix(Rcpp::Shield<SEXP>(detail::callStatsFft(data, inverse)));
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
    return Rcpp::ComplexVector(Rcpp::Shield<SEXP>(detail::callStatsFft(z, inverse)));
}

std::vector<std::complex<double> > fft1d(std::vector<std::complex<double> > z, bool inverse) {
    const R_xlen_t n = static_cast<R_xlen_t>(z.size());
    Rcpp::ComplexVector data(n);
    Rcomplex* in = COMPLEX(data);
    for (R_xlen_t k = 0; k < n; ++k) {
        in[k].r = z[k].real();
        in[k].i = z[k].imag();
    }

    Rcpp::ComplexVector result = transformedSequence(data, inverse, n);
    const Rcomplex* out = COMPLEX(result);
    for (R_xlen_t k = 0; k < n; ++k) {
        z[k] = std::complex<double>(out[k].r, out[k].i);
    }
    return z;
}

Rcpp::ComplexMatrix fft2d(Rcpp::ComplexMatrix z, bool inverse) {
    return transformedMatrix(z, inverse);
}

std::vector<std::vector<std::complex<double> > > fft2d(
    std::vector<std::vector<std::complex<double> > > z, bool inverse) {
    checkRectangular(z);
    const int rows = static_cast<int>(z.size());
    const int cols = static_cast<int>(z.front().size());

    // R stores column-major: element (r, c) at r + rows * c.
    Rcpp::ComplexMatrix data(rows, cols);
    Rcomplex* in = COMPLEX(data);
    for (int r = 0; r < rows; ++r) {
        const ComplexSequence& row = z[r];
        for (int c = 0; c < cols; ++c) {
            in[r + static_cast<R_xlen_t>(rows) * c].r = row[c].real();
            in[r + static_cast<R_xlen_t>(rows) * c].i = row[c].imag();
        }
    }

    Rcpp::ComplexMatrix result = transformedMatrix(data, inverse);
    if (result.nrow() != rows || result.ncol() != cols) {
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
    return z;
}

}  // namespace tandrel
