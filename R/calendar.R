# The financial calendar for R: each function is one native loop over FinDate's operation of
# the same name (src/calendar/r_api/routines.cpp).

diffDays <- function(date1, date2, convention = "ACT/ACT") {
  date1 <- calendar_dates(date1, "diffDays")
  date2 <- calendar_dates(date2, "diffDays")
  calendar_result(.Call("diffDays_", date1, date2, convention, PACKAGE = "tandrel"))
}

yearFrac <- function(date1, date2, convention = "ACT/ACT", extraDays = 0L) {
  date1 <- calendar_dates(date1, "yearFrac")
  date2 <- calendar_dates(date2, "yearFrac")
  calendar_result(.Call("yearFrac_", date1, date2, convention, extraDays, PACKAGE = "tandrel"))
}

dayCountConventions <- function() {
  .Call("dayCountConventions_", PACKAGE = "tandrel")
}

# The business-day functions take a calendar (R/business_calendar.R); Saturday and Sunday by
# default, which is FinDate's rule without one.
isBusDay <- function(dates, calendar = "WeekendsOnly") {
  .Call("isBusDay_", calendar_dates(dates, "isBusDay"), calendar_argument(calendar, "isBusDay"),
        PACKAGE = "tandrel")
}

nextBusDay <- function(dates, calendar = "WeekendsOnly") {
  .Call("nextBusDay_", calendar_dates(dates, "nextBusDay"),
        calendar_argument(calendar, "nextBusDay"), PACKAGE = "tandrel")
}

prevBusDay <- function(dates, calendar = "WeekendsOnly") {
  .Call("prevBusDay_", calendar_dates(dates, "prevBusDay"),
        calendar_argument(calendar, "prevBusDay"), PACKAGE = "tandrel")
}

isHoliday <- function(dates, calendar = "WeekendsOnly") {
  .Call("isHoliday_", calendar_dates(dates, "isHoliday"), calendar_argument(calendar, "isHoliday"),
        PACKAGE = "tandrel")
}

isWeekend <- function(dates, calendar = "WeekendsOnly") {
  .Call("isWeekend_", calendar_dates(dates, "isWeekend"), calendar_argument(calendar, "isWeekend"),
        PACKAGE = "tandrel")
}

rollBusDay <- function(dates, convention = "following", calendar = "WeekendsOnly") {
  dates <- calendar_dates(dates, "rollBusDay")
  calendar_result(.Call("rollBusDay_", dates, convention, calendar_argument(calendar, "rollBusDay"),
                        PACKAGE = "tandrel"))
}

addPeriod <- function(dates, period, convention = "following", endOfMonth = FALSE,
                      calendar = "WeekendsOnly") {
  dates <- calendar_dates(dates, "addPeriod")
  calendar_result(.Call("addPeriod_", dates, period, convention, endOfMonth,
                        calendar_argument(calendar, "addPeriod"), PACKAGE = "tandrel"))
}

modNextBusDay <- function(dates, calendar = "WeekendsOnly") {
  .Call("modNextBusDay_", calendar_dates(dates, "modNextBusDay"),
        calendar_argument(calendar, "modNextBusDay"), PACKAGE = "tandrel")
}

modPrevBusDay <- function(dates, calendar = "WeekendsOnly") {
  .Call("modPrevBusDay_", calendar_dates(dates, "modPrevBusDay"),
        calendar_argument(calendar, "modPrevBusDay"), PACKAGE = "tandrel")
}

addMonths <- function(dates, months, endOfMonth = FALSE) {
  dates <- calendar_dates(dates, "addMonths")
  calendar_result(.Call("addMonths_", dates, months, endOfMonth, PACKAGE = "tandrel"))
}

nextWeekday <- function(dates, weekday) {
  dates <- calendar_dates(dates, "nextWeekday")
  calendar_result(.Call("nextWeekday_", dates, weekday, PACKAGE = "tandrel"))
}

easterSunday <- function(years) {
  calendar_result(.Call("easterSunday_", years, PACKAGE = "tandrel"))
}

endOfMonth <- function(dates, calendar = NULL) {
  calendar <- if (!is.null(calendar)) calendar_argument(calendar, "endOfMonth")
  .Call("endOfMonth_", calendar_dates(dates, "endOfMonth"), calendar, PACKAGE = "tandrel")
}

isEndOfMonth <- function(dates, calendar = NULL) {
  calendar <- if (!is.null(calendar)) calendar_argument(calendar, "isEndOfMonth")
  .Call("isEndOfMonth_", calendar_dates(dates, "isEndOfMonth"), calendar, PACKAGE = "tandrel")
}

nthWeekday <- function(dates, n, weekday) {
  dates <- calendar_dates(dates, "nthWeekday")
  calendar_result(.Call("nthWeekday_", dates, n, weekday, PACKAGE = "tandrel"))
}

immDate <- function(dates) {
  .Call("immDate_", calendar_dates(dates, "immDate"), PACKAGE = "tandrel")
}

spxDate <- function(dates) {
  .Call("spxDate_", calendar_dates(dates, "spxDate"), PACKAGE = "tandrel")
}

# A POSIXct counts in days like a Date, from its wall-clock time in its own time zone: the
# systems that keep a time of day (R's and the spreadsheets') add it as a fraction of the day.
serialNumber <- function(x, type = "R") {
  if (!inherits(x, "POSIXct")) {
    x <- calendar_dates(x, "serialNumber")
    return(calendar_result(.Call("serialNumber_", x, type, PACKAGE = "tandrel")))
  }
  days <- wall_clock_days(x, "serialNumber")
  whole <- floor(days)
  dates <- structure(whole, class = "Date", names = names(x))
  serials <- calendar_result(.Call("serialNumber_", dates, type, PACKAGE = "tandrel"))
  # The serial of the day less the day is the system's origin, added to the time in one step.
  keeps_time <- rep_len(type %in% c("R", "Excel1900", "Excel1904"), length(serials))
  days <- rep_len(days, length(serials))
  whole <- rep_len(whole, length(serials))
  serials[keeps_time] <- days[keeps_time] + (serials[keeps_time] - whole[keeps_time])
  serials
}

fromSerialNumber <- function(serial, type) {
  calendar_result(.Call("fromSerialNumber_", serial, type, PACKAGE = "tandrel"))
}

adjustFebruary <- function(value) {
  if (missing(value)) {
    return(.Call("adjustFebruary_", NULL, PACKAGE = "tandrel"))
  }
  invisible(.Call("adjustFebruary_", value, PACKAGE = "tandrel"))
}
