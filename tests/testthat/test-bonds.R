# Bonds: the spreadsheet family against the spreadsheet's published examples and jrvFinance,
# odd coupons against the spreadsheet's own formulas, bond() objects, and R's conventions.

test_that("the spreadsheet functions give the spreadsheet's published examples", {
  d <- as.Date
  cases <- list(
    list(PRICE(d("2008-02-15"), d("2017-11-15"), 0.0575, 0.065, 100, 2, 0), 94.63436162, 1e-8),
    list(YIELD(d("2008-02-15"), d("2016-11-15"), 0.0575, 95.04287, 100, 2, 0), 0.065, 1e-7),
    list(ACCRINT(d("2008-03-01"), d("2008-08-31"), d("2008-05-01"), 0.1, 1000, 2, 0),
         16.666667, 1e-6),
    list(ACCRINT(d("2008-03-05"), d("2008-08-31"), d("2008-05-01"), 0.1, 1000, 2, 0, FALSE),
         15.555556, 1e-6),
    list(ACCRINT(d("2008-04-05"), d("2008-08-31"), d("2008-05-01"), 0.1, 1000, 2, 0, TRUE),
         7.2222222, 1e-7),
    list(ACCRINTM(d("2008-04-01"), d("2008-06-15"), 0.1, 1000, 3), 20.54794521, 1e-8),
    list(COUPDAYBS(d("2011-01-25"), d("2011-11-15"), 2, 1), 71, 0),
    list(COUPDAYS(d("2011-01-25"), d("2011-11-15"), 2, 1), 181, 0),
    list(COUPDAYSNC(d("2011-01-25"), d("2011-11-15"), 2, 1), 110, 0),
    list(COUPNUM(d("2011-01-25"), d("2011-11-15"), 2, 1), 2, 0),
    list(DURATION(d("2018-07-01"), d("2048-01-01"), 0.08, 0.09, 2, 1), 10.9191453, 1e-7),
    list(MDURATION(d("2008-01-01"), d("2016-01-01"), 0.08, 0.09, 2, 1), 5.73567, 1e-5),
    list(ODDFPRICE(d("2008-11-11"), d("2021-03-01"), d("2008-10-15"), d("2009-03-01"), 0.0785,
                   0.0625, 100, 2, 1), 113.597717474079, 1e-10),
    list(ODDFYIELD(d("2008-11-11"), d("2021-03-01"), d("2008-10-15"), d("2009-03-01"), 0.0575,
                   84.5, 100, 2, 0), 0.0772455, 1e-7),
    list(ODDLPRICE(d("2008-02-07"), d("2008-06-15"), d("2007-10-15"), 0.0375, 0.0405, 100, 2,
                   0), 99.87828601, 1e-8),
    list(ODDLYIELD(d("2008-04-20"), d("2008-06-15"), d("2007-12-24"), 0.0375, 99.875, 100, 2,
                   0), 0.045192, 1e-6),
    list(PRICEDISC(d("2008-02-16"), d("2008-03-01"), 0.0525, 100, 2), 99.79583333, 1e-8),
    list(YIELDDISC(d("2008-02-16"), d("2008-03-01"), 99.795, 100, 2), 0.052823, 1e-6),
    list(PRICEMAT(d("2008-02-15"), d("2008-04-13"), d("2007-11-11"), 0.061, 0.061, 0),
         99.98449888, 1e-8),
    list(YIELDMAT(d("2008-03-15"), d("2008-11-03"), d("2007-11-08"), 0.0625, 100.0123, 0),
         0.060954, 1e-6),
    list(TBILLPRICE(d("2008-03-31"), d("2008-06-01"), 0.09), 98.45, 1e-10),
    list(TBILLYIELD(d("2008-03-31"), d("2008-06-01"), 98.45), 0.0914, 1e-4),
    list(TBILLEQ(d("2008-03-31"), d("2008-06-01"), 0.0914), 0.094151, 1e-6),
    list(DISC(d("2018-01-25"), d("2018-06-15"), 97.975, 100, 1), 0.052420213, 1e-9),
    list(INTRATE(d("2008-02-15"), d("2008-05-15"), 1000000, 1014420, 2), 0.05768, 1e-5),
    list(RECEIVED(d("2008-02-15"), d("2008-05-15"), 1000000, 0.0575, 2), 1014584.654, 1e-3),
    list(YEARFRAC(d("2012-01-01"), d("2012-07-30"), 0), 0.58055556, 1e-8),
    list(YEARFRAC(d("2012-01-01"), d("2012-07-30"), 1), 0.57650273, 1e-8),
    list(YEARFRAC(d("2012-01-01"), d("2012-07-30"), 3), 0.57808219, 1e-8)
  )
  for (k in seq_along(cases)) {
    # The published figure, rounded to its printed digits.
    expect_lte(abs(cases[[k]][[1]] - cases[[k]][[2]]), cases[[k]][[3]] / 2 + 1e-12,
               label = paste("example", k))
  }
  expect_identical(COUPPCD("2011-01-25", "2011-11-15", 2, 1), as.Date("2010-11-15"))
  expect_identical(COUPNCD("2011-01-25", "2011-11-15", 2, 1), as.Date("2011-05-15"))
})

test_that("basis 1 year fractions average the calendar years beyond one year", {
  expect_equal(YEARFRAC("2011-07-01", "2012-03-01", 1), 244 / 366)
  expect_equal(YEARFRAC("2011-03-01", "2012-02-01", 1), 337 / 365)
  expect_equal(YEARFRAC("2010-06-15", "2012-06-15", 1), 731 / ((365 + 365 + 366) / 3))
  expect_equal(YEARFRAC("2012-07-30", "2012-01-01", 1), YEARFRAC("2012-01-01", "2012-07-30", 1))
  # US 30/360 takes the last day of February as the 30th.
  expect_equal(YEARFRAC("2011-02-28", "2011-03-31", 0), 30 / 360)
  expect_equal(YEARFRAC("2011-02-28", "2011-03-31", 4), 32 / 360)
})

test_that("PRICE and YIELD agree with jrvFinance on random bonds where the conventions meet", {
  skip_if_not_installed("jrvFinance")
  set.seed(25)
  n <- 1500
  settle <- as.Date("1995-01-01") + sample(0:10000, n, TRUE)
  mature <- settle + sample(20:11000, n, TRUE)
  coupon <- round(runif(n, 0, 0.12), 4)
  yld <- runif(n, 0.0005, 0.15)
  freq <- sample(c(1, 2, 4), n, TRUE)
  day <- function(x) as.integer(format(x, "%d"))
  # The two 30/360 readings differ on the 31st and at the end of February, and for the days
  # left in a period the spreadsheet takes what the days before leave of it.
  away_from_month_end <- day(settle) <= 27 & day(mature) <= 27
  conventions <- list(c("30/360", 0), c("ACT/ACT", 1), c("ACT/360", 2), c("30/360E", 4))
  for (convention in conventions) {
    k <- if (convention[[2]] %in% c("0", "4")) away_from_month_end else rep(TRUE, n)
    basis <- as.numeric(convention[[2]])
    jrv_price <- function(y) {
      mapply(jrvFinance::bond.price, settle[k], mature[k], coupon[k], freq[k], y,
             MoreArgs = list(convention = convention[[1]]))
    }
    price <- PRICE(settle[k], mature[k], coupon[k], yld[k], 100, freq[k], basis)
    expect_lt(max(abs(price / jrv_price(yld[k]) - 1)), 1e-10, label = convention[[1]])
    # jrvFinance's own yields stop at its root finder's tolerance; its prices do not.
    y <- YIELD(settle[k], mature[k], coupon[k], price, 100, freq[k], basis)
    expect_lt(max(abs(jrv_price(y) / price - 1)), 1e-10, label = convention[[1]])
  }
})

# The spreadsheet's documented odd-period formulas, written out over the quasi-coupon dates,
# under basis 1.
quasi_dates <- function(anchor, from, to, months) {
  back <- seq(anchor, by = paste(-months, "months"), length.out = 400)
  ahead <- seq(anchor, by = paste(months, "months"), length.out = 400)
  dates <- sort(unique(c(back, ahead)))
  dates[max(which(dates <= from)):min(which(dates >= to))]
}
# The parts of [from, to] in each quasi period, over the period's length.
quasi_parts <- function(q, from, to) {
  starts <- pmax(q[-length(q)], from)
  ends <- pmin(q[-1], to)
  pmax(as.numeric(ends - starts), 0) / as.numeric(diff(q))
}
odd_first_price <- function(settle, mature, issue, first, rate, yld, redemption, freq) {
  months <- 12 / freq
  q <- quasi_dates(first, issue, first, months)
  coupon <- 100 * rate / freq
  next_quasi <- min(q[q > settle])
  containing <- c(max(q[q <= settle]), next_quasi)
  dsc_e <- as.numeric(next_quasi - settle) / as.numeric(diff(containing))
  nq <- sum(q > next_quasi)
  n <- length(seq(first, mature, by = paste(months, "months"))) - 1
  v <- 1 / (1 + yld / freq)
  t1 <- nq + dsc_e
  redemption * v^(n + t1) + coupon * sum(quasi_parts(q, issue, first)) * v^t1 +
    sum(coupon * v^(seq_len(n) + t1)) - coupon * sum(quasi_parts(q, issue, settle))
}
odd_last_price <- function(settle, mature, last, rate, yld, redemption, freq) {
  q <- quasi_dates(last, last, mature, 12 / freq)
  coupon <- 100 * rate / freq
  (redemption + sum(quasi_parts(q, last, mature)) * coupon) /
    (1 + sum(quasi_parts(q, settle, mature)) * yld / freq) -
    coupon * sum(quasi_parts(q, last, settle))
}

test_that("odd first and last periods, short and long, follow the spreadsheet's formulas", {
  d <- as.Date
  first <- list(
    short = list(d("2019-06-01"), d("2025-03-15"), d("2019-01-10"), d("2019-09-15")),
    long = list(d("2019-06-01"), d("2025-03-15"), d("2019-01-10"), d("2020-03-15")),
    long_quarterly = list(d("2019-02-01"), d("2024-04-15"), d("2018-11-20"), d("2019-07-15"))
  )
  for (name in names(first)) {
    a <- first[[name]]
    freq <- if (name == "long_quarterly") 4 else 2
    price <- ODDFPRICE(a[[1]], a[[2]], a[[3]], a[[4]], 0.06, 0.045, 100, freq, 1)
    expect_equal(price, odd_first_price(a[[1]], a[[2]], a[[3]], a[[4]], 0.06, 0.045, 100, freq),
                 tolerance = 1e-12, label = name)
    expect_equal(ODDFYIELD(a[[1]], a[[2]], a[[3]], a[[4]], 0.06, price, 100, freq, 1), 0.045,
                 tolerance = 1e-12, label = name)
  }
  last <- list(
    short = list(d("2020-03-01"), d("2020-06-01"), d("2020-01-15")),
    long = list(d("2020-03-01"), d("2020-10-01"), d("2020-01-15")),
    long_late = list(d("2020-08-20"), d("2020-10-01"), d("2020-01-15"))
  )
  for (name in names(last)) {
    a <- last[[name]]
    price <- ODDLPRICE(a[[1]], a[[2]], a[[3]], 0.05, 0.07, 100, 2, 1)
    expect_equal(price, odd_last_price(a[[1]], a[[2]], a[[3]], 0.05, 0.07, 100, 2),
                 tolerance = 1e-12, label = name)
    expect_equal(ODDLYIELD(a[[1]], a[[2]], a[[3]], 0.05, price, 100, 2, 1), 0.07,
                 tolerance = 1e-12, label = name)
  }
  # An issue on the regular schedule makes no odd period.
  expect_equal(ODDFPRICE("2019-06-01", "2025-03-15", "2019-03-15", "2019-09-15", 0.06, 0.045,
                         100, 2, 1),
               PRICE("2019-06-01", "2025-03-15", 0.06, 0.045, 100, 2, 1), tolerance = 1e-13)
})

test_that("invalid elements are NA with one warning naming the function and the first", {
  cases <- list(
    list(quote(PRICE(c("2008-02-15", "2018-02-15", "2019-01-01"), "2017-11-15", 0.0575, 0.065,
                     100, 2, 0)),
         c(FALSE, TRUE, TRUE),
         "PRICE: 2 elements are NA; the first, element 2: settlement must be before maturity"),
    list(quote(YIELD("2008-02-15", "2017-11-15", 0.0575, c(95, -1), 100, 2, 0)),
         c(FALSE, TRUE), "YIELD: element 2 is NA: pr must be positive"),
    list(quote(PRICE("2008-02-15", "2017-11-15", 0.0575, 0.065, 100, c(2, 3, 12), 0)),
         c(FALSE, TRUE, TRUE),
         "PRICE: 2 elements are NA; the first, element 2: frequency must be 1, 2 or 4"),
    list(quote(COUPNUM("2008-02-15", "2017-11-15", 2, c(5, 0))), c(TRUE, FALSE),
         "COUPNUM: element 1 is NA: basis must be 0, 1, 2, 3 or 4"),
    list(quote(YEARFRAC(c("2008-02-30", "2008-02-15"), "2009-01-01")), c(TRUE, FALSE),
         "YEARFRAC: element 1 is NA: start_date is not a date"),
    list(quote(TBILLPRICE("2008-03-31", c("2008-06-01", "2009-06-01"), 0.09)), c(FALSE, TRUE),
         "TBILLPRICE: element 2 is NA: maturity must be no more than a year after settlement"),
    list(quote(ODDFPRICE("2008-11-11", "2021-03-01", "2008-10-15", "2009-02-15", 0.0785, 0.0625,
                         100, 2, 1)), TRUE,
         paste("ODDFPRICE: element 1 is NA: Bond: firstCoupon is not a coupon date of the",
               "schedule running back from maturity"))
  )
  for (case in cases) {
    expect_warning(result <- eval(case[[1]]), case[[3]], fixed = TRUE)
    expect_identical(is.na(result), case[[2]])
  }
  # A missing element is NA without a warning.
  expect_no_warning(x <- PRICE(c("2008-02-15", NA), "2017-11-15", 0.0575, 0.065, 100, 2))
  expect_identical(is.na(x), c(FALSE, TRUE))
})

test_that("the spreadsheet functions follow R's conventions", {
  settle <- c(a = "2008-02-15", b = "2009-02-15")
  price <- PRICE(settle, "2017-11-15", 0.0575, 0.065, 100, 2)
  expect_named(price, c("a", "b"))
  expect_equal(PRICE(as.Date(settle), as.Date("2017-11-15"), 0.0575, 0.065, 100, 2), price)
  expect_equal(
    PRICE(as.POSIXct(settle, tz = "Asia/Tokyo"), "2017-11-15", 0.0575, 0.065, 100, 2), price
  )
  expect_identical(PRICE(character(), "2017-11-15", 0.0575, 0.065, 100, 2), numeric())
  expect_warning(PRICE(settle, "2017-11-15", 0.0575, c(0.06, 0.065, 0.07), 100, 2),
                 "longer object length is not a multiple of shorter object length", fixed = TRUE)
  expect_s3_class(COUPNCD(settle, "2017-11-15", 2), "Date")
  expect_error(PRICE(17000, "2017-11-15", 0.0575, 0.065, 100, 2),
               "PRICE: settlement must be a Date, POSIXct or \"YYYY-MM-DD\" character vector, not numeric",
               fixed = TRUE)
})

test_that("price and yield invert each other under every convention", {
  set.seed(7)
  n <- 300
  settle <- as.Date("2001-01-01") + sample(0:7000, n, TRUE)
  for (convention in c("Street", "Moosmuller", "Braess-Fangmeyer")) {
    for (day_count in c("ACT/ACT ICMA", "30/360 US", "ACT/365", "30/360 Euro")) {
      b <- bond("2031-08-31", 0.045, 2, day_count, yieldConvention = convention)
      yld <- runif(n, -0.01, 0.2)
      price <- bondPrice(b, settle, yld)
      expect_lt(max(abs(bondPrice(b, settle, bondYield(b, settle, price)) / price - 1)), 1e-12,
                label = paste(convention, day_count))
      expect_lt(max(abs(bondYield(b, settle, price) - yld)), 1e-12)
    }
  }
})

test_that("the yield conventions discount as their formulas say", {
  # A quarterly bond 48 days into a 90-day period, 13 payments left; each convention written
  # out over the payments' offsets from the first.
  b <- function(convention) bond("2027-09-15", 0.06, 4, "30/360 US", yieldConvention = convention)
  settle <- as.Date("2024-08-03")
  t1 <- 1 - 48 / 90
  flows <- bondCashFlows(b("Street"), settle)
  amounts <- c(flows$amount[flows$type == "COUPON"][-13], sum(flows$amount[13:14]))
  u <- 0:12
  y <- 0.055
  r <- y / 4
  q <- floor(u / 4)
  expected <- c(
    Street = sum(amounts * (1 + r)^-(t1 + u)),
    Moosmuller = sum(amounts * (1 + r)^-u) / (1 + t1 * r),
    `Braess-Fangmeyer` = sum(amounts / ((1 + y)^q * (1 + (u - 4 * q) * r))) / (1 + t1 * r)
  )
  for (convention in names(expected)) {
    expect_equal(bondPrice(b(convention), settle, y, clean = FALSE), expected[[convention]],
                 tolerance = 1e-13, label = convention)
  }
})

test_that("duration and convexity are the derivatives of the dirty price", {
  settle <- as.Date(c("2012-03-07", "2019-12-31", "2031-05-01"))
  h <- 1e-5
  for (convention in c("Street", "Moosmuller", "Braess-Fangmeyer")) {
    b <- bond("2031-08-31", 0.045, 4, issue = "2011-01-20", firstCoupon = "2011-05-31",
              yieldConvention = convention)
    for (y in c(0.001, 0.05, 0.12)) {
      p <- function(y) bondPrice(b, settle, y, clean = FALSE)
      slope <- (p(y + h) - p(y - h)) / (2 * h)
      curvature <- (p(y + h) - 2 * p(y) + p(y - h)) / h^2
      expect_equal(bondDuration(b, settle, y), -slope / p(y), tolerance = 1e-8)
      expect_equal(bondConvexity(b, settle, y), curvature / p(y), tolerance = 1e-5)
    }
  }
  # Macaulay duration is modified duration times one period's growth, when compounding.
  b <- bond("2031-08-31", 0.045, 2)
  expect_equal(bondDuration(b, settle[1:2], 0.05, "macaulay"),
               bondDuration(b, settle[1:2], 0.05) * 1.025)
})

test_that("bond() objects: schedule, cash flows, accrued interest, printing, saving", {
  b <- bond("2021-03-01", 0.0785, 2, issue = "2008-10-15", firstCoupon = "2009-03-01",
            calendar = "UnitedStates")
  schedule <- bondSchedule(b)
  expect_identical(schedule[c(1, 2, length(schedule))],
                   as.Date(c("2009-03-01", "2009-09-01", "2021-03-01")))
  expect_length(schedule, 25)
  flows <- bondCashFlows(b, "2020-06-01")
  expect_identical(flows$type, c("COUPON", "COUPON", "PRINCIPAL"))
  # 1 March 2020 was a Sunday: paid the Monday after.
  expect_identical(bondCashFlows(b, "2019-12-01")$date[1], as.Date("2020-03-02"))
  expect_equal(flows$amount, c(3.925, 3.925, 100))
  expect_equal(bondCashFlows(b)$amount[1], 3.925 * 137 / 181)
  expect_equal(bondAccrued(b, "2008-11-11"), 3.925 * 27 / 181)
  expect_equal(bondPrice(b, "2008-11-11", 0.0625),
               ODDFPRICE("2008-11-11", "2021-03-01", "2008-10-15", "2009-03-01", 0.0785, 0.0625,
                         100, 2, 1))
  expect_output(print(b), paste0(
    "Bond: 7.85% coupon, 2 a year, maturing 2021-03-01\n",
    "  day count:   ACT/ACT ICMA\n",
    "  issue:       2008-10-15\n",
    "  schedule:    Odd First Coupon, first coupon 2009-03-01\n",
    "  redemption:  100\n",
    "  yields:      Street\n",
    "  payments:    following on UnitedStates"
  ), fixed = TRUE)
  reloaded <- unserialize(serialize(b, NULL))
  expect_identical(bondPrice(reloaded, "2015-01-01", 0.05), bondPrice(b, "2015-01-01", 0.05))
  odd_last <- bond("2020-10-01", 0.05, 2, "30/360 US", lastCoupon = "2020-01-15")
  expect_identical(tail(bondSchedule(bond("2020-10-01", 0.05, 2, lastCoupon = "2020-01-15",
                                          issue = "2019-01-15")), 2),
                   as.Date(c("2020-01-15", "2020-10-01")))
  expect_equal(bondPrice(odd_last, "2020-03-01", 0.07),
               ODDLPRICE("2020-03-01", "2020-10-01", "2020-01-15", 0.05, 0.07, 100, 2, 0))
})

test_that("bond errors are clear R errors", {
  b <- bond("2017-11-15", 0.0575)
  bytes <- "ACT/ACT ICMA \xe9"
  Encoding(bytes) <- "bytes"
  cases <- list(
    list(quote(bond("2017-11-15", 0.0575, 3)), "bond: frequency must be 1, 2, 4 or 12, not 3"),
    list(quote(bond("2017-11-15", -0.01)), "bond: coupon must be finite and not negative"),
    list(quote(bond("2017-11-15", 0.05, convention = "ACT/ACT/ICMA")),
         "bond: unknown day count \"ACT/ACT/ICMA\""),
    list(quote(bond("2017-11-15", 0.05, convention = bytes)),
         "bond: convention 1 is a \"bytes\"-encoded string, which cannot be translated to UTF-8"),
    list(quote(bond("2017-11-15", 0.05, firstCoupon = "2010-05-15")),
         "bond: a first coupon date needs an issue date"),
    list(quote(bond("2017-11-15", 0.05, issue = "2018-01-01")),
         "bond: issue must be before maturity"),
    list(quote(bond("2017-11-15", 0.05, yieldConvention = "ISMA")),
         "bond: yieldConvention must be \"Street\", \"Moosmuller\" or \"Braess-Fangmeyer\""),
    list(quote(bondPrice(b, c("2010-01-01", "2018-01-01"), 0.05)),
         "bondPrice: element 2: settlement must be before maturity"),
    list(quote(bondYield(b, "2010-01-01", 0, clean = FALSE)),
         "bondYield: element 1: price must be finite and positive"),
    list(quote(bondPrice(b, "2010-01-01", -2.5)),
         "bondPrice: element 1: the yield makes a discount factor that is not positive"),
    list(quote(bondSchedule(b)), "bondSchedule: the whole schedule needs an issue date"),
    list(quote(bondDuration(b, "2010-01-01", 0.05, "effective")),
         "bondDuration: type must be \"modified\" or \"macaulay\""),
    list(quote(bondPrice(list(), "2010-01-01", 0.05)), "bondPrice: bond must be made by bond()")
  )
  for (case in cases) expect_error(eval(case[[1]]), case[[2]], fixed = TRUE)
  expect_identical(bondPrice(b, c("2010-01-01", NA), c(0.05, 0.05))[2], NA_real_)
})

test_that("client code prices bonds through the native API", {
  native <- compile_fixture("bonds")
  days <- function(x) as.numeric(as.Date(x))
  q <- native$bond_quote(days("2021-03-01"), 0.0785, 2L, "ACT/ACT ICMA", days("2008-10-15"),
                         days("2009-03-01"), NA, days("2008-11-11"), 0.0625, "None")
  expect_identical(q$feature, "Odd First Coupon")
  expect_equal(q$clean, 113.597717474079, tolerance = 1e-12)
  expect_equal(q$dirty - q$accrued, q$clean)
  expect_equal(q$yield, 0.0625, tolerance = 1e-13)
  expect_length(q$amounts, 26)
  expect_error(
    native$bond_quote(days("2021-03-01"), 0.05, 3L, "ACT/ACT ICMA", NA, NA, NA,
                      days("2010-01-01"), 0.05, "None"),
    "Bond: frequency must be 1, 2, 4 or 12, not 3", fixed = TRUE, class = "std::range_error"
  )
})
