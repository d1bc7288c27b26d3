native <- compile_fixture("minimizer")

# Objectives with their gradients, shared by the native minimizer and optim.
rosenbrock <- list(
  fn = function(x) {
    n <- length(x)
    sum(100 * (x[-1] - x[-n]^2)^2 + (1 - x[-n])^2)
  },
  gr = function(x) {
    n <- length(x)
    r <- x[-1] - x[-n]^2
    g <- numeric(n)
    g[-n] <- -400 * x[-n] * r - 2 * (1 - x[-n])
    g[-1] <- g[-1] + 200 * r
    g
  }
)
quadratic <- function(d, c) {
  list(fn = function(x) sum(d * (x - c)^2), gr = function(x) 2 * d * (x - c))
}
# 0.5 x'Ax - b'x, A tridiagonal with 4 on the diagonal and -1 beside it.
tridiagonal <- function(b) {
  ax <- function(x) 4 * x - c(x[-1], 0) - c(0, x[-length(x)])
  list(
    fn = function(x) 0.5 * sum(x * ax(x)) - sum(b * x),
    gr = function(x) ax(x) - b
  )
}
beale <- list(
  fn = function(x) sum((c(1.5, 2.25, 2.625) - x[1] + x[1] * x[2]^(1:3))^2),
  gr = function(x) {
    t <- c(1.5, 2.25, 2.625) - x[1] + x[1] * x[2]^(1:3)
    c(sum(2 * t * (x[2]^(1:3) - 1)), sum(2 * t * x[1] * (1:3) * x[2]^(0:2)))
  }
)
powell_badly_scaled <- list(
  fn = function(x) {
    (1e4 * x[1] * x[2] - 1)^2 + (exp(-x[1]) + exp(-x[2]) - 1.0001)^2
  },
  gr = function(x) {
    a <- 1e4 * x[1] * x[2] - 1
    b <- exp(-x[1]) + exp(-x[2]) - 1.0001
    c(
      2e4 * a * x[2] - 2 * b * exp(-x[1]),
      2e4 * a * x[1] - 2 * b * exp(-x[2])
    )
  }
)
# Coupled, with its minimum over the box at the corner (lower[1], upper[2]).
corner <- list(
  fn = function(x) (x[1] + 2)^2 + (x[2] - 6)^2 + 0.5 * x[1] * x[2],
  gr = function(x) c(2 * (x[1] + 2) + 0.5 * x[2], 2 * (x[2] - 6) + 0.5 * x[1])
)

problem <- function(name, f, lower, upper, par = (lower + upper) / 2,
                    lmm = 5) {
  list(name = name, f = f, lower = lower, upper = upper, par = par, lmm = lmm)
}
problems <- list(
  problem("quadratic", quadratic(1, 2), 0, 10),
  problem("quadratic on a bound", quadratic(1, -1), 0, 10),
  problem(
    "quadratic", quadratic(1:10, seq(-2, 2, length.out = 10)),
    rep(-5, 10), rep(5, 10)
  ),
  # more pairs than the minimizer's default: its work area follows memorySize
  problem(
    "quadratic, bounds active",
    quadratic(seq(0.5, 5, length.out = 100), rep(c(-3, 3), 50)),
    rep(-1, 100), rep(c(1, 5), 50),
    lmm = 12
  ),
  problem("tridiagonal", tridiagonal(sin(1:50)), rep(-2, 50), rep(2, 50)),
  problem(
    "tridiagonal, bounds active", tridiagonal(3 * cos(1:1000)),
    rep(-0.5, 1000), rep(0.5, 1000)
  ),
  problem("Rosenbrock", rosenbrock, c(-2, -2), c(2, 2), c(-1.2, 1)),
  problem(
    "Rosenbrock", rosenbrock, rep(-2, 10), rep(2, 10), rep(c(-1.2, 1), 5)
  ),
  problem(
    "Rosenbrock, bounds active", rosenbrock,
    rep(-2, 100), rep(c(2, 0.8), 50), rep(0.5, 100)
  ),
  problem(
    "Rosenbrock", rosenbrock, rep(-2, 1000), rep(2, 1000), rep(0.5, 1000)
  ),
  problem(
    "Rosenbrock, bounds active", rosenbrock,
    rep(-1, 1000), rep(c(2, 0.8), 500)
  ),
  problem("Beale", beale, c(-4.5, -4.5), c(4.5, 4.5), c(1, 1)),
  problem(
    "Powell badly scaled", powell_badly_scaled, c(0, 0), c(1, 10),
    c(1e-5, 9.5)
  ),
  problem("corner", corner, c(-1, 0), c(3, 4)),
  problem("corner", quadratic(1:20, -(1:20)), rep(0, 20), rep(1, 20))
)

# Runs both minimizers on p; also records how far any point the objective was
# asked about lay outside the box.
side_by_side <- function(p, factr) {
  outside <- 0
  fn <- function(x) {
    outside <<- max(outside, p$lower - x, x - p$upper)
    p$f$fn(x)
  }
  control <- list(factr = factr, pgtol = 0, lmm = p$lmm, maxit = 1000)
  ours <- native$minimizeBoxed(
    fn, p$f$gr, p$lower, p$upper, c(control, list(par = p$par, trace = 0))
  )
  ref <- optim(
    p$par, p$f$fn, p$f$gr,
    method = "L-BFGS-B", lower = p$lower, upper = p$upper, control = control
  )
  data.frame(
    problem = p$name, n = length(p$par), value = ours$value,
    optim = ref$value, par_diff = max(abs(ours$par - ref$par)),
    evaluations = ours$evaluations,
    optim_evaluations = ref$counts[["function"]], outside = outside
  )
}

test_that("the minimizer agrees with optim's L-BFGS-B on as few evaluations", {
  settings <- list(
    list(factr = 1e4, rel = 1e-7, tiny = 1e-10, par = 1e-4),
    list(factr = 1e7, rel = 1e-5, tiny = 1e-6, par = Inf)
  )
  for (s in settings) {
    capture.output(
      table <- do.call(rbind, lapply(problems, side_by_side, factr = s$factr))
    )
    label <- paste0(table$problem, ", n = ", table$n, ", factr = ", s$factr)
    agree <- abs(table$value - table$optim) <= s$rel * abs(table$optim) |
      (abs(table$value) < s$tiny & abs(table$optim) < s$tiny)
    expect_true(all(agree), label = paste(label[!agree], collapse = "; "))
    close <- table$par_diff <= s$par
    expect_true(all(close), label = paste(label[!close], collapse = "; "))
    expect_true(all(table$outside == 0), label = "points inside the box")
    expect_lte(mean(table$evaluations / table$optim_evaluations), 1.25)
  }
})

square <- quadratic(1, 2)

# The objective f with a count of its calls.
counting_objective <- function(f) {
  calls <- 0
  list(fn = function(x) {
    calls <<- calls + 1
    f$fn(x)
  }, calls = function() calls)
}

test_that("the console shows the trace level's text", {
  cases <- list(
    list(
      trace = 0, text = "CONV: CONVERGENCE: NORM OF PROJECTED GRADIENT <= PGTOL"
    ),
    list(trace = 1, text = c(
      "iter    0 value 4.000000",
      "CONV: CONVERGENCE: NORM OF PROJECTED GRADIENT <= PGTOL",
      "converged"
    )),
    list(trace = 3, text = c(
      "L-BFGS-B with n = 1, m = 5",
      "iterate    0  f = 9  |proj g| = 5",
      "final f = 0  |proj g| = 0 after 3 iterations and 4 evaluations",
      "CONV: CONVERGENCE: NORM OF PROJECTED GRADIENT <= PGTOL",
      "converged"
    )),
    # Converging on the last allowed iteration still counts as stopped.
    list(trace = 1, maxit = 3, text = c(
      "iter    0 value 4.000000",
      "CONV: CONVERGENCE: NORM OF PROJECTED GRADIENT <= PGTOL",
      "stopped after 3 iterations"
    )),
    list(trace = 1, maxit = 2, text = c(
      "iter    0 value 4.000000", "stopped after 3 iterations"
    ))
  )
  for (case in cases) {
    maxit <- if (is.null(case$maxit)) 100 else case$maxit
    out <- capture.output(
      fit <- native$minimizeBoxed(
        square$fn, square$gr, 0, 10, list(trace = case$trace, maxit = maxit)
      )
    )
    expect_identical(out, case$text)
    expect_equal(fit$value, 0)
    expect_equal(fit$par, 2)
  }
})

test_that("trace level 1 reports every reportInterval iterations from 0", {
  out <- capture.output(
    fit <- native$minimizeBoxed(
      rosenbrock$fn, rosenbrock$gr, c(-2, -2), c(2, 2),
      list(par = c(-1.2, 1), trace = 1, REPORT = 10)
    )
  )
  progress <- out[startsWith(out, "iter")]
  expect_identical(
    substr(progress, 1, 9), sprintf("iter %4d", 10 * seq_along(progress) - 10)
  )
  expect_gte(length(progress), 3)
  expect_identical(tail(out, 1), "converged")
})

test_that("the iteration limit stops after the first completed iteration", {
  run <- function(trace) {
    control <- list(maxit = 0, trace = trace)
    native$minimizeBoxed(rosenbrock$fn, rosenbrock$gr, -2:-1, 2:3, control)
  }
  expect_identical(capture.output(fit <- run(trace = 0)), character())
  out <- capture.output(fit <- run(trace = 3))
  expect_identical(tail(out, 1), "stopped after 1 iterations")
  expect_lt(fit$value, rosenbrock$fn(c(0, 1)))
})

test_that("an abnormal end is printed and leaves the start point", {
  spike <- function(x) if (x == 5) 5 else 1e10
  downhill <- function(x) -1 # claims descent where the value rises
  cases <- list(
    list(
      fn = square$fn, gr = function(x) NaN, value = 9,
      task = "ERROR: GRADIENT IS NOT FINITE", text = "ERROR: ERROR: GRADIENT IS NOT FINITE"
    ),
    list(
      fn = identity, gr = downhill, value = 5, task = "ABNORMAL_TERMINATION_IN_LNSRCH",
      text = "UNKNOWN ERROR: ABNORMAL_TERMINATION_IN_LNSRCH"
    ),
    list(
      fn = spike, gr = downhill, value = 5, task = "WARNING: ROUNDING ERRORS PREVENT PROGRESS",
      text = "WARN: WARNING: ROUNDING ERRORS PREVENT PROGRESS"
    )
  )
  for (case in cases) {
    for (trace in 0:1) {
      out <- capture.output(
        fit <- native$minimizeBoxed(case$fn, case$gr, 0, 10, list(trace = trace))
      )
      closing <- if (trace == 1) "stopped after 0 iterations"
      expect_identical(out, c(case$text, closing))
      expect_identical(
        fit[c("value", "par", "task", "converged")],
        list(value = case$value, par = 5, task = case$task, converged = FALSE)
      )
    }
  }
})

test_that("how the run ended is there to read, not only on the console", {
  cases <- list(
    list(maxit = 100, task = "CONVERGENCE: NORM OF PROJECTED GRADIENT <= PGTOL", converged = TRUE),
    # converging on the last allowed iteration is still convergence, though the console
    # says "stopped"
    list(maxit = 3, task = "CONVERGENCE: NORM OF PROJECTED GRADIENT <= PGTOL", converged = TRUE),
    list(maxit = 2, task = "NEW_X", converged = FALSE)
  )
  for (case in cases) {
    capture.output(
      fit <- native$minimizeBoxed(square$fn, square$gr, 0, 10, list(trace = 0, maxit = case$maxit))
    )
    expect_identical(fit[c("task", "converged")], case[c("task", "converged")])
  }
})

test_that("a run the engine ends before any evaluation has no value to return", {
  cases <- list(
    list(control = list(par = NaN), task = "ERROR: X IS NOT FINITE"),
    list(control = list(factr = NaN), task = "ERROR: FACTR .LT. 0")
  )
  for (case in cases) {
    objective <- counting_objective(square)
    expect_output(
      expect_error(
        native$minimizeBoxed(objective$fn, square$gr, 0, 10, case$control),
        paste("ConstrainedMinimizer:", case$task),
        fixed = TRUE, class = "std::range_error"
      ),
      paste("ERROR:", case$task),
      fixed = TRUE
    )
    expect_identical(objective$calls(), 0)
  }
})

test_that("a memory size without a work area to match is refused", {
  n <- 95491
  cases <- list(
    list(lmm = 0, message = "memorySize must be positive"),
    # for this n, the work area of this many pairs would wrap round to a few megabytes
    list(lmm = 1294972683, message = "memorySize is too large"),
    # a size that exists but cannot be allocated: 1.4e15 bytes
    list(lmm = 4e6, message = "memorySize is too large")
  )
  for (case in cases) {
    expect_error(
      native$minimizeBoxed(
        square$fn, square$gr, rep(0, n), rep(10, n), list(lmm = case$lmm)
      ),
      paste("ConstrainedMinimizer:", case$message),
      fixed = TRUE, class = "std::range_error"
    )
  }
})

test_that("a minimum on a bound is reached exactly", {
  shifted <- quadratic(1, -1)
  capture.output(
    fit <- native$minimizeBoxed(shifted$fn, shifted$gr, 0, 10, list())
  )
  expect_identical(fit$par, 0)
  expect_identical(fit$value, 1)
})

test_that("a non-finite objective value stops the run", {
  for (bad in c(NaN, Inf, NA)) {
    expect_error(
      native$minimizeBoxed(function(x) bad, function(x) 0 * x, 0, 1, list()),
      "Non-finite func. value in L-BFGS-B",
      fixed = TRUE, class = "std::range_error"
    )
  }
})

test_that("errors of the objective reach the caller, the start untouched", {
  expect_identical(
    native$minimizeFailing(),
    list(message = "objective gave up", params = c(-1, -1))
  )
  failing <- function(x) stop("no value here")
  expect_error(
    native$minimizeBoxed(failing, square$gr, 0, 1, list()), "no value here",
    fixed = TRUE
  )
})

test_that("a run cut short by the objective does not keep the last run's outcome", {
  converged <- list(task = "CONVERGENCE: NORM OF PROJECTED GRADIENT <= PGTOL", converged = TRUE)
  # On the first evaluation and in the middle of the run.
  for (failing_call in c(1L, 3L)) {
    expect_output(outcomes <- native$reuseAfterFailure(failing_call), "CONV: ", fixed = TRUE)
    expect_identical(
      outcomes,
      list(converged, list(task = "", converged = FALSE)),
      label = failing_call
    )
  }
})

test_that("the start point is the midpoint and bounds must make a box", {
  expect_identical(
    native$startPoint(c(-1, 0, 2), c(3, 0, 2.5)), c(1, 0, 2.25)
  )
  cases <- list(
    list(c(0, -Inf), c(1, 1), "parameter 2 needs finite bounds"),
    list(c(0, 0), c(NaN, 1), "parameter 1 needs finite bounds"),
    list(c(0, 2), c(1, 1), "parameter 2 has lower bound above upper bound"),
    list(numeric(), numeric(), "the number of parameters must be positive")
  )
  for (case in cases) {
    expect_error(
      native$startPoint(case[[1]], case[[2]]),
      paste("ConstrainedMinimizer:", case[[3]]),
      fixed = TRUE, class = "std::range_error"
    )
  }
})

test_that("the engine handles one-sided and absent bounds like optim", {
  codes <- function(lower, upper) {
    as.integer(ifelse(is.finite(lower), ifelse(is.finite(upper), 2, 1),
                      ifelse(is.finite(upper), 3, 0)))
  }
  cases <- list(
    list(lower = rep(-Inf, 6), upper = rep(Inf, 6)),
    list(lower = c(-Inf, 1.2, -Inf, 1.2, -Inf, -Inf), upper = rep(Inf, 6)),
    list(lower = rep(-Inf, 6), upper = c(0.8, Inf, 0.8, Inf, Inf, Inf)),
    list(
      lower = c(-Inf, -Inf, 0, 0, -1, -Inf),
      upper = c(Inf, 0.9, Inf, 2, 0.5, Inf)
    )
  )
  par <- rep(c(-1.2, 1), 3)
  ratios <- numeric()
  for (case in cases) {
    ours <- native$runEngine(
      rosenbrock$fn, rosenbrock$gr, par, case$lower, case$upper,
      codes(case$lower, case$upper), 5L, 1e4
    )
    ref <- optim(
      par, rosenbrock$fn, rosenbrock$gr,
      method = "L-BFGS-B", lower = case$lower, upper = case$upper,
      control = list(factr = 1e4)
    )
    expect_match(ours$task, "^CONVERGENCE")
    expect_true(all(ours$par >= case$lower & ours$par <= case$upper))
    expect_equal(ours$value, ref$value, tolerance = 1e-7)
    expect_equal(ours$par, ref$par, tolerance = 1e-4)
    ratios <- c(ratios, ours$evaluations / ref$counts[["function"]])
  }
  expect_lte(mean(ratios), 1.25)
})

test_that("an odd number of variables, the last without a neighbour, runs like an even one", {
  # The loops over the variables take them two at a time and the last of an odd count alone;
  # both bounds (the minimizer's case) and a lower bound alone take different loops.
  cases <- list(
    list(n = 3, lower = -2, upper = 2, nbd = 2L),
    list(n = 101, lower = -2, upper = c(2, 0.8), nbd = 2L),
    list(n = 7, lower = c(-Inf, 1.2), upper = Inf, nbd = c(0L, 1L))
  )
  for (case in cases) {
    n <- case$n
    lower <- rep_len(case$lower, n)
    upper <- rep_len(case$upper, n)
    par <- rep_len(c(-1.2, 1), n)
    ours <- native$runEngine(
      rosenbrock$fn, rosenbrock$gr, par, lower, upper, rep_len(case$nbd, n), 5L, 1e4
    )
    ref <- optim(
      par, rosenbrock$fn, rosenbrock$gr,
      method = "L-BFGS-B", lower = lower, upper = upper, control = list(factr = 1e4)
    )
    label <- paste("n =", n)
    expect_match(ours$task, "^CONVERGENCE", label = label)
    expect_equal(ours$value, ref$value, tolerance = 1e-7, label = label)
    expect_equal(ours$par, ref$par, tolerance = 1e-4, label = label)
    expect_lte(ours$evaluations, 1.25 * ref$counts[["function"]], label = label)
  }
})

test_that("the engine reports bad input in its task", {
  cases <- list(
    list(par = 0.5, lower = 0, upper = 1, nbd = 4L, "ERROR: INVALID NBD"),
    list(
      par = 0.5, lower = 2, upper = 1, nbd = 2L,
      "ERROR: NO FEASIBLE SOLUTION"
    ),
    list(par = 0.5, lower = NaN, upper = 1, nbd = 1L, "ERROR: BOUND IS NAN"),
    list(par = NaN, lower = 0, upper = 1, nbd = 0L, "ERROR: X IS NOT FINITE")
  )
  for (case in cases) {
    out <- native$runEngine(
      square$fn, square$gr, case$par, case$lower, case$upper, case$nbd, 5L, 1e7
    )
    expect_identical(out$task, case[[5]])
    expect_identical(out$evaluations, 0L)
  }
  no_gradient <- function(x) NaN
  bad_gradient <- native$runEngine(square$fn, no_gradient, 1, 0, 1, 2L, 5L, 1e7)
  expect_identical(bad_gradient$task, "ERROR: GRADIENT IS NOT FINITE")
})

test_that("a run reads nothing of its work areas that it has not written", {
  # Bounds that become active and free again, and many more iterations than stored pairs.
  n <- 40
  fills <- list(list(0, 0L), list(NaN, -1L), list(-1e300, .Machine$integer.max))
  runs <- lapply(fills, function(fill) {
    native$runEngine(
      rosenbrock$fn, rosenbrock$gr, rep(0.5, n), rep(-2, n), rep(c(2, 0.8), n / 2),
      rep(2L, n), 3L, 1e7, fill[[1]], fill[[2]]
    )
  })
  expect_match(runs[[1]]$task, "^CONVERGENCE")
  expect_gt(runs[[1]]$evaluations, 30)
  expect_identical(runs[[2]], runs[[1]])
  expect_identical(runs[[3]], runs[[1]])
})
