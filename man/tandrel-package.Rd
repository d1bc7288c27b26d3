\name{tandrel-package}
\alias{tandrel-package}
\alias{tandrel}
\docType{package}
\title{Financial calendar, R object containers and numerical routines for C++}
\description{
  tandrel is mostly a C++ library for other packages and for
  \code{Rcpp::sourceCpp} files: include \code{<tandrel.h>} and use its
  classes in namespace \code{tandrel} (see \link{tandrel-client}). From R it
  offers \code{\link{testHello}}, \code{\link{cgamma}},
  \code{\link{fft1d}} / \code{\link{fft2d}}, and the financial calendar with
  the C++ names (\code{\link{diffDays}}, \code{\link{yearFrac}},
  \code{\link{isBusDay}} and the rolls, \code{\link{addMonths}},
  \code{\link{serialNumber}}, ...; see \link{calendar-conventions}).
}
