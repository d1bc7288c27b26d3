\name{tandrel-series}
\alias{tandrel-series}
\alias{ZooSeries}
\alias{ZooSeriesValidator}
\title{Time series for C++ code: ZooSeries}
\description{
  Header \file{tandrel/series.h} (included by \file{tandrel.h}), namespace
  \code{tandrel}. A \code{ZooSeries} is the native copy of a zoo, zooreg or
  xts object: numeric observations, one value (vector series) or one row of
  values (matrix series) per time stamp, the index, and the frequency asked
  of the R result. Rows are kept in the order they were given; going back to
  R lists them by index.
}
\section{ZooSeries}{
  \describe{
    \item{Construction}{from a \code{std::vector<double>} (vector data) or a
      \code{std::vector<std::vector<double>>} (one inner vector per row), an
      index vector of \code{int}, \code{double}, \code{FinDate},
      \code{RcppDate} or \code{RcppDatetime}, and a frequency; or
      \code{ZooSeries(SEXP)} from a zoo, zooreg or xts object (class
      \code{c("xts", "zoo")}) with numeric data and an integer, numeric,
      Date or POSIXct index (a Date index becomes \code{FinDate}, or
      \code{RcppDate} when \code{ZooSeries::useRcppDate_} is true; other
      index classes, yearmon, yearqtr and xts's seconds among them, are read
      as numbers). Integer and logical values are read as doubles.}
    \item{Reading}{\code{getIndexType()} (\code{IndexType}:
      \code{INDEX_INT} 0, \code{INDEX_DOUBLE} 1, \code{INDEX_FINDATE} 2,
      \code{INDEX_RCPPDATE} 3, \code{INDEX_RCPPDATETIME} 4),
      \code{getFrequency()}, \code{isMatrix()}, \code{isZooreg()},
      \code{getNrow()}, \code{getNcol()}; the vectors \code{indexInt()},
      \code{indexDouble()}, \code{indexFinDate()}, \code{indexRcppDate()},
      \code{indexRcppDatetime()}, \code{vectorDouble()},
      \code{matrixDouble()}, each only where the series keeps its data.}
    \item{Back to R}{\code{operator SEXP()} or \code{Rcpp::wrap}: a new zoo
      object with the rows in index order (equal stamps adjacent), of class
      \code{c("zooreg", "zoo")} with the frequency when the frequency is
      positive and every step times the frequency is a whole number (to
      within 1e-8), \code{"zoo"} otherwise. The series itself keeps its
      order. \code{print()} writes the series in stored order to the
      console.}
    \item{Round trip}{a series read from R goes back with what it came
      with, so that a series in index order comes back \code{identical()}:
      an xts object's class and other attributes, column names (and row
      names while the rows keep their places), the index's class and
      attributes (a time zone, yearmon, yearqtr, xts's \code{tclass} and
      \code{tzone}), and integer or logical values as integers or logicals,
      unless native code gave them values that storage cannot hold. A
      series built natively goes back with the classes of its index kind:
      \code{"Date"}, or \code{c("POSIXt", "POSIXct")} without a time zone.}
  }
  \code{ZooSeriesValidator<Index, Data>} gives the row order
  (\code{rowOrder()}), the regularity test (\code{isRegular(frequency)}) and
  the size check (\code{checkSizes(nrow, ncol)}) that the conversion uses,
  for the five index types and \code{double} or
  \code{std::vector<double>} data.
}
\section{Errors}{
  \code{std::range_error} with the texts "Invalid class in ZooSeries
  constructor", "Non-numeric data type in ZooSeries constructor",
  "ZooSeries: NA or non-finite value in Date index",
  "ZooSeries: Date index value out of range",
  "ZooSeries: Date index value is not a whole number of days",
  "ZooSeries: too many observations",
  "ZooSeries: index and data differ in number of rows",
  "ZooSeries: matrix rows differ in length",
  "ZooSeries add; zero length vector<DateTime>", and "Invalid call to "
  followed by the accessor's name for an accessor of data the series does
  not keep (\code{lookupError}).
}
\seealso{
  \link{tandrel-client} for setting up a client.
}
\keyword{interface}
