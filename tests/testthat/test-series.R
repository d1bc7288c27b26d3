skip_if_not_installed("zoo")
suppressPackageStartupMessages(library(zoo))

native <- compile_fixture("series")

INDEX_INT <- 0L
INDEX_DOUBLE <- 1L
INDEX_FINDATE <- 2L
INDEX_RCPPDATE <- 3L
INDEX_RCPPDATETIME <- 4L

test_that("native constructors take the row count from the data or, for matrices, the index", {
  cases <- list(
    list(kind = "double", data = c(1, 2, 3, 4), index = c(1, 2, 3, 4), nrow = 4L, ncol = 1L),
    list(kind = "int", data = list(c(1, 2), c(3, 4, 5)), index = c(1, 2), nrow = 2L, ncol = 2L),
    list(kind = "FinDate", data = list(), index = numeric(), nrow = 0L, ncol = 0L),
    list(kind = "RcppDate", data = list(1, 2, 3), index = 1:5, nrow = 5L, ncol = 1L)
  )
  for (case in cases) {
    s <- native$nativeSeries(case$kind, case$data, case$index, 0, "describe")
    expect_identical(s$nrow, case$nrow, info = case$kind)
    expect_identical(s$ncol, case$ncol, info = case$kind)
    expect_identical(s$isMatrix, is.list(case$data), info = case$kind)
    expect_false(s$isZooreg)
    expect_equal(s$data, case$data, info = case$kind)
  }
})

test_that("accessors hand out only the vectors the series uses", {
  accessors <- c("indexInt", "indexDouble", "indexFinDate", "indexRcppDate",
                 "indexRcppDatetime", "vectorDouble", "matrixDouble")
  series <- list(
    list(kind = "int", data = c(1, 2), allowed = c("indexInt", "vectorDouble")),
    list(kind = "double", data = list(1, 2), allowed = c("indexDouble", "matrixDouble")),
    list(kind = "FinDate", data = c(1, 2), allowed = c("indexFinDate", "vectorDouble")),
    list(kind = "RcppDate", data = c(1, 2), allowed = c("indexRcppDate", "vectorDouble")),
    list(kind = "RcppDatetime", data = c(1, 2), allowed = c("indexRcppDatetime", "vectorDouble"))
  )
  for (s in series) {
    for (accessor in accessors) {
      call <- function() native$nativeSeries(s$kind, s$data, c(1, 2), 0, accessor)
      if (accessor %in% s$allowed) {
        expect_identical(call(), 2L, info = paste(s$kind, accessor))
      } else {
        expect_error(call(), paste0("Invalid call to ", accessor), fixed = TRUE,
                     class = "std::range_error")
      }
    }
  }
})

test_that("the row order lists positions by index and the regularity test follows the steps", {
  jan1 <- as.numeric(as.Date("2010-01-01"))
  cases <- list(
    list(kind = "double", index = numeric(), f = 1, order = integer(), regular = TRUE),
    list(kind = "int", index = 7, f = 0.3, order = 0L, regular = TRUE),
    list(kind = "double", index = c(3, 1, 2), f = 0, order = c(1L, 2L, 0L), regular = FALSE),
    list(kind = "FinDate", index = jan1 + c(0, 1, 3), f = 1, order = 0:2, regular = TRUE),
    list(kind = "FinDate", index = jan1 + c(0, 1, 3), f = 0.5, order = 0:2, regular = FALSE),
    list(kind = "RcppDate", index = jan1 + c(2, 0, 1), f = 1, order = c(1L, 2L, 0L),
         regular = TRUE),
    list(kind = "double", index = c(0, 0.25, 0.5), f = 4, order = 0:2, regular = TRUE),
    # backward steps pass: 1 and -0.5, although the sorted steps would give 0.5
    list(kind = "double", index = c(0, 2, 1), f = 0.5, order = c(0L, 2L, 1L), regular = TRUE),
    list(kind = "double", index = c(0, 1), f = -1, order = 0:1, regular = FALSE),
    list(kind = "double", index = c(0, 1), f = NaN, order = 0:1, regular = FALSE),
    # monthly steps of 1/12 land just below a whole number
    list(kind = "double", index = 2020 + (0:23) / 12, f = 12, order = 0:23, regular = TRUE),
    list(kind = "double", index = 2020 + c(0, 1.5) / 12, f = 12, order = 0:1, regular = FALSE),
    list(kind = "RcppDatetime", index = c(60, 0, 30), f = 1 / 30, order = c(1L, 2L, 0L),
         regular = TRUE),
    # a step whose scaled size leaves the int range is not regular
    list(kind = "int", index = c(0, 2e9), f = 2, order = 0:1, regular = FALSE)
  )
  for (case in cases) {
    got <- native$validate(case$kind, case$index, case$f)
    info <- paste(case$kind, toString(case$index), case$f)
    expect_identical(got$order, case$order, info = info)
    expect_identical(got$regular, case$regular, info = info)
  }
  # signs, magnitudes and infinities all order as R orders them
  set.seed(7)
  doubles <- c(rnorm(300) * 10^sample(-3:6, 300, replace = TRUE), -Inf, Inf)
  ints <- sample(-5e6:5e6, 300)
  expect_identical(native$validate("double", doubles, 0)$order + 1L, order(doubles))
  expect_identical(native$validate("int", ints, 0)$order + 1L, order(ints))
  # equal values come out side by side, in either order
  dup <- native$validate("int", c(5, 5, 1), 0)$order
  expect_identical(dup[1], 2L)
  expect_setequal(dup[2:3], 0:1)
  # missing values sort last instead of breaking the sort, and no NaN step counts as whole
  missing <- native$validate("double", c(2, NA, 1, NaN, 0), 1)
  expect_identical(missing$order[1:3], c(4L, 2L, 0L))
  expect_setequal(missing$order[4:5], c(1L, 3L))
  expect_false(missing$regular)
})

test_that("zoo objects are read with the index kind their index calls for", {
  days <- as.Date("1970-01-01") + 0:2
  cases <- list(
    list(x = zoo(c(1, 2, 3), c(0.5, 1.5, 2.5)), kind = INDEX_DOUBLE, index = c(0.5, 1.5, 2.5)),
    # zooreg() itself would turn an index of frequency 4 into yearqtr
    list(x = structure(as.numeric(1:8), index = 1:8, frequency = 4, class = c("zooreg", "zoo")),
         kind = INDEX_INT, index = 1:8, zooreg = TRUE, frequency = 4),
    list(x = zoo(1:3, days), kind = INDEX_FINDATE, index = 0:2),
    list(x = zoo(1:3, days), rcppDate = TRUE, kind = INDEX_RCPPDATE, index = 0:2),
    list(x = zoo(1:2, structure(c(3L, 4L), class = "Date")), kind = INDEX_INT, index = 3:4),
    list(x = zoo(1:2, as.POSIXct(c(0.25, 3600), origin = "1970-01-01", tz = "UTC")),
         kind = INDEX_RCPPDATETIME, index = c(0.25, 3600)),
    list(x = zoo(1:2, as.yearmon(2020 + c(0, 1) / 12)), kind = INDEX_DOUBLE,
         index = 2020 + c(0, 1) / 12),
    list(x = zoo(c(TRUE, FALSE), 1:2), kind = INDEX_INT, index = 1:2)
  )
  for (case in cases) {
    s <- native$fromR(case$x, "describe", isTRUE(case$rcppDate))
    info <- paste(class(index(case$x))[1], isTRUE(case$rcppDate))
    expect_identical(s$indexType, case$kind, info = info)
    expect_equal(s$index, as.numeric(case$index), info = info)
    expect_identical(s$isZooreg, isTRUE(case$zooreg), info = info)
    expect_identical(s$frequency, if (isTRUE(case$zooreg)) case$frequency else 0, info = info)
    expect_false(s$isMatrix)
    expect_identical(s$ncol, 1L)
    expect_identical(s$data, as.numeric(coredata(case$x)), info = info)
  }
  # the switch was put back after each call
  expect_identical(native$fromR(zoo(1, days[1]), "describe")$indexType, INDEX_FINDATE)

  m <- native$fromR(zoo(matrix(1:6, 3, 2), 1:3), "describe")
  expect_true(m$isMatrix)
  expect_identical(c(m$nrow, m$ncol), c(3L, 2L))
  expect_identical(m$data, list(c(1, 4), c(2, 5), c(3, 6)))
})

test_that("series go back to R in index order and zoo accepts them", {
  set.seed(42)
  shuffle <- sample(10)
  days <- as.Date("2021-03-01") + shuffle * 7
  stamps <- as.POSIXct("2021-03-01 09:30", tz = "UTC") + shuffle * 60
  months <- as.yearmon(2021 + (shuffle - 1) / 12)
  values <- shuffle * 10 + 0.5
  rows <- cbind(a = values, b = -values)
  # zoo itself never holds rows out of order, so shuffled objects are built by hand
  unsorted <- function(data, index, ...) structure(data, index = index, class = "zoo", ...)
  cases <- list(
    list(x = unsorted(values, shuffle), index = sort(shuffle)),
    list(x = unsorted(values, as.numeric(shuffle) / 4), index = sort(shuffle) / 4),
    list(x = unsorted(values, days), index = sort(days)),
    list(x = unsorted(values, stamps), index = sort(stamps)),
    list(x = unsorted(values, months), index = sort(months)),
    list(x = unsorted(rows, shuffle), index = sort(shuffle)),
    list(x = unsorted(rows, days), index = sort(days)),
    list(x = zoo(rows, stamps), index = sort(stamps))
  )
  for (case in cases) {
    back <- native$fromR(case$x, "wrap")
    info <- paste(class(attr(case$x, "index"))[1], NCOL(case$x))
    expect_identical(class(back), "zoo", info = info)
    expect_identical(index(back), case$index, info = info)
    position <- order(attr(case$x, "index"))
    expected <- if (is.matrix(case$x)) unclass(case$x)[position, , drop = FALSE] else
      as.numeric(case$x)[position]
    expect_equal(coredata(back), expected, ignore_attr = "dimnames", info = info)
  }
})

test_that("a series comes back identical: values' storage, names, index class and attributes", {
  days <- as.Date("2021-03-01") + 0:3
  paris <- as.POSIXct("2021-03-28 01:30", tz = "Europe/Paris") + 3600 * 0:3
  values <- c(1.5, NA, -2, 4)
  series <- list(
    int_values = zoo(c(1L, NA, 3L, 4L), days),
    logical_values = zoo(c(TRUE, NA, FALSE, TRUE), 1:4),
    column_names = zoo(cbind(a = values, b = 2 * values), days),
    paris = zoo(values, paris),
    yearmon = zoo(values, as.yearmon(2021 + 0:3 / 12)),
    yearqtr = zooreg(values, start = as.yearqtr(2021), frequency = 4),
    int_dates = zoo(values, structure(18687L + 0:3, class = "Date")),
    labelled = structure(zoo(values, 1:4), label = "Level")
  )
  if (requireNamespace("xts", quietly = TRUE)) {
    series$xts_dates <- xts::xts(cbind(p = values), days)
    series$xts_paris <- xts::xts(cbind(p = values, q = 1:4), paris, label = "quotes")
    series$xts_tokyo <- xts::xts(1:4, as.POSIXct("2021-01-04", tz = "Asia/Tokyo") + 0:3)
  }
  for (name in names(series)) {
    x <- series[[name]]
    for (use_rcpp_date in c(FALSE, TRUE)) {
      out <- native$seriesMoved(x, use_rcpp_date)
      expect_same_object(out$copied, x, info = name)
      expect_same_object(out$moved, x, info = name)
    }
  }
})

test_that("xts objects come back ordered, with their index attributes and column names", {
  skip_if_not_installed("xts")
  stamps <- as.POSIXct("2021-06-01 09:00", tz = "America/New_York") + 60 * c(2, 0, 1)
  x <- xts::xts(cbind(bid = c(3, 1, 2)), stamps)
  expect_identical(native$fromR(x, "describe")$indexType, INDEX_DOUBLE)
  shuffled <- structure(unclass(x)[c(2, 3, 1), , drop = FALSE],
                        index = structure(as.numeric(stamps)[c(1, 3, 2)],
                                          tzone = "America/New_York", tclass = c("POSIXct", "POSIXt")),
                        class = c("xts", "zoo"))
  expect_same_object(native$fromR(shuffled, "wrap"), xts::xts(cbind(bid = c(1, 3, 2)), sort(stamps)))
})

test_that("a series whose values a native caller made fractional goes back as doubles", {
  x <- zoo(1:3, as.Date("2021-01-01") + 0:2)
  expect_same_object(native$fromR(x, "halve values"), zoo(c(0.5, 1, 1.5), index(x)))
})

test_that("duplicated index values stay, next to each other, with their own rows", {
  x <- structure(c(10, 20, 30, 40), index = c(2L, 1L, 2L, 1L), class = "zoo")
  back <- native$fromR(x, "wrap")
  expect_identical(index(back), c(1L, 1L, 2L, 2L))
  expect_setequal(coredata(back)[1:2], c(20, 40))
  expect_setequal(coredata(back)[3:4], c(10, 30))
})

test_that("the frequency survives only when the index steps fit it", {
  cases <- list(
    list(x = zooreg(1:24, start = as.yearmon("2020-01"), frequency = 12), kept = TRUE),
    list(x = zooreg(1:8, start = c(2001, 2), frequency = 4), kept = TRUE),
    list(x = zooreg(1:5, start = as.Date("2020-01-01")), kept = TRUE),
    list(x = zooreg(matrix(1:6, 3), start = as.Date("2020-01-01")), kept = TRUE),
    # a datetime frequency counts per second
    list(x = zooreg(1:4, start = as.POSIXct("2024-01-01", tz = "UTC"), frequency = 1 / 60),
         kept = TRUE),
    list(x = zooreg(c(1, 2, 3), order.by = c(0, 1, 3), frequency = 1), kept = TRUE),
    list(x = structure(c(1, 2, 3), index = c(0, 0.5, 1), frequency = 1,
                       class = c("zooreg", "zoo")), kept = FALSE),
    list(x = zoo(1:3, c(1, 2, 3), frequency = 1), kept = TRUE),
    list(x = zoo(1:3, c(1, 2, 3)), kept = FALSE)
  )
  for (case in cases) {
    back <- native$fromR(case$x, "wrap")
    info <- paste(class(case$x)[1], toString(index(case$x)))
    expect_equal(coredata(back), coredata(case$x), info = info)
    expect_equal(as.numeric(index(back)), as.numeric(index(case$x)), info = info)
    if (case$kept) {
      expect_identical(class(back), c("zooreg", "zoo"), info = info)
      expect_identical(frequency(back), frequency(case$x), info = info)
    } else {
      expect_identical(class(back), "zoo", info = info)
      expect_null(attr(back, "frequency"))
    }
  }
  monthly <- native$fromR(cases[[1]]$x, "wrap")
  expect_true(is.regular(monthly, strict = TRUE))
  expect_identical(attributes(monthly)[c("class", "frequency")],
                   list(class = c("zooreg", "zoo"), frequency = 12))
})

test_that("native series convert with the encoding of their index kind", {
  cases <- list(
    list(kind = "double", data = c(30, 10, 20), index = c(3, 1, 2), f = 0,
         values = c(10, 20, 30), index_back = c(1, 2, 3), class = "zoo"),
    list(kind = "double", data = c(30, 10, 20), index = c(3, 1, 2), f = 1,
         values = c(10, 20, 30), index_back = c(1, 2, 3), class = c("zooreg", "zoo")),
    list(kind = "int", data = list(c(1, 2), c(3, 4)), index = c(2, 1), f = 0,
         values = matrix(c(3, 1, 4, 2), 2), index_back = 1:2, class = "zoo"),
    list(kind = "FinDate", data = 5, index = 1, f = 0, values = 5,
         index_back = as.Date("1970-01-02"), class = "zoo"),
    list(kind = "RcppDate", data = c(1, 2), index = c(14611, 14610), f = 0, values = c(2, 1),
         index_back = as.Date(c("2010-01-01", "2010-01-02")), class = "zoo"),
    list(kind = "RcppDatetime", data = c(1, 2), index = c(1.5, 0), f = 0, values = c(2, 1),
         index_back = structure(c(0, 1.5), class = c("POSIXt", "POSIXct")), class = "zoo"),
    list(kind = "double", data = numeric(), index = numeric(), f = 12, values = numeric(),
         index_back = numeric(), class = c("zooreg", "zoo")),
    list(kind = "int", data = list(), index = numeric(), f = 0,
         values = matrix(numeric(), 0, 0), index_back = integer(), class = "zoo")
  )
  for (case in cases) {
    back <- native$nativeSeries(case$kind, case$data, case$index, case$f, "wrap")
    info <- paste(case$kind, toString(case$index), case$f)
    expect_identical(attr(back, "class"), case$class, info = info)
    expect_identical(attr(back, "index"), case$index_back, info = info)
    expect_identical(as.vector(back), as.vector(case$values), info = info)
    expect_identical(attr(back, "dim"), attr(case$values, "dim"), info = info)
    if (case$f > 0) expect_identical(attr(back, "frequency"), case$f)
  }
  expect_identical(names(attributes(native$nativeSeries("int", list(1, 2), 1:2, 1, "wrap"))),
                   c("dim", "class", "frequency", "index"))
  after <- native$describeAfterWrap(structure(c(30, 10, 20), index = c(3, 1, 2), class = "zoo"))
  expect_identical(after$index, c(3, 1, 2))
  expect_identical(after$data, c(30, 10, 20))
})

test_that("print writes the series in stored order", {
  cases <- list(
    list(args = list("int", c(0.5, 1.5), c(1, 2), 0), text = c(
      "ZooSeries frequency suggestion: 0.000000", "1 2 ", "0.500000 1.500000 ")),
    list(args = list("double", c(30, 10, 20), c(3, 1, 2), 1), text = c(
      "ZooSeries frequency suggestion: 1.000000", "3.000000 1.000000 2.000000 ",
      "30.000000 10.000000 20.000000 ")),
    list(args = list("FinDate", list(c(1, 2), c(3, 4.25)), c(14611, 14610), 0.5), text = c(
      "ZooSeries frequency suggestion: 0.500000", "Sat 1/2/2010 1.000000 2.000000 ",
      "Fri 1/1/2010 3.000000 4.250000 ")),
    list(args = list("RcppDate", c(-1), c(14671), 0), text = c(
      "ZooSeries frequency suggestion: 0.000000", "2010-3-3 ", "-1.000000 ")),
    list(args = list("RcppDatetime", list(7), c(1.25), 0), text = c(
      "ZooSeries frequency suggestion: 0.000000", "1970-01-01 00:00:01.250000 7.000000 ")),
    list(args = list("double", numeric(), numeric(), 12), text = c(
      "ZooSeries frequency suggestion: 12.000000", "", "")),
    list(args = list("double", list(), numeric(), 0), text = c(
      "ZooSeries frequency suggestion: 0.000000"))
  )
  for (case in cases) {
    text <- with_time_zone("UTC", capture.output(invisible(do.call(native$nativeSeries, c(case$args, "print")))))
    expect_identical(text, case$text, info = case$args[[1]])
  }
})

test_that("R objects that are not numeric zoo series are refused", {
  cases <- list(
    list(x = structure(1:2, index = 1:2, class = "foo"),
         message = "Invalid class in ZooSeries constructor"),
    list(x = structure(1:2, index = 1:2, class = c("foo", "zoo")),
         message = "Invalid class in ZooSeries constructor"),
    list(x = structure(c("a", "b"), index = 1:2, class = "ts"),
         message = "Invalid class in ZooSeries constructor"),
    list(x = structure(c("a", "b"), index = 1:2, class = "zoo"),
         message = "Non-numeric data type in ZooSeries constructor"),
    list(x = structure(list(1, 2), index = 1:2, class = "zoo"),
         message = "Non-numeric data type in ZooSeries constructor"),
    list(x = structure(factor(c("a", "b")), index = 1:2, class = c("zoo", "factor")),
         message = "Non-numeric data type in ZooSeries constructor"),
    # zoo keeps factor data as its codes beside the levels, which are no numbers to read
    list(x = zoo(factor(c("b", "a")), 1:2),
         message = "Non-numeric data type in ZooSeries constructor"),
    list(x = zoo(factor(c("b", "a"), ordered = TRUE), as.Date("2024-01-01") + 0:1),
         message = "Non-numeric data type in ZooSeries constructor"),
    # the same codes whose levels were lost: zoo could not show them
    list(x = structure(1L, oclass = "factor", index = 0.5, class = "zoo"),
         message = "Non-numeric data type in ZooSeries constructor"),
    # a dim that does not describe the data, as unserialize() can hand it over
    list(x = with_dim(zoo(matrix(1:4, 2), 1:2), c(2L, 1000L)), message = paste(
      "ZooSeries constructor: invalid dim attribute:",
      "dims [product 2000] do not match the length of object [4]"
    )),
    list(x = with_dim(zoo(matrix(1:4, 2), 1:2), c(-2L, -2L)),
         message = "ZooSeries constructor: invalid dim attribute: extent 1 is negative"),
    list(x = structure(c(1, 2), index = structure(c(NA, 1), class = "Date"), class = "zoo"),
         message = "ZooSeries: NA or non-finite value in Date index"),
    list(x = structure(c(1, 2), index = structure(c(Inf, 1), class = "Date"), class = "zoo"),
         message = "ZooSeries: NA or non-finite value in Date index"),
    list(x = zoo(1, structure(-1.5, class = "Date")),
         message = "ZooSeries: Date index value is not a whole number of days"),
    list(x = structure(1, index = structure(3e9, class = "Date"), class = "zoo"),
         message = "ZooSeries: Date index value out of range"),
    list(x = structure(c(1, 2), index = structure(c(0, -2440589), class = "Date"), class = "zoo"),
         message = "ZooSeries: Date index value out of range"),
    list(x = structure(c(1, 2, 3), index = c(1, 2), class = "zoo"),
         message = "ZooSeries: index and data differ in number of rows"),
    list(x = structure(matrix(1:4, 2), index = 1:3, class = "zoo"),
         message = "ZooSeries: index and data differ in number of rows")
  )
  for (case in cases) {
    expect_error(native$fromR(case$x, "describe"), case$message, fixed = TRUE,
                 class = "std::range_error")
  }
  # the date switch does not change which dates are refused
  expect_error(native$fromR(cases[[7]]$x, "describe", TRUE), cases[[7]]$message, fixed = TRUE,
               class = "std::range_error")

  rcpp_failures <- list(
    no_class = structure(1:2, index = 1:2),
    no_frequency = structure(1:2, index = 1:2, class = c("zooreg", "zoo")),
    long_frequency = structure(1:2, index = 1:2, frequency = c(1, 2), class = c("zooreg", "zoo")),
    text_frequency = structure(1:2, index = 1:2, frequency = "1", class = c("zooreg", "zoo")),
    no_index = structure(1:2, class = "zoo"),
    text_index = structure(1:2, index = c("a", "b"), class = "zoo"),
    posixlt_index = structure(1:2, index = as.POSIXlt(c(0, 1), origin = "1970-01-01"),
                              class = "zoo")
  )
  for (name in names(rcpp_failures)) {
    expect_error(native$fromR(rcpp_failures[[name]], "describe"), class = "Rcpp::not_compatible",
                 info = name)
  }
})

test_that("native series whose sizes disagree are refused before any row is read", {
  cases <- list(
    list(kind = "int", data = list(c(1, 2), c(3, 4, 5)), index = 1:2,
         message = "ZooSeries: matrix rows differ in length"),
    list(kind = "double", data = list(1, 2, 3), index = 1:5,
         message = "ZooSeries: index and data differ in number of rows"),
    list(kind = "FinDate", data = c(1, 2, 3), index = 1:2,
         message = "ZooSeries: index and data differ in number of rows"),
    list(kind = "RcppDatetime", data = 1, index = 1:3,
         message = "ZooSeries: index and data differ in number of rows"),
    list(kind = "RcppDatetime", data = numeric(), index = numeric(),
         message = "ZooSeries add; zero length vector<DateTime>")
  )
  for (case in cases) {
    expect_error(native$nativeSeries(case$kind, case$data, case$index, 0, "wrap"), case$message,
                 fixed = TRUE, class = "std::range_error")
  }
  for (case in cases[1:4]) {
    expect_error(expect_silent(native$nativeSeries(case$kind, case$data, case$index, 0, "print")),
                 case$message, fixed = TRUE, class = "std::range_error")
  }
})

test_that("a series given up by move converts as a copy does and is left empty", {
  days <- as.Date("2020-01-01") + c(3, 0, 2, 1)
  # Rows out of index order, with a tie, as a native caller or structure() may leave them.
  unordered <- structure(c(5, 4, 1, 3, 2), index = days[c(1, 1:4)], class = "zoo")
  series <- list(zoo::zoo(c(4, 1, 3, 2), days), zoo::zoo(matrix(1:8 + 0.5, 4), days), unordered,
                 zoo::zooreg(c(1.5, 2.5, 3.5), start = 2000, frequency = 4),
                 zoo::zoo(1:3 + 0.5, as.POSIXct("2020-01-01", tz = "UTC") + c(60, 0, 30)))
  for (x in series) {
    for (use_rcpp_date in c(FALSE, TRUE)) {
      out <- native$seriesMoved(x, use_rcpp_date)
      expect_identical(out$moved, out$copied)
      expect_identical(out$rowsLeft, 0L)
    }
  }
  expect_identical(as.numeric(native$seriesMoved(unordered)$moved), c(1, 2, 3, 5, 4))

  # Long enough for the radix sort, with ties, and rearranged where they are: the rows must
  # come out in R's stable order by index, the values moved with them.
  set.seed(11)
  n <- 2000
  stamps <- list(dates = as.Date("2020-01-01") + sample(n %/% 2, n, replace = TRUE),
                 numbers = c(NaN, sample(c(-1e6, -0.5, 0, 1e-3, 7.25, 1e9), n - 1, TRUE)))
  for (index in stamps) {
    for (x in list(structure(seq_len(n) + 0.5, index = index, class = "zoo"),
                   structure(matrix(seq_len(2 * n) + 0.5, n), index = index, class = "zoo"))) {
      out <- native$seriesMoved(x)
      expect_identical(out$moved, out$copied)
      rows <- order(as.numeric(index), method = "radix")
      expect_identical(as.numeric(zoo::coredata(out$moved)),
                       as.numeric(as.matrix(zoo::coredata(x))[rows, ]))
      expect_identical(as.numeric(attr(out$moved, "index")), as.numeric(index[rows]))
    }
  }
  # whether the series is regular is decided on the stored order, before the rows are moved
  regular_as_stored <- structure(c(1, 2, 3), index = c(0, 2, 1.5), frequency = 1,
                                 class = c("zooreg", "zoo"))
  out <- native$seriesMoved(regular_as_stored)
  expect_identical(out$moved, out$copied)
  expect_s3_class(out$moved, "zooreg")
})
