test_that("the weekday after each date joins the frame", {
  trades <- data.frame(id = 1:3, traded = as.Date(c("2024-03-08", "2024-03-11", "2024-03-15")))
  result <- nextBusinessDays(trades, "traded")
  expect_identical(names(result), c("id", "traded", "next"))
  expect_identical(result$`next`, as.Date(c("2024-03-11", "2024-03-12", "2024-03-18")))
})

test_that("a column that holds no dates is refused", {
  expect_error(nextBusinessDays(data.frame(id = 1:2), "id"), "column 'id' does not hold dates",
    fixed = TRUE, class = "std::range_error"
  )
})
