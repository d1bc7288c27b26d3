# What the calendar functions share on the R side: reading date arguments and raising the
# warnings the native loop notes. The loop itself, with NA, recycling, names and range checks,
# is native (src/calendar/r_api).

# Dates as the native routines read them: a Date or "YYYY-MM-DD" text as it is, a POSIXct as
# its calendar date in its own time zone (the session's when it has none), names kept. A plain
# NA (logical) is missing whatever the argument, as in base R.
calendar_dates <- function(x, fn, arg = deparse(substitute(x))) {
  if (inherits(x, "Date") || is.character(x) || (is.logical(x) && all(is.na(x)))) {
    return(x)
  }
  if (inherits(x, "POSIXct")) {
    days <- as.Date(x, tz = time_zone_of(x, fn, arg))
    names(days) <- names(x)
    return(days)
  }
  stop(sprintf(
    "%s: %s must be a Date, POSIXct or \"YYYY-MM-DD\" character vector, not %s",
    fn, arg, class(x)[[1L]]
  ), call. = FALSE)
}

# The time zone a POSIXct is read in: its own, or the session's when it has none (NULL or "").
time_zone_of <- function(x, fn, arg = deparse(substitute(x))) {
  tz <- attr(x, "tzone")
  if (is.null(tz)) {
    return("")
  }
  if (!is.character(tz) || length(tz) == 0 || is.na(tz[[1L]])) {
    stop(sprintf(
      "%s: %s has tzone %s; a POSIXct's tzone is a time zone name, or \"\" for the session's",
      fn, arg, paste(deparse(tz), collapse = "")
    ), call. = FALSE)
  }
  tz[[1L]]
}

# The days since 1970-01-01 that a POSIXct's time zone shows on its wall clock, the time of day
# as a fraction.
wall_clock_days <- function(x, fn) {
  wall <- as.POSIXlt(x, tz = time_zone_of(x, fn, "x"))
  offset <- wall$gmtoff
  if (is.null(offset)) offset <- 0 # UTC, which R leaves without offsets
  if (anyNA(offset[!is.na(x)])) {
    # A platform that gives no offset: the wall clock from the fields.
    return(as.numeric(as.Date(wall)) + (wall$hour * 3600 + wall$min * 60 + wall$sec) / 86400)
  }
  (as.numeric(x) + offset) / 86400
}

# The result of a native loop, with its notes turned into warnings of the calling function:
# arguments recycled unevenly (R's own warning), from yearFrac pairs out of order, and from the
# spreadsheet functions the elements the spreadsheet answers with #NUM! or #VALUE!.
calendar_result <- function(result) {
  call <- sys.call(-1L)
  if (!is.null(attr(result, "recycledUnevenly", exact = TRUE))) {
    attr(result, "recycledUnevenly") <- NULL
    warning(simpleWarning(
      "longer object length is not a multiple of shorter object length", call = call
    ))
  }
  unordered <- attr(result, "unordered", exact = TRUE)
  if (!is.null(unordered)) {
    attr(result, "unordered") <- NULL
    warning(simpleWarning(sprintf(
      "%s %s date1 on or after date2; %s NA", format(unordered),
      if (unordered == 1) "pair has" else "pairs have",
      if (unordered == 1) "its year fraction is" else "their year fractions are"
    ), call = call))
  }
  no_value <- attr(result, "noValue", exact = TRUE)
  if (!is.null(no_value)) {
    attr(result, "noValue") <- NULL
    warning(simpleWarning(paste0(as.character(call[[1L]]), ": ", no_value), call = call))
  }
  result
}
