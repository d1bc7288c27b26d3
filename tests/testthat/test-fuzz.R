# A short fixed-seed run of the fuzzer that `make fuzz` runs at length.
native <- compile_fixture("fuzz")

test_that("random and near-valid objects fail only as R errors with a message", {
  skip_if_not_installed("zoo")
  problems <- fuzz_run(seq_len(300), fuzz_targets(native))
  expect_identical(nrow(problems), 0L, info = paste(format(head(problems, 20)), collapse = "\n"))
})

test_that("the fuzzer's comparison reads compact row names without expanding them", {
  frame <- function(row_names) {
    structure(list(a = 1:2), row.names = row_names, class = "data.frame")
  }
  huge <- c(NA_integer_, -.Machine$integer.max)
  cases <- list(
    list(frame(c(NA, -2L)), frame(1:2), TRUE),
    list(frame(c(NA, -2L)), frame(c(NA, 2L)), TRUE),
    list(frame(c(NA, -2L)), frame(c(1L, 3L)), FALSE),
    list(frame(c(NA, -2L)), frame(c("1", "2")), FALSE),
    list(frame(huge), frame(huge), TRUE),
    list(frame(huge), frame(c(NA, -2L)), FALSE),
    list(frame(c(NA_integer_, NA_integer_)), frame(c(NA_integer_, NA_integer_)), TRUE),
    list(list(x = frame(huge), 1), list(x = frame(huge), 1), TRUE),
    list(list(x = frame(huge), 1), list(x = frame(huge), 2), FALSE),
    list(structure(1, a = frame(huge), b = 2), structure(1, b = 2, a = frame(huge)), TRUE),
    list(structure(1, a = frame(huge)), structure(1, a = frame(c(NA, -3L))), FALSE),
    list(1:2, c(1, 2), FALSE),
    list(factor(c("x", "y")), factor(c("x", "y"), levels = c("y", "x")), FALSE)
  )
  gc(reset = TRUE)
  before <- sum(gc()[, "max used"])
  for (case in cases) {
    expect_identical(fuzz_identical(case[[1]], case[[2]]), case[[3]], label = deparse(case[1:2]))
  }
  # Expanding one huge set of row names alone would take 2^31 integers.
  expect_lt(sum(gc()[, "max used"]) - before, 2^24)
})
