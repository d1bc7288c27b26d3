# The example client package, built and loaded in child R processes the way users install
# packages. A child's make must not inherit a jobserver from the make running these tests.

client_source <- system.file("examples", "client", package = "tandrel")

child_env <- function(libs) {
  c(paste0("R_LIBS=", paste(normalizePath(libs), collapse = .Platform$path.sep)), "MAKEFLAGS=")
}

# Builds a copy of the package source: R CMD INSTALL leaves its objects next to the sources.
install_client <- function(source, lib, libs, makevars = NULL) {
  build <- tempfile("client-source-", tmpdir = work)
  dir.create(build)
  file.copy(source, build, recursive = TRUE)
  source <- file.path(build, basename(source))
  if (!is.null(makevars)) writeLines(makevars, file.path(source, "src", "Makevars"))
  dir.create(lib, showWarnings = FALSE)
  log <- suppressWarnings(system2(
    file.path(R.home("bin"), "R"),
    c("CMD", "INSTALL", "--no-test-load", "-l", shQuote(lib), shQuote(source)),
    stdout = TRUE, stderr = TRUE, env = child_env(libs)
  ))
  expect_null(attr(log, "status"), info = paste(log, collapse = "\n"))
}

# Runs R code in a fresh R process and returns what it writes to standard output.
run_child <- function(code, libs) {
  script <- tempfile(fileext = ".R")
  writeLines(code, script)
  out <- suppressWarnings(system2(file.path(R.home("bin"), "Rscript"), shQuote(script),
    stdout = TRUE, stderr = TRUE, env = child_env(libs)
  ))
  expect_null(attr(out, "status"), info = paste(out, collapse = "\n"))
  out
}

# tandrel in a library of its own, as a user's second installation would be.
copy_tandrel <- function(lib) {
  dir.create(lib)
  file.copy(find.package("tandrel"), lib, recursive = TRUE)
}

work <- tempfile("client-")
dir.create(work)
built_against <- file.path(work, "A")
copy_tandrel(built_against)
client_lib <- file.path(work, "C")
install_client(client_source, client_lib, c(built_against, .libPaths()))

test_that("the installed client records no link to tandrel's shared object", {
  readelf <- Sys.which("readelf")
  skip_if(!nzchar(readelf), "no readelf")
  so <- file.path(client_lib, "tandrelclient", "libs", paste0("tandrelclient", .Platform$dynlib.ext))
  dynamic <- system2(readelf, c("-d", shQuote(so)), stdout = TRUE)
  expect_false(any(grepl("tandrel.so", dynamic, fixed = TRUE)))
})

test_that("a client keeps working when the tandrel it was built against moves", {
  moved <- file.path(work, "B")
  expect_true(file.rename(built_against, moved))
  # The client's shared object alone, before anything has loaded tandrel: its first call into
  # the library loads the namespace.
  so <- file.path(client_lib, "tandrelclient", "libs", paste0("tandrelclient", .Platform$dynlib.ext))
  out <- run_child(c(
    "invisible(loadNamespace('Rcpp'))",
    sprintf("dyn.load('%s')", normalizePath(so)),
    "cat(isNamespaceLoaded('tandrel'), '\\n')",
    "day <- .Call('_tandrelclient_nextBusinessDay', as.Date('2024-03-08'), PACKAGE = 'tandrelclient')",
    "cat(getNamespaceInfo('tandrel', 'path'), '\\n')",
    "cat(format(day), '\\n')"
  ), c(client_lib, moved, .libPaths()))
  expect_identical(
    trimws(out), c("FALSE", normalizePath(file.path(moved, "tandrel")), "2024-03-11")
  )
})

test_that("a client uses the loaded tandrel, and its switches are the library's", {
  # By a variable: R CMD check takes a literal name for an undeclared package.
  client_name <- "tandrelclient"
  client <- loadNamespace(client_name, lib.loc = client_lib)
  on.exit(unloadNamespace(client_name), add = TRUE)
  expect_identical(getNamespaceInfo("tandrel", "path"), find.package("tandrel"))
  expect_equal(client$gammaTimesPower(5 + 0i, 2, -3), 3 + 0i)

  calendar <- compile_fixture("calendar")
  end_of_february <- as.Date(c("2011-02-28", "2011-03-31"))
  psa <- function() client$dayCount(end_of_february[1], end_of_february[2], "30/360 PSA1")
  expect_identical(psa(), 30L)
  previous <- client$setAdjustFebruary(FALSE)
  on.exit(client$setAdjustFebruary(previous), add = TRUE, after = FALSE)
  expect_true(previous)
  expect_false(calendar$adjust_february())
  expect_identical(psa(), 33L)
})

test_that("a client built against a newer native API than the loaded one says so", {
  include <- file.path(work, "newer-include")
  dir.create(include)
  file.copy(system.file("include", package = "tandrel"), include, recursive = TRUE)
  include <- file.path(include, "include")
  table <- file.path(include, "tandrel", "api", "table.h")
  lines <- readLines(table)
  at <- grep("^#define TANDREL_API_VERSION [0-9]+$", lines)
  version <- as.integer(sub(".* ", "", lines[at]))
  lines[at] <- paste("#define TANDREL_API_VERSION", version + 1L)
  writeLines(lines, table)

  newer_lib <- file.path(work, "D")
  install_client(client_source, newer_lib, .libPaths(),
    makevars = paste0("PKG_CPPFLAGS = -I\"", normalizePath(include), "\"")
  )

  out <- run_child(c(
    "library(tandrelclient)",
    "cat(tryCatch(gammaTimesPower(1 + 0i, 2, 1), error = conditionMessage))"
  ), c(newer_lib, .libPaths()))
  expect_identical(paste(out, collapse = "\n"), sprintf(paste0(
    "tandrel: this code was built against version %d of tandrel's native API, but the loaded ",
    "tandrel provides version %d: install a newer tandrel, or reinstall this package against ",
    "the tandrel in use"
  ), version + 1L, version))
})

unlink(work, recursive = TRUE)
