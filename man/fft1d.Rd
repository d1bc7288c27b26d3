\name{fft1d}
\alias{fft1d}
\alias{fft2d}
\title{Fourier transforms computed by stats::fft}
\description{
  Both functions pass their argument unchanged to \code{\link[stats]{fft}}
  of package \pkg{stats} (never to another \code{fft} on the search path)
  and return its result. As with \code{fft}, a matrix or array is
  transformed in every dimension and the inverse transform is
  unnormalised.
}
\usage{
fft1d(x, inverse = FALSE)
fft2d(x, inverse = FALSE)
}
\arguments{
  \item{x}{anything \code{stats::fft} accepts.}
  \item{inverse}{a single value converted to logical; any non-zero value
    and \code{NA} mean the inverse transform.}
}
\value{What \code{stats::fft(x, inverse)} returns.}
\examples{
x <- c(1, 2, 3, 4)
fft1d(x)
fft1d(fft1d(x), inverse = TRUE) / length(x)
fft2d(matrix(1, 2, 2))
}
