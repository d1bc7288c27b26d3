# A short fixed-seed run of the fuzzer that `make fuzz` runs at length.
native <- compile_fixture("fuzz")

test_that("random and near-valid objects fail only as R errors with a message", {
  skip_if_not_installed("zoo")
  problems <- fuzz_run(seq_len(300), fuzz_targets(native))
  expect_identical(nrow(problems), 0L, info = paste(format(head(problems, 20)), collapse = "\n"))
})
