# Business calendars for R. A calendar is a plain list of what describes it (built-in names,
# added holidays, weekend, removed holidays), so it can be saved and reloaded; the native
# routines build the calendar from it and keep it while the object is unchanged
# (src/calendar/r_api/calendar_cache.cpp).

calendar_fields <- c("name", "holidays", "weekend", "remove")

businessCalendar <- function(name = "WeekendsOnly", holidays = NULL, weekend = c("Sat", "Sun"),
                             remove = NULL) {
  days <- function(x, arg) {
    if (is.null(x)) NULL else calendar_dates(x, "businessCalendar", arg)
  }
  fields <- .Call("businessCalendar_", name, days(holidays, "holidays"), weekend,
                  days(remove, "remove"), PACKAGE = "tandrel")
  structure(stats::setNames(fields, calendar_fields), class = "businessCalendar")
}

calendars <- function() .Call("calendars_", PACKAGE = "tandrel")

print.businessCalendar <- function(x, ...) {
  years <- .Call("calendarYears_", calendar_argument(x, "print"), PACKAGE = "tandrel")
  listed <- function(values, none) {
    if (length(values) == 0) none else paste(values, collapse = ", ")
  }
  days <- function(d) {
    if (length(d) <= 3) listed(format(d), "none") else
      sprintf("%d days, %s to %s", length(d), format(d[1]), format(d[length(d)]))
  }
  cat("Business calendar: ", listed(x$name, "no built-in calendar"), "\n",
      "  weekend:  ", listed(x$weekend, "none"), "\n",
      "  added:    ", days(x$holidays), "\n",
      "  removed:  ", days(x$remove), "\n",
      "  years:    ", if (anyNA(years)) "all" else paste(years, collapse = " to "), "\n",
      sep = "")
  invisible(x)
}

holidays <- function(calendar, from, to, weekends = FALSE) {
  .Call("holidays_", calendar_argument(calendar, "holidays"), calendar_dates(from, "holidays"),
        calendar_dates(to, "holidays"), weekends, PACKAGE = "tandrel")
}

businessDaysBetween <- function(from, to, calendar = "WeekendsOnly") {
  from <- calendar_dates(from, "businessDaysBetween")
  to <- calendar_dates(to, "businessDaysBetween")
  calendar_result(.Call("businessDaysBetween_", from, to,
                        calendar_argument(calendar, "businessDaysBetween"), PACKAGE = "tandrel"))
}

businessDays <- function(from, to, calendar = "WeekendsOnly") {
  .Call("businessDays_", calendar_dates(from, "businessDays"), calendar_dates(to, "businessDays"),
        calendar_argument(calendar, "businessDays"), PACKAGE = "tandrel")
}

addBusDays <- function(dates, n, calendar = "WeekendsOnly") {
  dates <- calendar_dates(dates, "addBusDays")
  calendar_result(.Call("addBusDays_", dates, n, calendar_argument(calendar, "addBusDays"),
                        PACKAGE = "tandrel"))
}

# What the native routines read as a calendar: a businessCalendar() object, or built-in names
# (with the weekend of Saturday and Sunday).
calendar_argument <- function(calendar, fn) {
  if (is.character(calendar)) {
    return(calendar)
  }
  if (inherits(calendar, "businessCalendar")) {
    if (is.list(calendar) && identical(names(calendar), calendar_fields)) {
      return(calendar)
    }
    stop(sprintf(
      "%s: calendar is not as businessCalendar() makes it: a list of %s", fn,
      paste(calendar_fields, collapse = ", ")
    ), call. = FALSE)
  }
  stop(sprintf(
    "%s: calendar must be a calendar name or a businessCalendar() object, not %s",
    fn, class(calendar)[[1L]]
  ), call. = FALSE)
}
