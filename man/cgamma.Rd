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

  No errors are raised for invalid points: \code{cgamma(0)} is
  \code{NaN+NaNi}, the negative integers give huge finite values, and real
  parts above about 142 overflow to non-finite values.
}
\examples{
cgamma(c(1, 2, 5, 0.5))     # 1, 1, 24, sqrt(pi)
cgamma(1 + 1i)
cgamma(matrix(1:4, 2))
}
