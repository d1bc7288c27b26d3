# The minimizer and the root finder with their functions in C++, against R's optim and uniroot
# with the same functions written in R, the way an R user would call them.

rosenbrock <- function(x) {
  n <- length(x)
  a <- x[-1] - x[-n]^2
  sum(100 * a^2 + (1 - x[-n])^2)
}

rosenbrock_gradient <- function(x) {
  n <- length(x)
  a <- x[-1] - x[-n]^2
  c(-400 * x[-n] * a - 2 * (1 - x[-n]), 0) + c(0, 200 * a)
}

bench_case(
  name = "ConstrainedMinimizer, chained Rosenbrock",
  sizes = c(10, 100, 1000),
  target = ratio_at_most(0.2, "5x faster"),
  fixture = "minimizer",
  feature = list(header = "numerics.h", pattern = "class ConstrainedMinimizer"),
  per = "parameter", quiet = TRUE,
  data = function(n) {
    list(start = rep_len(c(-1.2, 1), n), lower = -5, upper = 5, maxit = 10000)
  },
  tandrel = function(d, native) {
    native$minimize_rosenbrock(d$start, d$lower, d$upper, d$maxit)$value
  },
  anchor = function(d, native) {
    stats::optim(d$start, rosenbrock, rosenbrock_gradient, method = "L-BFGS-B",
                 lower = d$lower, upper = d$upper, control = list(maxit = d$maxit))$value
  },
  check = function(a, b) abs(a - b) <= 1e-6 * max(1, abs(b))
)

# The engine alone against R's own C engine, both on the same native objective and in the
# same loop around it, from a start that both take to the minimum in the same evaluations.
for (m in c(5L, 17L)) local({
  m <- m
  bench_case(
    name = sprintf("setulb vs R's lbfgsb(), chained Rosenbrock, m = %d", m),
    sizes = c(100, 1000, 10000),
    target = ratio_at_most(0.7, "per evaluation"),
    fixture = "minimizer",
    feature = list(header = "numerics.h", pattern = "void setulb"),
    per = "evaluation",
    data = function(n) list(start = rep(0.5, n), lower = -5, upper = 5, m = m, maxit = 10000L),
    tandrel = function(d, native) {
      native$engine_rosenbrock(d$start, d$lower, d$upper, d$m, d$maxit, TRUE)
    },
    anchor = function(d, native) {
      native$engine_rosenbrock(d$start, d$lower, d$upper, d$m, d$maxit, FALSE)
    },
    check = function(a, b) a$value < 1e-6 && abs(a$value - b$value) <= 1e-7,
    work = function(result) result$evaluations
  )
})

bench_case(
  name = "RootFinder1D::zeroin, exp(x) = level",
  sizes = c(1e2, 1e3, 1e4),
  target = ratio_at_most(0.05, "20x faster"),
  fixture = "roots",
  feature = list(header = "numerics.h", pattern = "class RootFinder1D"),
  per = "solve",
  data = function(n) {
    list(levels = stats::runif(n, 0.01, 1000), lower = -10, upper = 10, tol = 1e-10)
  },
  tandrel = function(d, native) native$exp_level_roots(d$levels, d$lower, d$upper, d$tol),
  anchor = function(d, native) {
    vapply(d$levels, function(level) {
      stats::uniroot(function(x) exp(x) - level, c(d$lower, d$upper), tol = d$tol)$root
    }, numeric(1))
  },
  check = function(a, b) max(abs(a - b)) < 1e-8
)
