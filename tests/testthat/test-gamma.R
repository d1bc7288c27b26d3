native <- compile_fixture("gamma")

test_that("pown raises to integer powers with IEEE special values", {
  cases <- data.frame(
    x = c(2, -2, 2, 0, -0, 3, 1.5, 0, Inf, NaN, -Inf, 10, 0.5, -1),
    n = c(3L, 3L, -2L, -1L, -1L, 1L, 0L, 0L, 0L, 0L, 3L, -3L, 10L, 1000001L),
    expected = c(8, -8, 0.25, Inf, -Inf, 3, 1, 1, 1, 1, -Inf, 1e-3, 1 / 1024, -1)
  )
  expect_identical(native$pownEach(cases$x, cases$n), cases$expected)
  expect_identical(native$pownEach(0.1, 1L), 0.1)
})

test_that("the native cgamma is the one behind the entry point", {
  z <- c(0.5, -0.5, 1 + 1i, 3 - 2i, -2.5 + 0.1i)
  expect_identical(vapply(z, native$nativeGamma, complex(1)), cgamma(z))
})
