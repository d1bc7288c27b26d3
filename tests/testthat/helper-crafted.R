# Objects that R's own constructors never make but unserialize() and readRDS() hand over, text in
# each of R's encodings, and a fresh R process for what must run under another locale or a
# memory cap.

# x with its dim attribute replaced by `dim` (stored as double when `dim` is double), the way a
# crafted or corrupt serialization gives it: R's own checks of dim never see it.
with_dim <- function(x, dim) {
  be <- function(v) writeBin(as.integer(v), raw(), endian = "big")
  encode <- function(d) {
    values <- if (is.double(d)) writeBin(d, raw(), endian = "big") else be(d)
    c(be(if (is.double(d)) 14L else 13L), be(length(d)), values)
  }
  bytes <- serialize(x, NULL, xdr = TRUE)
  old <- encode(attr(x, "dim"))
  from <- grepRaw(old, bytes, fixed = TRUE, all = TRUE)
  stopifnot(length(from) == 1)
  unserialize(c(bytes[seq_len(from - 1)], encode(dim), bytes[-seq_len(from + length(old) - 1)]))
}

# The same text marked latin1, and as "bytes" (the latin1 bytes, which R will not translate).
as_latin1 <- function(x) iconv(x, "UTF-8", "latin1")
as_bytes <- function(x) {
  x <- as_latin1(x)
  Encoding(x) <- "bytes"
  x
}

# Runs f(native, ...) in a new R process, native being a list of the fixtures named by
# `fixtures` compiled there (the copies this process built are reused), with the environment
# variables `env` set; returns what f returns. f must not refer to anything but its arguments.
in_child_r <- function(fixtures, f, ..., env = character()) {
  for (name in fixtures) compile_fixture(name)
  job <- tempfile(fileext = ".rds")
  result <- tempfile(fileext = ".rds")
  script <- tempfile(fileext = ".R")
  on.exit(unlink(c(job, result, script)))
  saveRDS(list(
    f = f, args = list(...), cache = tempdir(),
    sources = stats::setNames(normalizePath(test_path("native", paste0(fixtures, ".cpp"))),
                              fixtures)
  ), job)
  writeLines(c(
    "suppressPackageStartupMessages(library(tandrel))",
    sprintf("job <- readRDS(%s)", deparse(job)),
    "native <- lapply(job$sources, function(source) {",
    "  env <- new.env()",
    "  Rcpp::sourceCpp(source, env = env, cacheDir = job$cache, showOutput = FALSE)",
    "  env",
    "})",
    "environment(job$f) <- globalenv()",
    sprintf("saveRDS(do.call(job$f, c(list(native), job$args)), %s)", deparse(result))
  ), script)
  # R CMD check points R_TESTS at a startup file that a child run elsewhere cannot find.
  env <- c(env, R_TESTS = "")
  saved <- Sys.getenv(names(env), unset = NA)
  on.exit(for (name in names(env)) {
    if (is.na(saved[[name]])) Sys.unsetenv(name) else do.call(Sys.setenv, as.list(saved[name]))
  }, add = TRUE)
  do.call(Sys.setenv, as.list(env))
  output <- system2(file.path(R.home("bin"), "Rscript"), shQuote(script), stdout = TRUE,
                    stderr = TRUE)
  if (!file.exists(result)) stop("the child R process failed:\n", paste(output, collapse = "\n"))
  readRDS(result)
}
