\name{bond-yields}
\alias{bond-yields}
\title{Yield conventions of bonds}
\description{
  How \code{\link{bond}}, \code{\link{PRICE}} and their relatives turn a
  yield into a price.
}
\details{
  Seen from settlement, a bond pays \eqn{n} amounts \eqn{CF_1, \dots,
  CF_n}: the first \eqn{t_1} coupon periods ahead, the others \eqn{u_j}
  periods after the first (\eqn{u_j = j - 1}, except that an odd last
  period of \eqn{L} periods puts the last at \eqn{n - 2 + L}). Periods are
  counted by the day count: the part of a coupon period still to run, and an
  odd period as the sum of its parts of the quasi-coupon periods it spans.
  With \eqn{f} coupons a year, a yield \eqn{y} and \eqn{r = y / f}, the dirty
  price \eqn{P} is
  \describe{
    \item{\code{"Street"}}{(the spreadsheet's, and ICMA compounding)
      \deqn{P = \sum_j CF_j (1 + r)^{-(t_1 + u_j)},}{P = sum CF_j (1 +
      r)^-(t1 + u_j),}
      and, with one payment left, simple interest: \eqn{P = CF_1 / (1 + t_1
      r)}. For regular periods the sum is geometric and is taken in closed
      form.}
    \item{\code{"Moosmuller"}}{simple interest up to the next payment,
      compounding after it:
      \deqn{P = \frac{1}{1 + t_1 r} \sum_j CF_j (1 + r)^{-u_j}.}{P = 1 / (1 +
      t1 r) sum CF_j (1 + r)^-u_j.}}
    \item{\code{"Braess-Fangmeyer"}}{simple interest up to the next payment,
      then annual compounding for whole years and simple interest for what is
      left of a year, with \eqn{q_j = \lfloor u_j / f \rfloor}:
      \deqn{P = \frac{1}{1 + t_1 r} \sum_j \frac{CF_j}{(1 + y)^{q_j} (1 + (u_j
      - f q_j) r)}.}{P = 1 / (1 + t1 r) sum CF_j / ((1 + y)^q_j (1 + (u_j - f
      q_j) r)).}
      For annual coupons it is the Moosmuller price.}
  }
  All three agree when settlement falls on a coupon date of an annual bond.
  The clean price is \eqn{P} less accrued interest. The yield of a price is
  the root of \eqn{P(y)} found by Brent's method from the usual approximation
  (coupon plus the pull to redemption over the mean of price and redemption);
  with one payment left it is the closed form \eqn{y = (CF_1 / P - 1) f /
  t_1}.
}
\seealso{\code{\link{bond}}, \code{\link{PRICE}}}
\examples{
street <- bond("2030-06-15", 0.05, 2)
moosmuller <- bond("2030-06-15", 0.05, 2, yieldConvention = "Moosmuller")
braess <- bond("2030-06-15", 0.05, 2, yieldConvention = "Braess-Fangmeyer")
sapply(list(street, moosmuller, braess), bondPrice, "2024-03-01", 0.04)
}
