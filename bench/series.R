# A million rows with a shuffled Date index: R -> ZooSeries -> R against zoo's own ordering.
suppressPackageStartupMessages({
  library(tandrel)
  library(zoo)
})

code <- '
// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>
// [[Rcpp::export]]
SEXP seriesRoundTrip(SEXP x) { return Rcpp::wrap(tandrel::ZooSeries(x)); }
'
Rcpp::sourceCpp(code = code)

median_seconds <- function(f, times = 7) {
  median(vapply(seq_len(times), function(i) system.time(f())[["elapsed"]], numeric(1)))
}

set.seed(1)
n <- 1e6
index <- sample(as.Date("1990-01-01") + seq_len(n))
values <- rnorm(n)
unsorted <- structure(values, index = index, class = "zoo")
sorted <- zoo(values, order.by = index)
stopifnot(identical(coredata(seriesRoundTrip(unsorted)), coredata(sorted)))

zoo_time <- median_seconds(function() zoo(values, order.by = index))
shuffled_time <- median_seconds(function() seriesRoundTrip(unsorted))
sorted_time <- median_seconds(function() seriesRoundTrip(sorted))
cat(sprintf("zoo(x, order.by = index), 1e6 shuffled Dates: %6.1f ms\n", 1000 * zoo_time))
cat(sprintf("ZooSeries round trip, shuffled:              %6.1f ms (%.0f%% of zoo)\n",
            1000 * shuffled_time, 100 * shuffled_time / zoo_time))
cat(sprintf("ZooSeries round trip, already ordered:       %6.1f ms (%.0f%% of zoo)\n",
            1000 * sorted_time, 100 * sorted_time / zoo_time))
