cat("== Bonds ==\n")
cat("The spreadsheet's functions, vectorised: a price, its yield back, and the coupon period\n")
cat("of three settlement dates of one Treasury note:\n")
settle <- as.Date(c("2008-02-15", "2012-08-20", "2017-05-01"))
price <- PRICE(settle, "2017-11-15", 0.0575, 0.065, 100, 2, 0)
print(data.frame(
  settle, price, yield = YIELD(settle, "2017-11-15", 0.0575, price, 100, 2, 0),
  previous = COUPPCD(settle, "2017-11-15", 2), coupons = COUPNUM(settle, "2017-11-15", 2)
), digits = 10, row.names = FALSE)

cat("\nA bond object with a short first coupon, paid on US business days:\n")
b <- bond("2021-03-01", 0.0785, 2, issue = "2008-10-15", firstCoupon = "2009-03-01",
          calendar = "UnitedStates")
print(b)
print(head(bondCashFlows(b), 4), digits = 6, row.names = FALSE)
cat("Price at 6.25% on 11 November 2008 (ODDFPRICE gives the same):",
    format(bondPrice(b, "2008-11-11", 0.0625), digits = 12), "\n")

cat("\nThe same engine from C++: a long first coupon quoted both ways:\n")
Rcpp::sourceCpp(system.file("tour", "70-bonds.cpp", package = "tandrel"))
print(long_first_quotes(as.Date("2024-05-10"), c(0.03, 0.045, 0.06)), digits = 8,
      row.names = FALSE)
