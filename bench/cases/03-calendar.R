# Day counts and business-day rolls over Date vectors, against RQuantLib's vectorised functions.

calendar_feature <- list(header = "calendar.h", pattern = "static double yearFrac")

# Each convention beside its nearest RQuantLib day counter (the number RQuantLib takes). Both
# sides are timed on the same dates; the values agree only where the conventions are the same.
# ACT/360 NL counts days as ACT/365 NL does, so it stands beside the no-leap counter.
conventions <- data.frame(
  name = c("ACT/ACT", "ACT/360", "ACT/365", "ACT/252", "30/360 ISDA", "30/360 EURO",
           "30/360 PSA1", "30/360 PSA2", "ACT/365 NL", "ACT/360 NL"),
  quantlib = c(10, 0, 1, 3, 15, 16, 14, 14, 7, 7),
  stringsAsFactors = FALSE
)
conventions$dc <- seq_len(nrow(conventions)) - 1

date_pairs <- function(n, counter) {
  start <- as.Date("1995-01-01") + sample.int(10000, n, replace = TRUE)
  list(start = start, end = start + sample.int(3000, n, replace = TRUE),
       counters = rep(counter, n))
}

for (i in seq_len(nrow(conventions))) {
  local({
    conv <- conventions[i, ]
    # The growth with size is shown on the first convention; the per-pair work of the others is
    # the same loop. RQuantLib's business-day counter needs some 16 s for a million pairs, so
    # ACT/252 runs on fewer.
    sizes <- if (i == 1) c(1e4, 1e5, 1e6) else if (conv$name == "ACT/252") 1e5 else 1e6
    bench_case(
      name = paste("yearFrac", conv$name),
      sizes = sizes,
      per = "pair",
      target = ratio_at_most(0.2, "5x faster"),
      anchor_package = "RQuantLib", fixture = "calendar", feature = calendar_feature,
      data = function(n) date_pairs(n, conv$quantlib),
      tandrel = function(d, native) native$year_fractions(d$start, d$end, conv$dc),
      anchor = function(d, native) RQuantLib::yearFraction(d$start, d$end, d$counters)
    )
    bench_case(
      name = paste("diffDays", conv$name),
      sizes = sizes,
      per = "pair",
      target = ratio_at_most(0.2, "5x faster"),
      anchor_package = "RQuantLib", fixture = "calendar", feature = calendar_feature,
      data = function(n) date_pairs(n, conv$quantlib),
      tandrel = function(d, native) native$day_counts(d$start, d$end, conv$dc),
      anchor = function(d, native) RQuantLib::dayCount(d$start, d$end, d$counters)
    )
  })
}

bench_case(
  name = "roll to following business day",
  per = "date",
  sizes = c(1e4, 1e5, 1e6),
  target = ratio_at_most(0.2, "5x faster"),
  anchor_package = "RQuantLib", fixture = "calendar", feature = calendar_feature,
  data = function(n) list(dates = as.Date("1995-01-01") + sample.int(10000, n, replace = TRUE)),
  tandrel = function(d, native) native$roll_following(d$dates),
  anchor = function(d, native) RQuantLib::adjust("WeekendsOnly", d$dates, 0L),
  check = function(a, b) identical(as.numeric(a), as.numeric(b))
)
