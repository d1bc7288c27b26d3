# The R business-day functions, checked against the C++ BusinessCalendar they wrap (through the
# client fixture), then R's conventions and the calendar objects themselves.
native <- compile_fixture("business_calendar")

days_between <- function(from, to) seq(as.Date(from), as.Date(to), by = "day")

# Each as the R object and as the arguments the fixture hands to BusinessCalendar::fromR.
calendar_cases <- list(
  weekends = list(),
  target = list(name = "TARGET"),
  us = list(name = "UnitedStates"),
  uk = list(name = "UnitedKingdom"),
  target_london = list(name = c("TARGET", "UnitedKingdom")),
  # Another weekend, a month of holidays (modified rolls turn back) and a removed one.
  made_up = list(
    name = "UnitedKingdom", weekend = c("Fri", "Sat"),
    holidays = c(days_between("2022-08-01", "2022-08-31"), as.Date("2021-03-03")),
    remove = as.Date("2022-12-26")
  )
)
r_calendar <- function(case) do.call(businessCalendar, case)
native_spec <- function(case) {
  spec <- list(name = "WeekendsOnly", holidays = NULL, weekend = c("Sat", "Sun"), remove = NULL)
  spec[names(case)] <- case
  spec
}

grid <- days_between("2020-01-01", "2023-12-31")

test_that("business days, rolls and moves are the C++ calendar's, on every day of four years", {
  rolls <- list(
    nextBusDay = nextBusDay, prevBusDay = prevBusDay, modNextBusDay = modNextBusDay,
    modPrevBusDay = modPrevBusDay
  )
  for (name in names(calendar_cases)) {
    calendar <- r_calendar(calendar_cases[[name]])
    spec <- native_spec(calendar_cases[[name]])
    expect_identical(isBusDay(grid, calendar), native$calendar_is_bus_day(spec, grid, "calendar"),
                     label = name)
    for (rule in names(rolls)) {
      expect_identical(rolls[[rule]](grid, calendar),
                       native$calendar_roll(spec, grid, paste0("FinDate::", rule)),
                       label = paste(name, rule))
    }
    for (n in c(-23L, -1L, 0L, 1L, 2L, 23L)) {
      expect_identical(addBusDays(grid, n, calendar), native$calendar_add(spec, grid, n),
                       label = paste(name, "addBusDays", n))
    }
    expect_identical(
      holidays(calendar, "2020-01-01", "2023-12-31", weekends = TRUE),
      native$calendar_holidays(spec, grid[1], grid[length(grid)], TRUE), label = name
    )
  }
  # A built-in calendar may be given by name.
  expect_identical(nextBusDay(grid, "TARGET"), nextBusDay(grid, businessCalendar("TARGET")))
})

test_that("counts and moves over a calendar's whole years are the C++ calendar's", {
  set.seed(16)
  # Far enough inside 1999-2199 for moves of 300 business days.
  from <- as.Date("2000-01-01") + sample.int(71500, 5000, replace = TRUE)
  to <- pmin(pmax(from + sample(c(-2000:2000, -3:3), 5000, replace = TRUE),
                  as.Date("1999-01-01")), as.Date("2199-01-01"))
  n <- sample(-300:300, 5000, replace = TRUE)
  for (name in c("target", "target_london")) {
    calendar <- r_calendar(calendar_cases[[name]])
    spec <- native_spec(calendar_cases[[name]])
    expect_identical(businessDaysBetween(from, to, calendar), native$calendar_count(spec, from, to),
                     label = name)
    expect_identical(addBusDays(from, n, calendar), native$calendar_add(spec, from, n),
                     label = name)
  }
})

test_that("worked examples: Easter, a holiday start, counts in both directions", {
  target <- businessCalendar("TARGET")
  # Good Friday 29 March and Easter Monday 1 April 2024.
  expect_identical(
    addBusDays(c("2024-03-28", "2024-03-29", "2024-03-29", "2024-04-01"), c(1, 1, 0, -1), target),
    as.Date(c("2024-04-02", "2024-04-02", "2024-04-02", "2024-03-28"))
  )
  expect_identical(businessDaysBetween("2024-03-28", c("2024-04-03", "2024-03-28"), target),
                   c(2L, 0L))
  # Reversed: the business days after to, up to and including from.
  expect_identical(businessDaysBetween("2024-04-03", "2024-03-28", target), -2L)
  expect_identical(modNextBusDay("2024-12-31", target), as.Date("2024-12-30"))
  expect_identical(modPrevBusDay("2024-12-01", target), as.Date("2024-12-02"))
  # A Saturday 1 January is listed only with the weekend days; the US observes it on Friday.
  expect_identical(holidays("UnitedStates", "2021-12-30", "2022-01-02"), as.Date("2021-12-31"))
  expect_identical(holidays("UnitedStates", "2021-12-30", "2022-01-02", TRUE),
                   as.Date(c("2021-12-31", "2022-01-01")))
  expect_identical(holidays(target, "2024-12-31", "2024-01-01"), .Date(numeric()))
})

test_that("a joint calendar closes on the days any member closes, over the years all share", {
  days <- days_between("2024-01-01", "2024-12-31")
  joint <- businessCalendar(c("UnitedStates", "UnitedKingdom"))
  expect_identical(isBusDay(days, joint),
                   isBusDay(days, "UnitedStates") & isBusDay(days, "UnitedKingdom"))
  expect_identical(isBusDay(days, c("UnitedStates", "UnitedKingdom")), isBusDay(days, joint))
  expect_error(isBusDay("1977-06-01", joint), paste(
    "isBusDay: dates[1] is 1977-06-01, outside the years 1978 to 2199 that the calendar is",
    "defined for"
  ), fixed = TRUE)
})

test_that("a calendar is a plain object: it prints, saves and reloads, and means the same", {
  calendar <- businessCalendar(
    c("TARGET", "UnitedKingdom"),
    holidays = c("2024-12-24", "2024-12-24", "2024-12-31", "2025-01-02", "2024-06-14"),
    weekend = c(0, 6), remove = as.POSIXct("2024-08-26 10:00", tz = "Europe/London")
  )
  expect_identical(unclass(calendar), list(
    name = c("TARGET", "UnitedKingdom"),
    holidays = as.Date(c("2024-06-14", "2024-12-24", "2024-12-31", "2025-01-02")),
    weekend = c("Sat", "Sun"), remove = as.Date("2024-08-26")
  ))
  file <- tempfile(fileext = ".rds")
  on.exit(unlink(file))
  saveRDS(calendar, file)
  reloaded <- readRDS(file)
  expect_identical(reloaded, calendar)
  expect_identical(isBusDay(grid, reloaded), isBusDay(grid, calendar))
  expect_identical(capture.output(print(calendar)), c(
    "Business calendar: TARGET, UnitedKingdom",
    "  weekend:  Sat, Sun",
    "  added:    4 days, 2024-06-14 to 2025-01-02",
    "  removed:  2024-08-26",
    "  years:    1999 to 2199"
  ))
  expect_identical(capture.output(print(businessCalendar(NULL, weekend = NULL)))[-1], c(
    "  weekend:  none", "  added:    none", "  removed:  none", "  years:    all"
  ))
  expect_identical(calendars()[1:4], c("WeekendsOnly", "TARGET", "UnitedStates", "UnitedKingdom"))
})

test_that("a calendar of the user's own agrees with bizdays on the same holidays and weekend", {
  skip_if_not_installed("bizdays")
  holidays <- c(
    tandrel::holidays("TARGET", "2000-01-01", "2030-12-31", weekends = TRUE),
    days_between("2022-08-01", "2022-08-31")
  )
  day_names <- c(
    Sun = "sunday", Mon = "monday", Tue = "tuesday", Wed = "wednesday", Thu = "thursday",
    Fri = "friday", Sat = "saturday"
  )
  dates <- days_between("2001-01-01", "2029-12-31")
  for (weekend in list(c("Sat", "Sun"), c("Fri", "Sat"))) {
    own <- businessCalendar(NULL, holidays = holidays, weekend = weekend)
    other <- bizdays::create.calendar(
      "tandrel-test", holidays = holidays, weekdays = unname(day_names[weekend]),
      start.date = as.Date("2000-01-01"), end.date = as.Date("2030-12-31")
    )
    label <- paste(weekend, collapse = "-")
    expect_identical(isBusDay(dates, own), bizdays::is.bizday(dates, other), label = label)
    expect_identical(addBusDays(dates, 0L, own), bizdays::adjust.next(dates, other), label = label)
    expect_identical(
      prevBusDay(dates, own), bizdays::adjust.previous(dates - 1, other), label = label
    )
    for (n in c(-3L, -1L, 1L, 3L)) {
      expect_identical(addBusDays(dates, n, own), bizdays::offset(dates, n, other), label = label)
    }
    # bizdays counts from the day after `from` up to `to`: the same count between business days.
    from <- dates[isBusDay(dates, own)]
    to <- rev(from)
    expect_identical(
      as.numeric(businessDaysBetween(from, to, own)), as.numeric(bizdays::bizdays(from, to, other)),
      label = label
    )
  }
})

test_that("dates, recycling, NA and names follow the other calendar functions", {
  target <- businessCalendar("TARGET")
  d <- as.Date(c(a = "2024-03-28", b = NA, c = "2024-04-30"))
  expect_identical(addBusDays(d, c(1, 2, NA), target),
                   as.Date(c(a = "2024-04-02", b = NA, c = NA)))
  expect_identical(businessDaysBetween(d, "2024-05-02", target), c(a = 22L, b = NA, c = 1L))
  expect_identical(isBusDay(c(x = "2024-05-01"), target), c(x = FALSE))
  expect_identical(nextBusDay(as.POSIXct("2024-03-28 23:30", tz = "Europe/Berlin"), target),
                   as.Date("2024-04-02"))
  expect_warning(addBusDays(d, 1:2, target),
                 "longer object length is not a multiple of shorter object length", fixed = TRUE)
  expect_identical(addBusDays(d, integer(), target), .Date(numeric()))
  expect_identical(businessDaysBetween(character(), d, target), integer())
  expect_true(is.na(prevBusDay(NA, target)))
})

test_that("unusable calendars and arguments are refused with a message naming them", {
  names <- paste(calendars(), collapse = ", ")
  refused <- list(
    list(quote(businessCalendar("Nowhere")),
         paste0("businessCalendar: unknown calendar \"Nowhere\"; the built-in calendars are ", names)),
    list(quote(isBusDay("2024-01-01", c("TARGET", "London"))),
         paste0("isBusDay: unknown calendar \"London\"; the built-in calendars are ", names)),
    # The joint calendar of two names is cached; one name holding both is still unknown.
    list(quote({
      isBusDay("2024-01-01", c("TARGET", "Germany"))
      isBusDay("2024-01-01", "TARGET\nGermany")
    }), paste0("isBusDay: unknown calendar \"TARGET\nGermany\"; the built-in calendars are ", names)),
    list(quote(businessCalendar(holidays = 19723)), paste(
      "businessCalendar: holidays must be a Date, POSIXct or \"YYYY-MM-DD\" character vector,",
      "not numeric"
    )),
    list(quote(businessCalendar(holidays = c("2024-12-24", "24.12.2024"))),
         "businessCalendar: holidays[2] is \"24.12.2024\", not a date of the form YYYY-MM-DD"),
    list(quote(businessCalendar(holidays = as.Date(c("2024-12-24", NA)))),
         "businessCalendar: holidays[2] is NA"),
    list(quote(businessCalendar(remove = NA)), "businessCalendar: remove[1] is NA"),
    list(quote(businessCalendar(weekend = c("Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"))),
         "businessCalendar: a weekend of seven days leaves no business day"),
    list(quote(businessCalendar(weekend = "Sunday")),
         "businessCalendar: weekend element 1 is not a weekday (\"Sun\" to \"Sat\" or 0 to 6)"),
    list(quote(isBusDay("2024-01-01", 1)),
         "isBusDay: calendar must be a calendar name or a businessCalendar() object, not numeric"),
    list(quote(addBusDays("2024-01-01", 1, list(name = "TARGET"))),
         "addBusDays: calendar must be a calendar name or a businessCalendar() object, not list"),
    list(quote(prevBusDay("2024-01-01", structure(list("TARGET"), class = "businessCalendar"))),
         paste("prevBusDay: calendar is not as businessCalendar() makes it: a list of name,",
               "holidays, weekend, remove")),
    list(quote(businessDaysBetween("2024-01-01", c("2024-02-01", "2300-01-01"), "TARGET")), paste(
      "businessDaysBetween: to[2] is 2300-01-01, outside the years 1999 to 2199 that the",
      "calendar is defined for"
    )),
    list(quote(nextBusDay(c("2024-01-01", "2199-12-31"), "TARGET")), paste(
      "nextBusDay: element 2: BusinessCalendar: 2200-01-01 is outside the years 1999 to 2199",
      "that the calendar is defined for"
    )),
    list(quote(addBusDays("2024-01-01", 0.5)),
         "addBusDays: n[1] is 0.5, not a whole number within the int range"),
    list(quote(holidays("TARGET", c("2024-01-01", "2024-06-01"), "2024-12-31")),
         "holidays: from must be one date"),
    list(quote(holidays("TARGET", "2024-01-01", NA)), "holidays: to must be one date"),
    list(quote(holidays("TARGET", "2024-01-01", "2024-12-31", NA)),
         "holidays: weekends must be TRUE or FALSE")
  )
  for (case in refused) {
    expect_error(eval(case[[1]]), case[[2]], fixed = TRUE, label = deparse(case[[1]]))
  }
})
