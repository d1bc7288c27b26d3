cat("== Factors and data frames ==\n")
Rcpp::sourceCpp(system.file("tour", "30-frames.cpp", package = "tandrel"))

df <- data.frame(
  price = c(101.25, 99.5, NA),
  qty = c(10L, 0L, 5L),
  desk = c("rates", "fx", "rates"),
  rating = factor(c("BBB", "A", "AA"), levels = c("AAA", "AA", "A", "BBB")),
  settled = c(TRUE, FALSE, TRUE),
  trade = as.Date(c("2010-03-05", "2010-03-08", "2010-03-09")),
  stamp = as.POSIXct(c("2010-03-05 09:30", "2010-03-08 14:00", "2010-03-09 16:15"), tz = "UTC"),
  row.names = c("t1", "t2", "t3"),
  stringsAsFactors = FALSE
)
cat("A data frame with every column kind:\n")
print(df)
back <- frameRoundTrip(df)
cat("\nThrough tandrel::DataFrame and back (factor levels now those in use, in byte order):\n")
print(back)
str(back)

cat("\nA Factor built from strings, levels in byte order:\n")
printFactorOf(c("b", "B", "a", "b"))
cat("\nThe column 'trade' as a FrameColumn:\n")
printColumnOf(df, "trade")
cat("\nThe column 'rating' as a FrameColumn:\n")
printColumnOf(df, "rating")
