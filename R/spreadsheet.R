# The spreadsheet's bond and money-market functions, under the spreadsheet's names and argument
# orders: each is one native loop over the bond engine (src/bonds/r_api/sheet_routines.cpp).
# An element the spreadsheet answers with #NUM! or #VALUE! is NA, with one warning
# (calendar_result).

PRICE <- function(settlement, maturity, rate, yld, redemption, frequency, basis = 0) {
  calendar_result(.Call("PRICE_", calendar_dates(settlement, "PRICE"),
                        calendar_dates(maturity, "PRICE"), rate, yld, redemption, frequency, basis,
                        PACKAGE = "tandrel"))
}

YIELD <- function(settlement, maturity, rate, pr, redemption, frequency, basis = 0) {
  calendar_result(.Call("YIELD_", calendar_dates(settlement, "YIELD"),
                        calendar_dates(maturity, "YIELD"), rate, pr, redemption, frequency, basis,
                        PACKAGE = "tandrel"))
}

ACCRINT <- function(issue, first_interest, settlement, rate, par = 1000, frequency, basis = 0,
                    calc_method = TRUE) {
  calendar_result(.Call("ACCRINT_", calendar_dates(issue, "ACCRINT"),
                        calendar_dates(first_interest, "ACCRINT"),
                        calendar_dates(settlement, "ACCRINT"), rate, par, frequency, basis,
                        calc_method, PACKAGE = "tandrel"))
}

ACCRINTM <- function(issue, settlement, rate, par = 1000, basis = 0) {
  calendar_result(.Call("ACCRINTM_", calendar_dates(issue, "ACCRINTM"),
                        calendar_dates(settlement, "ACCRINTM"), rate, par, basis,
                        PACKAGE = "tandrel"))
}

COUPPCD <- function(settlement, maturity, frequency, basis = 0) {
  calendar_result(.Call("COUPPCD_", calendar_dates(settlement, "COUPPCD"),
                        calendar_dates(maturity, "COUPPCD"), frequency, basis, PACKAGE = "tandrel"))
}

COUPNCD <- function(settlement, maturity, frequency, basis = 0) {
  calendar_result(.Call("COUPNCD_", calendar_dates(settlement, "COUPNCD"),
                        calendar_dates(maturity, "COUPNCD"), frequency, basis, PACKAGE = "tandrel"))
}

COUPNUM <- function(settlement, maturity, frequency, basis = 0) {
  calendar_result(.Call("COUPNUM_", calendar_dates(settlement, "COUPNUM"),
                        calendar_dates(maturity, "COUPNUM"), frequency, basis, PACKAGE = "tandrel"))
}

COUPDAYS <- function(settlement, maturity, frequency, basis = 0) {
  calendar_result(.Call("COUPDAYS_", calendar_dates(settlement, "COUPDAYS"),
                        calendar_dates(maturity, "COUPDAYS"), frequency, basis,
                        PACKAGE = "tandrel"))
}

COUPDAYBS <- function(settlement, maturity, frequency, basis = 0) {
  calendar_result(.Call("COUPDAYBS_", calendar_dates(settlement, "COUPDAYBS"),
                        calendar_dates(maturity, "COUPDAYBS"), frequency, basis,
                        PACKAGE = "tandrel"))
}

COUPDAYSNC <- function(settlement, maturity, frequency, basis = 0) {
  calendar_result(.Call("COUPDAYSNC_", calendar_dates(settlement, "COUPDAYSNC"),
                        calendar_dates(maturity, "COUPDAYSNC"), frequency, basis,
                        PACKAGE = "tandrel"))
}

DURATION <- function(settlement, maturity, coupon, yld, frequency, basis = 0) {
  calendar_result(.Call("DURATION_", calendar_dates(settlement, "DURATION"),
                        calendar_dates(maturity, "DURATION"), coupon, yld, frequency, basis,
                        PACKAGE = "tandrel"))
}

MDURATION <- function(settlement, maturity, coupon, yld, frequency, basis = 0) {
  calendar_result(.Call("MDURATION_", calendar_dates(settlement, "MDURATION"),
                        calendar_dates(maturity, "MDURATION"), coupon, yld, frequency, basis,
                        PACKAGE = "tandrel"))
}

ODDFPRICE <- function(settlement, maturity, issue, first_coupon, rate, yld, redemption,
                      frequency, basis = 0) {
  calendar_result(.Call("ODDFPRICE_", calendar_dates(settlement, "ODDFPRICE"),
                        calendar_dates(maturity, "ODDFPRICE"), calendar_dates(issue, "ODDFPRICE"),
                        calendar_dates(first_coupon, "ODDFPRICE"), rate, yld, redemption, frequency,
                        basis, PACKAGE = "tandrel"))
}

ODDFYIELD <- function(settlement, maturity, issue, first_coupon, rate, pr, redemption,
                      frequency, basis = 0) {
  calendar_result(.Call("ODDFYIELD_", calendar_dates(settlement, "ODDFYIELD"),
                        calendar_dates(maturity, "ODDFYIELD"), calendar_dates(issue, "ODDFYIELD"),
                        calendar_dates(first_coupon, "ODDFYIELD"), rate, pr, redemption, frequency,
                        basis, PACKAGE = "tandrel"))
}

ODDLPRICE <- function(settlement, maturity, last_interest, rate, yld, redemption, frequency,
                      basis = 0) {
  calendar_result(.Call("ODDLPRICE_", calendar_dates(settlement, "ODDLPRICE"),
                        calendar_dates(maturity, "ODDLPRICE"),
                        calendar_dates(last_interest, "ODDLPRICE"), rate, yld, redemption,
                        frequency,
                        basis, PACKAGE = "tandrel"))
}

ODDLYIELD <- function(settlement, maturity, last_interest, rate, pr, redemption, frequency,
                      basis = 0) {
  calendar_result(.Call("ODDLYIELD_", calendar_dates(settlement, "ODDLYIELD"),
                        calendar_dates(maturity, "ODDLYIELD"),
                        calendar_dates(last_interest, "ODDLYIELD"), rate, pr, redemption, frequency,
                        basis, PACKAGE = "tandrel"))
}

PRICEDISC <- function(settlement, maturity, discount, redemption, basis = 0) {
  calendar_result(.Call("PRICEDISC_", calendar_dates(settlement, "PRICEDISC"),
                        calendar_dates(maturity, "PRICEDISC"), discount, redemption, basis,
                        PACKAGE = "tandrel"))
}

YIELDDISC <- function(settlement, maturity, pr, redemption, basis = 0) {
  calendar_result(.Call("YIELDDISC_", calendar_dates(settlement, "YIELDDISC"),
                        calendar_dates(maturity, "YIELDDISC"), pr, redemption, basis,
                        PACKAGE = "tandrel"))
}

PRICEMAT <- function(settlement, maturity, issue, rate, yld, basis = 0) {
  calendar_result(.Call("PRICEMAT_", calendar_dates(settlement, "PRICEMAT"),
                        calendar_dates(maturity, "PRICEMAT"), calendar_dates(issue, "PRICEMAT"),
                        rate,
                        yld, basis, PACKAGE = "tandrel"))
}

YIELDMAT <- function(settlement, maturity, issue, rate, pr, basis = 0) {
  calendar_result(.Call("YIELDMAT_", calendar_dates(settlement, "YIELDMAT"),
                        calendar_dates(maturity, "YIELDMAT"), calendar_dates(issue, "YIELDMAT"),
                        rate,
                        pr, basis, PACKAGE = "tandrel"))
}

TBILLPRICE <- function(settlement, maturity, discount) {
  calendar_result(.Call("TBILLPRICE_", calendar_dates(settlement, "TBILLPRICE"),
                        calendar_dates(maturity, "TBILLPRICE"), discount, PACKAGE = "tandrel"))
}

TBILLYIELD <- function(settlement, maturity, pr) {
  calendar_result(.Call("TBILLYIELD_", calendar_dates(settlement, "TBILLYIELD"),
                        calendar_dates(maturity, "TBILLYIELD"), pr, PACKAGE = "tandrel"))
}

TBILLEQ <- function(settlement, maturity, discount) {
  calendar_result(.Call("TBILLEQ_", calendar_dates(settlement, "TBILLEQ"),
                        calendar_dates(maturity, "TBILLEQ"), discount, PACKAGE = "tandrel"))
}

DISC <- function(settlement, maturity, pr, redemption, basis = 0) {
  calendar_result(.Call("DISC_", calendar_dates(settlement, "DISC"),
                        calendar_dates(maturity, "DISC"), pr, redemption, basis,
                        PACKAGE = "tandrel"))
}

INTRATE <- function(settlement, maturity, investment, redemption, basis = 0) {
  calendar_result(.Call("INTRATE_", calendar_dates(settlement, "INTRATE"),
                        calendar_dates(maturity, "INTRATE"), investment, redemption, basis,
                        PACKAGE = "tandrel"))
}

RECEIVED <- function(settlement, maturity, investment, discount, basis = 0) {
  calendar_result(.Call("RECEIVED_", calendar_dates(settlement, "RECEIVED"),
                        calendar_dates(maturity, "RECEIVED"), investment, discount, basis,
                        PACKAGE = "tandrel"))
}

YEARFRAC <- function(start_date, end_date, basis = 0) {
  calendar_result(.Call("YEARFRAC_", calendar_dates(start_date, "YEARFRAC"),
                        calendar_dates(end_date, "YEARFRAC"), basis, PACKAGE = "tandrel"))
}
