native <- compile_fixture("calendar")

r_date <- function(x) structure(x, class = "Date")

# ---- FinDate and R Date values ---------------------------------------------------------------

test_that("a single R Date value becomes a FinDate, fractions truncated toward the past", {
  cases <- list(
    list(value = r_date(14673), jdn = 2455261L, back = 14673),
    list(value = as.Date("2010-03-05"), jdn = 2455261L, back = 14673),
    list(value = r_date(14673L), jdn = 2455261L, back = 14673),
    list(value = r_date(0), jdn = 2440588L, back = 0),
    list(value = r_date(-1), jdn = 2440587L, back = -1),
    list(value = r_date(-0.5), jdn = 2440587L, back = -1),
    list(value = r_date(0.9), jdn = 2440588L, back = 0),
    list(value = structure(5, class = c("Date", "extra")), jdn = 2440593L, back = 5),
    list(value = r_date(-2440588), jdn = 0L, back = -2440588)
  )
  for (case in cases) {
    label <- format(unclass(case$value))
    expect_identical(native$julian_day_of(case$value), case$jdn, label = label)
    expect_identical(native$date_round_trip(case$value), r_date(case$back), label = label)
    expect_identical(native$date_as_sexp(case$value), r_date(case$back), label = label)
  }
  expect_identical(native$format_dates(r_date(14673)), "Fri 3/5/2010")
})

test_that("only a single, real Date value is accepted", {
  not_dates <- list(
    14673,
    as.POSIXct("2010-03-05", tz = "UTC"),
    structure(14673, class = c("foo", "Date")),
    structure(14673, class = "date"),
    factor("2010-03-05")
  )
  for (x in not_dates) {
    expect_error(
      native$julian_day_of(x), "Invalid class in FinDate constr",
      fixed = TRUE, class = "std::range_error"
    )
  }
  expect_error(
    native$julian_day_of(as.Date(c("2010-03-05", "2010-03-06"))),
    class = "Rcpp::not_compatible"
  )
  expect_error(native$julian_day_of(r_date(numeric(0))), class = "Rcpp::not_compatible")
  expect_error(native$julian_day_of(r_date("2010-03-05")), class = "Rcpp::not_compatible")

  unusable <- list(
    list(value = NA_real_, message = "FinDate: the date is NA"),
    list(value = NA_integer_, message = "FinDate: the date is NA"),
    list(value = NaN, message = "FinDate: the date is NaN"),
    list(value = Inf, message = "FinDate: the date is infinite"),
    list(value = -Inf, message = "FinDate: the date is infinite"),
    list(value = 3e9, message = "FinDate: the date is outside the range of day numbers"),
    list(value = -3e9, message = "FinDate: the date is outside the range of day numbers"),
    list(
      value = 2147483647 - 2440588 + 1,
      message = "FinDate: the date is outside the range of day numbers"
    ),
    list(value = -2440589, message = "FinDate: the date is outside the range of day numbers"),
    list(value = -2440588.5, message = "FinDate: the date is outside the range of day numbers")
  )
  for (case in unusable) {
    expect_error(
      native$julian_day_of(r_date(case$value)), case$message,
      fixed = TRUE, class = "std::range_error"
    )
  }
  latest <- r_date(2147483647 - 2440588)
  expect_identical(native$julian_day_of(latest), 2147483647L)
  # R's own calendar: format(latest) is "5874898-06-03", a Tuesday.
  expect_identical(native$format_dates(latest), "Tue 6/3/5874898")
  # The same bound holds for a day count handed over from native code.
  expect_error(
    native$format_dates(latest + 1), "FinDate: day count out of range",
    fixed = TRUE, class = "std::range_error"
  )
})

# ---- Serial numbers --------------------------------------------------------------------------

test_that("dates have their serial numbers in every date system", {
  dates <- as.Date(c("1970-01-01", "2010-03-05", "2000-01-01", "1900-03-01", "1601-01-01"))
  expected <- list(
    `1` = c(0, 14673, 10957, -25508, -134774),
    `2` = c(25569, 40242, 36526, 61, -109205),
    `3` = c(24107, 38780, 35064, -1401, -110667),
    `4` = c(25569, 40242, 36526, 61, -109205),
    `5` = c(134774, 149447, 145731, 109266, 0),
    `6` = c(2440588, 2455261, 2451545, 2415080, 2305814)
  )
  for (type in names(expected)) {
    expect_identical(native$serial_numbers(dates, as.integer(type)), expected[[type]], label = type)
    expect_identical(
      native$rcpp_date_serial_numbers(dates, as.integer(type)), expected[[type]],
      label = type
    )
  }
})

test_that("instants keep the time of day in the spreadsheet systems only", {
  # 2 January 1970 18:00 UTC, and 6 hours before the R origin.
  seconds <- c(86400 * 1.75, -21600)
  expected <- list(
    `1` = c(151200, -21600),
    `2` = c(25570.75, 25568.75),
    `3` = c(24108.75, 24106.75),
    `4` = c(25570, 25568),
    `5` = c(134775, 134773),
    `6` = c(2440589, 2440587)
  )
  for (type in names(expected)) {
    expect_identical(
      native$datetime_serial_numbers(seconds, as.integer(type)), expected[[type]],
      label = type
    )
  }
  # A day and a half before the 1900 origin is in the second day before it, in every whole-day
  # system.
  before_origin <- -(25569 + 1.5) * 86400
  expect_identical(native$datetime_serial_numbers(before_origin, 2L), -1.5)
  expect_identical(native$datetime_serial_numbers(before_origin, 4L), -2)
  expect_identical(native$datetime_serial_numbers(-1, 5L), 134773)
  expect_identical(native$datetime_serial_numbers(-1, 6L), 2440587)
})

test_that("a serial number goes back to the day it falls in, in every date system", {
  dates <- as.Date(c("1970-01-01", "2010-03-05", "1900-03-01", "1601-01-01"))
  for (type in 1:6) {
    serials <- native$serial_numbers(dates, type)
    expect_identical(native$from_serial_numbers(serials, type), dates, label = type)
    expect_identical(native$from_serial_numbers(serials + 0.75, type), dates, label = type)
  }
  # 25568.75 is 31 December 1969, 18:00, in the 1900 system.
  expect_identical(native$from_serial_numbers(25568.75, 2L), as.Date("1969-12-31"))
  refused <- list(
    list(serial = -1, type = 6L, message = "FinDate: day count out of range"),
    list(serial = -2440589, type = 1L, message = "FinDate: day count out of range"),
    list(serial = 2^31, type = 6L, message = "FinDate: day count out of range"),
    list(serial = NaN, type = 2L, message = "FinDate: day count out of range"),
    list(serial = Inf, type = 2L, message = "FinDate: day count out of range"),
    list(serial = 0, type = 0L, message = "Invalid serial number type"),
    list(serial = 0, type = 7L, message = "Invalid serial number type")
  )
  for (case in refused) {
    expect_error(
      native$from_serial_numbers(case$serial, case$type), case$message,
      fixed = TRUE, class = "std::range_error"
    )
  }
})

test_that("a serial system outside RSerial..JulianDay is refused", {
  for (type in c(0L, 7L)) {
    expect_error(
      native$serial_numbers(as.Date("2010-03-05"), type), "Invalid serial number type",
      fixed = TRUE, class = "std::range_error"
    )
    expect_error(
      native$rcpp_date_serial_numbers(as.Date("2010-03-05"), type), "Invalid serial number type",
      fixed = TRUE, class = "std::range_error"
    )
    expect_error(
      native$datetime_serial_numbers(0, type), "Invalid serial number type",
      fixed = TRUE, class = "std::range_error"
    )
  }
})

# ---- Printing --------------------------------------------------------------------------------

test_that("dates print as weekday and month/day/year without padding", {
  dates <- r_date(c(14673, 0, 10956, -1, 11016, -2440588, 21550))
  expected <- c(
    "Fri 3/5/2010", "Thu 1/1/1970", "Fri 12/31/1999", "Wed 12/31/1969", "Tue 2/29/2000",
    "Mon 11/24/-4713", "Mon 1/1/2029"
  )
  expect_identical(native$format_dates(dates), expected)
  expect_identical(native$to_string_dates(dates), expected)
})

test_that("month and weekday names are the English abbreviations, also for stale caches", {
  days <- seq(as.Date("2010-01-01"), as.Date("2010-12-31"), by = "day")
  old <- Sys.getlocale("LC_TIME")
  on.exit(Sys.setlocale("LC_TIME", old))
  Sys.setlocale("LC_TIME", "C")
  expect_identical(
    native$names_of(days),
    list(month = format(days, "%b"), weekday = format(days, "%a"))
  )
})

test_that("the first supported day prints, and no earlier date exists to print", {
  expect_identical(native$format_julian_day(0L), "Mon 11/24/-4713")
  expect_identical(native$weekday_name_of_julian_day(0L), "Mon")
  for (jdn in c(-1L, -2L, -40000L)) {
    expect_error(
      native$format_julian_day(jdn), "FinDate: day count out of range",
      fixed = TRUE, class = "std::range_error"
    )
  }
  expect_identical(native$text_left_by_failed_print(-2L), "")
})
