// Rcpp::wrap of every tandrel container is its conversion operator, so that a container can be
// returned wherever Rcpp expects an R object. Declared in tandrel/forward.h.
#include <tandrel.h>

namespace Rcpp {

template <>
SEXP wrap(const tandrel::FinDate& date) {
    return date;
}

template <>
SEXP wrap(const tandrel::CNumericVector& vector) {
    return vector;
}

template <>
SEXP wrap(const tandrel::CNumericMatrix& matrix) {
    return matrix;
}

template <>
SEXP wrap(const tandrel::CDateVector& dates) {
    return dates;
}

template <>
SEXP wrap(const tandrel::CDatetimeVector& instants) {
    return instants;
}

template <>
SEXP wrap(const tandrel::Factor& factor) {
    return factor;
}

template <>
SEXP wrap(const tandrel::DataFrame& frame) {
    return frame;
}

template <>
SEXP wrap(const tandrel::ZooSeries& series) {
    return series;
}

}  // namespace Rcpp
