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
  cases <- list(
    list("testHello", function(x) testHello(), NULL),
    list("cgamma", cgamma, matrix(c(0.5, 1 + 1i, 3, -0.5), 2)),
    list("cgamma", cgamma, "not numbers"),
    list("fft1d", function(x) fft1d(x, TRUE), c(1, 2, 3)),
    list("fft2d", function(x) fft2d(x, FALSE), matrix(1:4, 2)),
    list("fft1d", function(x) fft1d(x), list("no")),
    list("roundtrip_cgamma", native$roundtrip_cgamma, c(0.5, 2))
  )
  for (case in cases) {
    expect_identical(outcome(case[[2]], case[[3]], torture = TRUE), outcome(case[[2]], case[[3]]),
                     label = case[[1]])
  }
})
