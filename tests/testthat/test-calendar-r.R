# The calendar's R functions, checked against the FinDate operations they wrap (through the
# client fixture), then R's conventions: input kinds, recycling, NA, names, errors.
native <- compile_fixture("calendar")

conventions <- dayCountConventions()
serial_types <- c("R", "Excel1900", "Excel1904", "Excel1900Days", "IsdaCds", "JulianDay")

# Days from 1900 to 2100, and a few near the ends of the supported days (far enough in for
# 40 months either way).
random_dates <- function(n) {
  near <- sample(seq(as.Date("1900-01-01"), as.Date("2100-12-31"), by = "day"), n - 4)
  far <- c(-2440588 + c(2000, 3000), .Machine$integer.max - 2440588 - c(2000, 3000))
  sample(c(near, .Date(far)))
}
set.seed(15)
dates <- random_dates(3000)

test_that("day counts and year fractions are FinDate's, under both February settings", {
  old <- adjustFebruary()
  on.exit(adjustFebruary(old))
  from <- dates
  to <- sample(dates)
  ordered <- from < to
  for (adjust in c(TRUE, FALSE)) {
    adjustFebruary(adjust)
    counts <- native$day_counts(from, to, adjust)
    for (k in seq_along(conventions)) {
      label <- paste(conventions[k], adjust)
      expect_identical(diffDays(from, to, conventions[k]), counts[, k], label = label)
      extra <- if (conventions[k] == "ACT/ACT") 0L else 2L
      expect_identical(
        yearFrac(from[ordered], to[ordered], conventions[k], extra),
        native$year_fraction(from[ordered], to[ordered], conventions[k], extra),
        label = label
      )
    }
    # A portfolio mixes conventions element by element.
    mixed <- rep_len(seq_along(conventions), length(from))
    expect_identical(
      diffDays(from, to, conventions[mixed]), counts[cbind(seq_along(from), mixed)]
    )
  }
  expect_identical(conventions, c(
    "ACT/ACT", "ACT/360", "ACT/365", "ACT/252", "30/360 ISDA", "30/360 Euro", "30/360 PSA1",
    "30/360 PSA2", "ACT/365 No Leap", "ACT/360 No Leap"
  ))
})

test_that("rolls, month arithmetic, weekday searches and exchange dates are FinDate's", {
  rolls <- list(
    nextBusDay = nextBusDay, prevBusDay = prevBusDay, modNextBusDay = modNextBusDay,
    modPrevBusDay = modPrevBusDay, immDate = immDate, spxDate = spxDate
  )
  for (rule in names(rolls)) {
    expect_identical(rolls[[rule]](dates), native$roll(dates, rule), label = rule)
  }
  expect_identical(isBusDay(dates), native$is_bus_day(dates))
  months <- sample(-40:40, length(dates), replace = TRUE)
  for (eom in c(FALSE, TRUE)) {
    expect_identical(addMonths(dates, months, eom), native$add_months(dates, months, eom))
  }
  for (weekday in 0:6) {
    named <- c("Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat")[weekday + 1]
    expect_identical(nextWeekday(dates, weekday), native$next_weekday(dates, weekday))
    expect_identical(nextWeekday(dates, named), native$next_weekday(dates, weekday))
    expect_identical(nthWeekday(dates, 3, named), native$nth_weekday(dates, 3L, weekday))
  }
})

test_that("serial numbers are FinDate's for dates and instants, and come back as dates", {
  instants <- .POSIXct(as.numeric(dates) * 86400 + runif(length(dates), 0, 86400), tz = "UTC")
  for (code in seq_along(serial_types)) {
    type <- serial_types[code]
    serials <- serialNumber(dates, type)
    expect_identical(serials, native$serial_numbers(dates, code), label = type)
    # R's system counts days for instants too, as fromSerialNumber reads them. The native
    # serials add the origins one by one, so their time of day may differ in the last bits.
    expect_equal(
      serialNumber(instants, type),
      if (type == "R") as.numeric(instants) / 86400 else
        native$datetime_serial_numbers(unclass(instants), code),
      tolerance = 1e-13, label = type
    )
    expect_identical(fromSerialNumber(serials, type), dates, label = type)
    expect_identical(
      fromSerialNumber(serials + 0.5, type), native$from_serial_numbers(serials + 0.5, code),
      label = type
    )
  }
  expect_identical(serialNumber(as.Date("2010-03-05"), serial_types), c(
    14673, 40242, 38780, 40242, 149447, 2455261
  ))
})

test_that("dates may be Dates of either storage, POSIXct or ISO text", {
  friday <- as.Date("2010-03-05")
  expect_identical(nextBusDay(.Date(14673L)), nextBusDay(friday))
  # A fraction of a day is the day it falls in, as R prints it.
  expect_identical(nextBusDay(.Date(-0.5)), as.Date("1970-01-01"))
  # Friday 23:30 in New York is Saturday in UTC; the instant's own zone decides.
  late <- as.POSIXct("2010-03-05 23:30", tz = "America/New_York")
  expect_true(isBusDay(late))
  expect_false(isBusDay(as.POSIXct(format(late, tz = "UTC"), tz = "UTC")))
  local_time_zone("Asia/Tokyo")
  expect_false(isBusDay(.POSIXct(as.numeric(late))))
  expect_identical(
    diffDays(c(a = "2010-03-05", b = NA), "2010-04-05"), c(a = 31L, b = NA)
  )
  expect_identical(nextBusDay(c(x = "2010-03-05")), c(x = as.Date("2010-03-08")))
})

test_that("arguments recycle as in R arithmetic, NA gives NA, names come from the first", {
  d <- as.Date(c(a = "2010-01-31", b = "2010-02-26", c = "2010-03-31"))
  expect_identical(addMonths(d, 1L), as.Date(c(a = "2010-02-28", b = "2010-03-26", c = "2010-04-30")))
  expect_identical(addMonths(d, 1:3, c(TRUE, FALSE, TRUE))[["c"]], as.Date("2010-06-30"))
  expect_identical(diffDays("2010-01-01", d), unname(diffDays(rep("2010-01-01", 3), d)))
  expect_null(names(diffDays("2010-01-01", d)))
  expect_identical(attributes(nextBusDay(unname(d))), list(class = "Date"))
  expect_warning(
    diffDays(d, d[1:2]), "longer object length is not a multiple of shorter object length",
    fixed = TRUE
  )
  expect_silent(diffDays(rep(d, 2), d))

  missing_somewhere <- list(
    diffDays(d[1], NA_character_), diffDays(d[1], d[2], NA), yearFrac(d[1], d[2], extraDays = NA),
    addMonths(d[1], NA), addMonths(d[1], 1L, NA), nextWeekday(d[1], NA), nthWeekday(d[1], NA, 1),
    serialNumber(d[1], NA), fromSerialNumber(NA, "R"), fromSerialNumber(1, NA_character_),
    isBusDay(.Date(NaN)), nextBusDay(.Date(NA_integer_))
  )
  for (result in missing_somewhere) expect_true(is.na(result))

  empty <- as.Date(character())
  expect_identical(diffDays(empty, d), integer())
  expect_identical(nextBusDay(empty), empty)
  expect_identical(addMonths(d, integer()), empty)
  expect_identical(serialNumber(empty), numeric())
  expect_identical(isBusDay(character()), logical())
})

test_that("yearFrac gives NA for pairs out of order, with one warning that counts them", {
  d <- as.Date(c("2010-01-01", "2010-07-01", "2011-01-01"))
  expect_warning(
    fractions <- yearFrac(d, as.Date("2010-07-01"), "ACT/365"),
    "2 pairs have date1 on or after date2; their year fractions are NA", fixed = TRUE
  )
  expect_identical(fractions, c(181 / 365, NA, NA))
  expect_warning(
    yearFrac(d[2], d[1]), "1 pair has date1 on or after date2; its year fraction is NA",
    fixed = TRUE
  )
  expect_silent(yearFrac(c(d[1], NA), d[3]))
})

test_that("adjustFebruary reads and sets the one switch that native clients see", {
  old <- adjustFebruary()
  on.exit(adjustFebruary(old))
  expect_true(old)
  expect_invisible(adjustFebruary(FALSE))
  expect_false(native$adjust_february())
  expect_identical(diffDays("2010-02-28", "2010-03-31", "30/360 PSA1"), 33L)
  expect_false(adjustFebruary(TRUE))
  expect_identical(diffDays("2010-02-28", "2010-03-31", "30/360 PSA1"), 30L)
})

test_that("unusable arguments are refused, naming the argument and its first bad element", {
  d <- as.Date("2010-03-05")
  last <- .Date(.Machine$integer.max - 2440588)
  refused <- list(
    list(quote(diffDays(14673, d)), paste(
      "diffDays: date1 must be a Date, POSIXct or \"YYYY-MM-DD\" character vector, not numeric"
    )),
    list(quote(isBusDay(factor("2010-03-05"))), paste(
      "isBusDay: dates must be a Date, POSIXct or \"YYYY-MM-DD\" character vector, not factor"
    )),
    list(quote(nextBusDay(as.POSIXlt(d))), paste(
      "nextBusDay: dates must be a Date, POSIXct or \"YYYY-MM-DD\" character vector, not POSIXlt"
    )),
    list(quote(diffDays(d, c("2010-03-05", "2010-3-5"))),
         "diffDays: date2[2] is \"2010-3-5\", not a date of the form YYYY-MM-DD"),
    list(quote(spxDate(c(NA, "2010-02-30"))),
         "spxDate: dates[2] is \"2010-02-30\", not a date of the form YYYY-MM-DD"),
    list(quote(isBusDay("2010-03-05T00:00")),
         "isBusDay: dates[1] is \"2010-03-05T00:00\", not a date of the form YYYY-MM-DD"),
    list(quote(nextBusDay(.Date(c(0, -2440589, 2^31)))), paste(
      "nextBusDay: dates[2] is outside the supported range of dates,",
      "-4713-11-24 to 5874898-06-03"
    )),
    list(quote(yearFrac(d, .Date(Inf))), paste(
      "yearFrac: date2[1] is outside the supported range of dates,",
      "-4713-11-24 to 5874898-06-03"
    )),
    list(quote(nextBusDay(c(d, last))), "nextBusDay: element 2: FinDate: day count out of range"),
    list(quote(addMonths(last, 1)), "addMonths: element 1: FinDate: day count out of range"),
    list(quote(diffDays(d, d, c("ACT/360", "act/360"))), paste0(
      "diffDays: convention[2] is \"act/360\", not one of \"",
      paste(conventions, collapse = "\", \""), "\""
    )),
    list(quote(yearFrac(d, d + 1, 2)), paste0(
      "yearFrac: convention must be text, one of \"", paste(conventions, collapse = "\", \""),
      "\""
    )),
    list(quote(yearFrac(d, d + 1, extraDays = 0.5)),
         "yearFrac: extraDays[1] is 0.5, not a whole number within the int range"),
    list(quote(addMonths(d, 3e9)),
         "addMonths: months[1] is 3e+09, not a whole number within the int range"),
    list(quote(addMonths(d, 1, "yes")), "addMonths: endOfMonth must be logical"),
    list(quote(nextWeekday(d, c(1, 7))), paste(
      "nextWeekday: weekday[2] is 7, not one of 0..6 or",
      "\"Sun\", \"Mon\", \"Tue\", \"Wed\", \"Thu\", \"Fri\", \"Sat\""
    )),
    list(quote(nthWeekday(d, 2, "Sunday")), paste(
      "nthWeekday: weekday[1] is \"Sunday\", not one of 0..6 or",
      "\"Sun\", \"Mon\", \"Tue\", \"Wed\", \"Thu\", \"Fri\", \"Sat\""
    )),
    list(quote(serialNumber(d, "Excel")), paste(
      "serialNumber: type[1] is \"Excel\", not one of \"R\", \"Excel1900\", \"Excel1904\",",
      "\"Excel1900Days\", \"IsdaCds\", \"JulianDay\""
    )),
    list(quote(fromSerialNumber("40242", "Excel1900")), "fromSerialNumber: serial must be numeric"),
    list(quote(fromSerialNumber(-1, "JulianDay")),
         "fromSerialNumber: element 1: FinDate: day count out of range"),
    list(quote(adjustFebruary(NA)), "adjustFebruary: value must be TRUE or FALSE"),
    list(quote(adjustFebruary(c(TRUE, FALSE))), "adjustFebruary: value must be TRUE or FALSE")
  )
  for (case in refused) {
    message <- tryCatch({eval(case[[1]]); "no error"}, error = conditionMessage)
    expect_identical(message, case[[2]], label = deparse(case[[1]]))
  }
})
