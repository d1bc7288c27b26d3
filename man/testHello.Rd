\name{testHello}
\alias{testHello}
\title{Check that the tandrel library is loaded}
\description{
  Calls into the package's shared library and returns a fresh character
  vector, showing that the native code is loaded and callable.
}
\usage{
testHello()
}
\value{A character vector of length one, \code{"hello world"}.}
\examples{
testHello()
}
