// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

// Reads a zoo or zooreg object, shows what the native series holds, and sends it back to R.
// [[Rcpp::export]]
SEXP throughZooSeries(SEXP x) {
    tandrel::ZooSeries series(x);
    series.print();
    return Rcpp::wrap(series);
}
