\name{tandrel-numerics}
\alias{tandrel-numerics}
\alias{ConstrainedMinimizer}
\alias{DifferentiableFunction}
\alias{RootFinder1D}
\alias{Function1D}
\title{Numerical routines for C++ code: gamma, Fourier transforms, minimizer, root finder}
\description{
  Header \file{tandrel/numerics.h} (included by \file{tandrel.h}), namespace
  \code{tandrel}.
}
\section{Functions}{
  \describe{
    \item{cgamma(z)}{the gamma function of a \code{std::complex<double>}
      (Lanczos series for Re(z) >= 0.5, the reflection formula below);
      invalid points give IEEE special values, never an exception.}
    \item{pown(x, n)}{\code{x} to the integer power \code{n} by repeated
      squaring; a negative \code{n} takes one reciprocal of the whole
      positive power.}
    \item{fft1d(z, inverse), fft2d(z, inverse)}{discrete Fourier transforms
      computed by \code{stats::fft} (which must be attached), unnormalised
      when inverse: of an \code{Rcpp::ComplexVector} or a
      \code{std::vector<std::complex<double>>}, and of an
      \code{Rcpp::ComplexMatrix} or a
      \code{std::vector<std::vector<std::complex<double>>>} holding rows.}
    \item{setulb(...)}{one step of the L-BFGS-B method by reverse
      communication, with the task strings, print levels and state arrays
      of R's routine of that name; \code{lbfgsbWorkSize(n, m)},
      \code{lbfgsbIntWorkSize(n)} and \code{lbfgsbTaskSize} size its arrays.}
  }
}
\section{ConstrainedMinimizer}{
  Minimizes a smooth function over a box by L-BFGS-B. The caller derives
  from \code{DifferentiableFunction} and implements
  \code{valueAndGradient(n, x, f, g)}, writing the value at \code{x} to
  \code{*f} and the gradient to \code{g[0..n-1]}.
  \code{ConstrainedMinimizer(n, lower, upper)} borrows the two bound arrays
  (the caller keeps them alive) and starts from the midpoint of the box;
  \code{minimize(objective)} runs and returns the final value times
  \code{valueScale}, leaving the solution in \code{params}. Its public
  members, with their initial values: \code{numParams}, \code{lowerBounds},
  \code{upperBounds}, \code{params}, \code{currentValue}, \code{gradient},
  \code{valueScale} (1), \code{convergenceFactor} (1e7, in units of the
  machine epsilon), \code{gradientTolerance} (0), \code{traceLevel} (3),
  \code{maxIterations} (100), \code{reportInterval} (10),
  \code{paramScale}, \code{scaledParams}, \code{workArea},
  \code{intWorkArea}, \code{boundTypes}, \code{memorySize} (5), and after a
  run \code{finalTask}, the engine's text for how it ended
  (\code{"CONVERGENCE: ..."}, \code{"WARNING: ..."}, \code{"ERROR: ..."},
  \code{"ABNORMAL_TERMINATION_IN_LNSRCH"}, or \code{"NEW_X"} when
  \code{maxIterations} stopped it), and \code{converged}, whether that text
  reports convergence (empty and \code{false} before a run and after one
  that an exception cut short). Trace
  level 0 prints only how the run ended, 1 adds "iter" lines every
  \code{reportInterval} iterations, 2 to 6 the engine's own trace from one
  final line to every iteration with x and g. Instances are not copyable.
}
\section{RootFinder1D}{
  Brent's method on a bracketing interval. The caller derives from
  \code{Function1D} and implements \code{value(x)};
  \code{zeroin(f, lower = xlo, upper = xhi, tol = EPS, maxit = MAXITER)}
  returns a root in \code{[lower, upper]} to within \code{tol}, with
  \code{MAXITER} 1000, \code{EPS} 1e-8, \code{xlo} 0 and \code{xhi} 1000.
  An instance holds no state.
}
\section{Exceptions of the caller's functions}{
  Whatever \code{valueAndGradient} or \code{value} throws reaches the
  caller of \code{minimize} or \code{zeroin} unchanged, R errors caught by
  Rcpp included.
}
\section{Errors}{
  \code{std::range_error} with the texts
  "ConstrainedMinimizer: the number of parameters must be positive",
  "ConstrainedMinimizer: missing bound array",
  "ConstrainedMinimizer: parameter I needs finite bounds",
  "ConstrainedMinimizer: parameter I has lower bound above upper bound",
  "ConstrainedMinimizer: numParams differs from its construction value",
  "ConstrainedMinimizer: memorySize must be positive",
  "ConstrainedMinimizer: memorySize is too large",
  "Non-finite func. value in L-BFGS-B", "ConstrainedMinimizer: " followed by
  the engine's task text (the run ended before the objective was evaluated:
  a non-finite start or \code{convergenceFactor}),
  "RootFinder1D:zeroin: xlo must be less than xhi",
  "RootFinder1D::zeroin: bracket ends must be finite",
  "RootFinder1D::zeroin: f(x = X) is NaN" (a NaN inside the search),
  "RootFinder1D::zeroin: roots not bracketed:" followed by the function's
  values at both ends, "RootFinder1D::zeroin: no convergence after N
  iterations", "fft2d: the array has no rows", "fft2d: rows of unequal
  length", "fft2d: too many rows or columns for an R matrix",
  "fft1d: R's fft returned a result of another length",
  "fft2d: R's fft returned a matrix of another shape".
  R's errors inside \code{fft} arrive as \code{Rcpp::eval_error}, a
  detached stats package as \code{Rcpp::no_such_env}.
}
\seealso{
  \link{tandrel-client} for setting up a client; \code{\link{cgamma}},
  \code{\link{fft1d}} for the R functions.
}
\keyword{interface}
