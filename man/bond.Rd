\name{bond}
\alias{bond}
\alias{bondSchedule}
\alias{bondCashFlows}
\alias{bondAccrued}
\alias{bondPrice}
\alias{bondYield}
\alias{bondDuration}
\alias{bondConvexity}
\alias{print.bond}
\title{Fixed-rate bonds}
\description{
  A bond described by its terms, and its schedule, cash flows, accrued
  interest, price, yield, duration and convexity at settlement dates, per 100
  face value. The same engine serves C++ clients (\code{tandrel::Bond} in
  \code{tandrel/bonds.h}) and the spreadsheet functions (\code{\link{PRICE}}).
}
\usage{
bond(maturity, coupon, frequency = 2, convention = "ACT/ACT ICMA",
     issue = NULL, firstCoupon = NULL, lastCoupon = NULL, redemption = 100,
     endOfMonth = TRUE, calendar = NULL, yieldConvention = "Street")
bondSchedule(bond)
bondCashFlows(bond, settlement = NULL)
bondAccrued(bond, settlement)
bondPrice(bond, settlement, yield, clean = TRUE)
bondYield(bond, settlement, price, clean = TRUE)
bondDuration(bond, settlement, yield, type = "modified")
bondConvexity(bond, settlement, yield)
\method{print}{bond}(x, ...)
}
\arguments{
  \item{maturity, issue, firstCoupon, lastCoupon}{single dates (Date, POSIXct
    or \code{"YYYY-MM-DD"} text). \code{issue} is the dated date;
    \code{firstCoupon} the first coupon date of an odd (short or long) first
    period, which needs \code{issue} and must lie on the schedule;
    \code{lastCoupon} the penultimate coupon date of an odd last period, from
    which the regular dates then run back.}
  \item{coupon}{the annual coupon rate (0.05 for 5\%).}
  \item{frequency}{coupons a year: 1, 2, 4 or 12.}
  \item{convention}{the day count: \code{"ACT/ACT ICMA"} (actual days over
    the actual days of the period), \code{"30/360 US"} (NASD, the last day of
    February counted as the 30th) or one of \code{\link{dayCountConventions}()}.}
  \item{redemption}{the amount repaid at maturity per 100 face value.}
  \item{endOfMonth}{whether a maturity on the last day of its month keeps
    every coupon date on the last day of its month.}
  \item{calendar}{\code{NULL} (payment dates unadjusted), a calendar name or a
    \code{\link{businessCalendar}}: payments on a closed day move to the
    following business day.}
  \item{yieldConvention}{\code{"Street"}, \code{"Moosmuller"} or
    \code{"Braess-Fangmeyer"}; see \link{bond-yields}.}
  \item{bond, x}{a bond made by \code{bond()}.}
  \item{settlement}{settlement dates, on or after the issue date (when there
    is one) and before maturity.}
  \item{yield}{annual yields.}
  \item{price}{prices per 100 face value, clean or (\code{clean = FALSE})
    dirty.}
  \item{clean}{whether prices leave out accrued interest.}
  \item{type}{\code{"modified"} or \code{"macaulay"}.}
  \item{...}{ignored.}
}
\details{
  A bond is a plain list of class \code{"bond"}, so it can be saved and
  reloaded; its terms are checked when it is made. Coupon dates run back from
  maturity (or \code{lastCoupon}) by 12 / \code{frequency} months. Without a
  \code{firstCoupon}, an issue date off the schedule makes a short first
  period up to the next coupon date.

  The measure functions recycle \code{settlement} with \code{yield} or
  \code{price}; \code{NA} gives \code{NA}; anything else the bond cannot
  take is an error naming the element. Durations and convexity are taken on
  the dirty price \eqn{P}: modified duration \eqn{-P'(y)/P}, convexity
  \eqn{P''(y)/P}, Macaulay duration the payments' times in years weighted by
  their present values. A regular bond's price is a closed form; a yield is
  Brent's root of the price from a close start.
}
\value{
  \code{bond}: the bond. \code{bondSchedule}: the coupon dates (unadjusted,
  ascending, maturity last, the issue date not among them); it needs the
  issue date. \code{bondCashFlows}: a data frame of \code{date} (the payment
  date), \code{type} (\code{"COUPON"} or \code{"PRINCIPAL"}), \code{amount},
  \code{accrualStart}, \code{accrualEnd} and \code{accrualFraction} (of a
  coupon period); all flows, or those paid after \code{settlement}. The
  others: double vectors.
}
\seealso{\link{bond-yields}, \code{\link{PRICE}}}
\examples{
b <- bond("2021-03-01", 0.0785, 2, issue = "2008-10-15",
          firstCoupon = "2009-03-01", calendar = "UnitedStates")
b
head(bondSchedule(b))
bondCashFlows(b, "2020-01-01")
bondAccrued(b, "2008-11-11")
bondPrice(b, "2008-11-11", 0.0625)     # ODDFPRICE's 113.597717474079
bondYield(b, "2008-11-11", 113.597717474079)
bondDuration(b, "2012-05-01", c(0.03, 0.05))
bondDuration(b, "2012-05-01", 0.05, type = "macaulay")
bondConvexity(b, "2012-05-01", 0.05)
m <- bond("2030-07-15", 0.04, 1, "30/360 Euro", yieldConvention = "Moosmuller")
bondPrice(m, "2024-02-01", 0.035)
}
