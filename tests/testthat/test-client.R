# Client packages built the way package authors build them (compileAttributes, then R CMD
# INSTALL) and loaded in child R processes. Every build compiles tandrel's headers, so these
# tests are left out on CRAN.
skip_on_cran()

portable_path <- function(path) normalizePath(path, winslash = "/", mustWork = FALSE)

# Runs code with environment variables set for the child processes it starts (system2's `env`
# does not reach a child on Windows).
with_child_env <- function(libs, code) {
  vars <- c(R_LIBS = paste(portable_path(libs), collapse = .Platform$path.sep), MAKEFLAGS = "")
  old <- Sys.getenv(names(vars), unset = NA, names = TRUE)
  on.exit({
    if (any(is.na(old))) Sys.unsetenv(names(old)[is.na(old)])
    if (any(!is.na(old))) do.call(Sys.setenv, as.list(old[!is.na(old)]))
  })
  do.call(Sys.setenv, as.list(vars))
  code
}

run_r <- function(program, args, libs) {
  out <- with_child_env(libs, suppressWarnings(
    system2(file.path(R.home("bin"), program), args, stdout = TRUE, stderr = TRUE)
  ))
  expect_null(attr(out, "status"), info = paste(out, collapse = "\n"))
  out
}

# A copy of a package source, with its exports generated as a package author's tools generate
# them; `makevars` lines are added to its build settings. R CMD INSTALL leaves objects there.
prepare_package <- function(source, makevars = character()) {
  build <- tempfile("source-", tmpdir = work)
  dir.create(build)
  file.copy(source, build, recursive = TRUE)
  source <- file.path(build, basename(source))
  for (file in c("Makevars", "Makevars.win")) {
    cat(makevars, file = file.path(source, "src", file), sep = "\n", append = TRUE)
  }
  Rcpp::compileAttributes(source)
  source
}

install_package <- function(source, lib, libs) {
  dir.create(lib, showWarnings = FALSE)
  run_r("R", c("CMD", "INSTALL", "--no-test-load", "-l", shQuote(portable_path(lib)),
    shQuote(portable_path(source))), libs)
  invisible(lib)
}

# Runs R code in a fresh R process and returns what it writes to standard output.
run_child <- function(code, libs) {
  script <- tempfile(fileext = ".R", tmpdir = work)
  writeLines(code, script)
  run_r("Rscript", shQuote(portable_path(script)), libs)
}

client_dll <- function(lib, package = "tandrelclient") {
  arch <- .Platform$r_arch
  parts <- c(lib, package, "libs", if (nzchar(arch)) arch, paste0(package, .Platform$dynlib.ext))
  portable_path(do.call(file.path, as.list(parts)))
}

# A copy of tandrel's installed headers with one file edited; returns the include directory.
edited_headers <- function(file, edit) {
  copy <- tempfile("include-", tmpdir = work)
  dir.create(copy)
  file.copy(system.file("include", package = "tandrel"), copy, recursive = TRUE)
  include <- file.path(copy, "include")
  path <- file.path(include, "tandrel", file)
  writeLines(edit(readLines(path)), path)
  include
}

include_flag <- function(include) sprintf("PKG_CPPFLAGS = -I\"%s\"", portable_path(include))

installed_define <- function(file, name) {
  lines <- readLines(system.file("include", "tandrel", file, package = "tandrel"))
  value <- sub(sprintf("^#define %s ", name), "", grep(sprintf("^#define %s ", name), lines,
    value = TRUE
  ))
  gsub("\"", "", value)
}
api_version <- as.integer(installed_define("api/table.h", "TANDREL_API_VERSION"))
layout_revision <- as.integer(installed_define("api/layout.h", "TANDREL_LAYOUT_REVISION"))
tandrel_version <- format(packageVersion("tandrel"))

# What the example client's functions give, one line each, or the error of the first call.
client_calls <- c(
  "library(tandrelclient)",
  "result <- tryCatch(c(",
  "  format(gammaTimesPower(5 + 0i, 2, -3)),",
  "  format(nextBusinessDay(as.Date('2024-03-08'))),",
  "  dayCount(as.Date('2024-01-31'), as.Date('2024-03-31'), '30/360 Euro')",
  "), error = conditionMessage)",
  "writeLines(result)"
)
client_results <- c("3+0i", "2024-03-11", "60")

work <- tempfile("client-")
dir.create(work)
example_client <- system.file("examples", "client", package = "tandrel")
client_source <- prepare_package(example_client)
built_against <- file.path(work, "A")
dir.create(built_against)
file.copy(find.package("tandrel"), built_against, recursive = TRUE)
client_lib <- install_package(client_source, file.path(work, "C"), c(built_against, .libPaths()))

test_that("the installed client records no link to tandrel's shared object", {
  readelf <- Sys.which("readelf")
  so <- client_dll(client_lib)
  is_elf <- identical(readBin(so, "raw", 4L), as.raw(c(0x7f, 0x45, 0x4c, 0x46)))
  skip_if(!nzchar(readelf) || !is_elf, "not an ELF shared object, or no readelf")
  dynamic <- system2(readelf, c("-d", shQuote(so)), stdout = TRUE)
  expect_false(any(grepl("tandrel.so", dynamic, fixed = TRUE)))
})

test_that("a client keeps working when the tandrel it was built against moves", {
  moved <- file.path(work, "B")
  expect_true(file.rename(built_against, moved))
  # The client's shared object alone, before anything has loaded tandrel: its first call into
  # the library loads the namespace.
  out <- run_child(c(
    "invisible(loadNamespace('Rcpp'))",
    sprintf("dyn.load('%s')", client_dll(client_lib)),
    "cat(isNamespaceLoaded('tandrel'), '\\n')",
    "day <- .Call('_tandrelclient_nextBusinessDay', as.Date('2024-03-08'), PACKAGE = 'tandrelclient')",
    "cat(normalizePath(getNamespaceInfo('tandrel', 'path'), winslash = '/'), '\\n')",
    "cat(format(day), '\\n')"
  ), c(client_lib, moved, .libPaths()))
  expect_identical(
    trimws(out), c("FALSE", portable_path(file.path(moved, "tandrel")), "2024-03-11")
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

# Clients built against other headers than the installed ones: an earlier release's, a newer
# table, a class with a member more. Each either works or is told to reinstall, before any call
# runs.
reinstall <- ". Reinstall the package against the installed tandrel."
loaded <- sprintf("the loaded tandrel %s (native API version %d)", tandrel_version, api_version)

test_that("a client built against the version-5 headers works while the layouts hold", {
  include <- file.path(work, "api5")
  dir.create(include)
  utils::untar(test_path("fixtures", "headers-api5.tar.gz"), exdir = include)
  include <- file.path(include, "include-api5")
  lib <- install_package(
    prepare_package(example_client, include_flag(include)), file.path(work, "E"), .libPaths()
  )
  expected <- if (layout_revision == 1L) {
    client_results
  } else {
    paste0(
      "tandrel: this code was built against an earlier tandrel (native API version 5 or ",
      "earlier), whose class layouts differ from those of ", loaded, reinstall
    )
  }
  expect_identical(run_child(client_calls, c(lib, .libPaths())), expected)
})

test_that("a client whose headers give a class another layout is refused", {
  include <- edited_headers("frames.h", function(lines) {
    at <- grep("^class DataFrame ", lines)
    append(lines, "    double memberOfTheseHeadersOnly_ = 0;", after = at)
  })
  lib <- install_package(
    prepare_package(example_client, include_flag(include)), file.path(work, "F"), .libPaths()
  )
  out <- paste(run_child(client_calls, c(lib, .libPaths())), collapse = "\n")
  # The sizes are the platform's; the rest is fixed.
  start <- sprintf(paste0(
    "tandrel: this code was built against tandrel %s (native API version %d), whose class ",
    "layouts differ from those of %s: tandrel::DataFrame has "
  ), tandrel_version, api_version, loaded)
  expect_true(startsWith(out, start), label = out)
  expect_true(endsWith(out, paste0(" here", reinstall)), label = out)
  expect_match(substring(out, nchar(start) + 1L),
    "^[0-9]+ bytes aligned to [0-9]+ there and [0-9]+ bytes aligned to [0-9]+ here\\. "
  )
})

test_that("a client built against a newer native API than the loaded one says so", {
  include <- edited_headers("api/table.h", function(lines) {
    sub("^#define TANDREL_API_VERSION [0-9]+$", paste("#define TANDREL_API_VERSION", api_version + 1L),
      lines
    )
  })
  lib <- install_package(
    prepare_package(example_client, include_flag(include)), file.path(work, "D"), .libPaths()
  )
  expect_identical(run_child(client_calls, c(lib, .libPaths())), sprintf(paste0(
    "tandrel: this code was built against version %d of tandrel's native API, but the loaded ",
    "tandrel provides version %d: install a newer tandrel, or reinstall this package against ",
    "the tandrel in use"
  ), api_version + 1L, api_version))
})

test_that("Rcpp's inline tools build code that uses tandrel", {
  cubed <- Rcpp::cppFunction("double cubed(double x) { return tandrel::pown(x, 3); }",
    depends = "tandrel", env = new.env()
  )
  expect_identical(cubed(2), 8)
  expect_identical(Rcpp::evalCpp("tandrel::pown(2.0, 10)", depends = "tandrel"), 1024)
})

test_that("a package skeleton installs and calls tandrel as written", {
  root <- packageSkeleton("tandrelskeleton", work)
  Rcpp::compileAttributes(root)
  lib <- install_package(root, file.path(work, "S"), .libPaths())
  out <- run_child(c(
    "library(tandrelskeleton)",
    "trades <- data.frame(id = 1:2, traded = as.Date(c('2024-03-08', '2024-03-12')))",
    "writeLines(format(nextBusinessDays(trades, 'traded')$`next`))"
  ), c(lib, .libPaths()))
  expect_identical(out, c("2024-03-11", "2024-03-13"))
})

unlink(work, recursive = TRUE)
