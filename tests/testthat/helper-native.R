# Compiles a client fixture from tests/testthat/native/ the way a package author would use
# tandrel from C++, and returns the environment holding its exported functions.
compile_fixture <- function(name) {
  env <- new.env(parent = globalenv())
  Rcpp::sourceCpp(test_path("native", paste0(name, ".cpp")), env = env, showOutput = FALSE)
  env
}
