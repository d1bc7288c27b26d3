native <- compile_fixture("containers")

test_that("CNumericVector round-trips values bit for bit and drops attributes", {
  nan_payload <- c(1.5, NA, 3, NaN, -Inf, -0)
  back <- native$numericVectorRoundTrip(nan_payload)
  expect_identical(back, nan_payload)
  expect_identical(is.na(back) & !is.nan(back), c(FALSE, TRUE, FALSE, FALSE, FALSE, FALSE))
  expect_identical(1 / back[6], -Inf)
  expect_identical(native$numericVectorRoundTrip(c(a = 1, b = 2)), c(1, 2))
  expect_identical(native$numericVectorRoundTrip(1:3), c(1, 2, 3))
  expect_identical(native$numericVectorRoundTrip(c(TRUE, FALSE)), c(1, 0))
  expect_identical(native$scaledVector(c(1, 2, 4), 0.5), c(0.5, 1, 2))
})

test_that("CNumericMatrix holds rows and round-trips as a bare matrix", {
  m <- matrix(c(1, 4, 2, 5, 3, 6), 2, 3, dimnames = list(c("a", "b"), NULL))
  expect_identical(native$matrixRows(m), list(c(1, 2, 3), c(4, 5, 6)))
  expect_identical(native$matrixElement(m, 1L, 2L), 6)
  expect_identical(native$numericMatrixRoundTrip(m), unname(m))
  expect_identical(native$numericMatrixRoundTrip(matrix(7, 1, 1)), matrix(7, 1, 1))
  expect_identical(native$numericMatrixRoundTrip(matrix(1:6, 3)), matrix(as.numeric(1:6), 3))
  expect_identical(native$movedFromMatrix(m), list(matrix(numeric(0), 0, 0), unname(m)))
})

test_that("the first CNumericMatrix row sets the width: shorter rows leave zeros, longer fail", {
  m <- matrix(as.numeric(1:6), 2, 3)
  expect_identical(native$raggedMatrix(m, 1L, -2L), matrix(c(1, 2, 3, 0, 5, 0), 2, 3))
  expect_identical(native$raggedMatrix(m, 0L, 1L), matrix(c(1, 2, 3, 4, 5, 6, -1, 0), 2, 4))
  expect_error(native$raggedMatrix(m, 1L, 1L), class = "Rcpp::index_out_of_bounds")
})

test_that("CDateVector truncates day counts toward zero and returns a Date vector", {
  cases <- data.frame(
    days = c(0, 14673, -1, 0.9, -0.5, -1.5, 11016),
    back = c(0, 14673, -1, 0, 0, -1, 11016),
    text = c(
      "Thu 1/1/1970", "Fri 3/5/2010", "Wed 12/31/1969", "Thu 1/1/1970", "Thu 1/1/1970",
      "Wed 12/31/1969", "Tue 2/29/2000"
    )
  )
  contents <- native$dateVectorContents(cases$days)
  expect_identical(contents$jdn, as.integer(cases$back + 2440588))
  expect_identical(contents$text, cases$text)
  expect_identical(native$dateVectorRoundTrip(cases$days), structure(cases$back, class = "Date"))
  dates <- as.Date(c("2010-03-05", "1969-12-31"))
  expect_identical(native$dateVectorRoundTrip(dates), dates)
  # The class is not consulted: integers and POSIXct values are read as day numbers.
  expect_identical(native$dateVectorRoundTrip(1:2), as.Date(c("1970-01-02", "1970-01-03")))
  expect_identical(native$dateVectorRoundTrip(.POSIXct(3, tz = "UTC")), as.Date("1970-01-04"))
  expect_identical(native$shiftedDates(c(0, 59), 1L), as.Date(c("1970-01-02", "1970-03-02")))
})

test_that("CDateVector refuses NA and day counts no date can hold", {
  out_of_range <- " is outside the range of day numbers"
  cases <- list(
    list(days = c(0, NA), problem = "element 2 is NA"),
    list(days = NaN, problem = "element 1 is NA"),
    list(days = c(1, 2, Inf), problem = paste0("element 3", out_of_range)),
    list(days = -Inf, problem = paste0("element 1", out_of_range)),
    list(days = 2^31, problem = paste0("element 1", out_of_range)),
    list(days = -2^31 - 1, problem = paste0("element 1", out_of_range)),
    # One day past either end of the supported days.
    list(days = .Machine$integer.max - 2440587, problem = paste0("element 1", out_of_range)),
    list(days = c(0, -2440589), problem = paste0("element 2", out_of_range))
  )
  for (case in cases) {
    expect_error(native$dateVectorRoundTrip(case$days), paste0("CDateVector: ", case$problem),
      fixed = TRUE, class = "std::range_error"
    )
  }
  expect_identical(
    unclass(native$dateVectorRoundTrip(c(-2440588.5, .Machine$integer.max - 2440588))),
    c(-2440588, .Machine$integer.max - 2440588)
  )
})

test_that("CDatetimeVector round-trips seconds with class POSIXt, POSIXct and no time zone", {
  back <- native$datetimeVectorRoundTrip(.POSIXct(c(0, 1.5, NA), tz = "America/New_York"))
  expect_identical(back, structure(c(0, 1.5, NA), class = c("POSIXt", "POSIXct")))
  expect_null(attr(back, "tzone"))
  expect_identical(
    native$datetimeVectorRoundTrip(c(-0.25, 1e9)),
    structure(c(-0.25, 1e9), class = c("POSIXt", "POSIXct"))
  )
  expect_identical(
    with_time_zone("UTC", native$datetimeVectorText(c(151200, NA))),
    c("1970-01-02 18:00:00.000000", "NA")
  )
})

test_that("the containers refuse what they cannot hold", {
  cases <- list(
    list(
      quote(native$numericVectorRoundTrip(numeric(0))),
      "CNumericVector: invalid size"
    ),
    list(
      quote(native$numericMatrixRoundTrip(matrix(0, 0, 3))),
      "CNumericMatrix: invalid size"
    ),
    list(
      quote(native$numericMatrixRoundTrip(matrix(0, 3, 0))),
      "CNumericMatrix: invalid size"
    ),
    list(
      quote(native$dateVectorRoundTrip(numeric(0))),
      "CDateVector: invalid size"
    ),
    list(
      quote(native$datetimeVectorRoundTrip(numeric(0))),
      "CDatetimeVector: invalid size"
    ),
    list(
      quote(native$vectorElement(c(1, 2, 3), 3L)),
      "CNumericVector: index out of range: 3 (size 3)"
    ),
    list(
      quote(native$vectorElement(c(1, 2, 3), -1L)),
      "CNumericVector: index out of range: -1 (size 3)"
    ),
    list(
      quote(native$matrixElement(matrix(0, 2, 3), 2L, 0L)),
      "CNumericMatrix row: index out of range: 2 (size 2)"
    ),
    list(
      quote(native$matrixElement(matrix(0, 2, 3), .Machine$integer.max, 0L)),
      "CNumericMatrix row: index out of range: 2147483647 (size 2)"
    ),
    list(
      quote(native$matrixElement(matrix(0, 2, 3), 0L, 3L)),
      "CNumericMatrix column: index out of range: 3 (size 3)"
    ),
    list(
      quote(native$datetimeElement(1, 1L)),
      "CDatetimeVector: index out of range: 1 (size 1)"
    )
  )
  # A dim that does not describe the values, as unserialize() can hand it over, is refused
  # before a single value is read.
  corrupt <- function(dim) with_dim(matrix(as.numeric(1:4), 2), dim)
  invalid_dim <- "CNumericMatrix: invalid dim attribute: "
  cases <- c(cases, list(
    list(
      quote(native$numericMatrixRoundTrip(corrupt(c(1000L, 1000L)))),
      paste0(invalid_dim, "dims [product 1000000] do not match the length of object [4]")
    ),
    list(quote(native$matrixRows(corrupt(c(2L, -2L)))), paste0(invalid_dim, "extent 2 is negative")),
    list(quote(native$matrixElement(corrupt(c(NA, 2L)), 0L, 0L)), paste0(invalid_dim, "extent 1 is NA"))
  ))
  for (case in cases) {
    expect_error(eval(case[[1]]), case[[2]], fixed = TRUE, class = "std::range_error")
  }
  expect_error(native$numericVectorRoundTrip("1"), class = "Rcpp::not_compatible")
  expect_error(native$numericVectorRoundTrip(list(1)), class = "Rcpp::not_compatible")
  expect_error(native$numericMatrixRoundTrip(1:6), class = "Rcpp::not_a_matrix")
  expect_error(native$dateVectorRoundTrip("2010-03-05"), class = "Rcpp::not_compatible")
  expect_error(native$datetimeVectorRoundTrip(list(0)), class = "Rcpp::not_compatible")
})
