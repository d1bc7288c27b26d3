\name{LdFlags}
\alias{LdFlags}
\alias{CxxFlags}
\alias{inlineCxxPlugin}
\title{Build settings for C++ code that uses tandrel}
\description{
  \code{LdFlags} and \code{CxxFlags} give the linker and preprocessor
  flags a client needs; \code{inlineCxxPlugin} is the plugin that
  \code{Rcpp::sourceCpp} uses for a file that declares
  \code{// [[Rcpp::depends(tandrel)]]}.

  Clients link against the shared object of the installed package (with a
  run-time path to it), so that the process-wide switches of the library
  exist once, shared by tandrel and every client.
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
  \code{LdFlags} and \code{CxxFlags}: the flags, invisibly.
  \code{inlineCxxPlugin}: a list of build settings.
}
\details{
  A package adds \code{LinkingTo: Rcpp, tandrel} to its DESCRIPTION and
  \preformatted{PKG_LIBS = `$(R_HOME)/bin/Rscript -e "tandrel::LdFlags()"`}
  to \file{src/Makevars}; its sources include \code{<tandrel.h>} first.
  A complete example package is installed in
  \code{system.file("examples", "client", package = "tandrel")}.
}
\examples{
LdFlags()
CxxFlags()
}
