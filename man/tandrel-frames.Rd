\name{tandrel-frames}
\alias{tandrel-frames}
\alias{tandrel-dataframes}
\alias{Factor}
\alias{FrameColumn}
\alias{DataFrame}
\alias{COLTYPE}
\title{Factors and data frames for C++ code that uses tandrel}
\description{
  The C++ classes \code{tandrel::Factor}, \code{tandrel::FrameColumn} and
  \code{tandrel::DataFrame} (header \file{tandrel/frames.h}, included by
  \file{tandrel.h}) hold native copies of R factors and data frames. They
  are built from R objects, changed by native code, and returned to R with
  \code{Rcpp::wrap} or their conversion to \code{SEXP}.

  A \code{DataFrame} gives every column one of eight kinds: numeric,
  integer, character, factor and logical vectors keep their values; a
  numeric column whose first class is \code{"Date"} holds dates (as
  \code{FinDate}, or \code{RcppDate} when the static switch
  \code{DataFrame::useRcppDate_} is true), and one whose first class
  begins with \code{"POSIX"} holds date-times. Any other class on a numeric
  column (\code{difftime}, for instance) is dropped, and a Date or POSIXct
  column stored as integers becomes an integer column. Complex, raw and list
  columns are refused, and so are matrix and array columns (a matrix added
  with \code{$<-} or \code{I()}, a \code{survival::Surv} column): a column
  must be a vector, and a one-dimensional array counts as one.

  On the way back to R:
  \itemize{
    \item automatic row names (and others R stores compactly, as the
      numbers 1 to n) go back in R's compact form, unless native code
      changed them; all other row names come back as character. In C++,
      \code{getRowNames()} gives automatic row names as \code{"1"},
      \code{"2"}, \dots, making the strings only when it is first called;
    \item a factor column keeps only the levels that occur, sorted by byte
      value (\code{"B"} before \code{"a"}), and an ordered factor becomes
      an ordinary one; a \code{Factor} built from an R factor directly keeps
      R's levels and their order;
    \item date-time columns carry the class \code{c("POSIXt", "POSIXct")}
      and no time zone;
    \item a factor built from strings takes its levels in byte order, not
      in the locale's collation order.
  }
}
\section{The classes}{
  \describe{
    \item{Factor}{from strings (\code{Factor(std::vector<std::string>)}: the
      levels are the distinct values in byte order), from an R factor
      (\code{Factor(SEXP)}: its labels and codes as they are, unused levels
      included), or from level positions counted from 0 and labels;
      \code{getNumObservations()}, \code{getNumLevels()},
      \code{getLevelIndex(i)} (\code{Factor::missingLevel}, -1, for a missing
      observation), \code{isMissing(i)}, \code{getLevelName(k)},
      \code{print()}.}
    \item{FrameColumn}{one typed column, built from a \code{std::vector} of
      \code{double}, \code{int}, \code{std::string}, \code{bool},
      \code{FinDate}, \code{RcppDate} or \code{RcppDatetime}, or from a
      \code{Factor}; \code{getColType()} (\code{COLTYPE}: \code{DOUBLE} 0,
      \code{INT} 1, \code{STRING} 2, \code{FACTOR} 3, \code{LOGICAL} 4,
      \code{FINDATE} 5, \code{RCPPDATE} 6, \code{RCPPDATETIME} 7),
      \code{size()}, \code{print()} and the accessors \code{getDoubleVec()},
      \code{getIntVec()}, \code{getStringVec()}, \code{getBoolVec()},
      \code{getFinDateVec()}, \code{getRcppDateVec()},
      \code{getRcppDatetimeVec()}, \code{getFactor()}, each for a column of
      its kind only. Copies are deep.}
    \item{DataFrame}{\code{DataFrame(SEXP)} from an R data frame, or
      \code{DataFrame(rowNames, colNames, columns)}; \code{getRowNames()},
      \code{getColNames()}, \code{getColumns()}; \code{operator SEXP()} and
      \code{Rcpp::wrap} give a new data frame. The switch
      \code{DataFrame::useRcppDate_} (default \code{false}) is one variable
      per process (see \link{tandrel-client}).}
  }
}
\section{Text}{
  Strings are read from R as UTF-8, whatever their declared encoding
  (latin1, UTF-8 or the locale's own), and go back to R marked UTF-8 (ASCII
  text stays unmarked), so text comes back \code{identical()} to what went
  in under any locale, the C locale included. In the C++ objects every
  string holds UTF-8. A string in \code{"bytes"} encoding has no text to
  translate: it is refused with an error that names the column, the row
  names, the column names or the levels it was found in.
}
\section{Missing values}{
  \describe{
    \item{Numbers}{\code{NA}, \code{NaN} and infinite values of numeric and
      integer columns are kept as they are.}
    \item{Character}{a missing string becomes the two-letter string
      \code{"NA"}; it comes back to R as \code{"NA"}, not as
      \code{NA_character_}. The same holds for a missing factor level label.}
    \item{Logical}{a missing logical value becomes \code{TRUE}: logical
      columns come back holding only \code{TRUE} and \code{FALSE}.}
    \item{Factors}{a missing code is a missing observation: it comes back as
      \code{NA}, prints as \code{NA}, and
      \code{Factor::getLevelIndex} gives \code{Factor::missingLevel} (-1)
      for it. A code outside the levels is refused with an error.}
    \item{Dates}{a Date column holding \code{NA}, \code{NaN}, an infinite
      value or a day beyond the range of the calendar is refused with an
      error naming the column and the row; fractional days are truncated
      toward zero. Date-time columns keep \code{NA} and print it as
      \code{NA}.}
  }
}
\section{Errors}{
  Every failure is a C++ exception that reaches R as an error of class
  \code{std::range_error} (or an Rcpp exception class where Rcpp's own
  conversion fails). A \code{DataFrame} whose columns a native caller made
  shorter than its row names, or fewer than its column names, is refused
  when it is converted, and strings holding an embedded nul cannot be sent
  to R. The texts:
  \describe{
    \item{Factor}{"Invalid SEXP in Factor constructor", "Factor code out of
      range in Factor constructor", "Factor index out of range",
      "Factor level number out of range".}
    \item{FrameColumn}{"Invalid call to " followed by the accessor's name.}
    \item{DataFrame}{"Invalid class in DataFrame constr",
      "DataFrame constr: the columns are not a list",
      "columnList has zero size in DataFrame constr",
      "Too many rows in DataFrame constr",
      "DataFrame constr unsupported data frame column type.",
      "Factor code out of range in DataFrame constr",
      "DataFrame constr: Date column 'NAME' row N is NA",
      "DataFrame constr: Date column 'NAME' row N is outside the range of day
      numbers", "No row.names attribute in DataFrame",
      "row.names length differs from the columns in DataFrame constr",
      "DataFrame: number of column names differs from number of columns",
      "DataFrame: column length differs from number of row names",
      "Fewer columns than column names in DataFrame wrap",
      "Column shorter than row names in DataFrame wrap",
      "String with embedded nul cannot be sent to R",
      "String too long to be sent to R".}
  }
}
\seealso{
  \link{tandrel-client} for setting up a client.
}
\examples{
\donttest{
# Client code compiled on the fly (a package would put it in src/ with
# LinkingTo: tandrel); compiling takes a few seconds.
Rcpp::sourceCpp(code = '
// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

// [[Rcpp::export]]
SEXP roundTrip(SEXP df) { return Rcpp::wrap(tandrel::DataFrame(df)); }
')
frame <- data.frame(x = c(1.5, 2), f = factor(c("b", "a")))
identical(roundTrip(frame), frame)
}
}
\keyword{interface}
