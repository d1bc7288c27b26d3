\name{cgamma}
\alias{cgamma}
\title{Gamma function of complex arguments}
\description{
  Evaluates the gamma function at every element of a vector or matrix,
  using a Lanczos approximation (g = 7, nine coefficients) with the
  reflection formula for real parts below one half.
}
\usage{
cgamma(x)
}
\arguments{
  \item{x}{a vector or matrix of type logical, integer, double, raw or
    complex; other types are an error.}
}
\value{
  A complex vector of the same length, or for a matrix a complex matrix of
  the same dimensions. Only \code{dim} of a matrix is kept: names,
  dimnames and the dimensions of higher arrays are dropped.

  No errors are raised for invalid points. The result is finite wherever
  the modulus of the gamma function is representable, infinite where it
  overflows and zero where it underflows; its relative error is below 3e-13
  for real parts in [-170, 171.6] and imaginary parts in [-100, 100], and
  below 1e-12 within 1e-8 of a pole. The poles \code{0, -1, -2, \dots} give \code{NaN+NaNi},
  as \code{\link{gamma}} gives \code{NaN} there; so do non-finite
  arguments.
}
\examples{
cgamma(c(1, 2, 5, 0.5))     # 1, 1, 24, sqrt(pi)
cgamma(1 + 1i)
cgamma(matrix(1:4, 2))
}
