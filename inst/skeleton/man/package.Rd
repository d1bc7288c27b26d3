\name{@PKG@-package}
\alias{@PKG@-package}
\alias{@PKG@}
\docType{package}
\title{What the Package Does}
\description{
  A package whose C++ code uses the native classes of tandrel; see
  \code{\link{nextBusinessDays}}.
}
