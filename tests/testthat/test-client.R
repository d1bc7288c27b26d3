test_that("a client package links against the installed tandrel and calls into it", {
  source_dir <- system.file("examples", "client", package = "tandrel")
  work <- tempfile("client-")
  lib <- file.path(work, "lib")
  dir.create(lib, recursive = TRUE)
  file.copy(source_dir, work, recursive = TRUE)

  r_libs <- paste(c(lib, .libPaths()), collapse = .Platform$path.sep)
  log <- suppressWarnings(system2(
    file.path(R.home("bin"), "R"),
    c("CMD", "INSTALL", "--no-test-load", "-l", shQuote(lib), shQuote(file.path(work, "client"))),
    stdout = TRUE, stderr = TRUE, env = paste0("R_LIBS=", r_libs)
  ))
  expect_null(attr(log, "status"), info = paste(log, collapse = "\n"))

  library(tandrelclient, lib.loc = lib)
  on.exit(unloadNamespace("tandrelclient"), add = TRUE)
  expect_equal(tandrelclient::gammaTimesPower(5 + 0i, 2, -3), 3 + 0i)
})
