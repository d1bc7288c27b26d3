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

test_that("the entry points are registered with their argument counts and found by name", {
  routines <- getDLLRegisteredRoutines("tandrel")$.Call
  expect_identical(
    vapply(routines, `[[`, integer(1), "numParameters"),
    c(testHello = 0L, cgamma_ = 1L, fft1d = 2L, fft2d = 2L)
  )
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

test_that("the shared object exports only what R looks up", {
  nm <- Sys.which("nm")
  skip_if(!nzchar(nm) || .Platform$OS.type != "unix", "no nm")
  so <- getLoadedDLLs()[["tandrel"]][["path"]]
  symbols <- sub(".* ", "", system2(nm, c("-D", "--defined-only", shQuote(so)), stdout = TRUE))
  # The standard library's templates keep the default visibility its headers give them: their
  # mangled names start with the std or __gnu_cxx namespace (after a local or special prefix).
  from_std <- grepl("^_Z[ZTISVG]*N?K?(St|9__gnu_cxx)", symbols)
  expect_setequal(symbols[!from_std], c("R_init_tandrel", "testHello", "cgamma_", "fft1d", "fft2d"))
})
