cat("== The financial calendar ==\n")
Rcpp::sourceCpp(system.file("tour", "10-calendar.cpp", package = "tandrel"))

cat("A quarterly coupon schedule from 31 January 2025, kept at month ends and paid on\n")
cat("business days (modified following), with each period's accrual fraction:\n")
schedule <- coupon_schedule(as.Date("2025-01-31"), months = 3L, periods = 8L)
print(format(schedule, digits = 5), row.names = FALSE)

date <- as.Date("2010-03-05")
serials <- serial_numbers(date)
cat("\n", serials$text, " in every date system:\n", sep = "")
print(serials$serials, digits = 10)
