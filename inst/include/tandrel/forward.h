// Forward declarations and the Rcpp::wrap specialisations of every tandrel class.
//
// Rcpp only finds a wrap specialisation that is declared before <Rcpp.h> is read, so this
// header sits between <RcppCommon.h> and <Rcpp.h>. Every family header starts by including it.
#ifndef TANDREL_FORWARD_H
#define TANDREL_FORWARD_H

#include <RcppCommon.h>

// The classic value types live in the global namespace, under their historical names.
class RcppDate;
class RcppDatetime;
template <typename T>
class RcppVector;

namespace tandrel {
class FinDate;
class BusinessCalendar;
class CNumericVector;
class CNumericMatrix;
class CDateVector;
class CDatetimeVector;
class Factor;
class DataFrame;
class ZooSeries;
}  // namespace tandrel

namespace Rcpp {
template <>
SEXP wrap(const RcppDate&);
template <>
SEXP wrap(const RcppDatetime&);
template <>
SEXP wrap(const RcppVector<double>&);
template <>
SEXP wrap(const RcppVector<int>&);
template <>
SEXP wrap(const tandrel::FinDate&);
template <>
SEXP wrap(const tandrel::CNumericVector&);
template <>
SEXP wrap(const tandrel::CNumericMatrix&);
template <>
SEXP wrap(const tandrel::CDateVector&);
template <>
SEXP wrap(const tandrel::CDatetimeVector&);
template <>
SEXP wrap(const tandrel::Factor&);
template <>
SEXP wrap(const tandrel::DataFrame&);
template <>
SEXP wrap(const tandrel::ZooSeries&);
}  // namespace Rcpp

#include <Rcpp.h>

#endif  // TANDREL_FORWARD_H
