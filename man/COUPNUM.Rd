\name{COUPNUM}
\alias{COUPNUM}
\alias{COUPPCD}
\alias{COUPNCD}
\alias{COUPDAYS}
\alias{COUPDAYBS}
\alias{COUPDAYSNC}
\alias{ACCRINT}
\alias{ACCRINTM}
\title{Spreadsheet coupon-period and accrued-interest functions}
\description{
  The coupon period a settlement date falls in, and accrued interest, as the
  spreadsheet computes them, vectorised.
}
\usage{
COUPPCD(settlement, maturity, frequency, basis = 0)
COUPNCD(settlement, maturity, frequency, basis = 0)
COUPNUM(settlement, maturity, frequency, basis = 0)
COUPDAYS(settlement, maturity, frequency, basis = 0)
COUPDAYBS(settlement, maturity, frequency, basis = 0)
COUPDAYSNC(settlement, maturity, frequency, basis = 0)
ACCRINT(issue, first_interest, settlement, rate, par = 1000, frequency,
        basis = 0, calc_method = TRUE)
ACCRINTM(issue, settlement, rate, par = 1000, basis = 0)
}
\arguments{
  \item{settlement, maturity, issue, first_interest}{dates (Date, POSIXct or
    \code{"YYYY-MM-DD"} text).}
  \item{frequency}{coupons a year: 1, 2 or 4.}
  \item{basis}{0 US (NASD) 30/360, 1 actual/actual, 2 actual/360, 3
    actual/365, 4 European 30/360.}
  \item{rate}{annual coupon rates.}
  \item{par}{face values.}
  \item{calc_method}{\code{TRUE}: interest from \code{issue}; \code{FALSE}: a
    settlement after \code{first_interest} accrues from the coupon date
    before it.}
}
\details{
  \code{COUPPCD} and \code{COUPNCD} are the coupon dates before and after
  settlement (Dates), \code{COUPNUM} the coupons left, \code{COUPDAYS} the
  days of the period (actual under basis 1, else 360 or 365 over the
  frequency), \code{COUPDAYBS} the days from its start to settlement,
  \code{COUPDAYSNC} the days from settlement to its end (under 30/360 what the
  days before leave of the period, as the spreadsheet counts).
  \code{ACCRINT} is \eqn{par \cdot rate / f \cdot \sum_i A_i / NL_i} over the
  quasi-coupon periods (anchored at \code{first_interest}) from the start to
  settlement; \code{ACCRINTM}, interest paid at maturity, is \eqn{par \cdot
  rate \cdot} \code{YEARFRAC(issue, settlement, basis)}. Recycling, \code{NA}
  and the warning for what the spreadsheet answers with \code{#NUM!} are as
  for \code{\link{PRICE}}.
}
\value{\code{COUPPCD}, \code{COUPNCD}: Dates; the others double vectors.}
\seealso{\code{\link{PRICE}}, \code{\link{bond}}}
\examples{
COUPDAYBS("2011-01-25", "2011-11-15", 2, 1)   # 71
COUPDAYS("2011-01-25", "2011-11-15", 2, 1)    # 181
COUPDAYSNC("2011-01-25", "2011-11-15", 2, 1)  # 110
COUPNCD("2011-01-25", "2011-11-15", 2, 1)     # 2011-05-15
COUPNUM("2011-01-25", "2011-11-15", 2, 1)     # 2
COUPPCD("2011-01-25", "2011-11-15", 2, 1)     # 2010-11-15
ACCRINT("2008-03-01", "2008-08-31", "2008-05-01", 0.1, 1000, 2, 0)  # 16.666667
ACCRINT("2008-03-05", "2008-08-31", "2008-05-01", 0.1, 1000, 2, 0,
        FALSE)                                                        # 15.555556
ACCRINT("2008-04-05", "2008-08-31", "2008-05-01", 0.1, 1000, 2, 0,
        TRUE)                                                         # 7.2222222
ACCRINTM("2008-04-01", "2008-06-15", 0.1, 1000, 3)                    # 20.54794521
}
