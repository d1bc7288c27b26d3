# The calendar's R functions against what an R user would call instead: RQuantLib's vectorised
# day counters and business-day adjustment, lubridate's month arithmetic, and plain Date
# arithmetic for serial numbers. Each pair computes the same values (checked once per size).

calendar_r_feature <- list(header = "calendar.h", pattern = "modPrevBusDay")
calendar_r_sizes <- c(1e4, 1e5, 1e6)

# lubridate asks the system for its time zone once; a container without one only warns.
if (!nzchar(Sys.getenv("TZ"))) Sys.setenv(TZ = "UTC")

random_dates <- function(n) as.Date("1995-01-01") + sample.int(10000, n, replace = TRUE)
random_pairs <- function(n) {
  start <- random_dates(n)
  list(start = start, end = start + sample.int(3000, n, replace = TRUE))
}
same_values <- function(a, b) isTRUE(all.equal(as.numeric(a), as.numeric(b), tolerance = 0))

# RQuantLib's day counters by number: 0 Actual/360, 16 30/360 (European).
bench_case(
  name = "R yearFrac ACT/360",
  sizes = calendar_r_sizes, per = "pair",
  target = ratio_at_most(0.1, "10x faster"),
  anchor_package = "RQuantLib", feature = calendar_r_feature,
  data = function(n) c(random_pairs(n), list(counters = rep(0, n))),
  tandrel = function(d, native) yearFrac(d$start, d$end, "ACT/360"),
  anchor = function(d, native) RQuantLib::yearFraction(d$start, d$end, d$counters),
  check = same_values
)

bench_case(
  name = "R diffDays 30/360 Euro",
  sizes = calendar_r_sizes, per = "pair",
  target = ratio_at_most(0.1, "10x faster"),
  anchor_package = "RQuantLib", feature = calendar_r_feature,
  data = function(n) c(random_pairs(n), list(counters = rep(16, n))),
  tandrel = function(d, native) diffDays(d$start, d$end, "30/360 Euro"),
  anchor = function(d, native) RQuantLib::dayCount(d$start, d$end, d$counters),
  check = same_values
)

# nextBusDay is the following business day of the next day; modPrevBusDay is RQuantLib's
# ModifiedPreceding (3). A calendar of weekends only is tandrel's business-day rule.
bench_case(
  name = "R nextBusDay",
  sizes = calendar_r_sizes, per = "date",
  target = ratio_at_most(0.1, "10x faster"),
  anchor_package = "RQuantLib", feature = calendar_r_feature,
  data = function(n) list(dates = random_dates(n)),
  tandrel = function(d, native) nextBusDay(d$dates),
  anchor = function(d, native) RQuantLib::adjust("WeekendsOnly", d$dates + 1, 0L),
  check = identical
)

bench_case(
  name = "R modPrevBusDay",
  sizes = calendar_r_sizes, per = "date",
  target = ratio_at_most(0.1, "10x faster"),
  anchor_package = "RQuantLib", feature = calendar_r_feature,
  data = function(n) list(dates = random_dates(n)),
  tandrel = function(d, native) modPrevBusDay(d$dates),
  anchor = function(d, native) RQuantLib::adjust("WeekendsOnly", d$dates, 3L),
  check = identical
)

# %m+% clips to the end of a shorter month, as addMonths does without the month-end rule.
bench_case(
  name = "R addMonths",
  sizes = calendar_r_sizes, per = "date",
  target = ratio_at_most(0.2, "5x faster"),
  anchor_package = "lubridate", feature = calendar_r_feature,
  data = function(n) list(dates = random_dates(n), months = sample(-24:24, n, replace = TRUE)),
  tandrel = function(d, native) addMonths(d$dates, d$months),
  anchor = function(d, native) lubridate::`%m+%`(d$dates, months(d$months)),
  check = identical
)

bench_case(
  name = "R serialNumber Excel1900",
  sizes = calendar_r_sizes, per = "date",
  target = ratio_at_most(2, "at most 2x slower"),
  feature = calendar_r_feature,
  data = function(n) list(dates = random_dates(n)),
  tandrel = function(d, native) serialNumber(d$dates, "Excel1900"),
  anchor = function(d, native) as.numeric(d$dates) + 25569,
  check = identical
)
