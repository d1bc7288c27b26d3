native <- compile_fixture("calendar")

conventions <- c(
  "ACT/ACT", "ACT/360", "ACT/365", "ACT/252", "30/360 ISDA", "30/360 Euro", "30/360 PSA1",
  "30/360 PSA2", "ACT/365 No Leap", "ACT/360 No Leap"
)

# An independent month shift: R's own calendar moves the first of the month.
first_of_month <- function(date) date - as.POSIXlt(date)$mday + 1L
shift_months <- function(first, months) {
  lt <- as.POSIXlt(first)
  lt$mon <- lt$mon + months
  as.Date(lt)
}
last_of_month <- function(first) shift_months(first, 1L) - 1L
mday <- function(date) as.POSIXlt(date)$mday

# ---- Business-day and schedule rules ---------------------------------------------------------

test_that("rolls, weekday searches and exchange dates land on the expected days", {
  cases <- read.csv(text = "
rule,          from,       expected
nextBusDay,    2010-03-05, 2010-03-08
nextBusDay,    2010-03-06, 2010-03-08
nextBusDay,    2010-03-08, 2010-03-09
prevBusDay,    2010-03-08, 2010-03-05
prevBusDay,    2010-03-06, 2010-03-05
prevBusDay,    2010-03-07, 2010-03-05
prevBusDay,    2010-03-10, 2010-03-09
modNextBusDay, 2010-03-10, 2010-03-11
modNextBusDay, 2010-04-30, 2010-04-29
modNextBusDay, 2010-07-31, 2010-07-30
modNextBusDay, 2010-12-31, 2010-12-30
modNextBusDay, 2010-02-26, 2010-02-25
modPrevBusDay, 2010-03-10, 2010-03-10
modPrevBusDay, 2010-03-06, 2010-03-05
modPrevBusDay, 2010-05-01, 2010-05-03
modPrevBusDay, 2010-08-01, 2010-08-02
modPrevBusDay, 2010-07-31, 2010-07-30
immDate,       2010-03-01, 2010-03-15
immDate,       2010-03-31, 2010-03-15
immDate,       2010-06-17, 2010-06-14
spxDate,       2010-03-01, 2010-03-20
spxDate,       2010-03-31, 2010-03-20
spxDate,       2010-06-30, 2010-06-19
", strip.white = TRUE, colClasses = c("character", "Date", "Date"))
  for (rule in unique(cases$rule)) {
    picked <- cases[cases$rule == rule, ]
    expect_identical(native$roll(picked$from, rule), picked$expected, label = rule)
  }
  week <- seq(as.Date("2010-03-01"), as.Date("2010-03-07"), by = "day")
  expect_identical(native$is_bus_day(week), rep(c(TRUE, FALSE), c(5, 2)))

  friday <- as.Date("2010-03-05")
  expect_identical(native$next_weekday(friday, 5L), as.Date("2010-03-12"))
  expect_identical(native$next_weekday(friday, 1L), as.Date("2010-03-08"))
  expect_identical(native$next_weekday(friday, 6L), as.Date("2010-03-06"))
  march <- as.Date(c("2010-03-01", "2010-03-17", "2010-03-31"))
  expect_identical(native$nth_weekday(march, 3L, 3L), rep(as.Date("2010-03-17"), 3))
  february <- as.Date("2010-02-14")
  expect_identical(native$nth_weekday(february, 5L, 1L), as.Date("2010-03-01"))
  expect_identical(native$nth_weekday(february, 0L, 1L), as.Date("2010-02-01"))
  expect_identical(native$nth_weekday(february, 1L, 1L), as.Date("2010-02-01"))
})

test_that("a weekday outside Sunday..Saturday is refused", {
  for (weekday in c(-1L, 7L)) {
    expect_error(
      native$next_weekday(as.Date("2010-03-05"), weekday),
      paste0("nextWeekday: invalid weekday: ", weekday),
      fixed = TRUE, class = "std::range_error"
    )
    expect_error(
      native$nth_weekday(as.Date("2010-03-05"), 2L, weekday),
      paste0("nthWeekday: invalid weekday: ", weekday),
      fixed = TRUE, class = "std::range_error"
    )
  }
})

test_that("a roll past the last day number fails instead of wrapping around", {
  latest <- .Date(.Machine$integer.max - 2440588) # Tuesday 3 June 5874898
  rolls <- list(
    quote(native$roll(latest, "nextBusDay")),
    quote(native$next_weekday(latest, 1L)),
    quote(native$nth_weekday(as.Date("2010-02-14"), .Machine$integer.max, 1L))
  )
  for (call in rolls) {
    expect_error(eval(call), "FinDate: day count out of range",
      fixed = TRUE, class = "std::range_error"
    )
  }
  expect_identical(native$roll(latest, "prevBusDay"), latest - 1)
})

test_that("addMonths clips to the target month and keeps month ends with the rule", {
  cases <- read.csv(text = "
from,       months, eom,   expected
2010-01-31,  1,     FALSE, 2010-02-28
2010-01-31,  1,     TRUE,  2010-02-28
2010-01-30,  1,     TRUE,  2010-02-28
2010-02-28,  1,     FALSE, 2010-03-28
2010-02-28,  1,     TRUE,  2010-03-31
2000-02-28,  1,     TRUE,  2000-03-28
1900-02-28,  1,     TRUE,  1900-03-31
2000-02-29, 12,     TRUE,  2001-02-28
2010-11-30,  3,     TRUE,  2011-02-28
2010-04-30, -2,     TRUE,  2010-02-28
2010-01-15, -1,     FALSE, 2009-12-15
2010-01-15, -12,    FALSE, 2009-01-15
2010-01-15, -13,    FALSE, 2008-12-15
2010-12-15,  1,     FALSE, 2011-01-15
2010-01-31,  0,     TRUE,  2010-01-31
2010-02-28,  0,     TRUE,  2010-02-28
", strip.white = TRUE, colClasses = c("Date", "integer", "logical", "Date"))
  for (eom in c(FALSE, TRUE)) {
    picked <- cases[cases$eom == eom, ]
    expect_identical(native$add_months(picked$from, picked$months, eom), picked$expected)
  }
})

test_that("addMonths agrees with R's calendar for every month from 1990 to 2030", {
  days <- seq(as.Date("1990-01-01"), as.Date("2030-12-31"), by = "day")
  from <- days[mday(days) %in% c(1L, 15L, 28L, 29L, 30L, 31L)]
  first <- first_of_month(from)
  for (months in c(-25L, -13L, -12L, -1L, 1L, 2L, 11L, 12L, 13L, 40L)) {
    target_last <- last_of_month(shift_months(first, months))
    clipped <- pmin(mday(from), mday(target_last))
    kept <- shift_months(first, months) + clipped - 1L
    stays_at_end <- kept
    at_month_end <- from == last_of_month(first)
    stays_at_end[at_month_end] <- target_last[at_month_end]
    expect_identical(native$add_months(from, months, FALSE), kept, label = months)
    expect_identical(native$add_months(from, months, TRUE), stays_at_end, label = months)
  }
})

test_that("IMM and index-option dates agree with R's calendar for every month from 1990 to 2030", {
  days <- seq(as.Date("1990-01-01"), as.Date("2030-12-31"), by = "day")
  first <- first_of_month(days)
  first_weekday <- as.POSIXlt(first)$wday
  third_wednesday <- first + (3L - first_weekday) %% 7L + 14L
  third_friday <- first + (5L - first_weekday) %% 7L + 14L
  expect_identical(native$roll(days, "immDate"), third_wednesday - 2L)
  expect_identical(native$roll(days, "spxDate"), third_friday + 1L)
})

# ---- Day counts and year fractions -----------------------------------------------------------

test_that("day counts follow each convention, with the February switch both ways", {
  cases <- read.csv(text = "
from,       to,         adjust, c0, c1, c2, c3, c4, c5, c6, c7, c8, c9
2010-01-31, 2010-03-31, TRUE,   59, 59, 59, 59, 60, 60, 60, 60, 59, 59
2010-01-31, 2010-03-31, FALSE,  59, 59, 59, 59, 60, 60, 60, 60, 59, 59
2010-01-30, 2010-03-31, TRUE,   60, 60, 60, 60, 60, 60, 60, 60, 60, 60
2010-01-30, 2010-03-31, FALSE,  60, 60, 60, 60, 60, 60, 60, 60, 60, 60
2010-01-29, 2010-03-31, TRUE,   61, 61, 61, 61, 62, 61, 62, 61, 61, 61
2010-01-29, 2010-03-31, FALSE,  61, 61, 61, 61, 62, 61, 62, 61, 61, 61
2010-02-28, 2010-03-31, TRUE,   31, 31, 31, 31, 33, 32, 30, 30, 31, 31
2010-02-28, 2010-03-31, FALSE,  31, 31, 31, 31, 33, 32, 33, 30, 31, 31
2010-01-31, 2010-02-28, TRUE,   28, 28, 28, 28, 28, 28, 28, 30, 28, 28
2010-01-31, 2010-02-28, FALSE,  28, 28, 28, 28, 28, 28, 28, 28, 28, 28
2012-02-28, 2012-03-31, TRUE,   32, 32, 32, 32, 33, 32, 30, 30, 31, 31
2012-02-28, 2012-03-31, FALSE,  32, 32, 32, 32, 33, 32, 33, 30, 31, 31
2012-02-29, 2012-03-31, TRUE,   31, 31, 31, 31, 32, 31, 30, 30, 30, 30
2012-02-29, 2012-03-31, FALSE,  31, 31, 31, 31, 32, 31, 32, 30, 30, 30
2010-03-31, 2010-01-31, TRUE,  -59,-59,-59,-59,-60,-60,-60,-60,-59,-59
2010-03-31, 2010-02-28, TRUE,  -31,-31,-31,-31,-33,-32,-30,-30,-31,-31
2010-03-31, 2010-02-28, FALSE, -31,-31,-31,-31,-33,-32,-33,-30,-31,-31
2012-02-01, 2012-03-01, TRUE,   29, 29, 29, 29, 30, 30, 30, 30, 28, 28
2011-12-01, 2012-03-01, TRUE,   91, 91, 91, 91, 90, 90, 90, 90, 90, 90
2012-03-01, 2012-02-01, TRUE,  -29,-29,-29,-29,-30,-30,-30,-30,-28,-28
2012-02-29, 2012-03-01, TRUE,    1,  1,  1,  1,  2,  2,  1,  1,  0,  0
2012-02-28, 2012-02-29, TRUE,    1,  1,  1,  1,  1,  1, -1,  0,  0,  0
2012-02-28, 2012-02-29, FALSE,   1,  1,  1,  1,  1,  1,  1, -1,  0,  0
2010-06-15, 2010-06-15, TRUE,    0,  0,  0,  0,  0,  0,  0,  0,  0,  0
2012-02-29, 2012-02-29, TRUE,    0,  0,  0,  0,  0,  0,  0,  0,  0,  0
", strip.white = TRUE, colClasses = c("Date", "Date", "logical", rep("integer", 10)))
  for (i in seq_len(nrow(cases))) {
    expected <- matrix(unlist(cases[i, 4:13]), nrow = 1, dimnames = list(NULL, conventions))
    expect_identical(
      native$day_counts(cases$from[i], cases$to[i], cases$adjust[i]), expected,
      label = paste(cases$from[i], cases$to[i], cases$adjust[i])
    )
  }
})

test_that("the no-leap conventions leave out every 29 February on or between the dates", {
  from <- as.Date(c("2011-01-01", "2012-03-01", "2013-01-01", "1999-06-30", "2016-03-01"))
  to <- as.Date(c("2013-01-01", "2016-03-01", "2015-12-31", "2000-02-29", "2012-03-01"))
  actual <- as.integer(to - from)
  expected <- c(730L, 1460L, actual[3], actual[4] - 1L, -1460L)
  for (adjust in c(TRUE, FALSE)) {
    counts <- native$day_counts(from, to, adjust)
    expect_identical(unname(counts[, "ACT/365 No Leap"]), expected)
    expect_identical(unname(counts[, "ACT/360 No Leap"]), expected)
    expect_identical(unname(counts[, "ACT/ACT"]), actual)
  }
})

test_that("adjustFebruary set by client code is the switch the library reads", {
  expect_true(native$adjust_february())
  from <- as.Date("2010-02-28")
  to <- as.Date("2010-03-31")
  expect_identical(native$day_counts(from, to, TRUE)[[1, "30/360 PSA1"]], 30L)
  expect_identical(native$day_counts(from, to, FALSE)[[1, "30/360 PSA1"]], 33L)
  expect_true(native$adjust_february())
})

test_that("year fractions divide the counted days by each convention's year", {
  cases <- read.csv(text = "
from,       to,         convention,      extra, expected
2009-07-01, 2010-07-01, ACT/ACT,         0,     1
2011-07-01, 2012-07-01, ACT/ACT,         0,     183/365 + 183/366
2009-12-31, 2010-01-01, ACT/ACT,         0,     1/365
2010-06-30, 2013-06-30, ACT/ACT,         0,     3
2011-12-31, 2014-01-01, ACT/ACT,         0,     2 + 1/365
2010-01-01, 2010-07-01, ACT/360,         0,     181/360
2010-01-01, 2010-07-01, ACT/360,         1,     182/360
2010-01-01, 2010-07-01, ACT/365,         0,     181/365
2010-01-01, 2010-07-01, ACT/252,         0,     181/252
2010-01-31, 2010-03-31, 30/360 ISDA,     0,     60/360
2010-02-28, 2010-03-31, 30/360 Euro,     2,     34/360
2010-02-28, 2010-03-31, 30/360 PSA1,     0,     30/360
2010-01-31, 2010-02-28, 30/360 PSA2,     0,     30/360
2012-02-01, 2012-03-01, ACT/365 No Leap, 0,     28/365
2012-02-01, 2012-03-01, ACT/360 No Leap, 0,     28/360
", strip.white = TRUE, colClasses = c("Date", "Date", "character", "integer", "character"))
  for (i in seq_len(nrow(cases))) {
    expect_equal(
      native$year_fraction(cases$from[i], cases$to[i], cases$convention[i], cases$extra[i]),
      eval(parse(text = cases$expected[i])),
      tolerance = 1e-14, label = paste(cases$convention[i], cases$from[i], cases$to[i])
    )
  }
})

test_that("ACT/ACT refuses extra days, which belong to no year", {
  expect_error(
    native$year_fraction(as.Date("2010-01-01"), as.Date("2010-07-01"), "ACT/ACT", 5L),
    paste("FinDate: extraDays cannot be added under ACT/ACT, where each day counts by the length",
          "of its own year"),
    fixed = TRUE, class = "std::range_error"
  )
})

test_that("a year fraction needs the first date strictly before the second", {
  for (to in c("2010-03-05", "2010-03-04")) {
    for (convention in c("ACT/ACT", "30/360 ISDA")) {
      expect_error(
        native$year_fraction(as.Date("2010-03-05"), as.Date(to), convention, 0L),
        "Error: date1 >= date2 in yearfrac",
        fixed = TRUE, class = "std::range_error"
      )
    }
  }
})
