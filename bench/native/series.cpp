// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

// [[Rcpp::export]]
SEXP series_round_trip(SEXP x) { return Rcpp::wrap(tandrel::ZooSeries(x)); }
