# What the calendar functions share on the R side: reading date arguments and base R's
# recycling warning. The element loop itself, with NA, recycling, names and range checks, is
# native (src/calendar/r_api).

# Dates as the native routines read them: a Date or "YYYY-MM-DD" text as it is, a POSIXct as
# its calendar date in its own time zone (the session's when it has none), names kept. A plain
# NA (logical) is missing whatever the argument, as in base R.
calendar_dates <- function(x, fn, arg = deparse(substitute(x))) {
  if (inherits(x, "Date") || is.character(x) || (is.logical(x) && all(is.na(x)))) {
    return(x)
  }
  if (inherits(x, "POSIXct")) {
    tz <- attr(x, "tzone")
    days <- as.Date(x, tz = if (is.null(tz)) "" else tz[[1L]])
    names(days) <- names(x)
    return(days)
  }
  stop(sprintf(
    "%s: %s must be a Date, POSIXct or \"YYYY-MM-DD\" character vector, not %s",
    fn, arg, class(x)[[1L]]
  ), call. = FALSE)
}

# Warns, as base R arithmetic does, when an argument's length does not divide the longest.
warn_if_recycled_unevenly <- function(...) {
  n <- lengths(list(...))
  if (length(n) > 1L && all(n > 0L) && any(max(n) %% n != 0L)) {
    warning(simpleWarning(
      "longer object length is not a multiple of shorter object length",
      call = sys.call(-1L)
    ))
  }
}
