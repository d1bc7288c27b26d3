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

// ---- Bound-constrained minimizer -----------------------------------------------------------

// ---- One-dimensional root finder -----------------------------------------------------------

}  // namespace tandrel

#endif  // TANDREL_NUMERICS_H
