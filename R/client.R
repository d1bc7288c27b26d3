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

inlineCxxPlugin <- function(...) {
  includes <- paste(
    "#include <tandrel.h>",
    "",
    "#ifndef BEGIN_RCPP",
    "#define BEGIN_RCPP",
    "#endif",
    "",
    "#ifndef END_RCPP",
    "#define END_RCPP",
    "#endif",
    "",
    "using namespace Rcpp;",
    sep = "\n"
  )
  list(
    env = list(PKG_CPPFLAGS = CxxFlags(print = FALSE)),
    includes = includes,
    LinkingTo = c("tandrel", "Rcpp"),
    body = function(x) sprintf("BEGIN_RCPP\n%s\nEND_RCPP", x),
    Depends = c("tandrel", "Rcpp"),
    Imports = c("tandrel", "Rcpp")
  )
}
