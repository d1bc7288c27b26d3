\name{YEARFRAC}
\alias{YEARFRAC}
\alias{PRICEDISC}
\alias{YIELDDISC}
\alias{PRICEMAT}
\alias{YIELDMAT}
\alias{TBILLPRICE}
\alias{TBILLYIELD}
\alias{TBILLEQ}
\alias{DISC}
\alias{INTRATE}
\alias{RECEIVED}
\title{Spreadsheet money-market functions and year fractions}
\description{
  Discounted securities, securities paying interest at maturity, Treasury
  bills, and the spreadsheet's year fraction, vectorised.
}
\usage{
YEARFRAC(start_date, end_date, basis = 0)
PRICEDISC(settlement, maturity, discount, redemption, basis = 0)
YIELDDISC(settlement, maturity, pr, redemption, basis = 0)
PRICEMAT(settlement, maturity, issue, rate, yld, basis = 0)
YIELDMAT(settlement, maturity, issue, rate, pr, basis = 0)
TBILLPRICE(settlement, maturity, discount)
TBILLYIELD(settlement, maturity, pr)
TBILLEQ(settlement, maturity, discount)
DISC(settlement, maturity, pr, redemption, basis = 0)
INTRATE(settlement, maturity, investment, redemption, basis = 0)
RECEIVED(settlement, maturity, investment, discount, basis = 0)
}
\arguments{
  \item{start_date, end_date, settlement, maturity, issue}{dates (Date,
    POSIXct or \code{"YYYY-MM-DD"} text).}
  \item{basis}{0 US (NASD) 30/360, 1 actual/actual, 2 actual/360, 3
    actual/365, 4 European 30/360.}
  \item{discount}{discount rates.}
  \item{pr}{prices per 100 face value.}
  \item{redemption}{redemption values per 100 face value.}
  \item{rate, yld}{annual interest rates and yields.}
  \item{investment}{amounts invested.}
}
\details{
  \code{YEARFRAC} takes its dates in either order. Under basis 1 it
  reproduces the spreadsheet's averaging: dates no more than a year apart
  divide their actual days by 366 when a 29 February lies between them (or
  both are in one leap year) and by 365 otherwise; dates further apart divide
  by the mean length of the calendar years from the first date's to the
  last's. Under basis 0 the last day of February counts as the 30th.

  With \eqn{t} = \code{YEARFRAC(settlement, maturity, basis)}:
  \code{PRICEDISC} = \eqn{R(1 - d t)}, \code{YIELDDISC} = \eqn{(R - P)/(P t)},
  \code{DISC} = \eqn{(R - P)/(R t)}, \code{INTRATE} = \eqn{(R - I)/(I t)},
  \code{RECEIVED} = \eqn{I / (1 - d t)}. \code{PRICEMAT} and \code{YIELDMAT}
  use the year fractions from issue to maturity, settlement to maturity and
  issue to settlement. The Treasury bill functions count actual days
  \eqn{D} (at most a year): \code{TBILLPRICE} = \eqn{100(1 - d D / 360)},
  \code{TBILLYIELD} = \eqn{(100 - P)/P \cdot 360 / D}, \code{TBILLEQ} =
  \eqn{365 d / (360 - d D)}. Recycling, \code{NA} and the warning for what
  the spreadsheet answers with \code{#NUM!} are as for \code{\link{PRICE}}.
}
\value{A double vector.}
\seealso{\code{\link{yearFrac}} for the library's ten day counts,
  \code{\link{PRICE}}}
\examples{
YEARFRAC("2012-01-01", "2012-07-30", c(0, 1, 3)) # 0.58055556 0.57650273 0.57808219
PRICEDISC("2008-02-16", "2008-03-01", 0.0525, 100, 2)  # 99.79583333
YIELDDISC("2008-02-16", "2008-03-01", 99.795, 100, 2)  # 0.052823
PRICEMAT("2008-02-15", "2008-04-13", "2007-11-11", 0.061, 0.061, 0)
                                                       # 99.98449888
YIELDMAT("2008-03-15", "2008-11-03", "2007-11-08", 0.0625, 100.0123, 0)
                                                       # 0.060954
TBILLPRICE("2008-03-31", "2008-06-01", 0.09)           # 98.45
TBILLYIELD("2008-03-31", "2008-06-01", 98.45)          # 0.0914
TBILLEQ("2008-03-31", "2008-06-01", 0.0914)            # 0.094151
DISC("2018-01-25", "2018-06-15", 97.975, 100, 1)       # 0.052420213
INTRATE("2008-02-15", "2008-05-15", 1000000, 1014420, 2)   # 0.05768
RECEIVED("2008-02-15", "2008-05-15", 1000000, 0.0575, 2)   # 1014584.654
}
