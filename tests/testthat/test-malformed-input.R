# Malformed objects that reached R's own type checks inside native code, whose errors jump over
# the C++ frames: each must be refused by a C++ exception instead.
native <- compile_fixture("fuzz")

test_that("a data frame whose storage is no list, or whose first column is no vector, is refused", {
  not_a_list <- "DataFrame constr: the columns are not a list"
  no_vector <- "DataFrame constr unsupported data frame column type."
  cases <- list(
    list(structure(c("a", "b"), class = "data.frame", names = c("x", "y")), not_a_list),
    list(structure(c(1.5, 2), class = "data.frame", names = c("x", "y"), row.names = 1:2),
         not_a_list),
    list(structure(TRUE, class = "data.frame", names = "x", row.names = 1L), not_a_list),
    list(structure(list(a = quote(f(x))), class = "data.frame", row.names = 1L), no_vector),
    list(structure(list(a = as.name("s"), b = 1), class = "data.frame", row.names = 1L),
         no_vector),
    list(structure(list(a = NULL), class = "data.frame", row.names = integer(0)), no_vector)
  )
  for (case in cases) {
    for (f in list(native$roundtrip_DataFrame, native$roundtrip_DataFrameRcppDate)) {
      expect_error(f(case[[1]]), case[[2]], fixed = TRUE, class = "std::range_error")
    }
  }
})
