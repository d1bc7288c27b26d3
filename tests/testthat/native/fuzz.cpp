// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

#include <algorithm>

namespace {

// Turns a process-wide switch on for the lifetime of one conversion.
class SwitchOn {
  public:
    explicit SwitchOn(bool& flag) : flag_(flag), saved_(flag) { flag_ = true; }
    ~SwitchOn() { flag_ = saved_; }
    SwitchOn(const SwitchOn&) = delete;
    SwitchOn& operator=(const SwitchOn&) = delete;

  private:
    bool& flag_;
    bool saved_;
};

// Both ways back to R: the conversion operator and the wrap specialisation. Each result is held
// before the next conversion allocates.
template <typename T>
Rcpp::List backToR(const T& value) {
    Rcpp::RObject viaOperator(static_cast<SEXP>(value));
    Rcpp::RObject viaWrap(Rcpp::wrap(value));
    return Rcpp::List::create(Rcpp::Named("operator") = viaOperator, Rcpp::Named("wrap") = viaWrap);
}

}  // namespace

// Each roundtrip_ function hands the object it is given to one native conversion from R and
// returns what the native value converts back to; the print_ functions also write the value to
// the console.

// [[Rcpp::export]]
Rcpp::List roundtrip_FinDate(SEXP x) { return backToR(tandrel::FinDate(x)); }

// [[Rcpp::export]]
SEXP roundtrip_RcppVectorDouble(SEXP x) { return Rcpp::wrap(RcppVector<double>(x)); }

// [[Rcpp::export]]
SEXP roundtrip_RcppVectorInt(SEXP x) { return Rcpp::wrap(RcppVector<int>(x)); }

// [[Rcpp::export]]
SEXP roundtrip_RcppDate(SEXP x) { return Rcpp::wrap(RcppDate(Rcpp::as<int>(x))); }

// [[Rcpp::export]]
SEXP roundtrip_RcppDatetime(SEXP x) { return Rcpp::wrap(RcppDatetime(Rcpp::as<double>(x))); }

// [[Rcpp::export]]
Rcpp::List roundtrip_CNumericVector(SEXP x) { return backToR(tandrel::CNumericVector(x)); }

// [[Rcpp::export]]
Rcpp::List roundtrip_CNumericMatrix(SEXP x) { return backToR(tandrel::CNumericMatrix(x)); }

// [[Rcpp::export]]
Rcpp::List roundtrip_CDateVector(SEXP x) { return backToR(tandrel::CDateVector(x)); }

// [[Rcpp::export]]
Rcpp::List roundtrip_CDatetimeVector(SEXP x) { return backToR(tandrel::CDatetimeVector(x)); }

// [[Rcpp::export]]
Rcpp::List roundtrip_Factor(SEXP x) { return backToR(tandrel::Factor(x)); }

// [[Rcpp::export]]
Rcpp::List print_Factor(SEXP x) {
    tandrel::Factor factor(x);
    factor.print();
    return backToR(factor);
}

// [[Rcpp::export]]
Rcpp::List roundtrip_DataFrame(SEXP x) { return backToR(tandrel::DataFrame(x)); }

// [[Rcpp::export]]
Rcpp::List roundtrip_DataFrameRcppDate(SEXP x) {
    SwitchOn rcppDates(tandrel::DataFrame::useRcppDate_);
    return backToR(tandrel::DataFrame(x));
}

// [[Rcpp::export]]
Rcpp::List print_DataFrame(SEXP x) {
    tandrel::DataFrame frame(x);
    for (const tandrel::FrameColumn& column : frame.getColumns()) column.print();
    return backToR(frame);
}

// [[Rcpp::export]]
Rcpp::List roundtrip_ZooSeries(SEXP x) { return backToR(tandrel::ZooSeries(x)); }

// [[Rcpp::export]]
Rcpp::List print_ZooSeries(SEXP x) {
    tandrel::ZooSeries series(x);
    series.print();
    return backToR(series);
}

// [[Rcpp::export]]
Rcpp::List roundtrip_ZooSeriesRcppDate(SEXP x) {
    SwitchOn rcppDates(tandrel::ZooSeries::useRcppDate_);
    return backToR(tandrel::ZooSeries(x));
}

// [[Rcpp::export]]
std::vector<int> roundtrip_getRDims(SEXP x) { return tandrel::getRDims(x); }

// [[Rcpp::export]]
Rcpp::ComplexVector roundtrip_cgamma(Rcpp::ComplexVector z) {
    Rcpp::ComplexVector out(z.size());
    std::transform(z.begin(), z.end(), out.begin(), [](const Rcomplex& value) {
        const std::complex<double> g = tandrel::cgamma(std::complex<double>(value.r, value.i));
        Rcomplex result;
        result.r = g.real();
        result.i = g.imag();
        return result;
    });
    return out;
}
