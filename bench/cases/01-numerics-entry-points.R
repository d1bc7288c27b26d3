# The .Call entry points against the R functions they stand beside.

random_complex <- function(n, spread) {
  complex(real = stats::runif(n, -spread, spread), imaginary = stats::runif(n, -spread, spread))
}

bench_case(
  name = "cgamma_",
  sizes = c(1e4, 1e5, 1e6),
  target = ratio_at_most(0.25, "4x faster"),
  anchor_package = "pracma",
  data = function(n) list(z = random_complex(n, 10)),
  tandrel = function(d, native) tandrel::cgamma(d$z),
  anchor = function(d, native) pracma::gammaz(d$z),
  check = function(a, b) isTRUE(all.equal(a, b, tolerance = 1e-10))
)

bench_case(
  name = "fft1d",
  sizes = 2^c(16, 18, 20),
  target = ratio_at_most(1.05, "overhead <= 5%"),
  data = function(n) list(z = random_complex(n, 1)),
  tandrel = function(d, native) tandrel::fft1d(d$z),
  anchor = function(d, native) stats::fft(d$z),
  check = identical,
  min_time = 2
)
