# The R business-day functions against what an R user would call instead: RQuantLib's TARGET
# calendar, and bizdays with the same holiday list as a calendar of the user's own. Each pair
# computes the same values (checked once per size). bizdays masks tandrel's holidays(), so
# tandrel's functions are called by their full names.

business_calendar_r_feature <- list(export = "businessCalendar")
business_calendar_r_sizes <- c(1e4, 1e5, 1e6)

# Well inside TARGET's years 1999-2199.
calendar_dates_between <- function(n) as.Date("2008-01-01") + sample.int(16000, n, replace = TRUE)
same_dates <- function(a, b) identical(as.numeric(a), as.numeric(b))

# Pairs of business days at most six weeks apart, either way round: RQuantLib walks the days
# between them, and bizdays counts from the day after `from` up to `to`, which agrees with
# tandrel's count (from included, to excluded) only between business days.
business_day_pairs <- function(n) {
  start <- tandrel::addBusDays(calendar_dates_between(n), 0L, "TARGET")
  list(start = start, end = tandrel::addBusDays(start, sample(-30:30, n, replace = TRUE), "TARGET"))
}

quantlib_case <- function(name, data, tandrel, anchor, check = same_dates, per = "date") {
  bench_case(
    name = paste("R TARGET", name), sizes = business_calendar_r_sizes, per = per,
    target = ratio_at_most(0.1, "10x faster"), anchor_package = "RQuantLib",
    feature = business_calendar_r_feature, data = data, tandrel = tandrel, anchor = anchor,
    check = check
  )
}

quantlib_case(
  "isBusDay",
  data = function(n) list(dates = calendar_dates_between(n)),
  tandrel = function(d, native) tandrel::isBusDay(d$dates, "TARGET"),
  anchor = function(d, native) RQuantLib::isBusinessDay("TARGET", d$dates),
  check = function(a, b) identical(a, unname(b))
)
# RQuantLib's ModifiedPreceding (3) is modPrevBusDay.
quantlib_case(
  "modPrevBusDay",
  data = function(n) list(dates = calendar_dates_between(n)),
  tandrel = function(d, native) tandrel::modPrevBusDay(d$dates, "TARGET"),
  anchor = function(d, native) RQuantLib::adjust("TARGET", d$dates, 3L)
)
quantlib_case(
  "addBusDays(2)",
  data = function(n) list(dates = calendar_dates_between(n)),
  tandrel = function(d, native) tandrel::addBusDays(d$dates, 2L, "TARGET"),
  anchor = function(d, native) RQuantLib::advance("TARGET", d$dates, 2, 0)
)
quantlib_case(
  "businessDaysBetween", per = "pair",
  data = business_day_pairs,
  tandrel = function(d, native) tandrel::businessDaysBetween(d$start, d$end, "TARGET"),
  anchor = function(d, native) RQuantLib::businessDaysBetween("TARGET", d$start, d$end)
)

# The same holidays on both sides, as a calendar the user builds: TARGET's, weekends included.
target_holidays <- function() {
  tandrel::holidays("TARGET", "1999-01-01", "2199-12-31", weekends = TRUE)
}
bizdays_case <- function(name, data, tandrel, anchor, per = "date") {
  bench_case(
    name = paste("R bizdays", name), sizes = business_calendar_r_sizes, per = per,
    target = ratio_at_most(0.333, "3x faster"), anchor_package = "bizdays",
    feature = business_calendar_r_feature, tandrel = tandrel, anchor = anchor,
    check = same_dates,
    data = function(n) {
      holidays <- target_holidays()
      c(data(n), list(
        own = tandrel::businessCalendar(NULL, holidays = holidays),
        other = bizdays::create.calendar(
          "tandrel-bench", holidays = holidays, weekdays = c("saturday", "sunday"),
          start.date = as.Date("1999-01-01"), end.date = as.Date("2199-12-31")
        )
      ))
    }
  )
}

bizdays_case(
  "bizdays", per = "pair",
  data = business_day_pairs,
  tandrel = function(d, native) tandrel::businessDaysBetween(d$start, d$end, d$own),
  anchor = function(d, native) bizdays::bizdays(d$start, d$end, d$other)
)
bizdays_case(
  "offset(2)",
  data = function(n) list(dates = calendar_dates_between(n)),
  tandrel = function(d, native) tandrel::addBusDays(d$dates, 2L, d$own),
  anchor = function(d, native) bizdays::offset(d$dates, 2L, d$other)
)
# adjust.next is the following roll, addBusDays by none.
bizdays_case(
  "adjust.next",
  data = function(n) list(dates = calendar_dates_between(n)),
  tandrel = function(d, native) tandrel::addBusDays(d$dates, 0L, d$own),
  anchor = function(d, native) bizdays::adjust.next(d$dates, d$other)
)
