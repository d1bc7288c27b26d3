# Writes a minimal package whose C++ code uses tandrel, ready to install and check.
packageSkeleton <- function(name, path = ".") {
  valid_name <- is.character(name) && length(name) == 1L && !is.na(name) &&
    grepl("^[[:alpha:]][[:alnum:].]*[[:alnum:]]$", name)
  if (!valid_name) {
    stop("packageSkeleton: 'name' must be one valid package name, such as \"myPackage\"",
      call. = FALSE
    )
  }
  if (!is.character(path) || length(path) != 1L || is.na(path) || !dir.exists(path)) {
    stop("packageSkeleton: 'path' must be an existing directory", call. = FALSE)
  }
  root <- file.path(path, name)
  if (file.exists(root)) {
    stop(sprintf("packageSkeleton: '%s' already exists", root), call. = FALSE)
  }

  template <- system.file("skeleton", package = "tandrel", mustWork = TRUE)
  files <- list.files(template, recursive = TRUE)
  # Where each template file goes: the types header and the package page carry the name.
  targets <- sub("^src/types\\.h$", sprintf("src/%s_types.h", name), files)
  targets <- sub("^man/package\\.Rd$", sprintf("man/%s-package.Rd", name), targets)
  for (i in seq_along(files)) {
    text <- readLines(file.path(template, files[i]), warn = FALSE)
    text <- gsub("@PKG@", name, text, fixed = TRUE)
    text <- gsub("@TANDREL_VERSION@", format(utils::packageVersion("tandrel")), text,
      fixed = TRUE
    )
    target <- file.path(root, targets[i])
    dir.create(dirname(target), recursive = TRUE, showWarnings = FALSE)
    writeLines(text, target)
  }
  Rcpp::compileAttributes(root, verbose = FALSE)
  invisible(normalizePath(root, winslash = "/"))
}
