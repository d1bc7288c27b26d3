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

  A \code{DataFrame} reads any data frame, subclasses included (a tibble, a
  data.table, \code{groupedData}, \dots), and gives every column one of eight
  kinds: numeric, integer, character, factor and logical vectors keep their
  values; a numeric column whose first class is \code{"Date"} holds dates
  (as \code{FinDate}, or \code{RcppDate} when the static switch
  \code{DataFrame::useRcppDate_} is true), and one whose first class
  begins with \code{"POSIX"} holds date-times. A Date or POSIXct column
  stored as integers is an integer column.

  What goes back to R is what came in: a data frame whose columns a native
  caller left alone comes back \code{identical()} to the one that was read,
  by \code{operator SEXP} and by \code{Rcpp::wrap(std::move(frame))} alike.
  \itemize{
    \item the frame's class vector and every other attribute (labels,
      \code{na.action}, \dots) are kept. A data.table comes back with room
      for new columns and its self-reference, as data.table's own
      constructors leave it, so that \code{dt[, z := 1L]} and
      \code{data.table::set()} work on it at once, without a warning;
    \item row names go back as R stored them: automatic ones (and the
      numbers 1 to n) compact, integers as integers, strings as strings.
      Row names a native caller was handed to change (the non-const
      \code{getRowNames()}) go back as a character vector, or compact if
      they are still the automatic ones. In C++, \code{getRowNames()} gives
      automatic row names as \code{"1"}, \code{"2"}, \dots, making the
      strings only when it is first called;
    \item every column keeps its attributes (\code{label}, \code{units},
      \code{names}, a time zone, difftime's class and units, \code{AsIs},
      a \code{ts} column's \code{tsp}, \dots); a factor column keeps its
      levels as they are, unused ones and their order included, and stays
      ordered when it was;
    \item missing values stay missing in every column kind (see below).
  }
  A column that no kind holds exactly is refused with an error naming it: a
  list (a POSIXlt column is one), complex, raw or NULL column, a matrix or
  array column (a matrix added with \code{$<-} or \code{I()}, a
  \code{survival::Surv} column; a one-dimensional array counts as a
  vector), and a column with a class whose values a native column cannot
  hold, such as \code{bit64::integer64}, whose doubles hold 64-bit
  integers. The classes a column may carry are \code{factor},
  \code{ordered}, \code{Date}, \code{POSIXct}, \code{POSIXt},
  \code{difftime}, \code{hms}, \code{AsIs}, \code{ts}, \code{noquote},
  \code{table}, \code{roman}, \code{octmode}, \code{hexmode},
  \code{units}, \code{labelled}, \code{haven_labelled},
  \code{haven_labelled_spss}, \code{vctrs_vctr} and the base type names
  (\code{integer}, \code{double}, \code{numeric}, \code{character},
  \code{logical}).

  A \code{Factor} built from strings takes its levels in byte order, not in
  the locale's collation order. Columns and frames a native caller builds
  carry no kept attributes: their factor columns have the class
  \code{"factor"} (or \code{c("ordered", "factor")}), their date-time
  columns \code{c("POSIXt", "POSIXct")} and no time zone, and their row
  names go back as a character vector.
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
      \code{isOrdered()}, \code{print()}. \code{Factor(SEXP)} accepts the
      classes \code{"factor"} and \code{c("ordered", "factor")}; the
      constructor from positions takes an optional \code{ordered} flag.}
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
      its kind only; \code{isMissing(i)} tells whether row \code{i} is
      missing (see below). Copies are deep, and keep what the column came
      with.}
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
  Every missing value comes back to R as the same \code{NA}, and
  \code{FrameColumn::isMissing(i)} is true for it.
  \describe{
    \item{Numbers}{\code{NA}, \code{NaN} and infinite values of numeric,
      integer and date-time columns are kept as they are.}
    \item{Character}{a missing string reads as the two-letter string
      \code{"NA"}; the column remembers the rows that were missing, and such
      a row goes back as \code{NA_character_} while it still holds
      \code{"NA"}. A row a native caller gave another value goes back with
      that value.}
    \item{Logical}{a missing logical value reads as \code{TRUE}, and goes
      back as \code{NA} in the same way while it still holds \code{TRUE}.}
    \item{Dates}{a missing date reads as 1970-01-01 and goes back as
      \code{NA} while it still holds that day. A Date column holding
      \code{NaN}, an infinite value, a part of a day or a day beyond the
      range of the calendar is refused with an error naming the column and
      the row.}
    \item{Factors}{a missing code is a missing observation: it comes back as
      \code{NA}, prints as \code{NA}, and
      \code{Factor::getLevelIndex} gives \code{Factor::missingLevel} (-1)
      for it. A code outside the levels is refused with an error.}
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
      "DataFrame constr: column 'NAME' is a list; a native column holds
      numbers, strings, logicals, factors, dates or datetimes" (or "is
      complex", "is raw", "is NULL", "is of type TYPE"),
      "DataFrame constr: column 'NAME' has class "CLASS", whose values a
      native column cannot hold exactly",
      "DataFrame constr: column 'NAME' has dim N x M; a column must be a
      vector",
      "Factor code out of range in DataFrame constr",
      "DataFrame constr: Date column 'NAME' row N is NaN",
      "DataFrame constr: Date column 'NAME' row N is not a whole number of
      days",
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
