native <- compile_fixture("calendar")

r_date <- function(x) structure(as.double(x), class = "Date")
julian <- function(date) as.integer(date) + 2440588L

with_c_time_locale <- function(code) {
  old <- Sys.getlocale("LC_TIME")
  on.exit(Sys.setlocale("LC_TIME", old))
  Sys.setlocale("LC_TIME", "C")
  code
}

# ---- Calendar core ---------------------------------------------------------------------------

test_that("day numbers, calendar dates and weekdays agree with R from 1600 to 2400", {
  days <- seq(as.Date("1600-01-01"), as.Date("2400-12-31"), by = "day")
  lt <- as.POSIXlt(days)
  mdy <- list(month = lt$mon + 1L, day = lt$mday, year = lt$year + 1900L)

  expect_identical(native$julian_day(mdy$month, mdy$day, mdy$year), julian(days))
  fields <- native$calendar_fields(julian(days))
  expect_identical(fields[c("month", "day", "year")], mdy)
  weekday_names <- c(
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"
  )
  with_c_time_locale(
    expect_identical(weekday_names[fields$weekday + 1L], weekdays(days))
  )
})

test_that("the origins of the date systems and the ends of the supported range convert exactly", {
  cases <- data.frame(
    jdn = c(2440588L, 2415019L, 2416481L, 2305814L, 0L, .Machine$integer.max, 2451545L, 2451605L),
    month = c(1L, 12L, 1L, 1L, 11L, 6L, 1L, 3L),
    day = c(1L, 30L, 1L, 1L, 24L, 3L, 1L, 1L),
    year = c(1970L, 1899L, 1904L, 1601L, -4713L, 5874898L, 2000L, 2000L),
    weekday = c(4L, 6L, 5L, 1L, 1L, 2L, 6L, 3L)
  )
  expect_identical(as.data.frame(native$calendar_fields(cases$jdn)), cases[-1])
  expect_identical(native$julian_day(cases$month, cases$day, cases$year), cases$jdn)
  # The static conversion is exact further back than the supported days.
  expect_identical(native$julian_day(3L, 1L, -4800L), -32044L)
  # The day enters linearly: day 0 is the last day of the previous month.
  expect_identical(native$julian_day(3L, 0L, 2010L), native$julian_day(2L, 28L, 2010L))
  expect_identical(native$julian_day(1L, 32L, 2010L), native$julian_day(2L, 1L, 2010L))
})

test_that("leap years and month lengths follow the Gregorian rule", {
  expect_identical(
    native$is_leap_year(c(2000L, 2004L, 2400L, 1900L, 2100L, 2009L)),
    c(TRUE, TRUE, TRUE, FALSE, FALSE, FALSE)
  )
  expect_identical(
    native$days_in_month(c(2L, 2L, 12L, 4L, 2L), c(2000L, 1900L, 2010L, 2010L, 2012L)),
    c(29L, 28L, 31L, 30L, 29L)
  )
  for (month in c(0L, 13L)) {
    expect_error(
      native$days_in_month(month, 2010L), "Invalid month/year in daysInMonth",
      fixed = TRUE, class = "std::range_error"
    )
  }
})

test_that("the month/day/year constructor validates month and day, never the year", {
  invalid <- list(c(13, 1, 2010), c(0, 1, 2010), c(1, 0, 2010), c(1, 32, 2010))
  for (mdy in invalid) {
    expect_error(
      native$constructed(mdy[1], mdy[2], mdy[3]), "FinDate: invalid date",
      fixed = TRUE, class = "std::range_error"
    )
  }
  expect_identical(
    native$constructed(3L, 5L, 2010L),
    list(jdn = 2455261L, month = 3L, day = 5L, year = 2010L, text = "Fri 3/5/2010")
  )
  expect_identical(
    native$constructed(3L, 5L, -4000L)[c("month", "day", "year")],
    list(month = 3L, day = 5L, year = -4000L)
  )
  # A day past a shorter month's end is that day counted on, and reads back as such.
  expect_identical(
    native$constructed(2L, 30L, 2010L),
    list(jdn = julian(as.Date("2010-03-02")), month = 3L, day = 2L, year = 2010L,
         text = "Tue 3/2/2010")
  )
  expect_identical(
    native$constructed(2L, 29L, 2010L)[c("month", "day")], list(month = 3L, day = 1L)
  )
  expect_identical(
    native$constructed(2L, 29L, 2012L)[c("month", "day")], list(month = 2L, day = 29L)
  )
})

test_that("arithmetic moves the day number and the fields follow", {
  expect_identical(
    native$fields_after_adding(3L, 15L, 2010L, 20L),
    list(month = 4L, day = 4L, year = 2010L)
  )
  expect_identical(
    native$fields_after_adding(12L, 31L, 2010L, -365L),
    list(month = 12L, day = 31L, year = 2009L)
  )
  steps <- native$increments(as.Date("2010-02-28"))
  expect_identical(steps, list(
    postfix_returned = as.Date("2010-02-28"),
    postfix_after = as.Date("2010-03-01"),
    prefix_after = as.Date("2010-03-01"),
    prefix_returns_self = TRUE,
    postfix_down_returned = as.Date("2010-02-28"),
    postfix_down_after = as.Date("2010-02-27"),
    minus_two_after = as.Date("2010-02-25"),
    plus_minus_three = as.Date("2010-02-25")
  ))
  expect_identical(native$date_difference(as.Date("1970-01-01"), as.Date("1969-12-31")), 1)
  expect_identical(native$date_difference(as.Date("2010-01-01"), as.Date("2011-01-01")), -365)
  expect_identical(native$default_dates_agree(), c(TRUE, TRUE, TRUE))
})

test_that("no constructor or operation makes a date outside the supported days", {
  first <- .Date(-2440588) # JDN 0, Monday 24 November 4714 BC
  last <- .Date(.Machine$integer.max - 2440588) # Tuesday 3 June 5874898
  refused <- alist(
    native$calendar_fields(-1L),
    native$calendar_fields(-32044L),
    native$constructed(11L, 23L, -4713L),
    native$constructed(6L, 4L, 5874898L),
    native$constructed(1L, 1L, 6000000L),
    native$constructed(1L, 1L, -.Machine$integer.max),
    native$fields_after_adding(11L, 24L, -4713L, -1L),
    native$fields_after_adding(6L, 3L, 5874898L, 1L),
    native$fields_after_adding(1L, 1L, 1970L, -.Machine$integer.max),
    native$roll(first, "prevBusDay"),
    native$roll(last, "nextBusDay"),
    native$roll(first, "immDate"),
    native$add_months(last, 1L, FALSE),
    native$add_months(first, -1L, FALSE),
    native$add_months(as.Date("2010-12-15"), .Machine$integer.max, FALSE),
    native$add_months(as.Date("2010-01-15"), -.Machine$integer.max, TRUE)
  )
  for (call in refused) {
    expect_error(
      eval(call), "FinDate: day count out of range",
      fixed = TRUE, class = "std::range_error", label = deparse(call)
    )
  }
  # Inside, the answers are exact up to the last day, and every day count fits an int.
  expect_identical(native$constructed(11L, 24L, -4713L)$text, "Mon 11/24/-4713")
  expect_identical(native$roll(first, "nextBusDay"), first + 1)
  expect_identical(native$roll(last, "prevBusDay"), last - 1)
  expect_identical(native$add_months(last, -1L, FALSE), last - 31)
  expect_identical(native$add_months(first + 6, 1L, TRUE), .Date(-2440588 + 6 + 31))
  expect_identical(
    unname(native$day_counts(c(first, last), c(last, first), TRUE)[, c(1, 5, 9)]),
    matrix(c(.Machine$integer.max, -.Machine$integer.max, 2116659789L, -2116659789L,
             .Machine$integer.max - 1425806L, -.Machine$integer.max + 1425806L), 2)
  )
  expect_identical(
    native$year_fraction(first, last, "ACT/365", 0L), .Machine$integer.max / 365
  )
})

test_that("dates compare by day number, however they were built", {
  expect_identical(
    native$compare_dates(14673L, 3L, 5L, 2010L),
    c(`==` = TRUE, `!=` = FALSE, `<` = FALSE, `<=` = TRUE, `>` = FALSE, `>=` = TRUE)
  )
  # 30 February 2010 is 2 March 2010.
  expect_identical(
    native$compare_dates(14670L, 2L, 30L, 2010L),
    c(`==` = TRUE, `!=` = FALSE, `<` = FALSE, `<=` = TRUE, `>` = FALSE, `>=` = TRUE)
  )
  expect_identical(
    native$compare_dates(14672L, 3L, 5L, 2010L),
    c(`==` = FALSE, `!=` = TRUE, `<` = TRUE, `<=` = TRUE, `>` = FALSE, `>=` = FALSE)
  )
})

# ---- Financial enumerations ------------------------------------------------------------------

enumerations <- list(
  BondFeature = c(
    "None", "Maturity Anchor", "Odd First Coupon", "Odd Last Coupon", "Odd First and Last",
    "Moosmuller Conv.", "Braess-Fangmeyer Conv."
  ),
  DayCountConvention = c(
    "ACT/ACT", "ACT/360", "ACT/365", "ACT/252", "30/360 ISDA", "30/360 Euro", "30/360 PSA1",
    "30/360 PSA2", "ACT/365 No Leap", "ACT/360 No Leap"
  ),
  MonthEndAdjustment = c("None", "Adjust if EOM"),
  AccrualConvention = c("Standard", "Year Fraction", "Year Fraction Plus 1"),
  CashFlowType = c("FX", "SETTLE", "COUPON", "PRINCIPAL", "OTHER"),
  CalcMode = c("Fixed Price", "Fixed Yield")
)

test_that("every enumerator has its display string and back", {
  for (name in names(enumerations)) {
    values <- seq_along(enumerations[[name]]) - 1L
    expect_identical(native$enum_display(name, values), enumerations[[name]])
    expect_identical(native$enum_value(name, enumerations[[name]]), values)
  }
  expect_identical(native$default_adjustment(), 0L)
})

test_that("display strings are matched exactly, and unknown values are refused", {
  rejected <- list(
    DayCountConvention = c("act/360", "ACT/360 ", "", "ACT"),
    CashFlowType = c("Coupon", "coupon"),
    BondFeature = "none",
    MonthEndAdjustment = "Adjust If EOM",
    AccrualConvention = "Year fraction",
    CalcMode = "Fixed price"
  )
  for (name in names(rejected)) {
    for (text in rejected[[name]]) {
      expect_error(
        native$enum_value(name, text), paste0("Invalid string in ", name, "_for"),
        fixed = TRUE, class = "std::range_error"
      )
    }
    for (value in c(-1L, length(enumerations[[name]]))) {
      expect_error(
        native$enum_display(name, value), paste0("Invalid value in ", name, "_str"),
        fixed = TRUE, class = "std::range_error"
      )
    }
  }
})

test_that("every operation refuses an enumerator outside its enumeration", {
  serial <- "Invalid serial number type"
  cases <- rbind(
    data.frame(
      operation = c("diffDays", "yearFrac"), first = 0L, last = 9L,
      message = c("Invalid DayCountConvention in diffDays", "Invalid DayCountConvention in yearFrac")
    ),
    data.frame(
      operation = c(
        "serialNumber(FinDate)", "serialNumber(RcppDate)", "serialNumber(RcppDatetime)",
        "fromSerialNumber"
      ),
      first = 1L, last = 6L, message = serial
    ),
    data.frame(
      operation = paste0(names(enumerations), "_str"), first = 0L,
      last = lengths(enumerations, use.names = FALSE) - 1L,
      message = paste0("Invalid value in ", names(enumerations), "_str")
    )
  )
  for (i in seq_len(nrow(cases))) {
    case <- cases[i, ]
    for (value in c(case$first, case$last)) {
      expect_no_error(native$call_with_enumerator(case$operation, value))
    }
    for (value in c(case$first - 1L, case$last + 1L, 42L, -.Machine$integer.max)) {
      expect_error(
        native$call_with_enumerator(case$operation, value), case$message,
        fixed = TRUE, class = "std::range_error", label = paste(case$operation, value)
      )
    }
  }
})

test_that("the lookups search as many entries as the client-set count says, never more", {
  on.exit(native$set_enum_count("DayCountConvention", 10L))
  expect_identical(native$set_enum_count("DayCountConvention", 5L), 10L)
  expect_identical(native$enum_value("DayCountConvention", "30/360 ISDA"), 4L)
  expect_error(
    native$enum_value("DayCountConvention", "30/360 Euro"),
    "Invalid string in DayCountConvention_for",
    fixed = TRUE, class = "std::range_error"
  )
  native$set_enum_count("DayCountConvention", 0L)
  expect_error(
    native$enum_value("DayCountConvention", "ACT/ACT"),
    "Invalid string in DayCountConvention_for",
    fixed = TRUE, class = "std::range_error"
  )
  native$set_enum_count("DayCountConvention", 1000L)
  expect_identical(native$enum_value("DayCountConvention", "ACT/360 No Leap"), 9L)
  expect_error(
    native$enum_value("DayCountConvention", "beyond the table"),
    "Invalid string in DayCountConvention_for",
    fixed = TRUE, class = "std::range_error"
  )
})
