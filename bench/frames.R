# Factor from a million strings with 1e5 distinct labels, and a million-row data frame
# R -> DataFrame -> R, each against R's own equivalent.
suppressPackageStartupMessages(library(tandrel))

code <- '
// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>
// [[Rcpp::export]]
SEXP factorOf(std::vector<std::string> values) { return Rcpp::wrap(tandrel::Factor(values)); }
// [[Rcpp::export]]
SEXP frameRoundTrip(SEXP x) { return Rcpp::wrap(tandrel::DataFrame(x)); }
'
Rcpp::sourceCpp(code = code)

median_seconds <- function(f, times = 5) {
  median(vapply(seq_len(times), function(i) system.time(f())[["elapsed"]], numeric(1)))
}

set.seed(1)
n <- 1e6
labels <- sprintf("label%06d", sample.int(1e6, 1e5))
values <- sample(labels, n, replace = TRUE)
byte_order <- sort(unique(values), method = "radix")
stopifnot(identical(unclass(factorOf(values)), unclass(factor(values, levels = byte_order))))

r_factor_time <- median_seconds(function() factor(values, levels = byte_order))
factor_time <- median_seconds(function() factorOf(values))
cat(sprintf("factor(), 1e6 strings, 1e5 labels:     %7.1f ms\n", 1000 * r_factor_time))
cat(sprintf("Factor from the same strings:          %7.1f ms (conversion included)\n",
            1000 * factor_time))

frame <- data.frame(
  x = rnorm(n), i = sample.int(100L, n, replace = TRUE),
  s = sample(c("a", "b", "c"), n, replace = TRUE),
  f = factor(sample(labels[1:1000], n, replace = TRUE)),
  l = rnorm(n) > 0, d = as.Date("2000-01-01") + sample.int(5000L, n, replace = TRUE),
  t = as.POSIXct(runif(n, 0, 1e9), origin = "1970-01-01", tz = "UTC"),
  stringsAsFactors = FALSE
)
copy_time <- median_seconds(function() frame[seq_len(n), ])
frame_time <- median_seconds(function() frameRoundTrip(frame))
cat(sprintf("frame[seq_len(n), ], 1e6 rows x 7:     %7.1f ms\n", 1000 * copy_time))
cat(sprintf("DataFrame round trip, same frame:      %7.1f ms\n", 1000 * frame_time))
