library(testthat)
library(@PKG@)

test_check("@PKG@")
