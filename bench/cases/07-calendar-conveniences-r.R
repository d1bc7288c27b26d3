# The named rolls, periods, month ends, holidays and Easter against what an R user would call
# instead: RQuantLib's TARGET calendar, bizdays' sequence of business days, and Easter computed
# with R's vector arithmetic. Each pair computes the same values (checked once per size).
# RQuantLib and bizdays mask some of tandrel's names, so tandrel's are called in full.

conveniences_feature <- list(export = "rollBusDay")
conveniences_sizes <- c(1e4, 1e5, 1e6)

# Days with room for moves of a year either way inside TARGET's years 1999-2199.
convenience_dates <- function(n) as.Date("2008-01-01") + sample.int(60000, n, replace = TRUE)
same_values <- function(a, b) identical(as.vector(a), as.vector(b)) || identical(a, b)

convenience_case <- function(name, tandrel, anchor, anchor_package = "RQuantLib",
                             data = function(n) list(dates = convenience_dates(n)),
                             sizes = conveniences_sizes, per = "date",
                             target = ratio_at_most(0.2, "5x faster")) {
  bench_case(
    name = name, sizes = sizes, per = per, target = target, anchor_package = anchor_package,
    feature = conveniences_feature, data = data, tandrel = tandrel, anchor = anchor,
    check = same_values
  )
}

# RQuantLib's ModifiedFollowing is 1, its Months unit 2.
convenience_case(
  "R TARGET rollBusDay(modified following)",
  tandrel = function(d, native) tandrel::rollBusDay(d$dates, "modified following", "TARGET"),
  anchor = function(d, native) RQuantLib::adjust("TARGET", d$dates, 1)
)
convenience_case(
  "R TARGET addPeriod(6M, eom)",
  tandrel = function(d, native) {
    tandrel::addPeriod(d$dates, "6M", "modified following", TRUE, "TARGET")
  },
  anchor = function(d, native) {
    RQuantLib::advance("TARGET", d$dates, n = 6, timeUnit = 2, bdc = 1, emr = 1)
  }
)
convenience_case(
  "R TARGET endOfMonth",
  tandrel = function(d, native) tandrel::endOfMonth(d$dates, "TARGET"),
  anchor = function(d, native) RQuantLib::getEndOfMonth("TARGET", d$dates)
)
convenience_case(
  "R TARGET isEndOfMonth",
  tandrel = function(d, native) tandrel::isEndOfMonth(d$dates, "TARGET"),
  anchor = function(d, native) RQuantLib::isEndOfMonth("TARGET", d$dates)
)
convenience_case(
  "R TARGET isWeekend",
  tandrel = function(d, native) tandrel::isWeekend(d$dates, "TARGET"),
  anchor = function(d, native) RQuantLib::isWeekend("TARGET", d$dates)
)
# RQuantLib's isHoliday is true on weekends too: the same test with tandrel is !isBusDay.
convenience_case(
  "R TARGET isHoliday or weekend",
  tandrel = function(d, native) !tandrel::isBusDay(d$dates, "TARGET"),
  anchor = function(d, native) RQuantLib::isHoliday("TARGET", d$dates)
)

# One span of `n` calendar days, listed by both with the same holidays.
convenience_case(
  "R bizdays businessDays", per = "day", anchor_package = "bizdays",
  data = function(n) {
    holidays <- tandrel::holidays("TARGET", "1999-01-01", "2199-12-31", weekends = TRUE)
    list(
      from = as.Date("2000-01-01"), to = as.Date("2000-01-01") + n - 1,
      own = tandrel::businessCalendar(NULL, holidays = holidays),
      other = bizdays::create.calendar(
        "tandrel-bench-seq", holidays = holidays, weekdays = c("saturday", "sunday"),
        start.date = as.Date("1999-01-01"), end.date = as.Date("2199-12-31")
      )
    )
  },
  sizes = c(1e4, 5e4),
  tandrel = function(d, native) tandrel::businessDays(d$from, d$to, d$own),
  anchor = function(d, native) bizdays::bizseq(d$from, d$to, d$other)
)

# The anonymous Gregorian computus in R's vector arithmetic.
r_easter <- function(year) {
  a <- year %% 19
  b <- year %/% 100
  c <- year %% 100
  h <- (19 * a + b - b %/% 4 - (b - (b + 8) %/% 25 + 1) %/% 3 + 15) %% 30
  l <- (32 + 2 * (b %% 4) + 2 * (c %/% 4) - h - c %% 4) %% 7
  m <- (a + 11 * h + 22 * l) %/% 451
  month <- (h + l - 7 * m + 114) %/% 31
  day <- (h + l - 7 * m + 114) %% 31 + 1
  as.Date(sprintf("%d-%02d-%02d", year, month, day))
}
convenience_case(
  "R easterSunday", per = "year", anchor_package = NULL,
  data = function(n) list(years = sample(1583:9999, n, replace = TRUE)),
  tandrel = function(d, native) tandrel::easterSunday(d$years),
  anchor = function(d, native) r_easter(d$years)
)

# One date at a time, as a loop over trades calls it: the cost of the call itself.
bench_case(
  name = "R TARGET scalar isBusDay", sizes = 1, per = "call",
  target = ratio_at_most(1, "no slower"), anchor_package = "RQuantLib",
  feature = conveniences_feature,
  data = function(n) list(date = as.Date("2024-03-29")),
  tandrel = function(d, native) tandrel::isBusDay(d$date, "TARGET"),
  anchor = function(d, native) RQuantLib::isBusinessDay("TARGET", d$date),
  check = function(a, b) identical(a, unname(b))
)
