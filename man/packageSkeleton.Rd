\name{packageSkeleton}
\alias{packageSkeleton}
\title{A new package whose C++ code uses tandrel}
\description{
  Writes a minimal client package: a DESCRIPTION with \code{LinkingTo} and
  \code{Imports} of Rcpp and tandrel, a NAMESPACE, \file{src/Makevars}
  asking for C++14, a types header for the generated exports, one example
  function that uses \code{FinDate} and \code{DataFrame}, its help page and
  a testthat test. \code{Rcpp::compileAttributes} has been run on it, so it
  installs and passes \code{R CMD check} as written.
}
\usage{
packageSkeleton(name, path = ".")
}
\arguments{
  \item{name}{the package's name: letters, digits and dots, starting with a
    letter and not ending with a dot.}
  \item{path}{an existing directory; the package is written to
    \code{file.path(path, name)}, which must not exist yet.}
}
\value{
  The package's directory, invisibly.
}
\seealso{
  \link{tandrel-client} for what a client package needs.
}
\examples{
root <- packageSkeleton("settlement", tempdir())
list.files(root, recursive = TRUE)
unlink(root, recursive = TRUE)
}
\keyword{interface}
