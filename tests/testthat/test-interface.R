native <- compile_fixture("interface")

test_that("getRDims reads the dim attribute", {
  expect_identical(native$dimsOf(1:6), integer(0))
  expect_identical(native$dimsOf(matrix(0, 2, 3)), c(2L, 3L))
  expect_identical(native$dimsOf(array(0, c(2, 3, 4))), c(2L, 3L, 4L))
  expect_identical(native$dimsOf(NULL), integer(0))
  # Stored as doubles, as a crafted file can store them, dims read as R coerces them.
  expect_identical(native$dimsOf(with_dim(matrix(0, 2, 3), c(2, 3))), c(2L, 3L))
})

test_that("getRDims refuses a dim that R would never have set", {
  m <- matrix(0, 2, 3)
  cases <- list(
    list(dim = c(4L, 4L), problem = "dims [product 16] do not match the length of object [6]"),
    list(dim = c(3L, 2L, 2L), problem = "dims [product 12] do not match the length of object [6]"),
    list(dim = c(2L, 3L, 0L), problem = "dims [product 0] do not match the length of object [6]"),
    list(dim = c(.Machine$integer.max, .Machine$integer.max, 8L),
         problem = "dims [product beyond any length] do not match the length of object [6]"),
    list(dim = c(-2L, -3L), problem = "extent 1 is negative"),
    list(dim = c(6L, NA), problem = "extent 2 is NA"),
    list(dim = c(NaN, 3), problem = "extent 1 is NA"),
    list(dim = integer(0), problem = "no extents")
  )
  for (case in cases) {
    expect_error(native$dimsOf(with_dim(m, case$dim)),
                 paste0("getRDims: invalid dim attribute: ", case$problem),
                 fixed = TRUE, class = "std::range_error")
  }
})

test_that("setRDims shapes a vector, and R's own rules refuse what does not fit", {
  m <- native$withDims(as.numeric(1:6), c(2L, 3L))
  expect_identical(m, matrix(as.numeric(1:6), 2, 3))
  expect_identical(native$dimsOf(m), c(2L, 3L))
  expect_identical(dim(native$withDims(1:24, c(2L, 3L, 4L))), c(2L, 3L, 4L))

  x <- c(1, 2, 3)
  expect_error(native$setDimsInPlace(x, integer(0)), "Invalid dims in setRDims",
    fixed = TRUE, class = "std::range_error"
  )
  expect_error(native$setDimsInPlace(x, c(2L, 2L)), "dims [product 4]", fixed = TRUE)
  expect_error(native$setDimsInPlace(x, c(-1L, -3L)), "negative", fixed = TRUE)
  expect_null(attributes(x))
})

test_that("to_string writes with the stream's default format", {
  expect_identical(vapply(c(42L, -7L, 0L), native$intText, ""), c("42", "-7", "0"))
  expect_identical(
    vapply(c(2.5, 1 / 3, pi, 0.5, 100, 1e-7, 123456789), native$doubleText, ""),
    c("2.5", "0.333333", "3.14159", "0.5", "100", "1e-07", "1.23457e+08")
  )
})

test_that("datetimeClass is POSIXt then POSIXct", {
  expect_identical(native$datetimeClassVector(), c("POSIXt", "POSIXct"))
})

test_that("an RcppDate is the calendar date of its R day count", {
  days <- c(-719528, -141428, -1, 0, 11016, 11017, 11018, 14610, 14673, 47541, 2932896)
  lt <- as.POSIXlt(.Date(days))
  parts <- t(vapply(days, native$dateParts, integer(4)))
  expect_identical(parts[, 1], lt$mon + 1L)
  expect_identical(parts[, 2], lt$mday)
  expect_identical(parts[, 3], lt$year + 1900L)
  expect_identical(parts[, 4], as.integer(days + 2440588))
  expect_identical(
    vapply(days, native$dateText, ""),
    paste(lt$year + 1900L, lt$mon + 1L, lt$mday, sep = "-")
  )
  # The month/day/year constructor lands on the same day numbers.
  expect_identical(
    lapply(seq_along(days), function(i) {
      native$dateFromParts(parts[i, 1], parts[i, 2], parts[i, 3])
    }),
    lapply(days, function(d) structure(d, class = "Date"))
  )
  expect_identical(native$dateText(14672), "2010-3-4")
})

test_that("RcppDate refuses dates that do not exist or do not fit", {
  bad <- list(c(2, 29, 2010), c(2, 30, 2000), c(13, 1, 2010), c(0, 1, 2010), c(4, 31, 2010),
              c(1, 0, 2010), c(1, 1, 6000000), c(1, 1, -6000000))
  for (mdy in bad) {
    expect_error(native$dateFromParts(mdy[1], mdy[2], mdy[3]), "RcppDate: invalid date",
      fixed = TRUE, class = "std::range_error"
    )
  }
  expect_identical(native$dateFromParts(2, 29, 2000), as.Date("2000-02-29"))
  expect_error(native$dateFromDays(.Machine$integer.max), "RcppDate: day count out of range",
    fixed = TRUE, class = "std::range_error"
  )
})

test_that("dates and datetimes compare and subtract by their value", {
  expect_identical(native$compareDates(14673L, 0L), list(FALSE, FALSE, 14673))
  expect_identical(native$compareDates(-1L, -1L), list(FALSE, TRUE, 0))
  expect_identical(native$compareDatetimes(1.5, 86400), list(TRUE, FALSE, -86398.5, 1.5))
})

test_that("wrap gives R Date and POSIXct values", {
  expect_identical(native$dateFromParts(1, 1, 1970), structure(0, class = "Date"))
  expect_identical(native$dateFromParts(1, 1, 2010), structure(14610, class = "Date"))
  expect_identical(native$dateFromDays(-1L), as.Date("1969-12-31"))
  expect_identical(
    native$datetimeFromSeconds(0),
    structure(0, class = c("POSIXt", "POSIXct"))
  )
  expect_identical(
    attributes(native$datetimeFromSeconds(1.5)),
    list(class = c("POSIXt", "POSIXct"))
  )
  expect_identical(unclass(native$datetimeFromSeconds(NA)), NA_real_)
})

test_that("RcppDatetime prints local time with microseconds", {
  cases <- data.frame(
    seconds = c(0, 1.5, -0.25, 1267833600.123456, 0.9999996, 86400 * 1.75),
    utc = c(
      "1970-01-01 00:00:00.000000", "1970-01-01 00:00:01.500000", "1969-12-31 23:59:59.750000",
      "2010-03-06 00:00:00.123456", "1970-01-01 00:00:01.000000", "1970-01-02 18:00:00.000000"
    ),
    new_york = c(
      "1969-12-31 19:00:00.000000", "1969-12-31 19:00:01.500000", "1969-12-31 18:59:59.750000",
      "2010-03-05 19:00:00.123456", "1969-12-31 19:00:01.000000", "1970-01-02 13:00:00.000000"
    )
  )
  expect_identical(
    with_time_zone("UTC", vapply(cases$seconds, native$datetimeText, "")),
    cases$utc
  )
  expect_identical(
    with_time_zone("America/New_York", vapply(cases$seconds, native$datetimeText, "")),
    cases$new_york
  )
  expect_identical(
    with_time_zone("UTC", vapply(c(NA, NaN, Inf, -Inf, 1e300), native$datetimeText, "")),
    rep("NA", 5)
  )
})

test_that("RcppDatetime text is R's local time in every zone, before 1970 and across DST", {
  # Fractions a double holds exactly, so that R's truncating %OS6 shows the same digits.
  seconds <- c(
    0, 1.5, -0.25, -1e9 - 0.875, -2.5e9, -4e10 + 0.125, 1615705199, 1615705200, 1636264799.5,
    1636264800, 1636268400, 1e9 + 0.0625, 4102444800, 2^52, -2^53 + 1
  )
  zones <- c("UTC", "America/New_York", "Europe/London", "Australia/Lord_Howe", "Asia/Kathmandu")
  for (zone in zones) {
    expect_identical(
      with_time_zone(zone, vapply(seconds, native$datetimeText, "")),
      format(.POSIXct(seconds, tz = zone), "%Y-%m-%d %H:%M:%OS6"),
      label = zone
    )
  }
  # The hour of 1 a.m. that New York lives twice, the second time on standard time.
  expect_identical(
    with_time_zone("America/New_York", vapply(c(1636263000, 1636266600), native$datetimeText, "")),
    c("2021-11-07 01:30:00.000000", "2021-11-07 01:30:00.000000")
  )
})

test_that("RcppVector copies R vectors and checks its subscripts", {
  expect_identical(native$doublesThroughVector(c(a = 1.5, b = NA)), c(1.5, NA))
  expect_identical(native$doublesThroughVector(1:3), c(1, 2, 3))
  expect_identical(native$doublesThroughVector(numeric(0)), numeric(0))
  expect_identical(native$intsThroughVector(c(1L, NA, -4L)), c(1L, NA, -4L))
  expect_identical(native$intsThroughVector(integer(0)), integer(0))
  expect_error(native$doublesThroughVector("a"), class = "Rcpp::not_compatible")

  expect_identical(native$doubleElement(c(4, 5, 6), 2L), 6)
  for (i in c(-1L, 3L)) {
    expect_error(native$doubleElement(c(4, 5, 6), i),
      paste0("RcppVector: subscript out of range: ", i),
      fixed = TRUE, class = "std::range_error"
    )
  }
})
