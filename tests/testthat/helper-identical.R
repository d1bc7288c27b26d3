# testthat's expect_identical compares through waldo, which reads some representations alike
# (compact and explicit row names, an NA level and the level "NA" in a data frame's factor):
# a round trip must pass base R's identical() as well. The waldo comparison comes first for the
# difference it prints.
expect_same_object <- function(object, expected, ...) {
  expect_identical(object, expected, ...)
  expect_true(identical(object, expected), ...)
}
