cat("== Bound-constrained minimization (L-BFGS-B) ==\n")
Rcpp::sourceCpp(system.file("tour", "60-minimizer.cpp", package = "tandrel"))

# Noisy decay y = 3 exp(-0.7 t) + 0.5, fitted with a in [0, 10], b in [0, 5]
# and c in [-1, 1].
set.seed(1)
t <- seq(0, 8, by = 0.25)
y <- 3 * exp(-0.7 * t) + 0.5 + rnorm(length(t), sd = 0.05)
lower <- c(0, 0, -1)
upper <- c(10, 5, 1)
show_fit <- function(fit) {
  cat(sprintf(
    "a = %.4f, b = %.4f, c = %.4f, residual sum of squares %.5f\n",
    fit$par[1], fit$par[2], fit$par[3], fit$value
  ))
}

cat("y ~ a exp(-b t) + c from the middle of the box, trace level 3",
    "(a report every 5 iterations):\n")
show_fit(fitDecay(t, y, lower, upper, traceLevel = 3L))

cat("\nThe same with c held in [-1, 0.2], trace level 1: the bound holds,",
    "a and b adapt.\n")
show_fit(fitDecay(t, y, lower, c(10, 5, 0.2), traceLevel = 1L))
