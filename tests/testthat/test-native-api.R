native <- compile_fixture("api")

caught <- function(expr) tryCatch(expr, error = identity, interrupt = identity)

test_that("every exception leaves the library as its own type with its own text", {
  for (name in setdiff(native$sampleNames(), "unlisted")) {
    direct <- caught(native$throwSample(name, "what went wrong, 100% of it", FALSE))
    carried <- caught(native$throwSample(name, "what went wrong, 100% of it", TRUE))
    expect_identical(class(carried), class(direct), label = name)
    expect_identical(conditionMessage(carried), conditionMessage(direct), label = name)
    expect_identical(is.null(conditionCall(carried)), is.null(conditionCall(direct)), label = name)
  }
})

test_that("a standard exception of an unlisted type keeps its text", {
  carried <- caught(native$throwSample("unlisted", "", TRUE))
  expect_identical(class(carried)[1], "std::runtime_error")
  expect_identical(conditionMessage(carried), "an unlisted error")
})

# Every .Call of the package's R functions, as routine name and the number of arguments it passes.
calls_in_namespace <- function() {
  found <- list()
  walk <- function(e) {
    if (is.call(e)) {
      if (identical(e[[1]], quote(.Call)) && is.character(e[[2]])) {
        passed <- as.list(e)[-(1:2)]
        found[[length(found) + 1]] <<- list(name = e[[2]],
                                            count = sum(names2(passed) != "PACKAGE"))
      }
      for (part in as.list(e)) if (!missing(part)) walk(part)
    }
  }
  names2 <- function(x) if (is.null(names(x))) rep("", length(x)) else names(x)
  ns <- asNamespace("tandrel")
  for (name in ls(ns, all.names = TRUE)) {
    f <- get(name, envir = ns)
    if (is.function(f)) walk(body(f))
  }
  unique(vapply(found, function(call) paste0(call$name, "/", call$count), ""))
}

test_that("the entry points are registered with their argument counts and found by name", {
  routines <- getDLLRegisteredRoutines("tandrel")$.Call
  registered <- vapply(routines, `[[`, integer(1), "numParameters")
  expect_setequal(paste0(names(registered), "/", registered), calls_in_namespace())
  expect_equal(.Call("cgamma_", c(1, 3), PACKAGE = "tandrel"), c(1 + 0i, 2 + 0i))
  expect_error(
    .Call("cgamma_", PACKAGE = "tandrel"),
    "Incorrect number of arguments (0), expecting 1 for 'cgamma_'",
    fixed = TRUE
  )
  expect_error(
    .Call("fft2d", 1:4, FALSE, TRUE, PACKAGE = "tandrel"),
    "Incorrect number of arguments (3), expecting 2 for 'fft2d'",
    fixed = TRUE
  )
})

test_that("nothing but the registered routines can be called from R", {
  # Each would run with arguments it does not take, or R's own, if R looked symbols up.
  unregistered <- rbind(
    c(".Call", "R_init_tandrel"),
    c(".Call", "native_api"),
    c(".C", "cgamma_"),
    c(".External", "cgamma_")
  )
  for (i in seq_len(nrow(unregistered))) {
    interface <- unregistered[i, 1]
    name <- unregistered[i, 2]
    expect_error(
      do.call(interface, list(name, 1, PACKAGE = "tandrel")),
      sprintf("\"%s\" not available for %s() for package \"tandrel\"", name, interface),
      fixed = TRUE
    )
  }
})

is_elf <- function(path) {
  identical(readBin(path, "raw", 4L), as.raw(c(0x7f, 0x45, 0x4c, 0x46)))
}

test_that("the shared object exports only what R looks up", {
  so <- getLoadedDLLs()[["tandrel"]][["path"]]
  nm <- Sys.which("nm")
  skip_if(!nzchar(nm) || !is_elf(so), "not an ELF shared object, or no nm")
  symbols <- sub(".* ", "", system2(nm, c("-D", "--defined-only", shQuote(so)), stdout = TRUE))
  # The standard library's templates keep the default visibility its headers give them: their
  # mangled names start with the std or __gnu_cxx namespace (after a local or special prefix).
  from_std <- grepl("^_Z[ZTISVG]*N?K?(St|9__gnu_cxx)", symbols)
  routines <- names(getDLLRegisteredRoutines("tandrel")$.Call)
  expect_setequal(symbols[!from_std], c("R_init_tandrel", routines))
})
