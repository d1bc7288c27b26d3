# Building and calling a skeleton takes a compiler: test-client.R does it. Here, what is refused
# before anything is written.
test_that("packageSkeleton refuses names, paths and targets it cannot write", {
  dir <- tempfile("skeleton-")
  dir.create(dir)
  on.exit(unlink(dir, recursive = TRUE))
  dir.create(file.path(dir, "taken"))
  bad_name <- "packageSkeleton: 'name' must be one valid package name, such as \"myPackage\""
  bad_path <- "packageSkeleton: 'path' must be an existing directory"
  cases <- list(
    list(name = "2fast", path = dir, message = bad_name),
    list(name = "a_b", path = dir, message = bad_name),
    list(name = "ends.", path = dir, message = bad_name),
    list(name = c("a", "b"), path = dir, message = bad_name),
    list(name = NA_character_, path = dir, message = bad_name),
    list(name = 1, path = dir, message = bad_name),
    list(name = "fine", path = file.path(dir, "missing"), message = bad_path),
    list(name = "fine", path = c(dir, dir), message = bad_path),
    list(name = "taken", path = dir,
         message = sprintf("packageSkeleton: '%s' already exists", file.path(dir, "taken")))
  )
  for (case in cases) {
    expect_error(packageSkeleton(case$name, case$path), case$message, fixed = TRUE)
  }
  expect_identical(list.files(dir), "taken")
})
