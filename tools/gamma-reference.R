# Writes tests/testthat/gamma-reference.rds, the table that the tests of cgamma compare with:
# Gamma at a fixed set of complex points, computed with MPFR at 256 bits and rounded once to
# double. Run from the package root when the set of points changes:
#   Rscript tools/gamma-reference.R
# Rmpfr has no complex type, so complex numbers are pairs of mpfr vectors. Gamma comes from
# Stirling's series after shifting the real part up to at least 64, and from the reflection
# formula for real parts below 1/2. The script checks itself against known values before it
# writes anything.

suppressPackageStartupMessages(library(Rmpfr))

bits <- 256
stirling_terms <- 50
shift_to <- 64

# ---- Complex arithmetic on pairs of mpfr vectors ---------------------------------------------

cx <- function(re, im) list(re = re, im = im)
as_cx <- function(z) cx(mpfr(Re(z), bits), mpfr(Im(z), bits))
cadd <- function(x, y) cx(x$re + y$re, x$im + y$im)
cmul <- function(x, y) cx(x$re * y$re - x$im * y$im, x$re * y$im + x$im * y$re)
cdiv <- function(x, y) {
  d <- y$re^2 + y$im^2
  cx((x$re * y$re + x$im * y$im) / d, (x$im * y$re - x$re * y$im) / d)
}
cexp <- function(x) cx(exp(x$re) * cos(x$im), exp(x$re) * sin(x$im))
# The principal logarithm for a positive real part, the only case needed here.
clog_right <- function(x) {
  stopifnot(all(x$re > 0))
  cx(log(x$re^2 + x$im^2) / 2, atan(x$im / x$re))
}
csinpi <- function(x) {
  y <- x$im * Const("pi", bits)
  cx(sinpi(x$re) * cosh(y), cospi(x$re) * sinh(y))
}

# ---- Gamma -----------------------------------------------------------------------------------

# log Gamma(w) for real part >= shift_to by Stirling's series.
log_gamma_stirling <- function(w) {
  half_log_two_pi <- log(2 * Const("pi", bits)) / 2
  log_w <- clog_right(w)
  sum <- cadd(cmul(cx(w$re - 0.5, w$im), log_w), cx(half_log_two_pi - w$re, -w$im))
  inverse <- cdiv(cx(mpfr(1, bits) + 0 * w$re, 0 * w$im), w)
  inverse_squared <- cmul(inverse, inverse)
  power <- inverse
  for (k in seq_len(stirling_terms)) {
    coefficient <- Bernoulli(2 * k, bits) / (2 * k * (2 * k - 1))
    sum <- cadd(sum, cx(coefficient * power$re, coefficient * power$im))
    power <- cmul(power, inverse_squared)
  }
  sum
}

gamma_right <- function(z) {
  shift <- pmax(0, ceiling(shift_to - asNumeric(z$re)))
  product <- cx(mpfr(1, bits) + 0 * z$re, 0 * z$im)
  for (k in seq_len(max(c(shift, 0))) - 1) {
    active <- as.numeric(k < shift)
    product <- cmul(product, cx((z$re + k) * active + (1 - active), z$im * active))
  }
  w <- cx(z$re + shift, z$im)
  cdiv(cexp(log_gamma_stirling(w)), product)
}

gamma_mpfr <- function(z) {
  z <- as_cx(z)
  left <- asNumeric(z$re) < 0.5
  out <- cx(mpfr(rep(0, length(left)), bits), mpfr(rep(0, length(left)), bits))
  if (any(!left)) {
    right <- gamma_right(cx(z$re[!left], z$im[!left]))
    out$re[!left] <- right$re
    out$im[!left] <- right$im
  }
  if (any(left)) {
    x <- cx(z$re[left], z$im[left])
    reflected <- gamma_right(cx(1 - x$re, -x$im))
    pi_ <- Const("pi", bits)
    g <- cdiv(cx(pi_ + 0 * x$re, 0 * x$im), cmul(csinpi(x), reflected))
    out$re[left] <- g$re
    out$im[left] <- g$im
  }
  out
}

# ---- Self-checks -----------------------------------------------------------------------------

relative_error <- function(x, y) {
  asNumeric(sqrt(((x$re - y$re)^2 + (x$im - y$im)^2) / (y$re^2 + y$im^2)))
}
check <- function(what, error, limit = 1e-70) {
  if (!all(error < limit)) stop("reference check failed: ", what, " (", format(max(error)), ")")
  message("ok: ", what, ", largest relative error ", format(max(error), digits = 3))
}

pi_ <- Const("pi", bits)
real_points <- c(0.5, 1, 2.5, 10.3, 100.7, 171.5, -0.5, -27.9999999, -169.5, 1e-8, -3.25, 63.9)
check("real points against MPFR's own gamma", relative_error(
  gamma_mpfr(real_points), cx(gamma(mpfr(real_points, bits)), mpfr(0, bits))
))
y <- c(0.3, 1, 7.5, 40, 99)
modulus_squared <- function(g) g$re^2 + g$im^2
check("|Gamma(iy)|^2 = pi / (y sinh(pi y))", asNumeric(abs(
  modulus_squared(gamma_mpfr(1i * y)) * (y * sinh(pi_ * y)) / pi_ - 1
)))
check("|Gamma(1/2 + iy)|^2 = pi / cosh(pi y)", asNumeric(abs(
  modulus_squared(gamma_mpfr(0.5 + 1i * y)) * cosh(pi_ * y) / pi_ - 1
)))
# Across the reflection threshold and the shift, and away from the real axis; dyadic points, so
# that z + 1 is exact in double.
z <- c(0.25 + 2i, -0.75 + 0.125i, -0.25 - 30i, 62.5 + 1i, 63.5 - 9i, -120.25 + 3i, 10 + 90i)
check("Gamma(z + 1) = z Gamma(z)", relative_error(
  gamma_mpfr(z + 1), cmul(as_cx(z), gamma_mpfr(z))
))
known <- cx(
  mpfr("0.49801566811835604271369111746219809195296", bits),
  mpfr("-0.15494982830181068512495513048388660519593", bits)
)
check("Gamma(1 + i)", relative_error(gamma_mpfr(1 + 1i), known), limit = 1e-40)

# ---- The points ------------------------------------------------------------------------------

set.seed(20240613)
uniform <- function(n, re, im) complex(real = runif(n, re[1], re[2]), imaginary = runif(n, im[1], im[2]))
box <- list(re = c(-170, 171.6), im = c(-100, 100))
poles <- -(0:170)
offsets <- c(1e-8, -1e-8, 1e-8i, -7e-9 + 7e-9i)
points <- list(
  box = uniform(600, box$re, box$im),
  centre = uniform(300, c(-10, 10), c(-10, 10)),
  near_real_axis = uniform(200, box$re, c(-2, 2)),
  largest_real = seq(142.5, 171.6, length.out = 60),
  threshold = uniform(40, c(0.4, 0.6), c(-5, 5)),
  exact = c(0.5, 0.5 + 1i, 1, 2, 3, 10, -0.5, -1.5, -169.5, 0.5 + 100i, -100i, 171.6 - 0.5i),
  near_poles = as.vector(outer(poles, offsets, "+")),
  closer_to_poles = poles[seq(1, 171, by = 10)] + 1e-13,
  # outside the box: values that are representable, that underflow or that overflow
  beyond = c(-5.3 + 300i, -5.3 + 500i, 0.5 + 300i, 10 + 250i, -100 + 226.5i, 3 - 700i,
             171.62, 171.7, 172, 200, 1000.5, -171.5, -180.5, -1000.5, 1e5 + 1e5i, -1e5 + 3i,
             400 + 300i, 1e-300, 1e-300i)
)
z <- unlist(points, use.names = FALSE)
g <- gamma_mpfr(z)
table <- data.frame(
  re = Re(z), im = Im(z), gamma_re = asNumeric(g$re), gamma_im = asNumeric(g$im),
  set = rep(names(points), lengths(points))
)
# A result in the subnormal range carries fewer bits than the tests ask for: leave it out.
modulus <- Mod(complex(real = table$gamma_re, imaginary = table$gamma_im))
table <- table[modulus == 0 | modulus >= .Machine$double.xmin, ]
rownames(table) <- NULL

path <- file.path("tests", "testthat", "gamma-reference.rds")
saveRDS(table, path, version = 2)
message("wrote ", nrow(table), " points to ", path)
