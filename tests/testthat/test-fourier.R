native <- compile_fixture("fourier")

# The two native shapes of each transform, called the same way from R.
transforms_1d <- list(rcpp = native$fft1d_rcpp, std = native$fft1d_std)
as_rows <- function(m) lapply(seq_len(nrow(m)), function(r) m[r, ])
from_rows <- function(rows) do.call(rbind, rows)
transforms_2d <- list(
  rcpp = native$fft2d_rcpp,
  std = function(z, inverse) from_rows(native$fft2d_rows(as_rows(z), inverse))
)

test_that("one-dimensional transforms are R's unnormalised fft", {
  cases <- list(
    list(z = c(1, 1, 1, 1), inverse = FALSE, expected = c(4, 0, 0, 0)),
    list(z = c(4, 0, 0, 0), inverse = TRUE, expected = c(4, 4, 4, 4)),
    list(z = c(1, 0, 0, 0), inverse = FALSE, expected = c(1, 1, 1, 1)),
    list(z = complex(0), inverse = FALSE, expected = complex(0))
  )
  z <- complex(real = c(1, -2, 0.5, 3, 7), imaginary = c(0, 1, -1, 2, 0))
  for (name in names(transforms_1d)) {
    transform <- transforms_1d[[name]]
    for (case in cases) {
      expect_equal(transform(as.complex(case$z), case$inverse), as.complex(case$expected),
        label = name
      )
    }
    expect_equal(transform(z, FALSE), fft(z), label = name)
    expect_equal(transform(transform(z, FALSE), TRUE), z * length(z), label = name)
  }
})

test_that("two-dimensional transforms keep rows and columns in place", {
  ones <- matrix(1 + 0i, 2, 2)
  m <- matrix(as.complex(1:6), nrow = 2, byrow = TRUE)
  for (name in names(transforms_2d)) {
    transform <- transforms_2d[[name]]
    expect_equal(transform(ones, FALSE), matrix(c(4, 0, 0, 0) + 0i, 2, 2), label = name)
    expect_equal(transform(m, FALSE), fft(m), label = name)
    expect_equal(transform(transform(m, FALSE), TRUE), m * 6, label = name)
  }
  expect_equal(
    native$fft2d_rows(list(1:3 + 0i, 4:6 + 0i), FALSE),
    as_rows(native$fft2d_rcpp(m, FALSE))
  )
})

test_that("data whose dim does not describe it never reaches R's fft", {
  z <- with_dim(matrix(as.complex(1:4), 2), c(1000L, 1000L))
  problem <- "invalid dim attribute: dims [product 1000000] do not match the length of object [4]"
  for (name in c("fft1d", "fft2d")) {
    expect_error(native[[paste0(name, "_rcpp")]](z, FALSE), paste0(name, ": ", problem),
                 fixed = TRUE, class = "std::range_error")
  }
})

test_that("a nested array must have rows of one length", {
  cases <- list(
    list(rows = list(), message = "fft2d: the array has no rows"),
    list(rows = list(1:3 + 0i, 1:2 + 0i), message = "fft2d: rows of unequal length")
  )
  for (case in cases) {
    expect_error(native$fft2d_rows(case$rows, FALSE), case$message,
      fixed = TRUE, class = "std::range_error"
    )
  }
})

test_that("a symbol or call is handed to fft as itself, never evaluated", {
  assign("x", c(1, 2), envir = globalenv())
  on.exit(rm("x", envir = globalenv()))
  for (data in list(quote(x), quote(c(1, 2)))) {
    expect_error(fft1d(data), "non-numeric argument", class = "Rcpp::eval_error")
  }
})

test_that("stats' own fft is called, and its absence is reported", {
  assign("fft", function(z, inverse = FALSE) stop("masked"), envir = globalenv())
  on.exit(rm("fft", envir = globalenv()), add = TRUE)
  expect_equal(native$fft1d_rcpp(c(1, 1) + 0i, FALSE), c(2, 0) + 0i)

  position <- match("package:stats", search())
  detach("package:stats")
  on.exit(suppressPackageStartupMessages(library(stats, pos = position)), add = TRUE)
  expect_error(native$fft1d_std(1 + 0i, FALSE), "no such environment: 'package:stats'",
    fixed = TRUE, class = "Rcpp::no_such_env"
  )
})
