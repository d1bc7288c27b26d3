cat("== Time series: zoo and zooreg through ZooSeries ==\n")
if (!requireNamespace("zoo", quietly = TRUE)) {
  cat("(the zoo package is not installed; section skipped)\n")
} else {
  Rcpp::sourceCpp(system.file("tour", "40-series.cpp", package = "tandrel"))

  days <- as.Date("2024-03-01") + c(3, 0, 2, 1)
  shuffled <- structure(c(40, 10, 30, 20), index = days, class = "zoo")
  cat("A zoo series whose rows arrive out of order, as the native series keeps them:\n")
  back <- throughZooSeries(shuffled)
  cat("and back in R, ordered by date:\n")
  print(back)

  monthly <- zoo::zooreg(c(1.5, 2.5, 3.5, 4.5), start = zoo::as.yearmon("2024-01"),
                         frequency = 12)
  cat("\nA monthly zooreg series (its yearmon index travels as plain numbers):\n")
  back <- throughZooSeries(monthly)
  cat("comes back regular, frequency", stats::frequency(back), "\n")
  print(back)
}
