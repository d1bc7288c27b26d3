# Installs the R packages named on the command line that are not installed yet: Debian's
# prebuilt r-cran-* packages when running as root with apt available, CRAN otherwise (or for
# whatever apt could not provide).
wanted <- commandArgs(trailingOnly = TRUE)
missing_pkgs <- function() wanted[!vapply(wanted, requireNamespace, logical(1), quietly = TRUE)]

todo <- missing_pkgs()
if (length(todo) == 0) quit(save = "no")

apt_usable <- .Platform$OS.type == "unix" && Sys.info()[["effective_user"]] == "root" &&
  nzchar(Sys.which("apt-get"))
if (apt_usable) {
  system2("apt-get", c("update", "-qq"))
  # One package Debian lacks would make apt refuse the whole list, so ask for those it has.
  debs <- paste0("r-cran-", tolower(todo))
  known <- vapply(debs, function(deb) {
    system2("apt-cache", c("show", "-q", deb), stdout = FALSE, stderr = FALSE) == 0
  }, logical(1))
  if (any(known)) {
    message("Installing from Debian: ", paste(debs[known], collapse = " "))
    system2("apt-get", c("install", "-y", "-qq", "--no-install-recommends", debs[known]),
            env = "DEBIAN_FRONTEND=noninteractive")
  }
  todo <- missing_pkgs()
}
if (length(todo) > 0) {
  message("Installing from CRAN: ", paste(todo, collapse = " "))
  lib <- .libPaths()[1]
  if (file.access(lib, 2) != 0) {
    lib <- Sys.getenv("R_LIBS_USER")
    dir.create(lib, recursive = TRUE, showWarnings = FALSE)
    .libPaths(c(lib, .libPaths()))
  }
  install.packages(todo, lib = lib)
}
still <- missing_pkgs()
if (length(still) > 0) stop("could not install: ", paste(still, collapse = ", "))
