// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

#include <cmath>

namespace {

// The yield at which a bond paying `coupon` a year for `years` years is priced at `price`.
class PriceGap : public tandrel::Function1D {
  public:
    PriceGap(double coupon, int years, double price)
        : coupon_(coupon), years_(years), price_(price) {}
    double value(double y) override {
        // The face value of 100 is paid with the last coupon. At y = 0 nothing is discounted, so
        // coupon 5 over 10 years gives 100 + 50 = 150.
        double pv = 100 * tandrel::pown(1 + y, -years_);
        for (int t = 1; t <= years_; ++t) pv += coupon_ * tandrel::pown(1 + y, -t);
        return pv - price_;
    }

  private:
    double coupon_;
    int years_;
    double price_;
};

}  // namespace

// [[Rcpp::export]]
double tour_yield(double coupon, int years, double price) {
    PriceGap gap(coupon, years, price);
    // Over this bracket 1 + y runs from 0.5 to 2, so no power divides by zero. A gap of the same
    // sign at both ends raises std::range_error.
    return tandrel::RootFinder1D().zeroin(gap, -0.5, 1.0);
}

// [[Rcpp::export]]
double tour_root_unbracketed() {
    PriceGap gap(5, 10, 100);
    try {
        // Coupon 5 at price 100 has its root at y = 0.05, below this bracket; the gap is about -63
        // at 0.2 and lower still at 0.9, so zeroin throws.
        return tandrel::RootFinder1D().zeroin(gap, 0.2, 0.9);
    } catch (const std::range_error& e) {
        Rprintf("%s\n", e.what());
        return NA_REAL;
    }
}

// Native rows in, native rows out.
// [[Rcpp::export]]
Rcpp::ComplexMatrix tour_fft2d_rows(bool inverse) {
    typedef std::vector<std::complex<double> > Row;
    std::vector<Row> z = {Row{1.0, 2.0, 3.0}, Row{4.0, 5.0, 6.0}};
    std::vector<Row> result = tandrel::fft2d(z, inverse);
    Rcpp::ComplexMatrix out(result.size(), result.front().size());
    for (std::size_t r = 0; r < result.size(); ++r) {
        for (std::size_t c = 0; c < result[r].size(); ++c) {
            out(r, c).r = result[r][c].real();
            out(r, c).i = result[r][c].imag();
        }
    }
    return out;
}
