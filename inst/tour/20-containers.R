cat("== Containers: R vectors, matrices, Date and POSIXct values through native copies ==\n")
Rcpp::sourceCpp(system.file("tour", "20-containers.cpp", package = "tandrel"), env = environment())

old_tz <- Sys.getenv("TZ", unset = NA)
Sys.setenv(TZ = "UTC")

dates <- as.Date(c("2010-01-31", "2010-03-05", "2012-02-29"))
cat("\nA Date vector, as CDateVector holds it:\n")
print(data.frame(date = dates, native = describeDates(dates)))
cat("\nOne month later (month ends stay month ends), back in R:\n")
later <- oneMonthLater(dates)
print(later)
cat("class:", class(later), "\n")

instants <- as.POSIXct(c("2010-03-05 09:30:00", "2010-03-05 16:00:00.25"), tz = "UTC")
cat("\nA POSIXct vector, as CDatetimeVector holds it (time zone UTC):\n")
print(describeDatetimes(instants))
cat("\nMoved by 90 minutes, back in R:\n")
moved <- movedBy(instants, 90 * 60)
print(format(moved, "%Y-%m-%d %H:%M:%OS2", tz = "UTC"))
cat("class:", class(moved), "\n")

prices <- matrix(c(100, 50, 101, 49, 103.5, 51), 2, dimnames = list(c("A", "B"), NULL))
cat("\nA numeric matrix relative to its first column (dimnames do not travel):\n")
print(relativeToFirstColumn(prices))
cat("\nRunning sum through CNumericVector:\n")
print(runningSum(c(1, 2, 3, 4)))

if (is.na(old_tz)) Sys.unsetenv("TZ") else Sys.setenv(TZ = old_tz)
