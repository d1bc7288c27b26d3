// Numerical routines for native callers: complex gamma and integer power, Fourier transforms
// through R's fft, the bound-constrained minimizer and the one-dimensional root finder.
#ifndef TANDREL_NUMERICS_H
#define TANDREL_NUMERICS_H

#include <tandrel/forward.h>

#include <complex>
#include <vector>

namespace tandrel {

// ---- Complex gamma and integer power -------------------------------------------------------

// Gamma of a complex argument: Lanczos series (g = 7, nine terms) for Re(z) >= 0.5, the
// reflection formula below that. Invalid points give IEEE special values, never an exception.
std::complex<double> cgamma(std::complex<double> z);

// x raised to the integer power n by repeated squaring; a negative n takes one reciprocal of
// the whole positive power.
double pown(double x, int n);

// ---- Fourier transforms --------------------------------------------------------------------

// Discrete Fourier transforms computed by the fft of package stats, which must be attached.
// The inverse transform is R's unnormalised one (no division by the number of elements). R's
// errors arrive as Rcpp::eval_error, a detached stats as Rcpp::no_such_env.
Rcpp::ComplexVector fft1d(Rcpp::ComplexVector z, bool inverse);
std::vector<std::complex<double> > fft1d(std::vector<std::complex<double> > z, bool inverse);

// Two-dimensional transforms. The nested form holds rows: z[r][c] is row r, column c; it must
// have at least one row and rows of equal length, else std::range_error.
Rcpp::ComplexMatrix fft2d(Rcpp::ComplexMatrix z, bool inverse);
std::vector<std::vector<std::complex<double> > > fft2d(
    std::vector<std::vector<std::complex<double> > > z, bool inverse);

// ---- Bound-constrained minimizer -----------------------------------------------------------

// ---- One-dimensional root finder -----------------------------------------------------------

// A real function of one real variable, implemented by callers of RootFinder1D.
class Function1D {
  public:
    virtual double value(double x) = 0;
    virtual ~Function1D() {}
};

// Brent's method on a bracketing interval. Holds no state: one instance serves any number of
// searches. Exceptions thrown by the function reach the caller of zeroin unchanged.
class RootFinder1D {
  public:
    static const int MAXITER = 1000;  // iteration limit
    static const double EPS;          // tolerance on the root
    static const double xlo;          // lower end of the bracket
    static const double xhi;          // upper end of the bracket

    // A root of f in [lower, upper], located to within tol. Throws std::range_error when
    // lower >= upper, when f(lower) and f(upper) do not have opposite signs (a root exactly at
    // an end included), or when maxit iterations do not reach the tolerance.
    double zeroin(Function1D& f, double lower = xlo, double upper = xhi, double tol = EPS,
                  int maxit = MAXITER);
};

}  // namespace tandrel

#endif  // TANDREL_NUMERICS_H
