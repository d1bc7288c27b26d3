\name{LdFlags}
\alias{LdFlags}
\alias{CxxFlags}
\alias{inlineCxxPlugin}
\title{Build settings for C++ code that uses tandrel}
\description{
  \code{CxxFlags} gives the preprocessor flag that finds tandrel's headers;
  \code{inlineCxxPlugin} is the plugin that \code{Rcpp::sourceCpp} uses for
  a file that declares \code{// [[Rcpp::depends(tandrel)]]}.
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
  \code{inlineCxxPlugin}: a list of build settings with the include path
  and no libraries.
}
\details{
  A package needs only \code{LinkingTo: Rcpp, tandrel} in its DESCRIPTION;
  its sources include \code{<tandrel.h>} first.
}
\examples{
CxxFlags()
LdFlags()
}
\keyword{interface}
