native <- compile_fixture("business_calendar")

# The arguments of R's businessCalendar(), as BusinessCalendar::fromR reads them.
calendar_spec <- function(name = "WeekendsOnly", holidays = NULL, weekend = c("Sat", "Sun"),
                          remove = NULL) {
  list(name = name, holidays = holidays, weekend = weekend, remove = remove)
}
year_start <- function(year) as.Date(sprintf("%d-01-01", year))
year_end <- function(year) as.Date(sprintf("%d-12-31", year))
days_between <- function(from, to) seq(as.Date(from), as.Date(to), by = "day")

# ---- Built-in holidays -----------------------------------------------------------------------

test_that("the built-in calendars hold the published holidays, across their rule changes", {
  # Holidays on business weekdays, from the published closing days and bank-holiday lists.
  published <- read.csv(strip.white = TRUE, colClasses = "character", text = "
calendar,      year, holidays
TARGET,        1999, 01-01 12-31
TARGET,        2000, 04-21 04-24 05-01 12-25 12-26
TARGET,        2001, 01-01 04-13 04-16 05-01 12-25 12-26 12-31
TARGET,        2002, 01-01 03-29 04-01 05-01 12-25 12-26
TARGET,        2011, 04-22 04-25 12-26
TARGET,        2025, 01-01 04-18 04-21 05-01 12-25 12-26
UnitedStates,  1971, 01-01 02-15 05-31 07-05 09-06 10-11 10-25 11-25 12-24 12-31
UnitedStates,  1977, 02-21 05-30 07-04 09-05 10-10 10-24 11-24 12-26
UnitedStates,  1978, 01-02 02-20 05-29 07-04 09-04 10-09 11-10 11-23 12-25
UnitedStates,  1985, 01-01 02-18 05-27 07-04 09-02 10-14 11-11 11-28 12-25
UnitedStates,  1986, 01-01 01-20 02-17 05-26 07-04 09-01 10-13 11-11 11-27 12-25
UnitedStates,  2021, 01-01 01-18 02-15 05-31 07-05 09-06 10-11 11-11 11-25 12-24 12-31
UnitedStates,  2022, 01-17 02-21 05-30 06-20 07-04 09-05 10-10 11-11 11-24 12-26
UnitedStates,  2023, 01-02 01-16 02-20 05-29 06-19 07-04 09-04 10-09 11-10 11-23 12-25
UnitedKingdom, 1978, 01-02 03-24 03-27 05-01 05-29 08-28 12-25 12-26
UnitedKingdom, 1981, 01-01 04-17 04-20 05-04 05-25 07-29 08-31 12-25 12-28
UnitedKingdom, 1995, 01-02 04-14 04-17 05-08 05-29 08-28 12-25 12-26
UnitedKingdom, 1999, 01-01 04-02 04-05 05-03 05-31 08-30 12-27 12-28 12-31
UnitedKingdom, 2002, 01-01 03-29 04-01 05-06 06-03 06-04 08-26 12-25 12-26
UnitedKingdom, 2011, 01-03 04-22 04-25 04-29 05-02 05-30 08-29 12-26 12-27
UnitedKingdom, 2012, 01-02 04-06 04-09 05-07 06-04 06-05 08-27 12-25 12-26
UnitedKingdom, 2016, 01-01 03-25 03-28 05-02 05-30 08-29 12-26 12-27
UnitedKingdom, 2020, 01-01 04-10 04-13 05-08 05-25 08-31 12-25 12-28
UnitedKingdom, 2022, 01-03 04-15 04-18 05-02 06-02 06-03 08-29 09-19 12-26 12-27
UnitedKingdom, 2023, 01-02 04-07 04-10 05-01 05-08 05-29 08-28 12-25 12-26
")
  for (i in seq_len(nrow(published))) {
    row <- published[i, ]
    year <- as.integer(row$year)
    expected <- as.Date(paste(year, strsplit(row$holidays, " ")[[1]], sep = "-"))
    expect_identical(
      native$calendar_holidays(calendar_spec(row$calendar), year_start(year), year_end(year),
                               FALSE),
      expected,
      label = paste(row$calendar, year)
    )
  }
})

test_that("a holiday on a weekend day is listed only with the weekends, its observed day always", {
  cases <- read.csv(strip.white = TRUE, colClasses = "character", text = "
calendar,      year, weekend_holidays
TARGET,        2011, 2011-01-01 2011-05-01 2011-12-25
UnitedStates,  2022, 2022-01-01 2022-06-19 2022-12-25
UnitedKingdom, 2011, 2011-01-01 2011-12-25
")
  for (i in seq_len(nrow(cases))) {
    spec <- calendar_spec(cases$calendar[i])
    year <- as.integer(cases$year[i])
    all <- native$calendar_holidays(spec, year_start(year), year_end(year), TRUE)
    business <- native$calendar_holidays(spec, year_start(year), year_end(year), FALSE)
    expect_identical(all[!all %in% business], as.Date(strsplit(cases$weekend_holidays[i], " ")[[1]]),
                     label = cases$calendar[i])
  }
  expect_true(as.Date("2021-12-31") %in%
    native$calendar_holidays(calendar_spec("UnitedStates"), year_start(2021), year_end(2021), FALSE))
})

test_that("the built-in holidays agree with RQuantLib's from 1990 to 2060", {
  skip_if_not_installed("RQuantLib")
  # TARGET opened in 1999; RQuantLib's years before it are outside this calendar.
  for (calendar in c("TARGET", "UnitedStates", "UnitedKingdom")) {
    from <- year_start(if (calendar == "TARGET") 1999 else 1990)
    to <- year_end(2060)
    expect_identical(
      native$calendar_holidays(calendar_spec(calendar), from, to, FALSE),
      RQuantLib::getHolidayList(calendar, from, to),
      label = calendar
    )
  }
})

test_that("each calendar names its years, and a date outside them is an error", {
  years <- rbind(
    TARGET = c(1999, 2199), UnitedStates = c(1971, 2199), UnitedKingdom = c(1978, 2199)
  )
  for (calendar in rownames(years)) {
    expect_identical(native$calendar_years(calendar_spec(calendar)), years[calendar, ])
  }
  expect_identical(native$calendar_years(calendar_spec(c("UnitedStates", "UnitedKingdom"))),
                   c(1978, 2199))
  expect_identical(native$calendar_years(calendar_spec()), c(-2^31, 2^31 - 1))

  target <- calendar_spec("TARGET")
  outside <- function(date) {
    paste0("BusinessCalendar: ", date, " is outside the years 1999 to 2199 that the calendar ",
           "is defined for")
  }
  calls <- list(
    list(quote(native$calendar_is_bus_day(target, as.Date("1998-12-31"), "calendar")),
         outside("1998-12-31")),
    list(quote(native$calendar_is_bus_day(target, as.Date("2200-01-01"), "holiday")),
         outside("2200-01-01")),
    list(quote(native$calendar_roll(target, as.Date("1999-01-01"), "prevBusDay")),
         outside("1998-12-31")),
    list(quote(native$calendar_roll(target, as.Date("2199-12-31"), "FinDate::nextBusDay")),
         outside("2200-01-01")),
    # A move names the first day beyond the range it reached.
    list(quote(native$calendar_add(target, as.Date("2199-12-01"), 21L)), outside("2200-01-01")),
    list(quote(native$calendar_add(target, as.Date("1999-01-29"), -30L)), outside("1998-12-18")),
    list(quote(native$calendar_count(target, as.Date("1990-01-01"), as.Date("2000-01-01"))),
         outside("1990-01-01")),
    list(quote(native$calendar_holidays(target, as.Date("1999-01-01"), as.Date("2200-01-01"),
                                        TRUE)),
         outside("2200-01-01")),
    # Past every day number, and without a built-in calendar past the last one a FinDate holds.
    list(quote(native$calendar_add(target, as.Date("2024-01-01"), .Machine$integer.max)),
         "FinDate: day count out of range"),
    list(quote(native$calendar_roll(calendar_spec(), .Date(.Machine$integer.max - 2440588),
                                    "nextBusDay")),
         "FinDate: day count out of range")
  )
  for (case in calls) {
    expect_error(eval(case[[1]]), case[[2]], fixed = TRUE, class = "std::range_error")
  }
  expect_identical(native$calendar_add(target, as.Date("2199-12-01"), 20L), as.Date("2199-12-31"))
})

# ---- Business days, rolls, moves and counts against their definitions -------------------------

# Calendars whose business days the rules below are checked against: the built-ins, a joint
# one, and made-up ones with other weekends and long runs of holidays (a whole month among them,
# so that modified rolls have to turn back).
checked_calendars <- list(
  weekends = calendar_spec(),
  target = calendar_spec("TARGET"),
  us = calendar_spec("UnitedStates"),
  uk = calendar_spec("UnitedKingdom"),
  target_london = calendar_spec(c("TARGET", "UnitedKingdom")),
  friday_saturday = calendar_spec(
    "UnitedKingdom",
    holidays = c(days_between("2021-03-01", "2021-03-10"), days_between("2022-08-01", "2022-08-31")),
    weekend = c("Fri", "Sat"), remove = as.Date(c("2022-12-26", "2021-04-02"))
  ),
  # A holiday some 2.7 million years on leaves the days too far apart for the bit index.
  far_flung = calendar_spec(holidays = c(as.Date("2021-03-03"), .Date(1e9))),
  no_weekend = calendar_spec(holidays = days_between("2020-12-20", "2021-01-10"), weekend = NULL),
  one_weekday = calendar_spec(holidays = as.Date(c("2021-06-01", "2021-06-08")),
                              weekend = c(0, 1, 3, 4, 5, 6))
)

# The days of the checked years with room on both sides for rolls that leave them.
grid <- days_between("2018-07-01", "2025-06-30")
checked <- which(grid >= as.Date("2020-01-01") & grid <= as.Date("2023-12-31"))
weekday_names <- c("Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat")

# Business days worked out in R from the weekday and the holiday list.
business_days_of <- function(spec) {
  weekend <- if (is.character(spec$weekend)) match(spec$weekend, weekday_names) - 1 else spec$weekend
  holidays <- native$calendar_holidays(spec, grid[1], grid[length(grid)], TRUE)
  !(as.POSIXlt(grid)$wday %in% weekend) & !(grid %in% holidays)
}

test_that("a business day is a weekday outside the weekend that is not a holiday", {
  for (name in names(checked_calendars)) {
    spec <- checked_calendars[[name]]
    expected <- business_days_of(spec)
    expect_identical(native$calendar_is_bus_day(spec, grid, "calendar"), expected, label = name)
    expect_identical(native$calendar_is_bus_day(spec, grid, "FinDate"), expected, label = name)
  }
})

test_that("rolls and moves by business days land where their definitions say, every day", {
  month_of <- format(grid, "%Y-%m")
  pick <- function(i, other) ifelse(month_of[i] == month_of[checked], i, other)
  for (name in names(checked_calendars)) {
    spec <- checked_calendars[[name]]
    business <- which(business_days_of(spec))
    before <- findInterval(checked - 1, business) # business days strictly before each day
    upto <- findInterval(checked, business)
    nxt <- business[upto + 1]
    prev <- business[before]
    following <- ifelse(checked %in% business, checked, nxt)
    preceding <- ifelse(checked %in% business, checked, prev)
    expected <- list(
      nextBusDay = nxt, prevBusDay = prev, following = following, preceding = preceding,
      modifiedFollowing = pick(following, preceding), modifiedPreceding = pick(preceding, following),
      "FinDate::nextBusDay" = nxt, "FinDate::prevBusDay" = prev,
      "FinDate::modNextBusDay" = pick(nxt, prev), "FinDate::modPrevBusDay" = pick(preceding, following)
    )
    for (rule in names(expected)) {
      expect_identical(native$calendar_roll(spec, grid[checked], rule), grid[expected[[rule]]],
                       label = paste(name, rule))
    }
    for (n in c(-40L, -7L, -2L, -1L, 0L, 1L, 2L, 5L, 40L)) {
      target <- if (n > 0) business[upto + n] else if (n < 0) business[before + n + 1] else following
      expect_identical(native$calendar_add(spec, grid[checked], n), grid[target],
                       label = paste(name, "addBusDays", n))
    }
  }
})

test_that("business days between two dates match a count over the days, in both directions", {
  set.seed(16)
  from <- sample(checked, 3000, replace = TRUE)
  to <- pmin(pmax(from + sample(c(-800:800, -3:3), 3000, replace = TRUE), 1), length(grid) - 1)
  for (name in names(checked_calendars)) {
    spec <- checked_calendars[[name]]
    before <- c(0L, cumsum(business_days_of(spec))) # before[k]: business days among grid[< k]
    expected <- ifelse(from <= to, before[to] - before[from], -(before[from + 1] - before[to + 1]))
    expect_identical(native$calendar_count(spec, grid[from], grid[to]), expected, label = name)
  }
})

test_that("with weekends only, the calendar rolls give the rolls without a calendar", {
  days <- days_between("1990-01-01", "2030-12-31")
  spec <- calendar_spec()
  for (rule in c("nextBusDay", "prevBusDay", "modNextBusDay")) {
    expect_identical(native$calendar_roll(spec, days, paste0("FinDate::", rule)),
                     native$calendar_roll(spec, days, paste0("weekendsOnly::", rule)), label = rule)
  }
  expect_identical(native$calendar_is_bus_day(spec, days, "FinDate"),
                   native$calendar_is_bus_day(spec, days, "weekendsOnly"))
})

# ---- Building calendars ----------------------------------------------------------------------

test_that("holidays can be added to and removed from built-in calendars, and calendars joined", {
  year <- function(spec, weekends = FALSE) {
    native$calendar_holidays(spec, year_start(2024), year_end(2024), weekends)
  }
  uk <- year(calendar_spec("UnitedKingdom"))
  target <- year(calendar_spec("TARGET"))
  extra <- as.Date(c("2024-12-24", "2024-06-15")) # a Tuesday and a Saturday
  modified <- calendar_spec("UnitedKingdom", holidays = extra, remove = as.Date("2024-08-26"))
  expect_identical(year(modified), sort(c(uk[uk != as.Date("2024-08-26")], extra[1])))
  expect_true(as.Date("2024-06-15") %in% year(modified, weekends = TRUE))
  # A date both removed and added is a holiday.
  both <- calendar_spec("TARGET", holidays = extra[1], remove = extra[1])
  expect_identical(year(both), sort(c(target, extra[1])))

  expect_identical(year(calendar_spec(c("TARGET", "UnitedKingdom"))), sort(unique(c(uk, target))))
  joint <- native$joint_calendar(calendar_spec("TARGET"), calendar_spec("UnitedKingdom", weekend = "Fri"),
                                 days_between("2024-12-23", "2024-12-29"))
  expect_identical(joint$business, c(TRUE, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE))
  expect_identical(joint$years, c(1999, 2199))
  expect_identical(joint$weekend, 0x61L) # Sunday, Friday, Saturday

  # Integer-stored Dates are Dates, and a fractional day is the day it falls in, as R shows it.
  stored <- calendar_spec(holidays = structure(19723L, class = "Date"), weekend = c(6L, 0L))
  expect_identical(year(stored), as.Date("2024-01-01"))
  fractional <- calendar_spec(holidays = .Date(c(19723.75, -0.5)), weekend = c(6, 0))
  expect_identical(native$calendar_holidays(fractional, as.Date("1969-12-31"), year_end(2024),
                                            FALSE),
                   as.Date(c("1969-12-31", "2024-01-01")))

  built <- native$native_constructors("UnitedKingdom", extra, as.Date("2024-08-26"), 0x41L)
  expect_identical(built$default, .Date(numeric(0)))
  expect_identical(built$named, uk)
  expect_identical(built$modified, year(modified))
  expect_identical(built$saturdaySunday, 0x41L)
  expect_identical(native$calendar_names(), calendars())
})

test_that("calendars from bad R values are refused with a message naming the value", {
  bytes <- "caf\xe9"
  Encoding(bytes) <- "bytes"
  outside_supported <- "is outside the supported range of dates, -4713-11-24 to 5874898-06-03"
  known <- paste(calendars(), collapse = ", ")
  cases <- list(
    list(calendar_spec("Nowhere"), paste0(
      "BusinessCalendar: unknown calendar \"Nowhere\"; the built-in calendars are ", known
    )),
    list(calendar_spec(c("TARGET", iconv("caf\u00e9", "UTF-8", "latin1"))), paste0(
      "BusinessCalendar: unknown calendar \"caf\u00e9\"; the built-in calendars are ", known
    )),
    list(calendar_spec(c("TARGET", NA)), "BusinessCalendar: name element 2 is NA"),
    list(calendar_spec(bytes), "BusinessCalendar: name element 1 has \"bytes\" encoding"),
    list(calendar_spec(1), "BusinessCalendar: name must be a character vector"),
    list(calendar_spec(holidays = "2024-01-01"), "BusinessCalendar: holidays must be a Date vector"),
    list(calendar_spec(holidays = 19723), "BusinessCalendar: holidays must be a Date vector"),
    list(calendar_spec(holidays = as.Date(c("2024-01-01", NA))),
         "BusinessCalendar: holidays element 2 is NA"),
    list(calendar_spec(remove = structure(c(1L, NA), class = "Date")),
         "BusinessCalendar: remove element 2 is NA"),
    list(calendar_spec(holidays = .Date(c(0, NaN))), "BusinessCalendar: holidays element 2 is NA"),
    list(calendar_spec(holidays = .Date(Inf)),
         paste("BusinessCalendar: holidays element 1", outside_supported)),
    list(calendar_spec(remove = .Date(1e10)),
         paste("BusinessCalendar: remove element 1", outside_supported)),
    # The day before the first supported one, which no FinDate holds.
    list(calendar_spec(holidays = .Date(c(0, -2440589))),
         paste("BusinessCalendar: holidays element 2", outside_supported)),
    list(calendar_spec(weekend = c("Sat", "Sunday")),
         "BusinessCalendar: weekend element 2 is not a weekday (\"Sun\" to \"Sat\" or 0 to 6)"),
    list(calendar_spec(weekend = c(6L, NA)),
         "BusinessCalendar: weekend element 2 is not a weekday (\"Sun\" to \"Sat\" or 0 to 6)"),
    list(calendar_spec(weekend = c(7, 0)),
         "BusinessCalendar: weekend element 1 is not a weekday (\"Sun\" to \"Sat\" or 0 to 6)"),
    list(calendar_spec(weekend = 5.5),
         "BusinessCalendar: weekend element 1 is not a weekday (\"Sun\" to \"Sat\" or 0 to 6)"),
    list(calendar_spec(weekend = list()),
         "BusinessCalendar: weekend must give weekdays as \"Sun\" to \"Sat\" or 0 to 6"),
    list(calendar_spec(weekend = weekday_names),
         "BusinessCalendar: a weekend of seven days leaves no business day"),
    list(calendar_spec(weekend = c(0:6, 6L)),
         "BusinessCalendar: a weekend of seven days leaves no business day")
  )
  for (case in cases) {
    expect_error(native$calendar_years(case[[1]]), case[[2]], fixed = TRUE,
                 class = "std::range_error")
  }
  expect_error(native$joint_calendar(calendar_spec(weekend = c("Mon", "Tue", "Wed")),
                                     calendar_spec(weekend = c("Thu", "Fri", "Sat", "Sun")),
                                     as.Date("2024-01-01")),
               "BusinessCalendar: a weekend of seven days leaves no business day",
               fixed = TRUE, class = "std::range_error")
  expect_error(native$native_constructors("TARGET", as.Date("2024-01-01"), as.Date("2024-01-01"),
                                           0x80L),
               "BusinessCalendar: invalid weekend", fixed = TRUE, class = "std::range_error")
})
