native <- compile_fixture("entry_points")
guarded_body <- getNativeSymbolInfo("guardedBody")

test_that("testHello answers with a fresh vector on every call", {
  first <- testHello()
  expect_identical(first, "hello world")
  first[1] <- "changed"
  expect_identical(testHello(), "hello world")
})

test_that("cgamma keeps a matrix shape and drops every other attribute", {
  m <- matrix(1:6, 2, dimnames = list(c("a", "b"), NULL))
  cases <- list(
    list(x = c(a = 1, b = 2, c = 3), dim = NULL, len = 3L),
    list(x = m, dim = c(2L, 3L), len = 6L),
    list(x = array(1:8, c(2, 2, 2)), dim = NULL, len = 8L),
    list(x = complex(0), dim = NULL, len = 0L),
    list(x = matrix(0.5, 1, 1), dim = c(1L, 1L), len = 1L)
  )
  for (case in cases) {
    out <- cgamma(case$x)
    expect_type(out, "complex")
    expect_length(out, case$len)
    expect_identical(attributes(out), if (is.null(case$dim)) NULL else list(dim = case$dim))
  }
})

test_that("cgamma accepts every numeric storage type", {
  expected <- c(1, 1, 2)
  inputs <- list(c(TRUE, TRUE, NA), c(1L, 2L, 3L), c(1, 2, 3), as.raw(1:3), complex(real = 1:3))
  for (x in inputs) {
    out <- cgamma(x)
    ok <- !is.na(x)
    expect_equal(Re(out[ok]), expected[ok], tolerance = 1e-13)
    expect_true(all(is.na(out[!ok])))
  }
  expect_error(cgamma(letters), class = "Rcpp::not_compatible")
  expect_error(cgamma(list(1, 2)), class = "Rcpp::not_compatible")
  expect_error(cgamma(NULL), class = "Rcpp::not_compatible")
  expect_error(cgamma(matrix(letters[1:4], 2)), class = "Rcpp::not_compatible")
})

test_that("cgamma matches known values and special points", {
  expect_equal(cgamma(0.5), complex(real = sqrt(pi)), tolerance = 1e-14)
  expect_equal(cgamma(-0.5), complex(real = -2 * sqrt(pi)), tolerance = 1e-13)
  expect_equal(cgamma(1 + 1i), 0.4980156681183 - 0.1549498283018i, tolerance = 1e-12)
  expect_equal(cgamma(1i), -0.1549498283018 - 0.4980156681183i, tolerance = 1e-12)
  expect_equal(Re(cgamma(100)), factorial(99), tolerance = 1e-12)
  zero <- cgamma(0)
  expect_true(is.nan(Re(zero)) && is.nan(Im(zero)))
  pole <- cgamma(-1)
  expect_true(is.nan(Re(pole)) && is.nan(Im(pole)))
  expect_equal(Re(cgamma(150)), factorial(149), tolerance = 1e-12)
})

test_that("cgamma satisfies the recurrence and the reflection formula", {
  grid <- outer(seq(-4.7, 6.3, by = 0.55), 1i * seq(-3.1, 3.1, by = 0.4), "+")
  z <- as.vector(grid)
  rel <- function(a, b) Mod(a - b) / Mod(b)
  expect_lt(max(rel(cgamma(z + 1), z * cgamma(z))), 1e-12)
  expect_lt(max(rel(cgamma(z) * cgamma(1 - z), pi / sin(pi * z))), 1e-12)
  real <- seq(0.5, 100, by = 0.25)
  expect_lt(max(abs(Re(cgamma(real)) / gamma(real) - 1)), 1e-12)
})

test_that("an object whose dim does not describe its data is refused before it is read", {
  m <- matrix(c(1, 2, 3, 4), 2)
  cases <- list(
    list(x = with_dim(m, c(1000L, 1000L)),
         problem = "dims [product 1000000] do not match the length of object [4]"),
    # cgamma_ used to write the 1000 values into a result sized by the dim
    list(x = with_dim(matrix(as.numeric(1:1000), 10), c(10L, 10L)),
         problem = "dims [product 100] do not match the length of object [1000]"),
    list(x = with_dim(array(1:8, c(2, 2, 2)), c(2L, 2L, 50L)),
         problem = "dims [product 200] do not match the length of object [8]"),
    list(x = with_dim(m, c(-2L, -2L)), problem = "extent 1 is negative"),
    list(x = with_dim(m, c(2L, NA)), problem = "extent 2 is NA")
  )
  entry_points <- list(cgamma_ = cgamma, fft1d = fft1d, fft2d = fft2d)
  for (case in cases) {
    for (name in names(entry_points)) {
      expect_error(entry_points[[name]](case$x),
                   paste0(name, ": invalid dim attribute: ", case$problem),
                   fixed = TRUE, class = "std::range_error")
    }
  }
})

test_that("fft1d and fft2d hand their argument to stats::fft", {
  x <- c(1, 1, 1, 1)
  expect_equal(fft1d(x), complex(real = c(4, 0, 0, 0)))
  expect_equal(fft1d(fft1d(x), inverse = TRUE), complex(real = c(4, 4, 4, 4)))
  expect_equal(fft1d(c(1, 0, 0, 0)), complex(real = c(1, 1, 1, 1)))
  y <- c(2, -1, 0.5, 3, 7)
  expect_equal(fft1d(fft1d(y), TRUE), complex(real = y * length(y)))
  m <- matrix(c(1, 4, 2, 5, 3, 6), 2)
  expect_identical(fft1d(m), fft(m))
  expect_identical(fft2d(m), fft1d(m))
  expect_identical(fft2d(m, TRUE), fft(m, inverse = TRUE))
})

test_that("fft entry points convert inverse like a logical scalar", {
  y <- c(1, 2, 3)
  expect_identical(fft1d(y, NA), fft(y, inverse = TRUE))
  expect_identical(fft2d(y, 2L), fft(y, inverse = TRUE))
  expect_identical(fft1d(y, 0), fft(y))
  for (f in list(fft1d, fft2d)) {
    expect_error(f(y, c(TRUE, FALSE)), class = "Rcpp::not_compatible")
    expect_error(f(y, logical(0)), class = "Rcpp::not_compatible")
    expect_error(f(y, "yes"), class = "Rcpp::not_compatible")
  }
})

test_that("an R error inside fft reaches R with R's message", {
  expect_error(fft1d("a"), class = "Rcpp::eval_error")
  expect_error(fft2d(list(1)), "non-numeric argument", class = "Rcpp::eval_error")
})

test_that("the entry-point guard turns every exception into an R error", {
  cases <- list(
    list(how = "range_error", message = "out of range here", class = "std::range_error"),
    list(how = "int", message = "unrecognized exception", class = "C++Error"),
    list(how = "Rcpp::stop", message = "stopped by Rcpp", class = "Rcpp::exception")
  )
  for (case in cases) {
    before <- native$framesLeftSoFar()
    expect_error(.Call(guarded_body, case$how), case$message, fixed = TRUE, class = case$class)
    expect_identical(native$framesLeftSoFar(), before + 1L)
  }
  expect_identical(.Call(guarded_body, "return"), "returned")
})

test_that("an R jump out of the guarded body resumes once its C++ frames are left", {
  before <- native$framesLeftSoFar()
  expect_identical(withRestarts(.Call(guarded_body, "restart"), done = function(v) v * 2L), 14L)
  expect_identical(native$framesLeftSoFar(), before + 1L)
})
