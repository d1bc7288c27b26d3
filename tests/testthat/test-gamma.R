native <- compile_fixture("gamma")

test_that("pown raises to integer powers with IEEE special values", {
  cases <- data.frame(
    x = c(2, -2, 2, 0, -0, 3, 1.5, 0, Inf, NaN, -Inf, 10, 0.5, -1, 2, 2, -2, 0.5),
    n = c(3L, 3L, -2L, -1L, -1L, 1L, 0L, 0L, 0L, 0L, 3L, -3L, 10L, 1000001L, -1074L, -1075L,
          -1073L, -1100L),
    # 2^1074 overflows, its reciprocal does not; 2^-1075 is halfway to zero and rounds to it
    expected = c(8, -8, 0.25, Inf, -Inf, 3, 1, 1, 1, 1, -Inf, 1e-3, 1 / 1024, -1, 2^-1074, 0,
                 -2^-1073, Inf)
  )
  expect_identical(native$pownEach(cases$x, cases$n), cases$expected)
  expect_identical(native$pownEach(0.1, 1L), 0.1)
})

test_that("the native cgamma is the one behind the entry point", {
  z <- c(0.5, -0.5, 1 + 1i, 3 - 2i, -2.5 + 0.1i)
  expect_identical(vapply(z, native$nativeGamma, complex(1)), cgamma(z))
})

# Gamma at a fixed set of points, computed at 256 bits and rounded once (tools/gamma-reference.R).
reference <- readRDS(test_path("gamma-reference.rds"))

test_that("cgamma agrees with a high-precision reference", {
  z <- complex(real = reference$re, imaginary = reference$im)
  exact <- complex(real = reference$gamma_re, imaginary = reference$gamma_im)
  computed <- cgamma(z)
  size <- Mod(exact)
  error <- Mod(computed - exact) / size
  representable <- is.finite(size) & size > 0
  inside <- Re(z) >= -170 & Re(z) <= 171.6 & abs(Im(z)) <= 100
  pole <- pmin(pmax(round(Re(z)), -170), 0)
  near_pole <- Mod(z - pole) <= 1e-8
  expect_lte(max(error[representable & inside & !near_pole]), 3e-13)
  expect_lte(max(error[representable & near_pole]), 1e-12)
  # Farther out the phase alone, hundreds of radians, costs some digits.
  expect_lte(max(error[representable & !inside]), 1e-11)
  expect_true(all(Mod(computed[size == Inf]) == Inf))
  expect_true(all(computed[size == 0] == 0))
})

test_that("cgamma is NaN at the poles and nowhere else", {
  poles <- cgamma(c(0, -0, -(1:170), -2^52, -1e300))
  expect_true(all(is.nan(Re(poles)) & is.nan(Im(poles))))
  re <- c(-1.7e308, -1e300, -2^53, -2^52 - 0.5, -1e15 - 0.5, -1e5 - 0.25, -170.5, -0.5,
          -1e-300, 0, 5e-324, 0.25, 0.5, 171.7, 1e5, 2^56, 1e20, 1e300, 1.7e308)
  im <- c(-1.7e308, -1e300, -1e20, -2^56, -1e5, -300, -1e-300, -5e-324, 0, 5e-324, 1e-8, 5,
          226.5, 1e5, 1e300, 1.7e308)
  z <- as.vector(outer(re, 1i * im, "+"))
  z <- z[!(Im(z) == 0 & Re(z) <= 0 & Re(z) == round(Re(z)))]
  computed <- cgamma(z)
  expect_false(any(is.nan(Re(computed)) | is.nan(Im(computed))))
})
