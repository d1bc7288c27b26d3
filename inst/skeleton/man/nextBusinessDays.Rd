\name{nextBusinessDays}
\alias{nextBusinessDays}
\title{The Weekday After Each Date of a Data Frame}
\description{
  Adds a column \code{next} to a data frame: the weekday after each date of
  one of its Date columns, computed in C++ with tandrel's \code{FinDate}.
}
\usage{
nextBusinessDays(frame, column)
}
\arguments{
  \item{frame}{a data frame.}
  \item{column}{the name of a Date column of \code{frame}.}
}
\value{
  \code{frame} with the column \code{next} appended.
}
\examples{
trades <- data.frame(id = 1:3, traded = as.Date(c("2024-03-08", "2024-03-11", "2024-03-15")))
nextBusinessDays(trades, "traded")
}
