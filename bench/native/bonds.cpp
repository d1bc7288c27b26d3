// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

using tandrel::Bond;
using tandrel::BondTerms;
using tandrel::FinDate;

namespace {

// One semi-annual ACT/ACT ICMA bond a row, made and priced as a client's loop would.
template <typename Measure>
Rcpp::NumericVector overBonds(Rcpp::NumericVector settle, Rcpp::NumericVector mature,
                              Rcpp::NumericVector coupon, Rcpp::NumericVector value,
                              Measure measure) {
    const R_xlen_t n = settle.size();
    // The loop reads all four columns at the same i, so unequal lengths stop here; a single coupon
    // is not recycled over three settlement dates as R arithmetic would do.
    if (mature.size() != n || coupon.size() != n || value.size() != n)
        Rcpp::stop("the columns differ in length");
    // The storage starts uninitialised, which is sound only because the loop writes every element
    // before the return.
    Rcpp::NumericVector out(Rcpp::no_init(n));
    for (R_xlen_t i = 0; i < n; ++i) {
        // The cast drops any fraction of a day, so 19000.75 becomes 19000.
        const Bond bond(BondTerms(FinDate(static_cast<int>(mature[i])), coupon[i], 2));
        out[i] = measure(bond, FinDate(static_cast<int>(settle[i])), value[i]);
    }
    return out;
}

}  // namespace

// [[Rcpp::export]]
Rcpp::NumericVector clean_prices(Rcpp::NumericVector settle, Rcpp::NumericVector mature,
                                 Rcpp::NumericVector coupon, Rcpp::NumericVector yield) {
    return overBonds(settle, mature, coupon, yield,
                     [](const Bond& b, const FinDate& s, double y) { return b.cleanPrice(s, y); });
}

// [[Rcpp::export]]
Rcpp::NumericVector yields(Rcpp::NumericVector settle, Rcpp::NumericVector mature,
                           Rcpp::NumericVector coupon, Rcpp::NumericVector price) {
    // The final true marks p as a clean price, the kind clean_prices returns, so accrued interest
    // is not part of it.
    return overBonds(settle, mature, coupon, price,
                     [](const Bond& b, const FinDate& s, double p) { return b.yield(s, p, true); });
}
