# Business days of the TARGET calendar through the native BusinessCalendar, against RQuantLib's
# vectorised calendar functions on the same dates.

business_calendar_feature <- list(header = "business_calendar.h", pattern = "class BusinessCalendar")

# Well inside the years 1999-2199 of the calendar.
target_dates <- function(n) as.Date("2008-01-01") + sample.int(16000, n, replace = TRUE)
same_days <- function(a, b) identical(as.numeric(a), as.numeric(b))

target_case <- function(name, data, tandrel, anchor, check = same_days, sizes = c(1e4, 1e5, 1e6),
                        per = "date") {
  bench_case(
    name = paste("TARGET", name), sizes = sizes, per = per,
    target = ratio_at_most(0.1, "10x faster"),
    anchor_package = "RQuantLib", fixture = "business_calendar",
    feature = business_calendar_feature, data = data, tandrel = tandrel, anchor = anchor,
    check = check
  )
}

target_case(
  "isBusDay",
  data = function(n) list(dates = target_dates(n)),
  tandrel = function(d, native) native$target_is_bus_day(d$dates),
  anchor = function(d, native) RQuantLib::isBusinessDay("TARGET", d$dates),
  check = function(a, b) identical(a, unname(b))
)
target_case(
  "following",
  data = function(n) list(dates = target_dates(n)),
  tandrel = function(d, native) native$target_following(d$dates),
  anchor = function(d, native) RQuantLib::adjust("TARGET", d$dates, 0L)
)
target_case(
  "addBusDays(2)",
  data = function(n) list(dates = target_dates(n)),
  tandrel = function(d, native) native$target_add_bus_days(d$dates, 2L),
  anchor = function(d, native) RQuantLib::advance("TARGET", d$dates, 2, 0)
)
# RQuantLib walks the days between the dates (some 0.3 us a day), so the pairs are at most a month
# apart and a million of them are left out; tandrel's cost does not depend on the distance.
target_case(
  "businessDaysBetween",
  sizes = c(1e4, 1e5), per = "pair",
  data = function(n) {
    start <- target_dates(n)
    list(start = start, end = start + sample(-30:30, n, replace = TRUE))
  },
  tandrel = function(d, native) native$target_business_days_between(d$start, d$end),
  anchor = function(d, native) RQuantLib::businessDaysBetween("TARGET", d$start, d$end),
  check = function(a, b) identical(as.numeric(a), as.numeric(b))
)
