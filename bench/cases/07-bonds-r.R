# The bond functions against what an R user has instead: jrvFinance's bond.price and
# bond.yield, one call a bond (they are not vectorised), and RQuantLib's
# FixedRateBondPriceByYield, one bond object a call. Both are far too slow for a million bonds,
# so they are timed on the first `sampled` bonds of each size and compared per bond (the `work`
# of each side is the bonds it priced); the row names say so.

bonds_r_feature <- list(export = "PRICE")
bonds_r_sizes <- c(1e4, 1e5, 1e6)
sampled <- 200

# Semi-annual bonds of up to 30 years, actual/actual, settled between 2000 and 2030.
random_bonds <- function(n) {
  settle <- as.Date("2000-01-01") + sample.int(11000, n, replace = TRUE)
  list(
    settle = settle, mature = settle + sample(30:11000, n, replace = TRUE),
    coupon = round(stats::runif(n, 0, 0.1), 4), yld = stats::runif(n, 0.001, 0.12)
  )
}
with_prices <- function(d) {
  d$price <- tandrel::PRICE(d$settle, d$mature, d$coupon, d$yld, 100, 2, 1)
  d
}
first_of <- function(d, k) lapply(d, `[`, seq_len(min(k, length(d[[1]]))))
agrees_on_sample <- function(tolerance, relative = TRUE) {
  function(a, b) {
    a <- a[seq_along(b)]
    isTRUE(all(abs(if (relative) a / b - 1 else a - b) < tolerance))
  }
}

jrv_case <- function(name, data, tandrel, anchor, check) {
  bench_case(
    name = sprintf("R %s (jrvFinance on %d bonds, per bond)", name, sampled),
    sizes = bonds_r_sizes, per = "bond", target = ratio_at_most(0.001, "1000x faster"),
    anchor_package = "jrvFinance", feature = bonds_r_feature, data = data,
    tandrel = tandrel, anchor = anchor, check = check, work = length
  )
}

jrv_case(
  "PRICE",
  data = random_bonds,
  tandrel = function(d, native) tandrel::PRICE(d$settle, d$mature, d$coupon, d$yld, 100, 2, 1),
  anchor = function(d, native) {
    s <- first_of(d, sampled)
    mapply(jrvFinance::bond.price, s$settle, s$mature, s$coupon, 2, s$yld,
           MoreArgs = list(convention = "ACT/ACT"))
  },
  check = agrees_on_sample(1e-10)
)
# jrvFinance's yields stop at its root finder's tolerance, about 1e-7.
jrv_case(
  "YIELD",
  data = function(n) with_prices(random_bonds(n)),
  tandrel = function(d, native) {
    tandrel::YIELD(d$settle, d$mature, d$coupon, d$price, 100, 2, 1)
  },
  anchor = function(d, native) {
    s <- first_of(d, sampled)
    mapply(jrvFinance::bond.yield, s$settle, s$mature, s$coupon, 2, s$price,
           MoreArgs = list(convention = "ACT/ACT"))
  },
  check = agrees_on_sample(1e-6, relative = FALSE)
)

# A yield is a root search on the price: it should cost a few prices.
bench_case(
  name = "R YIELD against PRICE", sizes = bonds_r_sizes, per = "bond",
  target = ratio_at_most(5, "within 5x of PRICE"), feature = bonds_r_feature,
  data = function(n) with_prices(random_bonds(n)),
  tandrel = function(d, native) {
    tandrel::YIELD(d$settle, d$mature, d$coupon, d$price, 100, 2, 1)
  },
  anchor = function(d, native) tandrel::PRICE(d$settle, d$mature, d$coupon, d$yld, 100, 2, 1),
  check = function(a, b) length(a) == length(b)
)

# One 20-year bond priced at many settlement dates and yields. RQuantLib settles on its
# evaluation date, which a user sets before each call (a business day of its calendar). Its
# ActualActual.ISMA (day counter 8) is the bond's ACT/ACT ICMA: the two agree to rounding.
quantlib_bond <- function(settle, yld) {
  RQuantLib::setEvaluationDate(settle)
  RQuantLib::FixedRateBondPriceByYield(
    settlementDays = 0, yield = yld, faceAmount = 100, effectiveDate = as.Date("2010-01-15"),
    maturityDate = as.Date("2030-01-15"), period = 2,
    calendar = "UnitedStates/GovernmentBond", rates = 0.05, dayCounter = 8,
    businessDayConvention = 4, compound = 1, redemption = 100,
    issueDate = as.Date("2010-01-15")
  )[[1]]
}
bench_case(
  name = sprintf("R bondPrice (RQuantLib on %d bonds, per bond)", sampled),
  sizes = bonds_r_sizes, per = "bond", target = ratio_at_most(0.005, "200x faster"),
  anchor_package = "RQuantLib", feature = list(export = "bondPrice"),
  data = function(n) {
    list(
      bond = tandrel::bond("2030-01-15", 0.05, 2, issue = "2010-01-15"),
      settle = RQuantLib::adjust("UnitedStates/GovernmentBond",
                                 as.Date("2010-02-01") + sample.int(7000, n, replace = TRUE), 0L),
      yld = stats::runif(n, 0.01, 0.08)
    )
  },
  tandrel = function(d, native) tandrel::bondPrice(d$bond, d$settle, d$yld),
  anchor = function(d, native) {
    k <- seq_len(min(sampled, length(d$settle)))
    mapply(quantlib_bond, d$settle[k], d$yld[k])
  },
  check = agrees_on_sample(1e-10), work = length
)

# The same bonds from a client's C++ loop, each Bond made and priced through the native API.
bonds_native_feature <- list(header = "bonds.h", pattern = "class Bond ")
native_jrv_case <- function(name, data, tandrel, anchor, check) {
  bench_case(
    name = sprintf("C++ Bond::%s (jrvFinance on %d bonds, per bond)", name, sampled),
    sizes = bonds_r_sizes, per = "bond", target = ratio_at_most(0.001, "1000x faster"),
    anchor_package = "jrvFinance", fixture = "bonds", feature = bonds_native_feature,
    data = data, tandrel = tandrel, anchor = anchor, check = check, work = length
  )
}
native_jrv_case(
  "cleanPrice",
  data = random_bonds,
  tandrel = function(d, native) {
    native$clean_prices(as.numeric(d$settle), as.numeric(d$mature), d$coupon, d$yld)
  },
  anchor = function(d, native) {
    s <- first_of(d, sampled)
    mapply(jrvFinance::bond.price, s$settle, s$mature, s$coupon, 2, s$yld,
           MoreArgs = list(convention = "ACT/ACT"))
  },
  check = agrees_on_sample(1e-10)
)
native_jrv_case(
  "yield",
  data = function(n) with_prices(random_bonds(n)),
  tandrel = function(d, native) {
    native$yields(as.numeric(d$settle), as.numeric(d$mature), d$coupon, d$price)
  },
  anchor = function(d, native) {
    s <- first_of(d, sampled)
    mapply(jrvFinance::bond.yield, s$settle, s$mature, s$coupon, 2, s$price,
           MoreArgs = list(convention = "ACT/ACT"))
  },
  check = agrees_on_sample(1e-6, relative = FALSE)
)
