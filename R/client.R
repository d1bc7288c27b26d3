# Build settings for packages and sourceCpp files whose C++ code uses tandrel's classes.

emit_flags <- function(flags, print) {
  if (print) cat(flags)
  invisible(flags)
}

# Clients reach the library through the table it registers with R_RegisterCCallable, never
# through the linker, so there is nothing to link. Kept for Makevars that still call it.
LdFlags <- function(print = TRUE) {
  emit_flags("", print)
}

CxxFlags <- function(print = TRUE) {
  emit_flags(paste0("-I\"", system.file("include", package = "tandrel"), "\""), print)
}

# The headers need C++14. R 4.3 and later compile C++17 by default; older releases are asked
# for C++14, which some platforms (R 4.2 on Windows) would not choose themselves.
cxx14_env <- function() {
  if (getRversion() >= "4.3.0") list() else list(USE_CXX14 = "yes")
}

# In the form Rcpp's own plugins take, since compileAttributes() reads the includes of every
# LinkingTo package's plugin and expects <Rcpp.h> among them. tandrel.h comes first: it
# declares the conversions Rcpp must see before its own header.
inlineCxxPlugin <- function(...) {
  plugin <- Rcpp::Rcpp.plugin.maker(
    include.before = "#include <tandrel.h>",
    package = "tandrel"
  )(...)
  plugin$env <- c(plugin$env, cxx14_env())
  plugin
}
