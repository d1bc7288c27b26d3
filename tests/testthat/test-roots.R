native <- compile_fixture("roots")

# An R closure that counts its own calls, so the tests see every evaluation of the finder.
counting <- function(f) {
  calls <- 0
  list(
    f = function(x) {
      calls <<- calls + 1
      f(x)
    },
    calls = function() calls
  )
}

test_that("the constants and defaults are those of the class", {
  expect_identical(
    native$root_finder_constants(),
    list(MAXITER = 1000L, EPS = 1e-8, xlo = 0, xhi = 1000)
  )
  expect_equal(native$find_root_with_defaults(function(x) x^2 - 2e5), sqrt(2e5), tolerance = 1e-8)
})

test_that("a linear root is found to within the tolerance", {
  expect_lt(abs(native$find_root(function(x) x - 3, 0, 10, 1e-8, 1000L) - 3), 1e-8)
})

test_that("a bad bracket fails before the function is called", {
  unordered <- "RootFinder1D:zeroin: xlo must be less than xhi"
  infinite <- "RootFinder1D::zeroin: bracket ends must be finite"
  cases <- list(
    list(ends = c(1, 1), message = unordered),
    list(ends = c(2, 1), message = unordered),
    list(ends = c(-Inf, Inf), message = infinite),
    list(ends = c(0, Inf), message = infinite),
    list(ends = c(NaN, 2), message = infinite)
  )
  for (case in cases) {
    f <- counting(identity)
    expect_error(
      native$find_root(f$f, case$ends[1], case$ends[2], 1e-8, 1000L),
      case$message,
      fixed = TRUE, class = "std::range_error"
    )
    expect_equal(f$calls(), 0)
  }
})

test_that("an unbracketed root is reported with both end values, after four calls", {
  cases <- list(
    list(f = function(x) x^2 - 1, lower = 2, upper = 5, message = paste0(
      "RootFinder1D::zeroin: roots not bracketed:\n",
      "f(xmin = 2) = 3\n",
      "f(xmax = 5) = 24"
    )),
    # A root exactly at an end is not a bracket; values print with six significant digits.
    list(f = function(x) x, lower = 0, upper = 1 / 3, message = paste0(
      "RootFinder1D::zeroin: roots not bracketed:\n",
      "f(xmin = 0) = 0\n",
      "f(xmax = 0.333333) = 0.333333"
    )),
    # A NaN value at an end has no sign.
    list(f = function(x) NaN, lower = 0, upper = 1, message = paste0(
      "RootFinder1D::zeroin: roots not bracketed:\n",
      "f(xmin = 0) = NaN\n",
      "f(xmax = 1) = NaN"
    )),
    list(f = function(x) suppressWarnings(sqrt(x - 1)) - 0.6, lower = 0, upper = 5,
         message = paste0(
           "RootFinder1D::zeroin: roots not bracketed:\n",
           "f(xmin = 0) = NaN\n",
           "f(xmax = 5) = 1.4"
         ))
  )
  for (case in cases) {
    f <- counting(case$f)
    expect_error(
      native$find_root(f$f, case$lower, case$upper, 1e-8, 1000L),
      case$message,
      fixed = TRUE, class = "std::range_error"
    )
    expect_equal(f$calls(), 4)
  }
})

test_that("running out of iterations names the limit", {
  expect_error(
    native$find_root(function(x) x^3 - 2, 0, 10, 1e-8, 1L),
    "RootFinder1D::zeroin: no convergence after 1 iterations",
    fixed = TRUE, class = "std::range_error"
  )
})

test_that("a NaN met during the search ends it, naming the point", {
  hole <- function(x) if (x > 0.4 && x < 0.6) NaN else x - 0.5
  expect_error(
    native$find_root(hole, 0, 1, 1e-8, 1000L),
    "RootFinder1D::zeroin: f(x = 0.5) is NaN",
    fixed = TRUE, class = "std::range_error"
  )
})

test_that("the bracket goes by the signs of the end values, whatever their size", {
  cases <- list(
    # the product of the end values underflows to zero
    list(f = function(x) 1e-300 * (x - 0.3), lower = 0, upper = 1, root = 0.3),
    # the width of the bracket overflows
    list(f = function(x) x - 2, lower = -.Machine$double.xmax, upper = .Machine$double.xmax,
         root = 2),
    list(f = function(x) if (x == 0) -Inf else log(x), lower = 0, upper = 2, root = 1)
  )
  for (case in cases) {
    expect_equal(native$find_root(case$f, case$lower, case$upper, 1e-10, 1000L), case$root,
                 tolerance = 1e-9)
  }
})

test_that("the search matches uniroot in root and iteration count", {
  cases <- list(
    list(name = "square root of 2", f = function(x) x^2 - 2, lower = 0, upper = 2),
    list(name = "Wallis cubic", f = function(x) x^3 - 2 * x - 5, lower = 2, upper = 3),
    list(name = "three roots inside", f = function(x) (x - 1) * (x - 2) * (x - 3),
         lower = 0.5, upper = 3.7),
    list(name = "multiple root", f = function(x) (x - 1)^5, lower = 0, upper = 3),
    list(name = "flat", f = function(x) (x - 0.5)^9, lower = 0, upper = 1.3),
    list(name = "root near an end", f = function(x) x^3 - (1 - 1e-7)^3, lower = 0, upper = 1),
    list(name = "steep", f = function(x) tanh(500 * (x - 0.3)), lower = 0, upper = 1),
    list(name = "exponential", f = function(x) exp(20 * x) - 1e5, lower = 0, upper = 1),
    list(name = "jump", f = function(x) if (x < 1 / 3) x - 1 else x + 0.5, lower = 0, upper = 1),
    list(name = "pole", f = function(x) 1 / (x - 0.3), lower = 0, upper = 1),
    list(name = "transcendental", f = function(x) cos(x) - x, lower = 0, upper = 1),
    list(name = "wide bracket", f = function(x) log(x) - 2, lower = 0.5, upper = 1e4)
  )
  for (tol in c(1e-8, 1e-12, .Machine$double.eps^0.25)) {
    for (case in cases) {
      reference <- uniroot(case$f, c(case$lower, case$upper), tol = tol, maxiter = 1000)
      f <- counting(case$f)
      root <- native$find_root(f$f, case$lower, case$upper, tol, 1000L)
      label <- sprintf("%s, tol = %g", case$name, tol)
      expect_lte(abs(root - reference$root), tol, label = label)
      # Each iteration is one evaluation beyond the two at the ends.
      expect_lte(abs(f$calls() - 2 - reference$iter), 2, label = label)
    }
  }
})

test_that("an exception thrown mid-search reaches the caller unchanged", {
  aborted <- native$abort_search_at(5L)
  expect_identical(aborted[c("caught_at", "calls")], list(caught_at = 5L, calls = 5L))
  # The finder holds no state: the same instance searches again afterwards.
  expect_equal(aborted$root_after, 2^(1 / 3), tolerance = 1e-8)
  expect_error(native$throw_mid_search(), "the function gave up",
    fixed = TRUE, class = "std::invalid_argument"
  )
  expect_error(
    native$find_root(function(x) if (x > 0.5 && x < 2) stop("R gave up") else x - 1, 0, 3, 1e-8, 1000L),
    "R gave up",
    fixed = TRUE
  )
})

test_that("an exception from any evaluation arrives as itself, the two at the ends included", {
  for (at in 1:3) {
    aborted <- native$abort_search_at(at)
    expect_identical(aborted[c("caught_at", "calls")], list(caught_at = at, calls = at),
                     label = sprintf("abort at call %d", at))
  }
})

test_that("a client built against the previous native API still searches and aborts", {
  expect_equal(native$search_as_version_3_client(0L)$root, 2^(1 / 3), tolerance = 1e-9)
  for (at in c(1L, 5L)) {
    expect_identical(native$search_as_version_3_client(at)$caught_at, at)
  }
})
