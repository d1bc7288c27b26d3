\name{PRICE}
\alias{PRICE}
\alias{YIELD}
\alias{DURATION}
\alias{MDURATION}
\alias{ODDFPRICE}
\alias{ODDFYIELD}
\alias{ODDLPRICE}
\alias{ODDLYIELD}
\title{Spreadsheet bond functions: price, yield and duration}
\description{
  The spreadsheet's functions for coupon bonds, under its names and argument
  orders, vectorised: price per 100 face value from a yield, the yield of a
  price, Macaulay and modified duration, and the same for bonds with an odd
  first or last coupon period. Each is the package's bond engine (see
  \code{\link{bond}}) under the spreadsheet's conventions.
}
\usage{
PRICE(settlement, maturity, rate, yld, redemption, frequency, basis = 0)
YIELD(settlement, maturity, rate, pr, redemption, frequency, basis = 0)
DURATION(settlement, maturity, coupon, yld, frequency, basis = 0)
MDURATION(settlement, maturity, coupon, yld, frequency, basis = 0)
ODDFPRICE(settlement, maturity, issue, first_coupon, rate, yld, redemption,
          frequency, basis = 0)
ODDFYIELD(settlement, maturity, issue, first_coupon, rate, pr, redemption,
          frequency, basis = 0)
ODDLPRICE(settlement, maturity, last_interest, rate, yld, redemption,
          frequency, basis = 0)
ODDLYIELD(settlement, maturity, last_interest, rate, pr, redemption,
          frequency, basis = 0)
}
\arguments{
  \item{settlement, maturity, issue, first_coupon, last_interest}{dates (Date,
    POSIXct or \code{"YYYY-MM-DD"} text).}
  \item{rate, coupon}{annual coupon rates (0.0575 for 5.75\%).}
  \item{yld}{annual yields, compounded at the coupon frequency.}
  \item{pr}{clean prices per 100 face value.}
  \item{redemption}{redemption values per 100 face value.}
  \item{frequency}{coupons a year: 1, 2 or 4 (truncated to a whole number,
    as the spreadsheet does).}
  \item{basis}{the spreadsheet's day-count codes: 0 US (NASD) 30/360, 1
    actual/actual, 2 actual/360, 3 actual/365, 4 European 30/360.}
}
\details{
  All arguments are recycled to the longest; \code{NA} in any gives
  \code{NA}; the result keeps the names of the first argument.
  An element the spreadsheet answers with \code{#NUM!} or \code{#VALUE!}
  (settlement not before maturity, a negative rate or yield, a price or
  redemption not positive, a frequency or basis outside the codes, text that
  is no date, a first coupon off the schedule that runs back from maturity) is
  \code{NA}, and one warning names the function, how many elements, and the
  first of them with its reason.

  Coupon dates run back from maturity by 12 / \code{frequency} months; a
  maturity on the last day of its month keeps every coupon date at the end
  of its month. In a period of \eqn{E} days (actual days under basis 1, 360 /
  \code{frequency} under 0, 2 and 4, 365 / \code{frequency} under 3) with
  \eqn{A} days accrued and \eqn{DSC} left, the price of \eqn{N} remaining
  coupons \eqn{C = 100 \cdot rate / f} is
  \deqn{\frac{R}{(1+y/f)^{N-1+DSC/E}} + \sum_{k=1}^{N}
    \frac{C}{(1+y/f)^{k-1+DSC/E}} - C\frac{A}{E},}{R / (1 + y/f)^(N - 1 +
    DSC/E) + sum C / (1 + y/f)^(k - 1 + DSC/E) - C A/E,}
  summed in closed form; with one coupon left the discount is simple, \eqn{(R
  + C) / (1 + (DSC/E)(y/f)) - C A/E}. The spreadsheet's quirks are kept:
  under 30/360 \eqn{DSC} is \eqn{E - A}; under bases 2 and 3 \eqn{E} is a
  fixed length, so \eqn{A + DSC} need not be \eqn{E}. \code{YIELD} inverts
  \code{PRICE} to full precision (a closed form with one coupon left).
  \code{DURATION} is Macaulay duration in years; \code{MDURATION} is
  \code{DURATION / (1 + yld / frequency)}. Odd periods are split into
  quasi-coupon periods, each counted by its own length, as the spreadsheet's
  documented formulas do; the yield conventions are described in
  \link{bond-yields}.
}
\value{A double vector.}
\seealso{\code{\link{bond}} for bonds as objects, \link{bond-yields},
  \code{\link{COUPNUM}}, \code{\link{YEARFRAC}}}
\examples{
PRICE("2008-02-15", "2017-11-15", 0.0575, 0.065, 100, 2, 0)    # 94.63436162
YIELD("2008-02-15", "2016-11-15", 0.0575, 95.04287, 100, 2, 0) # 0.065
DURATION("2018-07-01", "2048-01-01", 0.08, 0.09, 2, 1)         # 10.9191453
MDURATION("2008-01-01", "2016-01-01", 0.08, 0.09, 2, 1)        # 5.73567
ODDFPRICE("2008-11-11", "2021-03-01", "2008-10-15", "2009-03-01",
          0.0785, 0.0625, 100, 2, 1)                           # 113.597717474079
ODDFYIELD("2008-11-11", "2021-03-01", "2008-10-15", "2009-03-01",
          0.0575, 84.50, 100, 2, 0)                            # 0.0772
ODDLPRICE("2008-02-07", "2008-06-15", "2007-10-15",
          0.0375, 0.0405, 100, 2, 0)                           # 99.87828601
ODDLYIELD("2008-04-20", "2008-06-15", "2007-12-24",
          0.0375, 99.875, 100, 2, 0)                           # 0.045192
# Vectorised, with NA and a warning for what the spreadsheet refuses:
PRICE(c(a = "2008-02-15", b = "2018-02-15"), "2017-11-15", 0.0575, 0.065, 100, 2)
}
