# Bonds for R. A bond is a plain list of its terms, so it can be saved and reloaded; the native
# routines build the Bond from it on every call (src/bonds/r_api/bond_routines.cpp).

bond_fields <- c("maturity", "coupon", "frequency", "convention", "issue", "firstCoupon",
                 "lastCoupon", "redemption", "endOfMonth", "calendar", "yieldConvention")

bond <- function(maturity, coupon, frequency = 2, convention = "ACT/ACT ICMA", issue = NULL,
                 firstCoupon = NULL, lastCoupon = NULL, redemption = 100, endOfMonth = TRUE,
                 calendar = NULL, yieldConvention = "Street") {
  day <- function(x, arg) {
    if (is.null(x)) {
      return(NULL)
    }
    x <- calendar_dates(x, "bond", arg)
    if (is.character(x)) x <- as.Date(x, format = "%Y-%m-%d")
    if (length(x) != 1L || is.na(x)) {
      stop(sprintf("bond: %s must be one date", arg), call. = FALSE)
    }
    as.Date(unname(unclass(x)), origin = "1970-01-01")
  }
  if (is.character(calendar)) calendar <- businessCalendar(calendar)
  if (!is.null(calendar)) calendar_argument(calendar, "bond")
  fields <- list(
    day(maturity, "maturity"), coupon, frequency, convention, day(issue, "issue"),
    day(firstCoupon, "firstCoupon"), day(lastCoupon, "lastCoupon"), redemption, endOfMonth,
    calendar, yieldConvention
  )
  x <- structure(stats::setNames(fields, bond_fields), class = "bond")
  bond_feature(x, "bond")
  x
}

# What kind of schedule the bond has; also how bond() checks its terms.
bond_feature <- function(x, fn) {
  .Call("bondFeature_", bond_argument(x, fn), fn, PACKAGE = "tandrel")
}

bond_argument <- function(x, fn) {
  if (inherits(x, "bond") && is.list(x) && identical(names(x), bond_fields)) {
    return(unclass(x))
  }
  stop(sprintf("%s: bond must be made by bond()", fn), call. = FALSE)
}

print.bond <- function(x, ...) {
  feature <- bond_feature(x, "print")
  optional <- function(d) if (is.null(d)) "none" else format(d)
  cat("Bond: ", format(100 * x$coupon), "% coupon, ", x$frequency,
      " a year, maturing ", format(x$maturity), "\n",
      "  day count:   ", x$convention, "\n",
      "  issue:       ", optional(x$issue), "\n",
      "  schedule:    ", feature, if (!is.null(x$firstCoupon)) {
        paste0(", first coupon ", format(x$firstCoupon))
      }, if (!is.null(x$lastCoupon)) paste0(", last coupon ", format(x$lastCoupon)), "\n",
      "  redemption:  ", format(x$redemption), "\n",
      "  yields:      ", x$yieldConvention, "\n",
      "  payments:    ", if (is.null(x$calendar)) "unadjusted" else {
        paste("following on", paste(x$calendar$name, collapse = ", "))
      }, "\n",
      sep = "")
  invisible(x)
}

bondSchedule <- function(bond) {
  as_dates(.Call("bondSchedule_", bond_argument(bond, "bondSchedule"), PACKAGE = "tandrel"))
}

bondCashFlows <- function(bond, settlement = NULL) {
  if (!is.null(settlement)) {
    settlement <- calendar_dates(settlement, "bondCashFlows")
    if (is.character(settlement)) settlement <- as.Date(settlement, format = "%Y-%m-%d")
    settlement <- as.numeric(unclass(settlement))
  }
  flows <- .Call("bondCashFlows_", bond_argument(bond, "bondCashFlows"), settlement,
                 PACKAGE = "tandrel")
  data.frame(
    date = as_dates(flows[[1L]]), type = flows[[2L]], amount = flows[[3L]],
    accrualStart = as_dates(flows[[4L]]), accrualEnd = as_dates(flows[[5L]]),
    accrualFraction = flows[[6L]]
  )
}

as_dates <- function(days) structure(days, class = "Date")

# The measures, by the code of the native routine.
bond_measures <- c(accrued = 0L, dirty = 1L, clean = 2L, yieldOfClean = 3L, yieldOfDirty = 4L,
                   macaulay = 5L, modified = 6L, convexity = 7L)

bond_measure <- function(bond, settlement, value, measure, fn) {
  settlement <- calendar_dates(settlement, fn, "settlement")
  calendar_result(.Call("bondMeasure_", bond_argument(bond, fn), settlement, value,
                        bond_measures[[measure]], PACKAGE = "tandrel"))
}

bond_flag <- function(x, arg, fn) {
  if (!(is.logical(x) && length(x) == 1L && !is.na(x))) {
    stop(sprintf("%s: %s must be TRUE or FALSE", fn, arg), call. = FALSE)
  }
  x
}

bondAccrued <- function(bond, settlement) {
  bond_measure(bond, settlement, 0, "accrued", "bondAccrued")
}

bondPrice <- function(bond, settlement, yield, clean = TRUE) {
  clean <- bond_flag(clean, "clean", "bondPrice")
  bond_measure(bond, settlement, yield, if (clean) "clean" else "dirty", "bondPrice")
}

bondYield <- function(bond, settlement, price, clean = TRUE) {
  clean <- bond_flag(clean, "clean", "bondYield")
  bond_measure(bond, settlement, price, if (clean) "yieldOfClean" else "yieldOfDirty",
               "bondYield")
}

bondDuration <- function(bond, settlement, yield, type = "modified") {
  if (!(is.character(type) && length(type) == 1L && type %in% c("modified", "macaulay"))) {
    stop("bondDuration: type must be \"modified\" or \"macaulay\"", call. = FALSE)
  }
  bond_measure(bond, settlement, yield, type, "bondDuration")
}

bondConvexity <- function(bond, settlement, yield) {
  bond_measure(bond, settlement, yield, "convexity", "bondConvexity")
}
