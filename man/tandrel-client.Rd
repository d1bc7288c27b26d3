\name{tandrel-client}
\alias{tandrel-client}
\title{Using tandrel's C++ classes from another package or a sourceCpp file}
\description{
  Client code includes \code{<tandrel.h>} (in place of \code{<Rcpp.h>}) and
  uses the classes of namespace \code{tandrel}. It needs no link flags: the
  public headers define every function of the library as an inline call
  through a table of function pointers that tandrel registers with
  \code{R_RegisterCCallable} when it is loaded. The client fetches the table
  once, from whichever tandrel namespace is loaded, so it keeps working when
  tandrel moves to another library directory or is reinstalled, it builds on
  every platform R runs on, and the process-wide switches exist once, in the
  loaded tandrel, for the library and every client.
}
\section{A client package}{
  \describe{
    \item{DESCRIPTION}{\code{LinkingTo: Rcpp, tandrel} and
      \code{Imports: Rcpp, tandrel}.}
    \item{NAMESPACE}{\code{import(tandrel)} (or an \code{importFrom} of any
      tandrel function), beside the usual
      \code{useDynLib(<pkg>, .registration = TRUE)} and
      \code{importFrom(Rcpp, evalCpp)}.}
    \item{src/}{sources that include \code{<tandrel.h>} first. The headers
      need C++14: with R before 4.3, \file{src/Makevars} (and
      \file{Makevars.win}) say \code{CXX_STD = CXX14}, since R 4.2 on Windows
      would compile C++11; an older standard stops the build with an error
      that says so. No \code{PKG_LIBS}.}
    \item{src/<pkg>_types.h}{holding \code{#include <tandrel.h>}, when exported
      functions take or return tandrel types, so that the
      \file{RcppExports.cpp} that \code{Rcpp::compileAttributes} writes sees
      their conversions. Write those types with their namespace
      (\code{tandrel::DataFrame}, not \code{DataFrame} after
      \code{using namespace tandrel}): the generated file has only
      \code{using namespace Rcpp}, where a bare \code{DataFrame} is
      \code{Rcpp::DataFrame}, and the client would fail when it is loaded.}
  }
  \code{Rcpp::compileAttributes} (as devtools and RStudio run it on every
  build) puts \code{#include <tandrel.h>} ahead of \code{<Rcpp.h>} in the
  generated \file{RcppExports.cpp}. \code{\link{packageSkeleton}} writes a
  package with all of the above that installs and passes \code{R CMD check}
  as written. A complete example, whose exports the test suite generates
  before installing and calling it, is installed in
  \code{system.file("examples", "client", package = "tandrel")}.
}
\section{A sourceCpp file}{
  \preformatted{// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

// [[Rcpp::export]]
std::complex<double> gammaOf(std::complex<double> z) { return tandrel::cgamma(z); }}
  \code{Rcpp::cppFunction(code, depends = "tandrel")} and
  \code{Rcpp::evalCpp(code, depends = "tandrel")} work the same way.
}
\section{Versions and class layouts}{
  The table carries a version and its size. A client built against the
  headers of a tandrel whose table is newer than that of the tandrel it is
  loaded with stops at its first call into the library with the error
  \preformatted{tandrel: this code was built against version N of tandrel's native
API, but the loaded tandrel provides version M: install a newer tandrel,
or reinstall this package against the tandrel in use}
  New functions are appended to the table, so a client built against an
  older tandrel keeps working with a newer one, as long as the classes it
  allocates (a \code{DataFrame} on its stack, a vector of \code{FinDate})
  have the layout they have in the loaded library. So the client asks for
  the table with the size and alignment its headers give every such class
  (and the standard and Rcpp types passed through the table), and a layout
  revision that counts changes sizes would not show. A client whose view
  differs stops at its first call, before anything reaches the library:
  \preformatted{tandrel: this code was built against tandrel 0.2.0 (native API
version 6), whose class layouts differ from those of the loaded tandrel
0.3.0 (native API version 7): tandrel::DataFrame has 88 bytes aligned to 8
there and 104 bytes aligned to 8 here. Reinstall the package against the
installed tandrel.}
  Clients built against table versions 4 and 5, which predate the check,
  work as long as the layouts have not changed since (revision 1) and are
  otherwise refused by every function with
  \preformatted{tandrel: this code was built against an earlier tandrel (native
API version 5 or earlier), whose class layouts differ from those of the
loaded tandrel ...}
  The rule for tandrel's own changes is written at the top of
  \file{include/tandrel/api/entries.h}: every entry is frozen, new ones are
  appended and raise the version, and any change of a data member of a
  listed class raises the layout revision.
}
\section{Exceptions}{
  No C++ exception crosses from one package's shared object to another's.
  The library catches what it throws and the client's inline code throws
  it again, of the same type and with the same text: \code{std::range_error}
  and the other standard exception types, Rcpp's exception classes
  (\code{Rcpp::not_compatible}, \code{Rcpp::index_out_of_bounds},
  \code{Rcpp::not_a_matrix}, \code{Rcpp::eval_error},
  \code{Rcpp::no_such_env}, \dots), Rcpp's interrupt and the unwinding of an
  R error caught by Rcpp. A standard exception of another type arrives as a
  \code{std::runtime_error} with its text, any other exception as one that
  Rcpp reports as of unknown type. The functions that the minimizer and the
  root finder call back run in the client: whatever they throw is kept
  there and rethrown, unchanged, once the library has returned.
}
\section{Switches}{
  \code{FinDate::adjustFebruary}, the six \code{FinEnum::num*} counts,
  \code{defaultAdjustment}, \code{DataFrame::useRcppDate_} and
  \code{ZooSeries::useRcppDate_} are, in client code, small objects that
  read and write the one variable of the loaded tandrel. Assignment,
  conversion to \code{bool} or \code{int}, binding a reference
  (\code{bool& flag = tandrel::DataFrame::useRcppDate_}) and taking the
  address all work; \code{auto} copies and variadic arguments
  (\code{Rprintf}) do not compile: convert first
  (\code{bool(FinDate::adjustFebruary)}).
}
\section{Old Makevars}{
  \code{\link{LdFlags}()} returns an empty string, so a \file{Makevars}
  with \code{PKG_LIBS = `$(R_HOME)/bin/Rscript -e "tandrel::LdFlags()"`}
  still builds; the line can go.
}
\seealso{
  \code{\link{LdFlags}}; the classes: \link{tandrel-calendar},
  \link{tandrel-containers}, \link{tandrel-frames}, \link{tandrel-series},
  \link{tandrel-numerics}.
}
\keyword{interface}
