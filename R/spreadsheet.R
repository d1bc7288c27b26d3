# The spreadsheet's bond and money-market functions, under the spreadsheet's names and argument
# orders: each is one native loop over the bond engine (src/bonds/r_api/sheet_routines.cpp).
# An element the spreadsheet answers with #NUM! or #VALUE! is NA, with one warning.

# The routine's result with its notes turned into warnings of the calling function.
sheet_result <- function(result, call) {
  if (!is.null(attr(result, "recycledUnevenly", exact = TRUE))) {
    attr(result, "recycledUnevenly") <- NULL
    warning(simpleWarning(
      "longer object length is not a multiple of shorter object length", call = call
    ))
  }
  no_value <- attr(result, "noValue", exact = TRUE)
  if (!is.null(no_value)) {
    attr(result, "noValue") <- NULL
    warning(simpleWarning(paste0(as.character(call[[1L]]), ": ", no_value), call = call))
  }
  result
}

sheet_call <- function(routine, fn, dates, numbers) {
  dates <- Map(function(x, arg) calendar_dates(x, fn, arg), dates, names(dates))
  result <- do.call(.Call, c(list(routine), unname(dates), numbers, PACKAGE = "tandrel"))
  sheet_result(result, sys.call(-1L))
}

PRICE <- function(settlement, maturity, rate, yld, redemption, frequency, basis = 0) {
  sheet_call("PRICE_", "PRICE", list(settlement = settlement, maturity = maturity),
             list(rate, yld, redemption, frequency, basis))
}

YIELD <- function(settlement, maturity, rate, pr, redemption, frequency, basis = 0) {
  sheet_call("YIELD_", "YIELD", list(settlement = settlement, maturity = maturity),
             list(rate, pr, redemption, frequency, basis))
}

ACCRINT <- function(issue, first_interest, settlement, rate, par = 1000, frequency, basis = 0,
                    calc_method = TRUE) {
  sheet_call("ACCRINT_", "ACCRINT", list(issue = issue, first_interest = first_interest,
                                         settlement = settlement),
             list(rate, par, frequency, basis, calc_method))
}

ACCRINTM <- function(issue, settlement, rate, par = 1000, basis = 0) {
  sheet_call("ACCRINTM_", "ACCRINTM", list(issue = issue, settlement = settlement),
             list(rate, par, basis))
}

COUPPCD <- function(settlement, maturity, frequency, basis = 0) {
  sheet_call("COUPPCD_", "COUPPCD", list(settlement = settlement, maturity = maturity),
             list(frequency, basis))
}

COUPNCD <- function(settlement, maturity, frequency, basis = 0) {
  sheet_call("COUPNCD_", "COUPNCD", list(settlement = settlement, maturity = maturity),
             list(frequency, basis))
}

COUPNUM <- function(settlement, maturity, frequency, basis = 0) {
  sheet_call("COUPNUM_", "COUPNUM", list(settlement = settlement, maturity = maturity),
             list(frequency, basis))
}

COUPDAYS <- function(settlement, maturity, frequency, basis = 0) {
  sheet_call("COUPDAYS_", "COUPDAYS", list(settlement = settlement, maturity = maturity),
             list(frequency, basis))
}

COUPDAYBS <- function(settlement, maturity, frequency, basis = 0) {
  sheet_call("COUPDAYBS_", "COUPDAYBS", list(settlement = settlement, maturity = maturity),
             list(frequency, basis))
}

COUPDAYSNC <- function(settlement, maturity, frequency, basis = 0) {
  sheet_call("COUPDAYSNC_", "COUPDAYSNC", list(settlement = settlement, maturity = maturity),
             list(frequency, basis))
}

DURATION <- function(settlement, maturity, coupon, yld, frequency, basis = 0) {
  sheet_call("DURATION_", "DURATION", list(settlement = settlement, maturity = maturity),
             list(coupon, yld, frequency, basis))
}

MDURATION <- function(settlement, maturity, coupon, yld, frequency, basis = 0) {
  sheet_call("MDURATION_", "MDURATION", list(settlement = settlement, maturity = maturity),
             list(coupon, yld, frequency, basis))
}

ODDFPRICE <- function(settlement, maturity, issue, first_coupon, rate, yld, redemption,
                      frequency, basis = 0) {
  sheet_call("ODDFPRICE_", "ODDFPRICE",
             list(settlement = settlement, maturity = maturity, issue = issue,
                  first_coupon = first_coupon),
             list(rate, yld, redemption, frequency, basis))
}

ODDFYIELD <- function(settlement, maturity, issue, first_coupon, rate, pr, redemption,
                      frequency, basis = 0) {
  sheet_call("ODDFYIELD_", "ODDFYIELD",
             list(settlement = settlement, maturity = maturity, issue = issue,
                  first_coupon = first_coupon),
             list(rate, pr, redemption, frequency, basis))
}

ODDLPRICE <- function(settlement, maturity, last_interest, rate, yld, redemption, frequency,
                      basis = 0) {
  sheet_call("ODDLPRICE_", "ODDLPRICE",
             list(settlement = settlement, maturity = maturity, last_interest = last_interest),
             list(rate, yld, redemption, frequency, basis))
}

ODDLYIELD <- function(settlement, maturity, last_interest, rate, pr, redemption, frequency,
                      basis = 0) {
  sheet_call("ODDLYIELD_", "ODDLYIELD",
             list(settlement = settlement, maturity = maturity, last_interest = last_interest),
             list(rate, pr, redemption, frequency, basis))
}

PRICEDISC <- function(settlement, maturity, discount, redemption, basis = 0) {
  sheet_call("PRICEDISC_", "PRICEDISC", list(settlement = settlement, maturity = maturity),
             list(discount, redemption, basis))
}

YIELDDISC <- function(settlement, maturity, pr, redemption, basis = 0) {
  sheet_call("YIELDDISC_", "YIELDDISC", list(settlement = settlement, maturity = maturity),
             list(pr, redemption, basis))
}

PRICEMAT <- function(settlement, maturity, issue, rate, yld, basis = 0) {
  sheet_call("PRICEMAT_", "PRICEMAT",
             list(settlement = settlement, maturity = maturity, issue = issue),
             list(rate, yld, basis))
}

YIELDMAT <- function(settlement, maturity, issue, rate, pr, basis = 0) {
  sheet_call("YIELDMAT_", "YIELDMAT",
             list(settlement = settlement, maturity = maturity, issue = issue),
             list(rate, pr, basis))
}

TBILLPRICE <- function(settlement, maturity, discount) {
  sheet_call("TBILLPRICE_", "TBILLPRICE", list(settlement = settlement, maturity = maturity),
             list(discount))
}

TBILLYIELD <- function(settlement, maturity, pr) {
  sheet_call("TBILLYIELD_", "TBILLYIELD", list(settlement = settlement, maturity = maturity),
             list(pr))
}

TBILLEQ <- function(settlement, maturity, discount) {
  sheet_call("TBILLEQ_", "TBILLEQ", list(settlement = settlement, maturity = maturity),
             list(discount))
}

DISC <- function(settlement, maturity, pr, redemption, basis = 0) {
  sheet_call("DISC_", "DISC", list(settlement = settlement, maturity = maturity),
             list(pr, redemption, basis))
}

INTRATE <- function(settlement, maturity, investment, redemption, basis = 0) {
  sheet_call("INTRATE_", "INTRATE", list(settlement = settlement, maturity = maturity),
             list(investment, redemption, basis))
}

RECEIVED <- function(settlement, maturity, investment, discount, basis = 0) {
  sheet_call("RECEIVED_", "RECEIVED", list(settlement = settlement, maturity = maturity),
             list(investment, discount, basis))
}

YEARFRAC <- function(start_date, end_date, basis = 0) {
  sheet_call("YEARFRAC_", "YEARFRAC", list(start_date = start_date, end_date = end_date),
             list(basis))
}
