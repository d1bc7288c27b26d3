// Conversion of the classic value types to new R objects.
#include <tandrel/classic.h>

namespace Rcpp {

template <>
SEXP wrap(const RcppDate& date) {
    NumericVector value(1);
    value[0] = static_cast<double>(date.getJDN()) - RcppDate::R_Offset;
    value.attr("class") = "Date";
    return value;
}

template <>
SEXP wrap(const RcppDatetime& datetime) {
    NumericVector value(1);
    value[0] = datetime.getFractionalTimestamp();
    value.attr("class") = CharacterVector(datetimeClass, datetimeClass + 2);
    return value;
}

template <>
SEXP wrap(const RcppVector<double>& vector) {
    const std::vector<double>& values = vector.stlVector();
    return NumericVector(values.begin(), values.end());
}

template <>
SEXP wrap(const RcppVector<int>& vector) {
    const std::vector<int>& values = vector.stlVector();
    return IntegerVector(values.begin(), values.end());
}

}  // namespace Rcpp
