\name{tandrel-containers}
\alias{tandrel-containers}
\alias{CNumericVector}
\alias{CNumericMatrix}
\alias{CDateVector}
\alias{CDatetimeVector}
\alias{RcppDate}
\alias{RcppDatetime}
\alias{RcppVector}
\title{Vectors, matrices, dates and the shape helpers for C++ code}
\description{
  Headers \file{tandrel/containers.h}, \file{tandrel/classic.h} and
  \file{tandrel/interface.h} (all included by \file{tandrel.h}). Each
  container holds a plain native copy of an R object, refers to no R object
  after construction, and goes back to R as a new object through its
  \code{operator SEXP()} or \code{Rcpp::wrap}.
}
\section{Containers (namespace tandrel)}{
  \describe{
    \item{CNumericVector}{from an \code{Rcpp::NumericVector} of at least one
      element; \code{size()}, \code{operator[](int)}; back to R as a
      numeric vector without attributes.}
    \item{CNumericMatrix}{from an \code{Rcpp::NumericMatrix} with at least one
      row and one column, held row by row; \code{nrow()}, \code{ncol()},
      \code{operator()(i, j)}, \code{row(i)} (a \code{std::vector<double>}
      that native code may resize); back to R with as many columns as the
      first row has values, a shorter row leaving zeros at its end.}
    \item{CDateVector}{from an \code{Rcpp::NumericVector} of R day counts (its
      class is not consulted), as \code{FinDate} values, each truncated
      toward zero; \code{size()}, \code{operator[](int)}; back to R as a
      "Date" vector.}
    \item{CDatetimeVector}{from an \code{Rcpp::NumericVector} of POSIXct
      seconds, as \code{RcppDatetime} values (NA stays NA);
      \code{size()}, \code{operator[](int)}; back to R with class
      \code{c("POSIXt", "POSIXct")} and no time zone.}
  }
}
\section{Classic value types (global namespace)}{
  \describe{
    \item{RcppDate}{a proleptic Gregorian date: \code{RcppDate()}
      (1970-01-01), \code{RcppDate(int rdays)}, \code{RcppDate(month, day,
      year)} (a day that exists); \code{getJDN()}, \code{getMonth()},
      \code{getDay()}, \code{getYear()}; compared and subtracted by the day
      number; \code{os << date} writes year-month-day without padding
      (\code{"2010-3-4"}); \code{Rcpp::wrap} gives an R Date.
      \code{RcppDate::R_Offset} is 2440588.}
    \item{RcppDatetime}{an instant as POSIXct seconds:
      \code{RcppDatetime(seconds)}, \code{getFractionalTimestamp()};
      compared and subtracted by the seconds; \code{os << datetime} writes
      the local time as \code{"\%Y-\%m-\%d \%H:\%M:\%S"} and \code{".\%06d"}
      microseconds (rounded), or \code{"NA"}: the time in R's time zone
      (\env{TZ}) as \code{as.POSIXlt} gives it, so the same on every
      platform; \code{Rcpp::wrap} gives a POSIXct.}
    \item{RcppVector<T>}{(\code{double} or \code{int}) from a size, a
      \code{std::vector<T>} or an R vector (coerced by Rcpp);
      \code{size()}, \code{operator()(int)} (checked), \code{stlVector()}.}
  }
}
\section{Helpers (namespace tandrel)}{
  \code{getRDims(x)} gives the \code{dim} attribute as a
  \code{std::vector<int>} (empty without one); \code{setRDims(x, dims)} sets
  it, R refusing dims that do not fit \code{x} with its own error;
  \code{to_string(value)} is what \code{operator<<} writes under a stream's
  default format; \code{Rcpp::datetimeClass} holds \code{"POSIXt"},
  \code{"POSIXct"}; \code{guardRCall(body)} runs the body of an
  \code{extern "C"} \code{.Call} routine and turns every exception into an
  R error the way Rcpp does.
}
\section{Errors}{
  \code{std::range_error} with the texts "CNumericVector: invalid size",
  "CNumericMatrix: invalid size", "CDateVector: invalid size",
  "CDatetimeVector: invalid size", "CDateVector: element N is NA",
  "CDateVector: element N is outside the range of day numbers",
  "<container>: index out of range: I (size N)" for an element access
  outside a container, "RcppDate: invalid date",
  "RcppDate: day count out of range", "RcppVector: invalid size",
  "RcppVector: invalid size: N", "RcppVector: subscript out of range: I",
  "Invalid dims in setRDims" (an empty dims vector).
  \code{Rcpp::index_out_of_bounds} "index out of bounds" when a
  \code{CNumericMatrix} row grew longer than the first; Rcpp's own
  conversions raise \code{Rcpp::not_compatible} or \code{Rcpp::not_a_matrix}
  with Rcpp's texts.
}
\seealso{
  \link{tandrel-client} for setting up a client, \link{tandrel-calendar}
  for \code{FinDate}.
}
\keyword{interface}
