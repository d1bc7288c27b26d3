\name{tandrelclient}
\alias{tandrelclient}
\alias{gammaTimesPower}
\alias{nextBusinessDay}
\alias{dayCount}
\alias{setAdjustFebruary}
\title{A package whose C++ code uses tandrel}
\description{
  Each function is a few lines of C++ that call tandrel's classes.
}
\usage{
gammaTimesPower(z, x, n)
nextBusinessDay(date)
dayCount(from, to, convention)
setAdjustFebruary(value)
}
\arguments{
  \item{z}{a complex number.}
  \item{x}{a number.}
  \item{n}{an integer power.}
  \item{date, from, to}{dates, each an R Date of length 1.}
  \item{convention}{the display name of a day-count convention, such as
    \code{"ACT/360"} or \code{"30/360 Euro"}.}
  \item{value}{whether the 30/360 PSA day counts treat the end of February
    as the 30th.}
}
\value{
  \code{gammaTimesPower}: the gamma function of \code{z} times \code{x} to
  the \code{n}-th power. \code{nextBusinessDay}: the first weekday after
  \code{date}. \code{dayCount}: the days from \code{from} to \code{to}
  under the convention. \code{setAdjustFebruary}: the setting it replaced.
}
\examples{
gammaTimesPower(5 + 0i, 2, -3)
nextBusinessDay(as.Date("2024-03-08"))
dayCount(as.Date("2024-01-31"), as.Date("2024-03-31"), "30/360 Euro")
previous <- setAdjustFebruary(FALSE)
setAdjustFebruary(previous)
}
