\name{LdFlags}
\alias{LdFlags}
\alias{CxxFlags}
\alias{inlineCxxPlugin}
\title{Build settings for C++ code that uses tandrel}
\description{
  \code{CxxFlags} gives the preprocessor flag that finds tandrel's headers;
  \code{inlineCxxPlugin} is the plugin through which Rcpp builds code that
  uses tandrel: \code{Rcpp::sourceCpp} for a file that declares
  \code{// [[Rcpp::depends(tandrel)]]}, \code{Rcpp::cppFunction} and
  \code{Rcpp::evalCpp} with \code{depends = "tandrel"}, and
  \code{Rcpp::compileAttributes} for a package with \code{LinkingTo: tandrel}
  (it puts \code{#include <tandrel.h>} ahead of \code{<Rcpp.h>} in the
  generated \file{RcppExports.cpp}).
  \code{LdFlags} returns an empty string.

  Client code reaches the library through the table of functions that
  tandrel registers with \code{R_RegisterCCallable} when it is loaded, never
  through the linker (see \link{tandrel-client}), so there is nothing to
  link: \code{LdFlags} is kept so that \file{Makevars} files written for
  earlier versions still build.
}
\usage{
LdFlags(print = TRUE)
CxxFlags(print = TRUE)
inlineCxxPlugin(...)
}
\arguments{
  \item{print}{whether to write the flags to standard output, as a
    package's \file{Makevars} reads them.}
  \item{...}{ignored.}
}
\value{
  \code{LdFlags} and \code{CxxFlags}: the flags, invisibly (the include
  path in double quotes, so that it may contain spaces).
  \code{inlineCxxPlugin}: a list of build settings in the form of
  \code{Rcpp::Rcpp.plugin.maker}: the includes, no libraries, and, for R
  before 4.3, \code{USE_CXX14 = "yes"}, since the headers need C++14.
}
\details{
  A package needs only \code{LinkingTo: Rcpp, tandrel} in its DESCRIPTION
  and, for R before 4.3, \code{CXX_STD = CXX14} in \file{src/Makevars};
  its sources include \code{<tandrel.h>} first. \code{\link{packageSkeleton}}
  writes such a package.
}
\examples{
CxxFlags()
LdFlags()
cat(inlineCxxPlugin()$includes)
}
\keyword{interface}
