# Named rolls, periods, month ends, Easter and business-day sequences: the R functions against
# the C++ calendar they wrap (through the client fixture), worked examples, the peers where they
# are installed, then the refusals and the faults mended on the way.
native <- compile_fixture("business_calendar")

days_between <- function(from, to) seq(as.Date(from), as.Date(to), by = "day")
conventions <- c(
  "unadjusted", "following", "modified following", "preceding", "modified preceding",
  "half-month modified following", "nearest"
)
units <- c(D = 0L, W = 1L, M = 2L, Y = 3L)

calendar_cases <- list(
  weekends = list(),
  target = list(name = "TARGET"),
  uk = list(name = "UnitedKingdom"),
  # Another weekend and a month of holidays, so that modified rolls turn back.
  made_up = list(
    name = "UnitedKingdom", weekend = c("Fri", "Sat"),
    holidays = c(days_between("2022-08-01", "2022-08-31"), as.Date("2021-03-03"))
  ),
  # Holidays too far apart for the bit index: the sorted list is searched instead.
  far_flung = list(name = NULL, holidays = as.Date(c("2021-03-03", "2022-08-01", "5000-01-01")))
)
native_spec <- function(case) {
  spec <- list(name = "WeekendsOnly", holidays = NULL, weekend = c("Sat", "Sun"), remove = NULL)
  spec[names(case)] <- case
  spec
}
grid <- days_between("2020-01-01", "2023-12-31")

test_that("rolls, periods and month ends are the C++ calendar's, on every day of four years", {
  periods <- c("0D", "3D", "-3D", "2W", "-1W", "1M", "-1M", "6M", "1Y", "-2Y")
  for (name in names(calendar_cases)) {
    calendar <- do.call(businessCalendar, calendar_cases[[name]])
    spec <- native_spec(calendar_cases[[name]])
    for (k in seq_along(conventions)) {
      expect_identical(rollBusDay(grid, conventions[k], calendar),
                       native$calendar_adjust(spec, grid, k - 1L), label = paste(name, k))
    }
    for (period in periods) {
      n <- as.integer(sub(".$", "", period))
      unit <- units[[sub("^-?[0-9]+", "", period)]]
      for (k in c(2L, 3L, 6L)) {
        for (eom in c(FALSE, TRUE)) {
          expect_identical(
            addPeriod(grid, period, conventions[k], eom, calendar),
            native$calendar_advance(spec, grid, n, unit, k - 1L, eom),
            label = paste(name, period, conventions[k], eom)
          )
        }
      }
    }
    ends <- native$calendar_month_ends(spec, grid)
    expect_identical(endOfMonth(grid, calendar), ends$end, label = name)
    expect_identical(isEndOfMonth(grid, calendar), ends$isEnd, label = name)
    expect_identical(isWeekend(grid, calendar), ends$isWeekend, label = name)
    expect_identical(endOfMonth(grid), ends$calendarEnd, label = name)
    expect_identical(isEndOfMonth(grid), ends$isCalendarEnd, label = name)
    expect_identical(businessDays("2020-01-01", "2023-12-31", calendar),
                     native$calendar_business_days(spec, grid[1], grid[length(grid)]),
                     label = name)
    for (span in list(grid, grid[40:101], grid[1:1])) {
      expect_identical(businessDays(span[1], span[length(span)], calendar),
                       span[isBusDay(span, calendar)], label = name)
    }
  }
})

test_that("worked examples of each convention", {
  # TARGET closes on Good Friday 29 March and Easter Monday 1 April 2024; 12 June 2024 is a
  # made-up holiday on a Wednesday, one business day from both neighbours.
  target <- "TARGET"
  one_wednesday <- businessCalendar(holidays = as.Date("2024-06-12"))
  cases <- list(
    list("2024-03-28", conventions, target, rep("2024-03-28", 7)), # a business day stays
    list("2024-03-30", conventions, target, c(
      "2024-03-30", "2024-04-02", "2024-03-28", "2024-03-28", "2024-03-28", "2024-03-28",
      "2024-03-28"
    )),
    list("2024-06-15", c("modified following", "half-month modified following", "nearest"),
         "WeekendsOnly", c("2024-06-17", "2024-06-14", "2024-06-14")),
    list("2024-06-08", "half-month modified following", "WeekendsOnly", "2024-06-10"),
    list("2024-06-16", "nearest", "WeekendsOnly", "2024-06-17"),
    list("2024-06-12", "nearest", one_wednesday, "2024-06-13") # a tie goes forward
  )
  for (case in cases) {
    expect_identical(rollBusDay(case[[1]], case[[2]], case[[3]]), as.Date(case[[4]]),
                     label = paste(case[[1]], case[[2]]))
  }
  expect_identical(rollBusDay("2024-06-15"), as.Date("2024-06-17"))
})

test_that("worked examples of periods, with and without the end-of-month rule", {
  cases <- read.csv(text = "
date,       period, convention,         eom,   calendar,     expected
2024-01-31, 1M,     following,          FALSE, WeekendsOnly, 2024-02-29
2024-02-29, 1M,     following,          TRUE,  WeekendsOnly, 2024-03-29
2024-02-29, 1M,     following,          TRUE,  TARGET,       2024-03-28
2024-02-29, 1M,     following,          FALSE, TARGET,       2024-04-02
2024-02-29, 1M,     modified following, FALSE, TARGET,       2024-03-28
2024-03-31, -1M,    following,          TRUE,  WeekendsOnly, 2024-02-29
2024-03-28, 3D,     following,          FALSE, TARGET,       2024-04-04
2024-04-04, -3D,    following,          FALSE, TARGET,       2024-03-28
2024-06-01, 2W,     following,          FALSE, WeekendsOnly, 2024-06-17
2024-06-01, 0D,     preceding,          FALSE, WeekendsOnly, 2024-05-31
2024-02-29, 1Y,     following,          FALSE, WeekendsOnly, 2025-02-28
2024-02-29, -1m,    following,          FALSE, WeekendsOnly, 2024-01-29
2024-02-29, +12m,   unadjusted,         FALSE, WeekendsOnly, 2025-02-28
", strip.white = TRUE, colClasses = c("Date", rep("character", 2), "logical", "character", "Date"))
  for (i in seq_len(nrow(cases))) {
    with(cases[i, ], expect_identical(
      addPeriod(date, period, convention, eom, calendar), expected,
      label = paste(date, period, convention, eom, calendar)
    ))
  }
})

test_that("nthWeekday counts from the month's end for negative n", {
  cases <- read.csv(text = "
date,       n,  weekday, expected
2024-05-10, -1, Mon,     2024-05-27
2024-05-10, -5, Fri,     2024-05-03
2024-05-10, -5, Mon,     2024-04-29
2024-02-01, -1, Sun,     2024-02-25
2024-02-01, 5,  Thu,     2024-02-29
", strip.white = TRUE, colClasses = c("Date", "integer", "character", "Date"))
  expect_identical(nthWeekday(cases$date, cases$n, cases$weekday), cases$expected)
  for (n in list(0, 6, -6, 1.5)) {
    expect_error(nthWeekday("2024-05-10", n, "Mon"),
                 paste0("nthWeekday: n[1] is ", n, ", not one of 1..5 or -5..-1"),
                 fixed = TRUE, class = "C++Error")
  }
})

test_that("Easter Sunday is the computus's, with its extremes", {
  # Knuth's form of the Gregorian computus (The Art of Computer Programming, 1.3.2, ex. 14),
  # another derivation than the library's.
  knuth_easter <- function(year) {
    golden <- year %% 19 + 1
    century <- year %/% 100 + 1
    skipped <- (3 * century) %/% 4 - 12
    moon <- (8 * century + 5) %/% 25 - 5
    sunday <- (5 * year) %/% 4 - skipped - 10
    epact <- (11 * golden + 20 + moon - skipped) %% 30
    epact <- epact + ((epact == 25 & golden > 11) | epact == 24)
    full <- 44 - epact
    full <- full + 30 * (full < 21)
    day <- full + 7 - (sunday + full) %% 7
    as.Date(sprintf("%d-%02d-%02d", year, 3 + (day > 31), day - 31 * (day > 31)))
  }
  set.seed(24)
  years <- sample(1583:9999, 10000, replace = TRUE)
  expect_identical(easterSunday(years), knuth_easter(years))
  expect_identical(easterSunday(c(a = 1818, b = 2038, c = 2024, d = NA)),
                   c(a = as.Date("1818-03-22"), b = as.Date("2038-04-25"),
                     c = as.Date("2024-03-31"), d = NA))
  expect_identical(native$easter_sunday(2025L), as.Date("2025-04-20"))
  expect_error(easterSunday(0),
               paste("easterSunday: element 1: FinDate: Easter Sunday is computed for the years",
                     "1 to 5874897"), fixed = TRUE, class = "C++Error")
})

test_that("the conveniences agree with RQuantLib on 10,000 random TARGET days", {
  skip_if_not_installed("RQuantLib")
  set.seed(2024)
  # Room for moves of 13 years either way inside TARGET's years.
  days <- as.Date("2013-01-01") + sample.int(170 * 365, 10000, replace = TRUE)
  # RQuantLib's codes for the conventions.
  codes <- c(4, 0, 1, 2, 3, 5, 6)
  for (k in seq_along(conventions)) {
    expect_identical(rollBusDay(days, conventions[k], "TARGET"),
                     RQuantLib::adjust("TARGET", days, codes[k]), label = conventions[k])
  }
  for (unit in names(units)) {
    for (k in c(2L, 3L, 4L, 1L)) {
      for (eom in c(FALSE, TRUE)) {
        n <- sample(-13:13, 1)
        expect_identical(
          addPeriod(days, paste0(n, unit), conventions[k], eom, "TARGET"),
          RQuantLib::advance("TARGET", days, n = n, timeUnit = units[[unit]], bdc = codes[k],
                             emr = as.numeric(eom)),
          label = paste(n, unit, conventions[k], eom)
        )
      }
    }
  }
  expect_identical(tandrel::endOfMonth(days, "TARGET"), RQuantLib::getEndOfMonth("TARGET", days))
  expect_identical(tandrel::isEndOfMonth(days, "TARGET"),
                   RQuantLib::isEndOfMonth("TARGET", days))
  expect_identical(tandrel::isHoliday(days, "TARGET") & !tandrel::isWeekend(days, "TARGET"),
                   !RQuantLib::isBusinessDay("TARGET", days) & !RQuantLib::isWeekend("TARGET", days))
})

test_that("business-day sequences are bizdays' bizseq, on 10,000 random spans", {
  skip_if_not_installed("bizdays")
  target <- tandrel::holidays("TARGET", "1999-01-01", "2199-12-31", weekends = TRUE)
  own <- businessCalendar(NULL, holidays = target)
  other <- bizdays::create.calendar(
    "tandrel-test", holidays = target, weekdays = c("saturday", "sunday"),
    start.date = as.Date("1999-01-01"), end.date = as.Date("2199-12-31")
  )
  set.seed(7)
  from <- as.Date("2000-01-01") + sample.int(70000, 10000, replace = TRUE)
  to <- from + sample(0:40, 10000, replace = TRUE)
  ours <- Map(function(a, b) businessDays(a, b, own), from, to)
  theirs <- Map(function(a, b) bizdays::bizseq(a, b, other), from, to)
  expect_identical(ours, theirs)
  expect_identical(businessDays("2024-04-05", "2024-04-04", "TARGET"), as.Date(character()))
})

test_that("the new functions recycle, keep names and give NA for NA", {
  d <- as.Date(c(a = "2024-03-30", b = NA, c = "2024-06-15", d = "2024-03-29"))
  expect_identical(rollBusDay(d, c("following", "preceding")),
                   as.Date(c(a = "2024-04-01", b = NA, c = "2024-06-17", d = "2024-03-29")))
  expect_identical(addPeriod(d, c("1M", NA)),
                   as.Date(c(a = "2024-04-30", b = NA, c = "2024-07-15", d = NA)))
  expect_identical(isHoliday(d, "TARGET"), c(a = FALSE, b = NA, c = FALSE, d = TRUE))
  expect_identical(isWeekend(d), c(a = TRUE, b = NA, c = TRUE, d = FALSE))
  expect_identical(endOfMonth(d),
                   as.Date(c(a = "2024-03-31", b = NA, c = "2024-06-30", d = "2024-03-31")))
  expect_warning(rollBusDay(d, c("following", "preceding", "nearest")),
                 "longer object length is not a multiple of shorter object length", fixed = TRUE)
})

test_that("unknown conventions and periods are refused with the ones there are", {
  d <- as.Date("2024-03-30")
  refusals <- list(
    list(quote(rollBusDay(d, "modified")), paste(
      "rollBusDay: convention[1] is \"modified\", not one of \"unadjusted\", \"following\",",
      "\"modified following\", \"preceding\", \"modified preceding\",",
      "\"half-month modified following\", \"nearest\""
    )),
    list(quote(addPeriod(d, c("1M", "3X"))), paste(
      "addPeriod: period[2] is \"3X\", not a period such as \"3D\" (business days), \"2W\",",
      "\"6M\", \"1Y\" or \"-1M\""
    )),
    list(quote(addPeriod(d, "M")), paste(
      "addPeriod: period[1] is \"M\", not a period such as \"3D\" (business days), \"2W\",",
      "\"6M\", \"1Y\" or \"-1M\""
    )),
    list(quote(addPeriod(d, 3)),
         "addPeriod: period must be text such as \"3D\", \"2W\", \"6M\" or \"1Y\""),
    list(quote(addPeriod(d, "99999999999D")), paste(
      "addPeriod: period[1] is \"99999999999D\", not a period such as \"3D\" (business days),",
      "\"2W\", \"6M\", \"1Y\" or \"-1M\""
    )),
    list(quote(businessDays(c(d, d), d)), "businessDays: from must be one date"),
    list(quote(isBusDay(d, character(0))), paste(
      "isBusDay: calendar names no calendar; \"WeekendsOnly\" is the calendar of weekends alone"
    )),
    list(quote(rollBusDay("1998-12-31", "following", "TARGET")), paste(
      "rollBusDay: dates[1] is 1998-12-31, outside the years 1999 to 2199 that the calendar is",
      "defined for"
    ))
  )
  for (refusal in refusals) {
    expect_error(eval(refusal[[1]]), refusal[[2]], fixed = TRUE, class = "C++Error",
                 label = deparse(refusal[[1]]))
  }
})

test_that("calendar objects are refused what no query could use", {
  expect_error(
    businessCalendar(weekend = factor(c("Sat", "Sun"))),
    paste("businessCalendar: weekend is a factor; give its weekdays as text, \"Sun\" to \"Sat\",",
          "or as 0 to 6"),
    fixed = TRUE, class = "C++Error"
  )
  expect_error(
    businessCalendar("TARGET", holidays = as.Date(c("2024-05-02", "1990-01-01"))),
    paste("businessCalendar: holiday 1990-01-01 is outside the years 1999 to 2199 that the",
          "calendar is defined for"),
    fixed = TRUE, class = "C++Error"
  )
})

test_that("a changed calendar object is built again; an unchanged one keeps its answers", {
  day <- as.Date("2024-05-02")
  calendar <- businessCalendar("TARGET")
  expect_true(isBusDay(day, calendar))
  calendar$holidays <- day
  expect_false(isBusDay(day, calendar))
  calendar$holidays[1] <- day + 1
  expect_identical(isBusDay(day + 0:1, calendar), c(TRUE, FALSE))
  calendar$weekend <- c("Thu", "Fri")
  expect_identical(isBusDay(day + 0:3, calendar), c(FALSE, FALSE, TRUE, TRUE))
  reloaded <- unserialize(serialize(calendar, NULL))
  expect_identical(isBusDay(day + 0:3, reloaded), c(FALSE, FALSE, TRUE, TRUE))
  # Joint calendars are kept apart from their members.
  expect_identical(isBusDay("2024-05-27", c("TARGET", "UnitedKingdom")), FALSE)
  expect_identical(isBusDay("2024-05-27", "TARGET"), TRUE)
})

test_that("a POSIXct is read in its own time zone, and a bad tzone is refused", {
  evening <- as.POSIXct("2024-03-29 21:00", tz = "America/New_York") # 01:00 on the 30th in UTC
  expect_identical(serialNumber(evening, c("Excel1900Days", "JulianDay")),
                   serialNumber(as.Date("2024-03-29"), c("Excel1900Days", "JulianDay")))
  expect_identical(serialNumber(evening, c("R", "Excel1900")), c(19811, 45380) + 21 / 24)
  expect_identical(fromSerialNumber(serialNumber(evening, "R"), "R"), as.Date("2024-03-29"))
  # An instant before an origin is in the day before it.
  second_before <- .POSIXct(-1, tz = "UTC")
  expect_identical(serialNumber(second_before, c("R", "IsdaCds", "JulianDay")),
                   c(-1 / 86400, 134773, 2440587))
  for (tz in list(NA_character_, character(0), 1)) {
    bad <- structure(0, class = c("POSIXct", "POSIXt"), tzone = tz)
    expect_error(isBusDay(bad), sprintf(paste(
      "isBusDay: dates has tzone %s; a POSIXct's tzone is a time zone name, or \"\" for the",
      "session's"
    ), deparse(tz)), fixed = TRUE)
  }
})

test_that("ACT/ACT refuses extra days rather than ignoring them", {
  expect_error(
    yearFrac("2024-01-01", "2024-06-01", "ACT/ACT", extraDays = 10),
    paste("yearFrac: element 1: FinDate: extraDays cannot be added under ACT/ACT, where each day",
          "counts by the length of its own year"),
    fixed = TRUE, class = "C++Error"
  )
  expect_identical(yearFrac("2024-01-01", "2024-06-01", "ACT/360", 10), 162 / 360)
})

test_that("a long loop stops at an interrupt and leaves the calendar functions working", {
  dates <- structure(as.numeric(seq_len(4e7)), class = "Date")
  setTimeLimit(elapsed = 0.2, transient = TRUE)
  on.exit(setTimeLimit())
  # R reports the time limit as it reaches it, on the console, then the loop sees an interrupt.
  capture.output(type = "message", {
    stopped <- tryCatch(addPeriod(dates, "6M", "modified following", TRUE, "WeekendsOnly"),
                        interrupt = function(e) "interrupted")
  })
  setTimeLimit()
  expect_identical(stopped, "interrupted")
  expect_identical(addPeriod(dates[1:2], "6M"), as.Date(c("1970-07-02", "1970-07-03")))
})

test_that("a date argument whose data R cannot give is an R error, not a jump past C++", {
  huge <- structure(1:1e12, class = "Date")
  expect_error(isBusDay(huge, "TARGET"), "cannot allocate", class = "error")
  expect_error(serialNumber(huge), "cannot allocate", class = "error")
  expect_true(isBusDay("2024-05-02", "TARGET"))
})
