# Runs the package's test suite against the tandrel found on R_LIBS, the way the memory checkers
# need it: in this very process, stopping with a failure status on any failed test.
library(testthat)
library(tandrel)
# The whole suite, including the client builds that CRAN's checks leave out.
Sys.setenv(NOT_CRAN = "true")
results <- test_dir("tests/testthat", package = "tandrel", load_package = "installed",
                    reporter = "summary", stop_on_failure = TRUE)
invisible(results)
