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

// A frame or series also given up by move, which frees the native copy as it writes.
template <typename T>
Rcpp::List backToRAlsoMoved(T value) {
    Rcpp::List out = backToR(value);
    Rcpp::RObject viaMove(Rcpp::wrap(std::move(value)));
    return Rcpp::List::create(Rcpp::Named("operator") = out["operator"],
                              Rcpp::Named("wrap") = out["wrap"], Rcpp::Named("move") = viaMove);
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
Rcpp::List roundtrip_DataFrame(SEXP x) { return backToRAlsoMoved(tandrel::DataFrame(x)); }

// [[Rcpp::export]]
Rcpp::List roundtrip_DataFrameRcppDate(SEXP x) {
    SwitchOn rcppDates(tandrel::DataFrame::useRcppDate_);
    return backToRAlsoMoved(tandrel::DataFrame(x));
}

// [[Rcpp::export]]
Rcpp::List print_DataFrame(SEXP x) {
    tandrel::DataFrame frame(x);
    for (const tandrel::FrameColumn& column : frame.getColumns()) column.print();
    return backToR(frame);
}

// [[Rcpp::export]]
Rcpp::List roundtrip_ZooSeries(SEXP x) { return backToRAlsoMoved(tandrel::ZooSeries(x)); }

// [[Rcpp::export]]
Rcpp::List print_ZooSeries(SEXP x) {
    tandrel::ZooSeries series(x);
    series.print();
    return backToR(series);
}

// [[Rcpp::export]]
Rcpp::List roundtrip_ZooSeriesRcppDate(SEXP x) {
    SwitchOn rcppDates(tandrel::ZooSeries::useRcppDate_);
    return backToRAlsoMoved(tandrel::ZooSeries(x));
}

// [[Rcpp::export]]
std::vector<int> roundtrip_getRDims(SEXP x) { return tandrel::getRDims(x); }

// A bare copy of x with its dims reversed, or a one-column matrix when it has none. R refuses
// the dims of what is no vector, and that refusal comes back as R's own error.
// [[Rcpp::export]]
SEXP unwinding_setRDims(SEXP x) {
    std::vector<int> dims = tandrel::getRDims(x);
    if (dims.empty()) dims = {static_cast<int>(Rf_xlength(x)), 1};
    std::reverse(dims.begin(), dims.end());
    // A list's elements are left behind: they may be objects that R itself cannot print.
    Rcpp::RObject copy(TYPEOF(x) == VECSXP ? Rf_allocVector(VECSXP, Rf_xlength(x))
                                           : Rf_duplicate(x));
    if (Rf_isVector(copy)) {
        SET_ATTRIB(copy, R_NilValue);
        SET_OBJECT(copy, 0);
    }
    tandrel::setRDims(copy, dims);
    return copy;
}

// The transforms of the values alone: R's fft would carry whatever attributes z has.
// [[Rcpp::export]]
Rcpp::ComplexVector roundtrip_fft1d(Rcpp::ComplexVector z) {
    return tandrel::fft1d(Rcpp::ComplexVector(z.begin(), z.end()), false);
}

// A matrix is read by its dim, which getRDims checks against the data first.
// [[Rcpp::export]]
Rcpp::ComplexMatrix roundtrip_fft2d(Rcpp::ComplexMatrix z) {
    tandrel::getRDims(z);
    return tandrel::fft2d(Rcpp::ComplexMatrix(z.nrow(), z.ncol(), z.begin()), true);
}

// The native forms: a plain sequence, and the rows of a matrix.
// [[Rcpp::export]]
std::vector<std::complex<double> > roundtrip_fft1dSequence(Rcpp::ComplexVector z) {
    std::vector<std::complex<double> > values;
    for (const Rcomplex& value : z) values.emplace_back(value.r, value.i);
    return tandrel::fft1d(values, true);
}

// [[Rcpp::export]]
Rcpp::ComplexMatrix roundtrip_fft2dRows(Rcpp::ComplexMatrix z) {
    tandrel::getRDims(z);
    std::vector<std::vector<std::complex<double> > > rows(z.nrow());
    for (int i = 0; i < z.nrow(); ++i) {
        for (int j = 0; j < z.ncol(); ++j) rows[i].emplace_back(z(i, j).r, z(i, j).i);
    }
    rows = tandrel::fft2d(rows, false);
    Rcpp::ComplexMatrix out(z.nrow(), z.ncol());
    for (int i = 0; i < z.nrow(); ++i) {
        for (int j = 0; j < z.ncol(); ++j) {
            out(i, j).r = rows[i][j].real();
            out(i, j).i = rows[i][j].imag();
        }
    }
    return out;
}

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
