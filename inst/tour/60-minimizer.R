cat("== Bound-constrained minimization (L-BFGS-B) ==\n")
Rcpp::sourceCpp(system.file("tour", "60-minimizer.cpp", package = "tandrel"))

# Noisy decay y = 3 exp(-0.7 t) + 0.5; the fit keeps a in [0, 10], b in [0, 5], c in [-1, 1].
set.seed(1)
t <- seq(0, 8, by = 0.25)
y <- 3 * exp(-0.7 * t) + 0.5 + rnorm(length(t), sd = 0.05)
lower <- c(0, 0, -1)
upper <- c(10, 5, 1)

cat("Fit of y ~ a exp(-b t) + c from the middle of the box; trace level 3, a report every 5 iterations:\n")
fit <- fitDecay(t, y, lower, upper, traceLevel = 3L)
cat(sprintf("a = %.4f, b = %.4f, c = %.4f, residual sum of squares %.5f\n\n",
            fit$par[1], fit$par[2], fit$par[3], fit$value))

cat("The same with c confined to [-1, 0.2] and trace level 1: the bound holds, a and b adapt.\n")
capped <- fitDecay(t, y, lower, c(10, 5, 0.2), traceLevel = 1L)
cat(sprintf("a = %.4f, b = %.4f, c = %.4f, residual sum of squares %.5f\n",
            capped$par[1], capped$par[2], capped$par[3], capped$value))
