# Every conversion between R and the library, on small inputs, with a garbage collection at every
# allocation: an R object left unprotected is then collected under the code that still uses it,
# and the answer differs from the normal run (or R fails).
native <- compile_fixture("fuzz")

call_collecting <- function(f, x, torture) {
  gctorture(torture)
  on.exit(gctorture(FALSE))
  f(x)
}

outcome <- function(f, x, torture = FALSE) {
  output <- utils::capture.output(
    value <- tryCatch(call_collecting(f, x, torture), error = conditionMessage)
  )
  list(value = value, output = output)
}

test_that("conversions give the same answers when R collects at every allocation", {
  skip_if_not_installed("zoo")
  days <- as.Date(c("2024-02-29", "1969-12-31"))
  instants <- as.POSIXct(c(0, 1.5e9 + 0.25), origin = "1970-01-01", tz = "UTC")
  frame <- data.frame(
    x = c(1.5, NA), n = 1:2, s = c("a", NA), f = factor(c("v", "u")), l = c(TRUE, NA),
    d = days, t = instants, stringsAsFactors = FALSE
  )
  zoo_by_date <- zoo::zoo(c(3, 1, 2), as.Date(c("2024-01-03", "2024-01-01", "2024-01-02")))
  # R translates latin1 text into memory of its own, which must outlive the copy.
  latin1 <- as_latin1(c("\u00e9t\u00e9", "na\u00efve"))
  text <- data.frame(s = latin1, f = factor(latin1), row.names = latin1, stringsAsFactors = FALSE)
  cases <- list(
    list("testHello", function(x) testHello(), NULL),
    list("cgamma", cgamma, matrix(c(0.5, 1 + 1i, 3, -0.5), 2)),
    list("cgamma", cgamma, "not numbers"),
    list("fft1d", function(x) fft1d(x, TRUE), c(1, 2, 3)),
    list("fft2d", function(x) fft2d(x, FALSE), matrix(1:4, 2)),
    list("fft1d", function(x) fft1d(x), list("no")),
    list("roundtrip_cgamma", native$roundtrip_cgamma, c(0.5, 2)),
    list("roundtrip_FinDate", native$roundtrip_FinDate, days[1]),
    list("roundtrip_FinDate", native$roundtrip_FinDate, 19000),
    list("roundtrip_RcppVectorDouble", native$roundtrip_RcppVectorDouble, c(1.5, NA)),
    list("roundtrip_RcppVectorInt", native$roundtrip_RcppVectorInt, c(1L, NA)),
    list("roundtrip_RcppDate", native$roundtrip_RcppDate, 19000L),
    list("roundtrip_RcppDatetime", native$roundtrip_RcppDatetime, 1.5e9),
    list("roundtrip_CNumericVector", native$roundtrip_CNumericVector, c(1.5, -2)),
    list("roundtrip_CNumericVector", native$roundtrip_CNumericVector, numeric(0)),
    list("roundtrip_CNumericMatrix", native$roundtrip_CNumericMatrix, matrix(1:6, 2)),
    list("roundtrip_CDateVector", native$roundtrip_CDateVector, days),
    list("roundtrip_CDatetimeVector", native$roundtrip_CDatetimeVector, instants),
    list("roundtrip_getRDims", native$roundtrip_getRDims, matrix(1:6, 2)),
    list("unwinding_setRDims", native$unwinding_setRDims, matrix(1:6, 2)),
    list("unwinding_setRDims", native$unwinding_setRDims, NULL),
    list("roundtrip_fft1d", native$roundtrip_fft1d, c(1, 2, 4)),
    list("roundtrip_fft2d", native$roundtrip_fft2d, matrix(1:6, 2)),
    list("roundtrip_fft1dSequence", native$roundtrip_fft1dSequence, c(1, 2, 4)),
    list("roundtrip_fft2dRows", native$roundtrip_fft2dRows, matrix(1:6, 2)),
    list("roundtrip_Factor", native$roundtrip_Factor, factor(c("b", NA, "a"))),
    list("print_Factor", native$print_Factor, factor(c("b", NA, "a"))),
    list("roundtrip_Factor", native$roundtrip_Factor, 1:3),
    list("roundtrip_DataFrame", native$roundtrip_DataFrame, frame),
    list("roundtrip_DataFrameRcppDate", native$roundtrip_DataFrameRcppDate, frame),
    list("print_DataFrame", native$print_DataFrame, frame),
    list("roundtrip_DataFrame", native$roundtrip_DataFrame, list(1)),
    list("roundtrip_DataFrame", native$roundtrip_DataFrame, text),
    list("roundtrip_Factor", native$roundtrip_Factor, factor(latin1)),
    list("roundtrip_ZooSeries", native$roundtrip_ZooSeries, zoo_by_date),
    list("roundtrip_ZooSeriesRcppDate", native$roundtrip_ZooSeriesRcppDate, zoo_by_date),
    list("print_ZooSeries", native$print_ZooSeries, zoo::zooreg(c(1, 2, 4), start = 2000, frequency = 4)),
    list("roundtrip_ZooSeries", native$roundtrip_ZooSeries, zoo::zoo(matrix(1:4, 2), c(2.5, 1))),
    list("roundtrip_ZooSeries", native$roundtrip_ZooSeries, zoo::zoo(1:2, instants)),
    list("roundtrip_ZooSeries", native$roundtrip_ZooSeries, 1:2),
    list("businessCalendar", function(x) businessCalendar("TARGET", x, c(5, 6), x[1]), days),
    list("businessCalendar", function(x) businessCalendar("TARGET", x), c("2024-12-24", NA)),
    list("holidays", function(x) holidays(x, "2024-01-01", "2024-12-31", TRUE), "UnitedStates"),
    list("addBusDays", function(x) addBusDays(x, 1:2, businessCalendar(holidays = x)), days),
    list("isBusDay", function(x) isBusDay(x, "Nowhere"), days),
    list("rollBusDay", function(x) {
      rollBusDay(x, c("nearest", "modified following"), businessCalendar(holidays = x + 1))
    }, days),
    list("addPeriod", function(x) addPeriod(x, c(a = "6M", b = "-3D"), "preceding", TRUE), days),
    list("businessDays", function(x) businessDays(x[2], x[2] + 20, businessCalendar(NULL, x)),
         days),
    list("serialNumber", function(x) serialNumber(x, c("Excel1900", "R")), instants)
  )
  for (case in cases) {
    expect_identical(outcome(case[[2]], case[[3]], torture = TRUE), outcome(case[[2]], case[[3]]),
                     label = case[[1]])
  }
})
