# Build settings for packages and sourceCpp files whose C++ code uses tandrel's classes.

tandrel_libs_dir <- function() {
  libs <- system.file("libs", package = "tandrel")
  arch <- .Platform$r_arch
  if (nzchar(arch)) file.path(libs, arch) else libs
}

emit_flags <- function(flags, print) {
  if (print) cat(flags)
  invisible(flags)
}

LdFlags <- function(print = TRUE) {
  # Clients link against the very shared object R has loaded, so the process-wide switches
  # exist once; the rpath lets the client find it again when it is loaded later.
  dir <- tandrel_libs_dir()
  so <- file.path(dir, paste0("tandrel", .Platform$dynlib.ext))
  emit_flags(paste0(so, " -Wl,-rpath,", dir), print)
}

CxxFlags <- function(print = TRUE) {
  emit_flags(paste0("-I", system.file("include", package = "tandrel")), print)
}

inlineCxxPlugin <- function(...) {
  plugin <- Rcpp::Rcpp.plugin.maker(
    include.before = "#include <tandrel.h>",
    libs = LdFlags(print = FALSE),
    package = "tandrel"
  )
  settings <- plugin()
  settings$env$PKG_CPPFLAGS <- paste(CxxFlags(print = FALSE), settings$env$PKG_CPPFLAGS)
  settings
}
